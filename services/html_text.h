#pragma once
// Text helpers private to the HTML and address files: ASCII case folding and
// the blanks (every byte up to and including the space) that attribute values
// and addresses are trimmed of. They live in their own namespace so they never
// clash with the engine's.

#include <string>
#include <string_view>

namespace stylewick::html_text {

inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
inline char LowerChar(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }

inline std::string Lower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowerChar(c);
  return r;
}

inline std::string_view TrimBlanks(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

inline bool SameNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerChar(a[i]) != LowerChar(b[i])) return false;
  return true;
}

inline bool StartsNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && SameNoCase(s.substr(0, prefix.size()), prefix);
}

// Position of part in s ignoring case, or npos.
inline size_t FindNoCase(std::string_view s, std::string_view part, size_t from = 0) {
  if (part.size() > s.size()) return std::string_view::npos;
  for (size_t i = from; i + part.size() <= s.size(); ++i)
    if (SameNoCase(s.substr(i, part.size()), part)) return i;
  return std::string_view::npos;
}

}  // namespace stylewick::html_text
