#pragma once
// Which files the editor opens from a drop or a command line, and how.

#include <string>
#include <vector>

namespace stylewick {

struct DroppedFiles {
  std::vector<std::string> Stylesheets;  // opened first, in drop order
  std::vector<std::string> Pages;        // then opened as HTML pages
};

// ".css" (any case) are stylesheets; names whose lower-case extension holds
// "htm" are pages; other files are ignored.
DroppedFiles SortDroppedFiles(const std::vector<std::string>& paths);
// A command-line argument ending in ".css" is a stylesheet; anything else a page.
bool IsStylesheetArgument(const std::string& path);
// An address ending in ".css" is fetched as a stylesheet, anything else as a page.
bool IsStylesheetAddress(const std::string& url);

}  // namespace stylewick
