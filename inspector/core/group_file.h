#pragma once
// The inspector's group file: INI text whose section headers are the groups
// in display order and whose other lines name one property each; lines that
// begin with an apostrophe are comments.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

struct PropertyGroup {
  std::string Name;
  std::vector<std::string> Properties;  // trimmed, in file order
};

std::vector<PropertyGroup> ParseGroupFile(std::string_view text);
// The groups of the file at path; none when it is missing or unreadable.
std::vector<PropertyGroup> ReadGroupFile(const std::string& path);

}  // namespace stylewick
