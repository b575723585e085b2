/*
 * Scans from an opening quote to the first unescaped quote of the same kind.
 */
#include "engine/quoted_string.h"

namespace stylewick {

size_t QuotedStringEnd(std::string_view s, size_t i) {
  const char quote = s[i];
  for (size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] == '\\') {
      // Steps over the escaped character, so a backslash-quote pair never closes the string.
      ++j;
    } else if (s[j] == quote) {
      return j + 1;
    }
  }
  return std::string_view::npos;
}

size_t SkipQuotedString(std::string_view s, size_t i) {
  const size_t end = QuotedStringEnd(s, i);
  return end == std::string_view::npos ? s.size() : end;
}

}  // namespace stylewick
