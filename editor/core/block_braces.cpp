/*
 * Scans raw bytes with no tokenizing. OpensBlock checks the last non-blank byte of a line;
 * MatchingOpenBrace walks back from a "}" while counting nesting depth.
 */
#include "editor/core/block_braces.h"

namespace stylewick {

bool OpensBlock(std::string_view line) {
  const size_t last = line.find_last_not_of(" \t");
  return last != std::string_view::npos && line[last] == '{';
}

int MatchingOpenBrace(std::string_view text, int closing) {
  if (closing < 0 || size_t(closing) >= text.size()) return -1;
  int depth = 0;
  for (int at = closing; at >= 0; --at) {
    if (text[size_t(at)] == '}') ++depth;
    else if (text[size_t(at)] == '{' && --depth == 0) return at;
  }
  return -1;
}

}  // namespace stylewick
