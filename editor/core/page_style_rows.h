#pragma once
// What the "Select style" and "Insert stylesheet" dialogs show of a page's
// stylesheets, and their texts.

#include <string>
#include <vector>

#include "services/html/html_file_reader.h"

namespace stylewick {

class DocumentList;

struct PageStyleRow {
  std::string Caption;  // media + " [n]", or "Style [n]"
  std::string Url;      // the href, or "Embedded"
  std::string FullUrl;  // the file name or address; empty when embedded
  std::string State;    // "Online", "Local", "Unknown" or "Text only"
  // A file name whose type picks the row's icon: a local file's own name,
  // else "page.css" (online, missing and embedded rows).
  std::string IconFile;
  int OpenInTab = -1;  // the tab already editing this record, -1 for none
};

std::vector<PageStyleRow> PageStyleRows(const THTMLFileReader& reader, const DocumentList& documents);

// "File %s contains exactly one style definition. ..." / "... multiple styles. ..."
std::string SelectStyleText(const std::string& page, int styleCount);
// "No styles found in %s. Select an option ..."
std::string NoStylesFoundText(const std::string& page);
// "File %s contains following style(s)" / "File %s contains no style(s)"
std::string InsertStylesheetText(const std::string& page, int styleCount);

}  // namespace stylewick
