#pragma once
// Quoted strings inside CSS text ("..." or '...', a backslash escaping the
// character after it): where one that opens at a quote ends. The parser's
// helpers, the selector checks and the rewriting tools all skip strings this way.

#include <cstddef>
#include <string_view>

namespace stylewick {

// Just past the quote that closes the string opening at s[i]; npos when it never closes.
size_t QuotedStringEnd(std::string_view s, size_t i);
// The same, but the end of s when the string never closes.
size_t SkipQuotedString(std::string_view s, size_t i);

}  // namespace stylewick
