#pragma once
// Small string helpers shared by the services and the engine. Case-insensitive means ASCII
// case folding; blanks are every byte up to and including the space.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

inline bool IsBlank(char c) { return static_cast<unsigned char>(c) <= ' '; }
inline char LowerAscii(char c) { return (c >= 'A' && c <= 'Z') ? char(c + 32) : c; }
inline char UpperAscii(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }
inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }
// A character of a CSS name: ASCII letters and digits, "-", "_" and every non-ASCII byte.
inline bool IsCssNameChar(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || IsDigit(c) || c == '-' || c == '_' ||
         static_cast<unsigned char>(c) >= 0x80;
}

std::string_view TrimView(std::string_view s);
std::string Trim(std::string_view s);
std::string TrimLeft(std::string_view s);
std::string TrimRight(std::string_view s);
std::string ToLower(std::string_view s);
std::string ToUpper(std::string_view s);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool StartsWith(std::string_view s, std::string_view prefix);
bool StartsWithNoCase(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Contains(std::string_view s, std::string_view part);
// Position of part in s ignoring case, or npos.
size_t FindNoCase(std::string_view s, std::string_view part, size_t from = 0);

// Trim; when the result begins with a double quote remove every double quote;
// then, when it begins with a single quote, remove every single quote.
std::string Unquote(std::string_view s);

// A comma list: items separated by commas or blanks, double quotes grouping an
// item that holds blanks or commas. Empty items are dropped; quotes are removed.
std::vector<std::string> SplitCommaList(std::string_view s);

// Splits at sep, keeping empty parts.
std::vector<std::string> Split(std::string_view s, char sep);

std::string Join(const std::vector<std::string>& parts, std::string_view sep);

// A lower-cased copy that lives on the stack for short texts, for lookups
// in the hash indexes without allocating.
class LowerCopy {
public:
  explicit LowerCopy(std::string_view s);
  LowerCopy(const LowerCopy&) = delete;
  LowerCopy& operator=(const LowerCopy&) = delete;
  std::string_view view() const { return view_; }

private:
  char small_[64];
  std::string large_;
  std::string_view view_;
};

// Lets unordered containers keyed by std::string be searched with a string_view.
struct StringHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};

// Replaces every occurrence of from by to.
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to);

}  // namespace stylewick
