/*
 * Decides which directory entries the index treats as help pages: regular files with an .htm or
 * .html extension in any case.
 */
#include "helpviewer/core/help_page_file.h"

#include <string>

#include "services/text_util.h"

namespace stylewick {

bool IsHelpPageFile(const std::filesystem::directory_entry& entry) {
  const std::string extension = ToLower(entry.path().extension().string());
  std::error_code ec;
  return (extension == ".htm" || extension == ".html") && entry.is_regular_file(ec);
}

}  // namespace stylewick
