/*
 * Reads the inspector's group file. ParseGroupFile walks the text line by line, opening a new
 * group at each bracketed header and appending other lines to the current group. ReadGroupFile
 * adds file reading and turns any failure into an empty list.
 */
#include "inspector/core/group_file.h"

#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

std::vector<PropertyGroup> ParseGroupFile(std::string_view text) {
  std::vector<PropertyGroup> groups;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string line = Trim(text.substr(start, end - start));
    start = end + 1;
    // Blank lines and lines starting with an apostrophe or semicolon are skipped.
    if (line.empty() || line[0] == '\'' || line[0] == ';') continue;
    if (line.front() == '[' && line.back() == ']') {
      // The brackets are stripped and the name trimmed, so "[ Text ]" gives "Text"; a repeated
      // header starts another group of the same name.
      groups.push_back({Trim(std::string_view(line).substr(1, line.size() - 2)), {}});
      continue;
    }
    // Lines before the first section belong to no group.
    if (!groups.empty()) groups.back().Properties.push_back(line);
  }
  return groups;
}

std::vector<PropertyGroup> ReadGroupFile(const std::string& path) {
  if (path.empty()) return {};
  try {
    // Any exception from reading or parsing yields no groups rather than propagating.
    return ParseGroupFile(ReadFileBytes(path));
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace stylewick
