/*
 * Builds one row per style record of a page for the style-choosing dialogs, plus the texts those
 * dialogs show. A record without a file name is embedded text. A record flagged online is a remote
 * address. Any other record is looked up on disk, relative to the page's folder. The open tab
 * comes from the document list.
 */
#include "editor/core/page_style_rows.h"

#include <filesystem>

#include "editor/core/document_list.h"
#include "services/file_io.h"

namespace stylewick {

namespace {

// A linked record's file as it lies on disk: a relative name (what a missing
// link keeps) is taken from the page's folder, never from the working folder.
std::string LocalFileOf(const THTMLFileReader& reader, const TStyleRec& style) {
  std::filesystem::path file(style.FileName);
  if (file.is_absolute()) return style.FileName;
  std::string folder = reader.PageFolder();
  // Without a page folder the result is empty, rather than a name resolved against the working
  // folder.
  return folder.empty() ? std::string() : (std::filesystem::path(folder) / file).lexically_normal().string();
}

}  // namespace

std::vector<PageStyleRow> PageStyleRows(const THTMLFileReader& reader, const DocumentList& documents) {
  std::vector<PageStyleRow> rows;
  for (int k = 0; k < reader.StyleCount(); ++k) {
    const TStyleRec& style = *reader.StyleAt(k);
    // Numbers are 1-based in the reader's record order: the third record with media "screen" reads
    // "screen [3]".
    const std::string number = "[" + std::to_string(k + 1) + "]";
    PageStyleRow row;
    row.Caption = style.Media.empty() ? "Style " + number : style.Media + " " + number;
    row.IconFile = "page.css";
    if (style.FileName.empty()) {
      row.Url = "Embedded";
      row.State = "Text only";
    } else {
      row.Url = style.Href;
      row.FullUrl = style.FileName;
      // The online flag is checked first, so a remote stylesheet is never looked up on disk.
      if (style.Online) {
        row.State = "Online";
      } else if (std::string local = LocalFileOf(reader, style); FileExists(local)) {
        row.State = "Local";
        // Only an existing local file lends its own name to the icon; every other row keeps
        // "page.css".
        row.IconFile = local;
      } else {
        row.State = "Unknown";
      }
    }
    // The lookup is given the record's address; -1 comes back when no tab edits it.
    row.OpenInTab = documents.IndexOfStyle(&style);
    rows.push_back(std::move(row));
  }
  return rows;
}

std::string SelectStyleText(const std::string& page, int styleCount) {
  // Only a count of exactly one gets the singular text; zero and two or more both get the
  // "multiple styles" wording.
  if (styleCount == 1)
    return "File " + page +
           " contains exactly one style definition. Select it and press OK to continue or Cancel to exit. Use also "
           "additional options to modify stylesheet info";
  return "File " + page +
         " contains multiple styles. Select one and press OK to continue or Cancel to exit. Use also additional "
         "options to modify stylesheet info";
}

std::string NoStylesFoundText(const std::string& page) {
  return "No styles found in " + page +
         ". Select an option to embed or link stylesheet and press OK to continue or Cancel to abort";
}

std::string InsertStylesheetText(const std::string& page, int styleCount) {
  // Any positive count reads "contains following style(s)"; zero or a negative count reads
  // "contains no style(s)".
  return "File " + page + (styleCount > 0 ? " contains following style(s)" : " contains no style(s)");
}

}  // namespace stylewick
