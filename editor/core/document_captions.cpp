/*
 * Builds the names shown for documents from paths and addresses. It keeps no state: each function
 * works only from its arguments.
 */
#include "editor/core/document_captions.h"

#include <algorithm>
#include <filesystem>

#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

// find_first_of returns npos when neither '?' nor '#' occurs, and substr(0, npos) keeps the whole
// address; otherwise the first of either marker cuts, so "a.css#x?y" gives "a.css".
std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

const char* const kProductCaption = "Tessaly Sheetcraft";

// Counts up from 1 and returns the first candidate the list lacks, so captions noname1 and noname3
// give noname2.
std::string NextNonameCaption(const std::vector<std::string>& captions) {
  for (int n = 1;; ++n) {
    std::string candidate = "noname" + std::to_string(n);
    if (std::find(captions.begin(), captions.end(), candidate) == captions.end()) return candidate;
  }
}

std::string FileCaption(const std::string& path) { return std::filesystem::path(path).filename().string(); }

std::string UrlCaption(const std::string& url) {
  std::string name = UrlFileName(WithoutQuery(url));
  // Falls back to the whole address, query included, when no file name comes out of it.
  return name.empty() ? url : name;
}

std::string EmbeddedCaption(const std::string& htmlFile) { return "[embedded] " + FileCaption(htmlFile); }

std::string WindowCaption(const std::string& fileName, const std::string& url, const std::string& tabCaption) {
  // An empty file name and an empty address leave the tab caption.
  const std::string& shown = !fileName.empty() ? fileName : !url.empty() ? url : tabCaption;
  return std::string(kProductCaption) + " - " + shown;
}

}  // namespace stylewick
