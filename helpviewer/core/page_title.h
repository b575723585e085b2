#pragma once
// A help page's title: the text between "<title" (after its ">") and
// "</title", found without regard to case.

#include <optional>
#include <string>
#include <string_view>

namespace stylewick {

// The title in the page's text; nothing when it has none (or an empty one).
std::optional<std::string> FindPageTitle(std::string_view html);
// The title of the page file, else the file name without extension (also
// when the file cannot be read).
std::string PageTitle(const std::string& pageFile);

}  // namespace stylewick
