/*
 * Builds the "Charset" menu and the "Charsets" dialog rows from the shared character-set table.
 * Menu entries are rebuilt from the table's names, and each value is looked up again by name.
 */
#include "editor/core/charset_menu.h"

#include <algorithm>

#include "editor/core/charsets.h"

namespace stylewick {

namespace {

// Keyed by the character set's number; any number without a case here gets an empty description in
// its dialog row.
const char* Description(int value) {
  switch (value) {
    case 0: return "Western European (ANSI)";
    case 1: return "System default";
    case 2: return "Symbol";
    case 128: return "Japanese (Shift-JIS)";
    case 129: return "Korean (Unified Hangul)";
    case 130: return "Korean (Johab)";
    case 134: return "Chinese Simplified (GB2312)";
    case 136: return "Chinese Traditional (Big5)";
    case 255: return "OEM United States (DOS)";
    case 186: return "Baltic";
    case 177: return "Hebrew";
    case 178: return "Arabic";
    case 161: return "Greek";
    case 162: return "Turkish";
    case 163: return "Vietnamese";
    case 222: return "Thai";
    case 238: return "Central European";
    case 204: return "Cyrillic";
    case 77: return "Western European (Macintosh)";
    default: return "";
  }
}

// The value of DEFAULT_CHARSET in the table; it is left out of the sorted names so the menu can
// put it first.
constexpr int kDefaultCharset = 1;

}  // namespace

std::vector<CharsetMenuEntry> CharsetMenuEntries(int current) {
  std::vector<std::string> names;
  for (const CharsetEntry& e : Charsets())
    if (e.Value != kDefaultCharset) names.push_back(e.Name);
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());

  std::vector<CharsetMenuEntry> out;
  out.push_back({CharsetName(kDefaultCharset), kDefaultCharset, current == kDefaultCharset, true});
  // Tracks whether any entry got the check mark. For example, current 999 matches nothing, so
  // "Unknown charset 999" is appended, checked and disabled.
  bool known = current == kDefaultCharset;
  for (const std::string& name : names) {
    int value = CharsetValue(name);
    known = known || value == current;
    out.push_back({name, value, value == current, true});
  }
  if (!known) out.push_back({CharsetName(current), current, true, false});
  return out;
}

// A value not in the table gets the system code page, through CodePageOfCharset.
CharsetChoice ChooseCharset(int value) { return {value, CodePageOfCharset(value)}; }

std::vector<CharsetRow> CharsetRows() {
  std::vector<CharsetRow> rows;
  for (const CharsetEntry& e : Charsets()) rows.push_back({e.Name, e.Value, e.CodePage, Description(e.Value)});
  std::sort(rows.begin(), rows.end(), [](const CharsetRow& a, const CharsetRow& b) { return a.Name < b.Name; });
  return rows;
}

}  // namespace stylewick
