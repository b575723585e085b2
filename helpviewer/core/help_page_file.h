#pragma once
// What counts as a help page file, and how much of one the index reads.

#include <cstddef>
#include <filesystem>

namespace stylewick {

// Titles and keywords come from the page's head; a larger file is no help page.
inline constexpr size_t kLargestIndexedPage = 16 * 1024 * 1024;

// A regular file whose extension is ".htm" or ".html", in any case.
bool IsHelpPageFile(const std::filesystem::directory_entry& entry);

}  // namespace stylewick
