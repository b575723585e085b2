/*
 * Turns the lines of the custom links file into caption and address pairs, trimmed and kept in
 * line order.
 */
#include "helpviewer/core/custom_links.h"

#include "services/text_util.h"

namespace stylewick {

std::vector<CustomLink> ParseCustomLinks(const std::vector<std::string>& lines) {
  std::vector<CustomLink> links;
  for (const std::string& line : lines) {
    size_t equals = line.find('=');
    if (equals == std::string::npos) continue;
    // Example: "Home = a=b.htm" gives caption "Home" and address "a=b.htm".
    links.push_back({Trim(std::string_view(line).substr(0, equals)), Trim(std::string_view(line).substr(equals + 1))});
  }
  return links;
}

}  // namespace stylewick
