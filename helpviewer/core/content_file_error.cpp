/*
 * Composes the user-facing message once, at construction, and keeps the line number apart for
 * callers.
 */
#include "helpviewer/core/content_file_error.h"

namespace stylewick {

namespace {
std::string Describe(const std::string& file, int line, const std::string& reason) {
  std::string text = "\"" + file + "\"";
  if (line > 0) text += ", line " + std::to_string(line);
  return text + ": " + reason;
}
}  // namespace

ContentFileError::ContentFileError(const std::string& file, int line, const std::string& reason)
    : std::runtime_error(Describe(file, line, reason)), line_(line) {}

}  // namespace stylewick
