/*
 * Holds one static table, built on first call and kept for the program's life. Every lookup is a
 * linear scan in table order, so the first matching entry wins.
 */
#include "editor/core/charsets.h"

#include "engine/text_format.h"

namespace stylewick {

const std::vector<CharsetEntry>& Charsets() {
  static const std::vector<CharsetEntry> table = {
      {"ANSI_CHARSET", 0, 1252},        {"DEFAULT_CHARSET", 1, kSystemCodePage},
      {"SYMBOL_CHARSET", 2, 1252},      {"SHIFTJIS_CHARSET", 128, 932},
      {"HANGEUL_CHARSET", 129, 949},    {"GB2312_CHARSET", 134, 936},
      {"CHINESEBIG5_CHARSET", 136, 950}, {"OEM_CHARSET", 255, 437},
      {"JOHAB_CHARSET", 130, 1361},     {"BALTIC_CHARSET", 186, 1257},
      {"HEBREW_CHARSET", 177, 1255},    {"ARABIC_CHARSET", 178, 1256},
      {"GREEK_CHARSET", 161, 1253},     {"TURKISH_CHARSET", 162, 1254},
      {"VIETNAMESE_CHARSET", 163, 1258}, {"THAI_CHARSET", 222, 874},
      {"EASTEUROPE_CHARSET", 238, 1250}, {"RUSSIAN_CHARSET", 204, 1251},
      {"MAC_CHARSET", 77, 10000},
  };
  return table;
}

std::string CharsetName(int value) {
  for (const CharsetEntry& e : Charsets())
    if (e.Value == value) return e.Name;
  // Never empty: a number missing from the table still gets a caption, for example "Unknown
  // charset 999".
  return "Unknown charset " + std::to_string(value);
}

int CharsetValue(const std::string& name) {
  for (const CharsetEntry& e : Charsets())
    if (name == e.Name) return e.Value;
  // Matching is exact and case-sensitive. 0 is also ANSI_CHARSET's value.
  return 0;
}

int CodePageOfCharset(int value) {
  for (const CharsetEntry& e : Charsets())
    if (e.Value == value) return e.CodePage;
  // The same code page that DEFAULT_CHARSET carries in the table.
  return kSystemCodePage;
}

}  // namespace stylewick
