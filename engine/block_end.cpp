/*
 * Counts braces from the opening one, skipping quoted strings and comments, and returns just past
 * the "}" that brings the depth back to zero.
 */
#include "engine/block_end.h"

#include "engine/quoted_string.h"

namespace stylewick {

size_t BlockEnd(std::string_view text, size_t open) {
  size_t depth = 0;
  size_t i = open;
  while (i < text.size()) {
    switch (text[i]) {
      case '{': ++depth; break;
      case '}':
        if (--depth == 0) return i + 1;
        break;
      case '"':
      case '\'': i = SkipQuotedString(text, i); continue;
      // The escaped character is stepped over, so "\}" never closes a block.
      case '\\': ++i; break;
      case '/':
        if (i + 1 < text.size() && text[i + 1] == '*') {
          size_t close = text.find("*/", i + 2);
          if (close == std::string_view::npos) return text.size();
          i = close + 2;
          continue;
        }
        break;
      default: break;
    }
    ++i;
  }
  return text.size();
}

}  // namespace stylewick
