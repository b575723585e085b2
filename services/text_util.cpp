/*
 * String helpers working on string_view: trimming, ASCII case changes and case-insensitive search,
 * splitting and joining, quote removal, replacement, and a lowered copy for lookups. Every
 * function here returns a new string except TrimView, which returns a view into its argument and
 * must not outlive it.
 */
#include "services/text_util.h"

namespace stylewick {

// The start moves forward, then the end moves back but stops at the start, so an all-blank input
// gives an empty view.
std::string_view TrimView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1])) --e;
  return s.substr(b, e - b);
}

std::string Trim(std::string_view s) { return std::string(TrimView(s)); }

std::string TrimLeft(std::string_view s) {
  size_t b = 0;
  while (b < s.size() && IsBlank(s[b])) ++b;
  return std::string(s.substr(b));
}

std::string TrimRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1])) --e;
  return std::string(s.substr(0, e));
}

std::string ToLower(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = LowerAscii(c);
  return r;
}

std::string ToUpper(std::string_view s) {
  std::string r(s);
  for (char& c : r) c = UpperAscii(c);
  return r;
}

// Non-ASCII bytes are compared unchanged, so they must match exactly.
bool EqualsNoCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerAscii(a[i]) != LowerAscii(b[i])) return false;
  return true;
}

// substr clamps to the size of s, so a prefix longer than s compares unequal instead of throwing.
bool StartsWith(std::string_view s, std::string_view prefix) { return s.substr(0, prefix.size()) == prefix; }

bool StartsWithNoCase(std::string_view s, std::string_view prefix) {
  return s.size() >= prefix.size() && EqualsNoCase(s.substr(0, prefix.size()), prefix);
}

bool EndsWith(std::string_view s, std::string_view suffix) {
  return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

bool Contains(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

// An empty part matches at from itself, or nowhere when from is past the end; otherwise every
// start is tried in turn.
size_t FindNoCase(std::string_view s, std::string_view part, size_t from) {
  if (part.empty()) return from <= s.size() ? from : std::string_view::npos;
  for (size_t i = from; i + part.size() <= s.size(); ++i)
    if (EqualsNoCase(s.substr(i, part.size()), part)) return i;
  return std::string_view::npos;
}

// Example: "'a'", with its double quotes, loses every double quote to give 'a', and then every
// single quote to give a.
std::string Unquote(std::string_view s) {
  std::string r = Trim(s);
  auto removeAll = [](std::string& t, char q) {
    std::string out;
    out.reserve(t.size());
    for (char c : t)
      if (c != q) out += c;
    t = std::move(out);
  };
  if (!r.empty() && r[0] == '"') removeAll(r, '"');
  if (!r.empty() && r[0] == '\'') removeAll(r, '\'');
  return r;
}

// Example: a, "b c",,d gives a, b c and d; blanks inside quotes are kept, and an unclosed quote
// keeps the rest of the text as one item.
std::vector<std::string> SplitCommaList(std::string_view s) {
  std::vector<std::string> items;
  std::string current;
  bool quoted = false;
  auto flush = [&] {
    if (!current.empty()) items.push_back(current);
    current.clear();
  };
  for (char c : s) {
    if (c == '"') {
      quoted = !quoted;
    } else if (!quoted && (c == ',' || IsBlank(c))) {
      flush();
    } else {
      current += c;
    }
  }
  flush();
  return items;
}

// At least one part is always returned: "" gives one empty part, and "a,,b" split at ',' gives
// "a", "", "b".
std::vector<std::string> Split(std::string_view s, char sep) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(sep, start);
    if (p == std::string_view::npos) {
      parts.emplace_back(s.substr(start));
      return parts;
    }
    parts.emplace_back(s.substr(start, p - start));
    start = p + 1;
  }
}

std::string Join(const std::vector<std::string>& parts, std::string_view sep) {
  std::string r;
  for (size_t i = 0; i < parts.size(); ++i) {
    if (i) r += sep;
    r += parts[i];
  }
  return r;
}

// Texts of up to 64 bytes are lowered into small_ and longer ones into large_. view_ points into
// whichever buffer was used, which is why copying is deleted: a copy's view would still point at
// the original's buffer.
LowerCopy::LowerCopy(std::string_view s) {
  char* out = small_;
  if (s.size() > sizeof small_) {
    large_.resize(s.size());
    out = large_.data();
  }
  for (size_t i = 0; i < s.size(); ++i) out[i] = LowerAscii(s[i]);
  view_ = std::string_view(out, s.size());
}

// An empty from returns s unchanged instead of looping. The search resumes after each match, so
// replaced text is never rescanned: "aaa" with "aa" to "b" gives "ba".
std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to) {
  if (from.empty()) return std::string(s);
  std::string r;
  size_t start = 0;
  for (;;) {
    size_t p = s.find(from, start);
    if (p == std::string_view::npos) break;
    r.append(s.substr(start, p - start));
    r.append(to);
    start = p + from.size();
  }
  r.append(s.substr(start));
  return r;
}

}  // namespace stylewick
