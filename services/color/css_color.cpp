// Colour texts read as a browser reads them: what the preview squares and
// border pictures show.
#include "services/color/css_color.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "services/color/color_notation.h"
#include "services/color/color_text.h"

namespace stylewick {

namespace {

using color_text::IsBlank;
using color_text::Lower;
using color_text::TrimBlanks;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct CssNumber {
  double Value = 0;
  bool Percentage = false;
};

// A CSS number ("12", "-.5", "1e2") with an optional "%"; nothing else.
std::optional<CssNumber> ReadNumber(std::string_view item) {
  size_t i = 0;
  if (i < item.size() && (item[i] == '+' || item[i] == '-')) ++i;
  size_t digits = 0;
  while (i < item.size() && IsDigit(item[i])) ++i, ++digits;
  if (i < item.size() && item[i] == '.') {
    ++i;
    size_t fraction = 0;
    while (i < item.size() && IsDigit(item[i])) ++i, ++fraction;
    if (fraction == 0) return std::nullopt;
    digits += fraction;
  }
  if (digits == 0) return std::nullopt;
  if (i < item.size() && (item[i] == 'e' || item[i] == 'E')) {
    size_t e = i + 1;
    if (e < item.size() && (item[e] == '+' || item[e] == '-')) ++e;
    if (e < item.size() && IsDigit(item[e])) {
      i = e;
      while (i < item.size() && IsDigit(item[i])) ++i;
    }
  }
  CssNumber number;
  // strtod needs a terminated string; the item is short.
  number.Value = std::strtod(std::string(item.substr(0, i)).c_str(), nullptr);
  if (!std::isfinite(number.Value)) number.Value = number.Value < 0 ? -1e9 : 1e9;
  if (i < item.size() && item[i] == '%') {
    number.Percentage = true;
    ++i;
  }
  if (i != item.size()) return std::nullopt;
  return number;
}

uint8_t Channel(const CssNumber& n) {
  double v = n.Percentage ? n.Value * 255.0 / 100.0 : n.Value;
  return uint8_t(std::clamp(std::round(v), 0.0, 255.0));
}

// Splits at every separator; an empty item (two commas in a row) stays.
std::vector<std::string_view> Split(std::string_view s, char separator) {
  std::vector<std::string_view> items;
  while (true) {
    size_t at = s.find(separator);
    items.push_back(TrimBlanks(s.substr(0, at)));
    if (at == std::string_view::npos) return items;
    s.remove_prefix(at + 1);
  }
}

std::vector<std::string_view> SplitBlanks(std::string_view s) {
  std::vector<std::string_view> items;
  s = TrimBlanks(s);
  while (!s.empty()) {
    size_t end = 0;
    while (end < s.size() && !IsBlank(s[end])) ++end;
    items.push_back(s.substr(0, end));
    s = TrimBlanks(s.substr(end));
  }
  return items;
}

// rgb()/rgba() in the comma form (three numbers or three percentages, an
// optional alpha) or the blank form (numbers and percentages mixed, an
// optional "/ alpha"). The alpha must read but is not kept.
std::optional<ColorValue> ReadRgbFunction(std::string_view lower) {
  std::string_view inner;
  for (std::string_view name : {"rgba(", "rgb("})
    if (lower.substr(0, name.size()) == name) {
      inner = lower.substr(name.size());
      break;
    }
  if (inner.empty() || inner.back() != ')') return std::nullopt;
  inner.remove_suffix(1);

  std::vector<std::string_view> channels;
  std::string_view alpha;
  bool commas = inner.find(',') != std::string_view::npos;
  if (commas) {
    channels = Split(inner, ',');
    if (channels.size() == 4) {
      alpha = channels.back();
      if (alpha.empty()) return std::nullopt;
      channels.pop_back();
    }
  } else {
    size_t slash = inner.find('/');
    if (slash != std::string_view::npos) {
      alpha = TrimBlanks(inner.substr(slash + 1));
      if (alpha.empty()) return std::nullopt;
      inner = inner.substr(0, slash);
    }
    channels = SplitBlanks(inner);
  }
  if (channels.size() != 3) return std::nullopt;
  if (!alpha.empty() && !ReadNumber(alpha)) return std::nullopt;

  uint8_t rgb[3];
  std::optional<bool> percentages;
  for (int i = 0; i < 3; ++i) {
    std::optional<CssNumber> n = ReadNumber(channels[size_t(i)]);
    if (!n) return std::nullopt;
    // The comma form does not mix numbers and percentages.
    if (commas && percentages && *percentages != n->Percentage) return std::nullopt;
    percentages = n->Percentage;
    rgb[i] = Channel(*n);
  }
  return MakeColor(rgb[0], rgb[1], rgb[2]);
}

}  // namespace

ColorValue ReadCssColor(std::string_view text) {
  std::string lower = Lower(TrimBlanks(text));
  if (lower.empty()) return NoColor;
  if (lower.find('(') != std::string::npos) return ReadRgbFunction(lower).value_or(NoColor);
  // The strict reader takes "#" + 3 or 6 hex digits and every name spelled
  // in lower case; nothing it refuses is a colour.
  ColorValue color = NoColor;
  if (TryParseColor(lower, color)) return color;
  // The name tables keep only the "gray" spelling of each grey pair.
  if (const size_t grey = lower.find("grey"); grey != std::string::npos && lower != "lightgrey") {
    lower.replace(grey, 4, "gray");
    if (TryParseColor(lower, color)) return color;
  }
  return NoColor;
}

}  // namespace stylewick
