#pragma once
// Text helpers private to the colour files: ASCII case folding and the blanks
// (every byte up to and including the space) that colour texts are trimmed of.
// They live in their own namespace so they never clash with the engine's.

#include <string>
#include <string_view>

namespace stylewick::color_text {

inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }

inline std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r)
    if (c >= 'A' && c <= 'Z') c = char(c + 32);
  return r;
}

inline std::string_view TrimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

}  // namespace stylewick::color_text
