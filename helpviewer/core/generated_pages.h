#pragma once
// The pages the viewer writes itself: the directory page of a content item
// without an address ("dirindex.htm") and the index search results
// ("results.htm"). Every caption, title, query and file name is escaped;
// local pages are linked by file URL.

#include <string>
#include <string_view>
#include <vector>

#include "helpviewer/core/help_item.h"

namespace stylewick {

// The directory page of item at tree level (0 at the top): its children,
// headers and sections nested while the page has fewer than maxListLength
// lines (0 or less: no limit).
std::string DirectoryPage(const HelpItem& item, int level, const std::string& helpRoot, int maxListLength);

struct SearchHit {
  std::string address;  // resolved, anchor kept
  std::string title;    // PageTitle of the page
};

// The results page for query; webSearchAddress is where "no results" points.
std::string SearchResultsPage(std::string_view query, const std::vector<SearchHit>& hits,
                              const std::string& webSearchAddress);

// The hits of the index search's addresses (relative to helpRoot).
std::vector<SearchHit> SearchHitsOf(const std::vector<std::string>& addresses, const std::string& helpRoot);

// An address for an href: local paths become file URLs; escaped for a
// double-quoted attribute.
std::string PageLink(std::string_view resolvedAddress);

}  // namespace stylewick
