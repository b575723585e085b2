/*
 * Sorts paths and addresses by their lower-cased extension into stylesheet handling or page
 * handling.
 */
#include "editor/core/dropped_files.h"

#include <filesystem>

#include "editor/core/document_captions.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

DroppedFiles SortDroppedFiles(const std::vector<std::string>& paths) {
  DroppedFiles sorted;
  for (const std::string& path : paths) {
    std::string extension = ToLower(std::filesystem::path(path).extension().string());
    if (extension == ".css") {
      sorted.Stylesheets.push_back(path);
    } else if (extension.find("htm") != std::string::npos) {
      sorted.Pages.push_back(path);
    }
  }
  return sorted;
}

bool IsStylesheetArgument(const std::string& path) { return EndsWith(ToLower(path), ".css"); }

// Query and fragment are stripped first, so "a.css?v=2" still counts as a stylesheet.
bool IsStylesheetAddress(const std::string& url) { return ToLower(UrlExtension(WithoutQuery(url))) == ".css"; }

}  // namespace stylewick
