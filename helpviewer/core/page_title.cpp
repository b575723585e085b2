/*
 * Finds a help page's title by searching for the title tags without regard to case. When the page
 * cannot be read, has no title, or its title is blank after trimming, the file's stem is used
 * instead.
 */
#include "helpviewer/core/page_title.h"

#include <filesystem>

#include "helpviewer/core/help_page_file.h"
#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

std::optional<std::string> FindPageTitle(std::string_view html) {
  size_t open = FindNoCase(html, "<title");
  if (open == std::string_view::npos) return std::nullopt;
  // The title starts after the first ">" following "<title", so attributes such as "<title
  // lang=en>" are skipped.
  size_t start = html.find('>', open);
  if (start == std::string_view::npos) return std::nullopt;
  size_t end = FindNoCase(html, "</title", start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  // For "<title> A </title>", start points at ">", and the trimmed text between it and "</title"
  // is "A".
  std::string title = Trim(html.substr(start + 1, end - start - 1));
  if (title.empty()) return std::nullopt;
  return title;
}

std::string PageTitle(const std::string& pageFile) {
  try {
    if (auto title = FindPageTitle(ReadFileBytes(pageFile, kLargestIndexedPage))) return *title;
  } catch (const FileError&) {
  }
  // Any read error ends up here too, so "/h/my.page.htm" always gets at least the caption
  // "my.page".
  return std::filesystem::path(pageFile).stem().string();
}

}  // namespace stylewick
