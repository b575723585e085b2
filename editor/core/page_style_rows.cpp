#include "editor/core/page_style_rows.h"

#include "editor/core/document_list.h"

namespace stylewick {

std::vector<PageStyleRow> PageStyleRows(const THTMLFileReader& reader, const DocumentList& documents) {
  std::vector<PageStyleRow> rows;
  for (int k = 0; k < reader.StyleCount(); ++k) {
    PageStyleRow row;
    row.Caption = "Style [" + std::to_string(k + 1) + "]";
    row.OpenInTab = documents.IndexOfStyle(reader.StyleAt(k));
    rows.push_back(row);
  }
  return rows;
}

std::string SelectStyleText(const std::string& page, int styleCount) { return page + std::to_string(styleCount); }
std::string NoStylesFoundText(const std::string& page) { return page; }
std::string InsertStylesheetText(const std::string& page, int styleCount) { return page + std::to_string(styleCount); }

}  // namespace stylewick
