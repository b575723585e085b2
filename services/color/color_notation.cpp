/*
 * Parses colour text into a ColorValue and formats a ColorValue back into text. Keyword and hex
 * reading go through the name tables, with extended names first turned into hex text and then read
 * as hex digits. rgb() text is rewritten to '#' hex by FunctionToHex, and ReadColorValue parses
 * that hex, so out-of-range or signed numbers surface as hex that no longer reads as a colour.
 * Writers resolve the value first and then format its three channels, with AppendHexChannel for
 * hex and RgbFunction for the rgb() forms.
 */
#include "services/color/color_notation.h"

#include <charconv>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "services/color/color_names.h"
#include "services/color/color_text.h"

namespace stylewick {

namespace {

// Returned for rgb() text of the wrong shape, so such input reads back as white.
const std::string kWhiteHex = "#FFFFFF";

int HexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool IsHexColorLength(size_t length) { return length == 6 || length == 3; }

// RRGGBB or RGB (each digit doubled); nullopt for another length or a non-hex digit.
std::optional<ColorValue> ReadHexDigits(std::string_view digits) {
  if (!IsHexColorLength(digits.size())) return std::nullopt;
  int channels[3];
  bool shorthand = digits.size() == 3;
  for (int i = 0; i < 3; ++i) {
    // In shorthand both nibbles come from the same digit: "F80" gives channels 0xFF, 0x88 and
    // 0x00.
    int hi = HexDigitValue(digits[shorthand ? i : 2 * i]);
    int lo = HexDigitValue(digits[shorthand ? i : 2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    channels[i] = hi * 16 + lo;
  }
  // MakeColor puts red in the low byte, so "1A2B3C" becomes 0x003C2B1A.
  return MakeColor(uint8_t(channels[0]), uint8_t(channels[1]), uint8_t(channels[2]));
}

// Nearest integer of num / den (den > 0), halves to the even neighbour.
int64_t RoundHalfEven(int64_t num, int64_t den) {
  bool negative = num < 0;
  // The magnitude is taken in unsigned arithmetic so that negating INT64_MIN cannot overflow.
  uint64_t a = negative ? 0 - uint64_t(num) : uint64_t(num);
  uint64_t q = a / uint64_t(den), r = a % uint64_t(den);
  // Rounds up when the remainder is over half, or exactly half with an odd quotient: 12750/100 is
  // 127 remainder 50, a half with odd 127, so the result is 128.
  if (2 * r > uint64_t(den) || (2 * r == uint64_t(den) && q % 2 == 1)) ++q;
  return negative ? -int64_t(q) : int64_t(q);
}

// Stands for a number too large to hold: outside 0-255 either way.
constexpr int64_t kTooLarge = 0x10000;

// A decimal integer with an optional sign; nullopt when the item is not one.
std::optional<int64_t> ReadInteger(std::string_view item) {
  bool negative = !item.empty() && item[0] == '-';
  if (!item.empty() && (item[0] == '+' || item[0] == '-')) item.remove_prefix(1);
  // from_chars itself accepts a leading minus, so a second sign is rejected here: "--5" and "+-5"
  // give nullopt.
  if (item.empty() || item[0] == '+' || item[0] == '-') return std::nullopt;
  int64_t value = 0;
  auto [end, err] = std::from_chars(item.data(), item.data() + item.size(), value);
  // The whole item must be digits, so "12px" is not an integer.
  if (end != item.data() + item.size()) return std::nullopt;
  // An overlong digit run still consumes the whole item, so it reads as a value beyond any channel
  // rather than failing.
  if (err == std::errc::result_out_of_range) value = kTooLarge;
  else if (err != std::errc()) return std::nullopt;
  return negative ? -value : value;
}

// A percentage with an optional sign and fraction, as a channel round(p * 255 / 100).
std::optional<int64_t> ReadPercentChannel(std::string_view item) {
  bool negative = !item.empty() && item[0] == '-';
  if (!item.empty() && (item[0] == '+' || item[0] == '-')) item.remove_prefix(1);
  // Six integer and nine fraction digits keep scaled below 10^15, so scaled * 255 fits in int64_t.
  constexpr int kMaxIntegerDigits = 6, kMaxFractionDigits = 9;
  int64_t scaled = 0, scale = 1;
  int integerDigits = 0, fractionDigits = 0;
  size_t i = 0;
  for (; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i, ++integerDigits)
    if (integerDigits < kMaxIntegerDigits) scaled = scaled * 10 + (item[i] - '0');
  if (i < item.size() && item[i] == '.') {
    // Digits past the ninth cannot move the rounded channel except exactly at a half.
    for (++i; i < item.size() && item[i] >= '0' && item[i] <= '9'; ++i, ++fractionDigits) {
      if (fractionDigits >= kMaxFractionDigits) continue;
      scaled = scaled * 10 + (item[i] - '0');
      scale *= 10;
    }
  }
  // Rejects trailing text and a lone "." or sign; "5." and ".5" are accepted.
  if (i != item.size() || integerDigits + fractionDigits == 0) return std::nullopt;
  // Integer digits past the sixth are counted but not accumulated, and a percentage with that many
  // integer digits is treated as out of range.
  if (integerDigits > kMaxIntegerDigits) return negative ? -kTooLarge : kTooLarge;
  // "12.5" gives scaled 125 and scale 10, and 31875/1000 rounds to 32. "50" gives 128.
  int64_t channel = RoundHalfEven(scaled * 255, 100 * scale);
  return negative ? -channel : channel;
}

// Items between the parentheses: separated by commas or blanks; an empty item
// between two commas counts.
std::vector<std::string_view> SplitItems(std::string_view inner) {
  std::vector<std::string_view> items;
  inner = color_text::TrimBlanks(inner);
  if (inner.empty()) return items;
  size_t start = 0;
  while (true) {
    size_t comma = inner.find(',', start);
    // When no comma remains, comma - start is huge, and substr stops at the end of inner.
    std::string_view piece = color_text::TrimBlanks(inner.substr(start, comma - start));
    // An empty piece between commas, or after a trailing comma, becomes one empty item: "1,,2"
    // gives three items.
    if (piece.empty()) items.push_back(piece);
    // Blank-separated words in a piece become separate items, so "10, 20 30" gives "10", "20" and
    // "30".
    while (!piece.empty()) {
      size_t blank = 0;
      while (blank < piece.size() && !color_text::IsBlank(piece[blank])) ++blank;
      items.push_back(piece.substr(0, blank));
      piece = color_text::TrimBlanks(piece.substr(blank));
    }
    if (comma == std::string_view::npos) break;
    start = comma + 1;
  }
  return items;
}

// Upper-case hex of at least two digits; other numbers give more digits (or a sign)
// so that the result never reads as a colour.
void AppendHexChannel(std::string& out, int64_t value) {
  static const char* digits = "0123456789ABCDEF";
  if (value < 0) out += '-';
  // Digits are prepended from the least significant: 300 gives "12C", 5 gives "05" and -1 gives
  // "-01".
  uint64_t v = value < 0 ? 0 - uint64_t(value) : uint64_t(value);
  std::string hex;
  do {
    hex.insert(hex.begin(), digits[v % 16]);
    v /= 16;
  } while (v > 0);
  if (hex.size() < 2) hex.insert(hex.begin(), '0');
  out += hex;
}

std::string FunctionToHex(std::string_view text, bool percentages) {
  // Case is folded before matching, so "RGB(" is accepted. s owns the text that the item views
  // point into, so it must outlive items.
  std::string s = color_text::Lower(color_text::TrimBlanks(text));
  // Any text starting with "rgb" passes, "rgba(" included, and only the first three items are
  // used.
  if (s.rfind("rgb", 0) != 0) return kWhiteHex;
  size_t open = s.find('(');
  if (open == std::string::npos || open < 3) return kWhiteHex;
  // The first ")" after "(" ends the items; anything after it is ignored.
  size_t close = s.find(')', open + 1);
  if (close == std::string::npos) return kWhiteHex;
  std::vector<std::string_view> items = SplitItems(std::string_view(s).substr(open + 1, close - open - 1));
  if (items.size() < 3) return kWhiteHex;
  std::string hex = "#";
  for (int i = 0; i < 3; ++i) {
    std::string item(items[size_t(i)]);
    size_t percent = item.find('%');
    std::optional<int64_t> channel;
    // Only the first "%" is removed. Without percentage mode, "50%" fails ReadInteger.
    if (percentages && percent != std::string::npos) {
      item.erase(percent, 1);
      channel = ReadPercentChannel(item);
    } else {
      channel = ReadInteger(item);
    }
    // A failed read becomes 0. A channel outside 0-255 writes more than two digits or a sign, so
    // the text grows past seven characters: "rgb(300,0,0)" gives "#12C0000".
    AppendHexChannel(hex, channel.value_or(0));
  }
  return hex;
}

// "rgb(" a "," b "," c ")", each number followed by unit.
std::string RgbFunction(int a, int b, int c, std::string_view unit) {
  std::string out = "rgb(";
  for (int value : {a, b, c}) {
    // Once out is longer than "rgb(", a number has already been written, so a comma goes before
    // every number except the first.
    if (out.size() > 4) out += ',';
    char buf[16];
    auto [end, err] = std::to_chars(buf, buf + sizeof buf, value);
    (void)err;
    out.append(buf, end);
    out += unit;
  }
  return out + ")";
}

// Channel 128 gives 12800/255, which is 50 remainder 50; that is under half, so the result is 50%.
int PercentOfChannel(uint8_t channel) { return int(RoundHalfEven(int64_t(channel) * 100, 255)); }

}  // namespace

ColorValue ParseColor(std::string_view text) {
  // An empty text gives NoColor.
  if (text.empty()) return NoColor;
  std::string lower = color_text::Lower(text);
  if (lower == "none") return NoColor;
  if (auto basic = BasicColorByName(lower)) return *basic;
  if (auto system = SystemColorByName(lower)) return *system;
  // Extended names become "#RRGGBB" here. Any other text comes back unchanged and must then be hex
  // digits with at most one leading '#'.
  std::string digits = ExtendedColorToHex(lower);
  if (!digits.empty() && digits[0] == '#') digits.erase(0, 1);
  // A wrong length gives NoColor, as for "#12". The right length with a non-hex digit gives black
  // through value_or(0): "zzz" reads as 0.
  if (!IsHexColorLength(digits.size())) return NoColor;
  return ReadHexDigits(digits).value_or(0);
}

bool TryParseColor(std::string_view text, ColorValue& color) {
  // Set first, so every false return leaves color as NoColor.
  color = NoColor;
  if (text.empty()) return false;
  // Hex and extended names are tried first, with case folded. The keyword checks below use text as
  // given, so "Red" fails while "red" succeeds, and "abc" without '#' fails.
  std::string hex = ExtendedColorToHex(color_text::Lower(text));
  if (!hex.empty() && hex[0] == '#') {
    if (auto value = ReadHexDigits(std::string_view(hex).substr(1))) {
      color = *value;
      return true;
    }
  }
  if (text == "none") return true;
  if (auto basic = BasicColorByName(text)) {
    color = *basic;
    return true;
  }
  if (auto system = SystemColorByName(text)) {
    color = *system;
    return true;
  }
  return false;
}

ColorValue ReadColorValue(std::string_view text) {
  // Unlike ParseColor, which gives NoColor for empty text, this gives 0, which is black.
  if (text.empty()) return 0;
  if (text.find('(') != std::string_view::npos) {
    // A "%" anywhere in the text switches every item to percentage mode. Malformed rgb() text
    // comes back as "#FFFFFF" and so reads as white.
    bool percentages = text.find('%') != std::string_view::npos;
    return ParseColor(percentages ? PercentRgbToHex(text) : RgbToHex(text));
  }
  return ParseColor(text);
}

std::string RgbToHex(std::string_view text) { return FunctionToHex(text, false); }

std::string PercentRgbToHex(std::string_view text) { return FunctionToHex(text, true); }

std::string ColorToHex(ColorValue c) {
  // NoColor has the top bit clear, so ResolveColor keeps it, and its three low bytes are all 0xFF,
  // which gives "#FFFFFF".
  ColorValue r = ResolveColor(c);
  std::string hex = "#";
  for (uint8_t channel : {RedOf(r), GreenOf(r), BlueOf(r)}) AppendHexChannel(hex, channel);
  return hex;
}

std::string ColorToRgb(ColorValue c) {
  ColorValue r = ResolveColor(c);
  return RgbFunction(RedOf(r), GreenOf(r), BlueOf(r), "");
}

std::string ColorToPercentRgb(ColorValue c) {
  ColorValue r = ResolveColor(c);
  return RgbFunction(PercentOfChannel(RedOf(r)), PercentOfChannel(GreenOf(r)), PercentOfChannel(BlueOf(r)), "%");
}

std::string ColorToCssName(ColorValue c) {
  if (c == NoColor) return "none";
  // The basic check uses the unresolved value, so a reference never becomes a basic name, even
  // when its current colour matches one.
  if (std::string_view basic = BasicColorName(c); !basic.empty()) return std::string(basic);
  // Element 19 has no name and falls through to the hex of its resolved colour. An index past 24
  // skips this branch and resolves to black.
  if (IsSystemColorReference(c) && SystemColorIndex(c) < uint32_t(kSystemColorCount)) {
    std::string_view system = SystemColorName(int(SystemColorIndex(c)));
    if (!system.empty()) return std::string(system);
  }
  return ColorToHex(c);
}

// Text that is not a colour parses to NoColor, so these give white in each notation.
std::string ColorTextToHex(std::string_view text) { return ColorToHex(ParseColor(text)); }
std::string ColorTextToRgb(std::string_view text) { return ColorToRgb(ParseColor(text)); }
std::string ColorTextToPercentRgb(std::string_view text) { return ColorToPercentRgb(ParseColor(text)); }

}  // namespace stylewick
