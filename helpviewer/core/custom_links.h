#pragma once
// The custom links of the "Custom links" toolbar ("custom_buttons.dat"):
// one line each of caption, "=" and address, in toolbar order.

#include <string>
#include <vector>

namespace stylewick {

struct CustomLink {
  std::string caption;
  std::string address;
  bool operator==(const CustomLink&) const = default;
};

// Lines without "=" are skipped; the caption ends at the first "=".
std::vector<CustomLink> ParseCustomLinks(const std::vector<std::string>& lines);

}  // namespace stylewick
