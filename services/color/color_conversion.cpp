/*
 * Rewrites colours in CSS value text into another notation. ConvertColorValue reads one colour
 * value and writes it as hex, a name, rgb() or percent rgb(), and can first move it to the nearest
 * web-safe colour. ConvertColorNames splits a whole value into top-level tokens and passes each
 * one to ConvertColorName, which changes only the tokens that IsColorName accepts for the given
 * list. The tokens are then joined again with single spaces.
 */
#include "services/color/color_conversion.h"

#include <vector>

#include "services/color/color_notation.h"
#include "services/color/color_text.h"

namespace stylewick {

namespace {

// Tokens of value at blanks that stand outside parentheses, quotes and comments.
std::vector<std::string_view> SplitValueTokens(std::string_view value) {
  std::vector<std::string_view> tokens;
  size_t start = 0, i = 0, n = value.size();
  int depth = 0;
  auto flush = [&](size_t end) {
    // Empty stretches give no token, so runs of blanks, or blanks at either end, produce nothing.
    if (end > start) tokens.push_back(value.substr(start, end - start));
  };
  while (i < n) {
    char c = value[i];
    // A comment is skipped whole and stays inside the current token, so blanks in it do not split
    // anything; an unclosed comment runs to the end.
    if (c == '/' && i + 1 < n && value[i + 1] == '*') {
      size_t close = value.find("*/", i + 2);
      i = close == std::string_view::npos ? n : close + 2;
    } else if (c == '"' || c == '\'') {
      // A backslash skips the next character, so an escaped quote does not end the string.
      for (++i; i < n && value[i] != c; ++i)
        if (value[i] == '\\') ++i;
      i = i < n ? i + 1 : n;
    } else if (color_text::IsBlank(c) && depth == 0) {
      flush(i);
      start = ++i;
    } else {
      if (c == '(') ++depth;
      // A stray ")" never drives the depth below zero.
      if (c == ')' && depth > 0) --depth;
      ++i;
    }
  }
  flush(n);
  return tokens;
}

}  // namespace

std::string ConvertColorValue(std::string_view text, ColorTarget target, bool webSafe) {
  ColorValue c = ReadColorValue(text);
  // Named output is never moved to a web-safe colour first.
  if (webSafe && target != ColorTarget::Named) c = NearestWebSafeColor(c);
  switch (target) {
    case ColorTarget::Hex: return ColorToHex(c);
    case ColorTarget::Named: return ColorToCssName(c);
    case ColorTarget::Rgb: return ColorToRgb(c);
    case ColorTarget::PercentRgb: return ColorToPercentRgb(c);
  }
  return std::string(text);
}

std::string ConvertColorName(std::string_view token, ColorNameList list, ColorNameConversion option) {
  if (!IsColorName(token, list)) return std::string(token);
  // " Red " becomes "red" before conversion.
  std::string name = color_text::Lower(color_text::TrimBlanks(token));
  switch (option) {
    case ColorNameConversion::Unchanged: break;
    case ColorNameConversion::Hex: return ColorTextToHex(name);
    case ColorNameConversion::Rgb: return ColorTextToRgb(name);
    case ColorNameConversion::PercentRgb: return ColorTextToPercentRgb(name);
  }
  // Unchanged gives the token back as it was, blanks included.
  return std::string(token);
}

std::string ConvertColorNames(std::string_view value, ColorNameList list, ColorNameConversion option) {
  std::string out;
  for (std::string_view token : SplitValueTokens(value)) {
    // Tokens are joined with single spaces, so "red  blue" comes out as "red blue".
    if (!out.empty()) out += ' ';
    out += ConvertColorName(token, list, option);
  }
  return out;
}

}  // namespace stylewick
