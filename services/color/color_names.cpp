/*
 * Holds the three keyword tables and answers lookups both ways: name to colour and colour to name.
 * Each table is copied on first use into a function-local static vector sorted by name. Every name
 * lookup binary-searches that copy with an exact, case-sensitive comparison, so the entry points
 * that accept any case lower-case the text first. Writing a colour back as a name scans the
 * declared arrays instead, because their declared order decides which name wins when two names
 * share a value. The sorted copies and name lists last for the rest of the program, so pointers
 * returned into them stay valid.
 */
#include "services/color/color_names.h"

#include <algorithm>
#include <array>

#include "services/color/color_text.h"

namespace stylewick {

namespace {

// One keyword with its value. The name views a string literal, which lets the entry sit in a
// constexpr table.
struct NamedColor {
  std::string_view name;
  ColorValue value;  // a direct colour for basic names, a reference for system names
};

// An extended keyword with its hex text. The hex is returned exactly as stored, with '#' and
// upper-case digits, so callers can read it through the ordinary hex path.
struct ExtendedColor {
  std::string_view name;
  std::string_view hex;
};

// These are not in name order. SortedByName builds the lookup copy, while BasicColorName scans
// this array directly. The 16 values are distinct, so that scan finds at most one name per colour.
constexpr std::array<NamedColor, 16> kBasicColors = {{
    {"black", MakeColor(0x00, 0x00, 0x00)},   {"navy", MakeColor(0x00, 0x00, 0x80)},
    {"gray", MakeColor(0x80, 0x80, 0x80)},    {"blue", MakeColor(0x00, 0x00, 0xFF)},
    {"maroon", MakeColor(0x80, 0x00, 0x00)},  {"purple", MakeColor(0x80, 0x00, 0x80)},
    {"red", MakeColor(0xFF, 0x00, 0x00)},     {"fuchsia", MakeColor(0xFF, 0x00, 0xFF)},
    {"green", MakeColor(0x00, 0x80, 0x00)},   {"teal", MakeColor(0x00, 0x80, 0x80)},
    {"lime", MakeColor(0x00, 0xFF, 0x00)},    {"aqua", MakeColor(0x00, 0xFF, 0xFF)},
    {"olive", MakeColor(0x80, 0x80, 0x00)},   {"silver", MakeColor(0xC0, 0xC0, 0xC0)},
    {"yellow", MakeColor(0xFF, 0xFF, 0x00)},  {"white", MakeColor(0xFF, 0xFF, 0xFF)},
}};

// In the order names are chosen when a value is written back: where two names
// share an element, the later one is written.
constexpr std::array<NamedColor, 26> kSystemColors = {{
    {"activeborder", SystemColorReference(syscolor::ActiveBorder)},
    {"activecaption", SystemColorReference(syscolor::ActiveCaption)},
    {"appworkspace", SystemColorReference(syscolor::AppWorkspace)},
    {"buttonface", SystemColorReference(syscolor::ButtonFace)},
    {"background", SystemColorReference(syscolor::Background)},
    {"buttonhighlight", SystemColorReference(syscolor::ButtonHighlight)},
    {"buttontext", SystemColorReference(syscolor::ButtonText)},
    {"captiontext", SystemColorReference(syscolor::CaptionText)},
    {"graytext", SystemColorReference(syscolor::GrayText)},
    {"highlight", SystemColorReference(syscolor::Highlight)},
    {"highlighttext", SystemColorReference(syscolor::HighlightText)},
    {"inactiveborder", SystemColorReference(syscolor::InactiveBorder)},
    {"inactivecaption", SystemColorReference(syscolor::InactiveCaption)},
    {"infobackground", SystemColorReference(syscolor::InfoBackground)},
    {"infotext", SystemColorReference(syscolor::InfoText)},
    {"menu", SystemColorReference(syscolor::Menu)},
    {"menutext", SystemColorReference(syscolor::MenuText)},
    {"scrollbar", SystemColorReference(syscolor::Scrollbar)},
    {"threeddarkshadow", SystemColorReference(syscolor::DarkShadow3D)},
    {"threedface", SystemColorReference(syscolor::ButtonFace)},
    {"threedhighlight", SystemColorReference(syscolor::ButtonHighlight)},
    {"threedlightshadow", SystemColorReference(syscolor::LightShadow3D)},
    {"threedshadow", SystemColorReference(syscolor::ButtonShadow)},
    {"window", SystemColorReference(syscolor::Window)},
    {"windowframe", SystemColorReference(syscolor::WindowFrame)},
    {"windowtext", SystemColorReference(syscolor::WindowText)},
}};

// The named colours of stylesheets beyond the basic 16; of the grey pairs only
// the "gray" spellings are kept (and "lightgrey"), and a few names are left out.
constexpr std::array<ExtendedColor, 120> kExtendedColors = {{
    {"aliceblue", "#F0F8FF"},
    {"antiquewhite", "#FAEBD7"},
    {"aquamarine", "#7FFFD4"},
    {"azure", "#F0FFFF"},
    {"beige", "#F5F5DC"},
    {"blueviolet", "#8A2BE2"},
    {"brown", "#A52A2A"},
    {"burlywood", "#DEB887"},
    {"cadetblue", "#5F9EA0"},
    {"chartreuse", "#7FFF00"},
    {"chocolate", "#D2691E"},
    {"coral", "#FF7F50"},
    {"cornflowerblue", "#6495ED"},
    {"cornsilk", "#FFF8DC"},
    {"crimson", "#DC143C"},
    {"darkblue", "#00008B"},
    {"darkcyan", "#008B8B"},
    {"darkgoldenrod", "#B8860B"},
    {"darkgray", "#A9A9A9"},
    {"darkgreen", "#006400"},
    {"darkkhaki", "#BDB76B"},
    {"darkmagenta", "#8B008B"},
    {"darkolivegreen", "#556B2F"},
    {"darkorange", "#FF8C00"},
    {"darkorchid", "#9932CC"},
    {"darkred", "#8B0000"},
    {"darksalmon", "#E9967A"},
    {"darkseagreen", "#8FBC8F"},
    {"darkslateblue", "#483D8B"},
    {"darkslategray", "#2F4F4F"},
    {"darkturquoise", "#00CED1"},
    {"darkviolet", "#9400D3"},
    {"deeppink", "#FF1493"},
    {"deepskyblue", "#00BFFF"},
    {"dimgray", "#696969"},
    {"dodgerblue", "#1E90FF"},
    {"firebrick", "#B22222"},
    {"floralwhite", "#FFFAF0"},
    {"forestgreen", "#228B22"},
    {"gainsboro", "#DCDCDC"},
    {"ghostwhite", "#F8F8FF"},
    {"gold", "#FFD700"},
    {"goldenrod", "#DAA520"},
    {"greenyellow", "#ADFF2F"},
    {"honeydew", "#F0FFF0"},
    {"hotpink", "#FF69B4"},
    {"indianred", "#CD5C5C"},
    {"indigo", "#4B0082"},
    {"ivory", "#FFFFF0"},
    {"khaki", "#F0E68C"},
    {"lavender", "#E6E6FA"},
    {"lavenderblush", "#FFF0F5"},
    {"lawngreen", "#7CFC00"},
    {"lemonchiffon", "#FFFACD"},
    {"lightblue", "#ADD8E6"},
    {"lightcoral", "#F08080"},
    {"lightcyan", "#E0FFFF"},
    {"lightgoldenrodyellow", "#FAFAD2"},
    {"lightgreen", "#90EE90"},
    {"lightgrey", "#D3D3D3"},
    {"lightpink", "#FFB6C1"},
    {"lightsalmon", "#FFA07A"},
    {"lightseagreen", "#20B2AA"},
    {"lightskyblue", "#87CEFA"},
    {"lightslategray", "#778899"},
    {"lightsteelblue", "#B0C4DE"},
    {"lightyellow", "#FFFFE0"},
    {"limegreen", "#32CD32"},
    {"linen", "#FAF0E6"},
    {"mediumaquamarine", "#66CDAA"},
    {"mediumblue", "#0000CD"},
    {"mediumorchid", "#BA55D3"},
    {"mediumpurple", "#9370DB"},
    {"mediumseagreen", "#3CB371"},
    {"mediumslateblue", "#7B68EE"},
    {"mediumspringgreen", "#00FA9A"},
    {"mediumturquoise", "#48D1CC"},
    {"mediumvioletred", "#C71585"},
    {"midnightblue", "#191970"},
    {"mintcream", "#F5FFFA"},
    {"mistyrose", "#FFE4E1"},
    {"moccasin", "#FFE4B5"},
    {"navajowhite", "#FFDEAD"},
    {"oldlace", "#FDF5E6"},
    {"olivedrab", "#6B8E23"},
    {"orange", "#FFA500"},
    {"orangered", "#FF4500"},
    {"orchid", "#DA70D6"},
    {"palegoldenrod", "#EEE8AA"},
    {"palegreen", "#98FB98"},
    {"paleturquoise", "#AFEEEE"},
    {"palevioletred", "#DB7093"},
    {"papayawhip", "#FFEFD5"},
    {"peachpuff", "#FFDAB9"},
    {"peru", "#CD853F"},
    {"pink", "#FFC0CB"},
    {"plum", "#DDA0DD"},
    {"powderblue", "#B0E0E6"},
    {"rosybrown", "#BC8F8F"},
    {"royalblue", "#4169E1"},
    {"saddlebrown", "#8B4513"},
    {"salmon", "#FA8072"},
    {"sandybrown", "#F4A460"},
    {"seagreen", "#2E8B57"},
    {"seashell", "#FFF5EE"},
    {"sienna", "#A0522D"},
    {"skyblue", "#87CEEB"},
    {"slateblue", "#6A5ACD"},
    {"slategray", "#708090"},
    {"snow", "#FFFAFA"},
    {"springgreen", "#00FF7F"},
    {"steelblue", "#4682B4"},
    {"tan", "#D2B48C"},
    {"thistle", "#D8BFD8"},
    {"tomato", "#FF6347"},
    {"turquoise", "#40E0D0"},
    {"violet", "#EE82EE"},
    {"wheat", "#F5DEB3"},
    {"whitesmoke", "#F5F5F5"},
    {"yellowgreen", "#9ACD32"},
}};

// A table sorted by name for lookups, duplicates dropped.
template <typename Entry, size_t N>
std::vector<Entry> SortedByName(const std::array<Entry, N>& table) {
  // The table is copied so the constexpr array keeps its declared order, which BasicColorName and
  // SystemColorName depend on.
  std::vector<Entry> sorted(table.begin(), table.end());
  auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
  // stable_sort keeps entries with equal names in table order.
  std::stable_sort(sorted.begin(), sorted.end(), byName);
  auto sameName = [](const Entry& a, const Entry& b) { return a.name == b.name; };
  // std::unique keeps the first entry of each run of equal names, so the entry declared earliest
  // survives.
  sorted.erase(std::unique(sorted.begin(), sorted.end(), sameName), sorted.end());
  return sorted;
}

template <typename Entry>
const Entry* FindByName(const std::vector<Entry>& sorted, std::string_view name) {
  // lower_bound finds the first entry whose name is not less than the one sought; it is a hit only
  // if that name is equal. "Red" misses because upper case sorts before lower case.
  auto it = std::lower_bound(sorted.begin(), sorted.end(), name,
                             [](const Entry& e, std::string_view n) { return e.name < n; });
  // A miss, including an empty vector, gives nullptr. A hit points into the static sorted vector,
  // which is never freed.
  return it != sorted.end() && it->name == name ? &*it : nullptr;
}

// Built on the first call and kept for the program's lifetime; C++ initialises a function-local
// static once, even when first calls run concurrently.
const std::vector<NamedColor>& SortedBasicColors() {
  static const std::vector<NamedColor> sorted = SortedByName(kBasicColors);
  return sorted;
}

// This copy is in name order, unlike kSystemColors, so "background" comes before "buttonface" here
// though it follows it in the table.
const std::vector<NamedColor>& SortedSystemColors() {
  static const std::vector<NamedColor> sorted = SortedByName(kSystemColors);
  return sorted;
}

const std::vector<ExtendedColor>& SortedExtendedColors() {
  static const std::vector<ExtendedColor> sorted = SortedByName(kExtendedColors);
  return sorted;
}

// Copies each name into an owned string, keeping the sorted order of the vector it is given.
template <typename Entry>
std::vector<std::string> NamesOf(const std::vector<Entry>& sorted) {
  std::vector<std::string> names;
  for (const Entry& e : sorted) names.emplace_back(e.name);
  return names;
}

// lowerName must already be lower-cased and trimmed; the lookup itself does neither.
bool Contains(ColorNameList list, std::string_view lowerName) {
  switch (list) {
    case ColorNameList::Basic: return FindByName(SortedBasicColors(), lowerName) != nullptr;
    case ColorNameList::System: return FindByName(SortedSystemColors(), lowerName) != nullptr;
    case ColorNameList::Extended: return FindByName(SortedExtendedColors(), lowerName) != nullptr;
  }
  // Reached only for a value outside the three enumerators.
  return false;
}

}  // namespace

// All three lists are built on the first call, whatever list is asked for. Each comes from the
// sorted lookup copy, so names are sorted with duplicates removed.
const std::vector<std::string>& ColorNames(ColorNameList list) {
  static const std::vector<std::string> basic = NamesOf(SortedBasicColors());
  static const std::vector<std::string> system = NamesOf(SortedSystemColors());
  static const std::vector<std::string> extended = NamesOf(SortedExtendedColors());
  switch (list) {
    case ColorNameList::Basic: return basic;
    case ColorNameList::System: return system;
    // Extended breaks out of the switch; a value outside the enumeration also skips every case, so
    // both get the extended list.
    case ColorNameList::Extended: break;
  }
  return extended;
}

bool IsColorName(std::string_view text, ColorNameList list) {
  // Trimming comes before lower-casing: " Red\t" becomes "Red", then "red", which is found in the
  // basic list.
  return Contains(list, color_text::Lower(color_text::TrimBlanks(text)));
}

bool IsBasicColorName(std::string_view text) { return IsColorName(text, ColorNameList::Basic); }
bool IsSystemColorName(std::string_view text) { return IsColorName(text, ColorNameList::System); }
bool IsExtendedColorName(std::string_view text) { return IsColorName(text, ColorNameList::Extended); }

std::string ExtendedColorToHex(std::string_view text) {
  // The text is lower-cased but not trimmed, so " coral" misses. A miss returns the original text,
  // not the lower-cased copy: "AliceBlue" gives "#F0F8FF", but "Red" gives "Red", since basic
  // names are not in this list.
  const ExtendedColor* e = FindByName(SortedExtendedColors(), color_text::Lower(text));
  return e ? std::string(e->hex) : std::string(text);
}

std::optional<ColorValue> BasicColorByName(std::string_view name) {
  // No case folding happens here, so "Navy" gives nullopt.
  const NamedColor* e = FindByName(SortedBasicColors(), name);
  return e ? std::optional<ColorValue>(e->value) : std::nullopt;
}

std::optional<ColorValue> SystemColorByName(std::string_view name) {
  // The result is a reference, not channels: "threedface" and "buttonface" both give the
  // ButtonFace reference, and ResolveColor later turns it into a colour.
  const NamedColor* e = FindByName(SortedSystemColors(), name);
  return e ? std::optional<ColorValue>(e->value) : std::nullopt;
}

std::string_view BasicColorName(ColorValue c) {
  // Compares whole values in declared order. A system reference or NoColor never equals one of the
  // 16 direct colours, so both give "".
  for (const NamedColor& e : kBasicColors)
    if (e.value == c) return e.name;
  return {};
}

std::string_view SystemColorName(int index) {
  // Guards the reference built below. An index past 24 passes this check but matches no entry, so
  // it also gives "".
  if (index < 0) return {};
  ColorValue reference = SystemColorReference(index);
  // Scanning from the end lets the later of two names sharing an element win: index 20 meets
  // "threedhighlight" before "buttonhighlight". Index 19 has no entry and gives "".
  for (auto it = kSystemColors.rbegin(); it != kSystemColors.rend(); ++it)
    if (it->value == reference) return it->name;
  return {};
}

}  // namespace stylewick
