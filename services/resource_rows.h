#pragma once
// The rows of the resource download dialog, before anything is fetched: each
// address with the address it is fetched from, where it goes (or why it
// cannot go anywhere) and whether that file is there already.

#include <cstdint>
#include <string>
#include <vector>

#include "services/resource_destination.h"

namespace stylewick {

// A row's state; the number is its icon's index.
enum class ResourceState : uint8_t {
  SocketError = 0,
  Downloaded = 1,
  Missing = 2,     // the destination was missing when the list was built
  Failed = 3,      // also the state of a row that has no destination
  InProgress = 4,
  Aborted = 5,
  Exists = 6,      // the destination existed when the list was built
};

struct ResourceRow {
  std::string Source;       // the address as written, or the page's element text
  std::string SourceUrl;    // the absolute address that is fetched
  std::string Destination;  // the file it is written to; empty when refused
  std::string Reason;       // why there is no destination
  bool Exists = false;      // Destination was there when the row was made
  bool Checkable = false;   // only rows with a destination can be downloaded
  bool Checked = false;
  ResourceState State = ResourceState::Failed;
};

// The rows of a stylesheet's addresses (as UrlValues lists them) against its
// URL: sorted, each address once whatever its letter case, "data:" and "#"
// addresses left out. A row whose destination exists starts unchecked.
std::vector<ResourceRow> StylesheetResourceRows(const std::vector<std::string>& addresses,
                                                const std::string& documentUrl, const ResourceTarget& target);

// The rows of a page's resource lines (CollectHtmlResources), in line order.
// Their destinations follow the same rules as a stylesheet's; the lines' own
// local paths are not trusted.
std::vector<ResourceRow> HtmlResourceRows(const std::vector<std::string>& lines, const ResourceTarget& target);

}  // namespace stylewick
