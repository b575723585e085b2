/*
 * Checks the character-set menu and table built from Charsets(). The menu lists DEFAULT_CHARSET
 * first, then every other name once in sorted order. Each entry is enabled, carries CharsetValue
 * of its caption, and is checked only when it matches the current value. A current value with no
 * name adds one checked, disabled "Unknown charset N" entry at the end. ChooseCharset and
 * CharsetRows pair a value with its code page via CodePageOfCharset.
 */
#include "editor/core/charset_menu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "editor/core/charsets.h"
#include "engine/text_format.h"

namespace stylewick {
namespace {

// Keeps the menu order, so sorting and duplicates can be checked on the captions alone.
std::vector<std::string> Captions(const std::vector<CharsetMenuEntry>& entries) {
  std::vector<std::string> out;
  for (const CharsetMenuEntry& e : entries) out.push_back(e.Caption);
  return out;
}

// With 204 current, only RUSSIAN_CHARSET is checked. Sorted names with no equal neighbours means
// each name appears once. Value 1 checks the first entry, DEFAULT_CHARSET.
TEST(CharsetMenu, DefaultFirstThenEveryOtherNameSortedOnceWithTheCurrentChecked) {
  std::vector<CharsetMenuEntry> entries = CharsetMenuEntries(204);
  std::vector<std::string> captions = Captions(entries);
  ASSERT_EQ(captions.size(), Charsets().size());
  EXPECT_EQ(captions[0], "DEFAULT_CHARSET");
  EXPECT_TRUE(std::is_sorted(captions.begin() + 1, captions.end()));
  EXPECT_EQ(std::adjacent_find(captions.begin(), captions.end()), captions.end());
  EXPECT_EQ(captions[1], "ANSI_CHARSET");
  for (const CharsetMenuEntry& e : entries) {
    EXPECT_EQ(e.Checked, e.Caption == "RUSSIAN_CHARSET") << e.Caption;
    EXPECT_EQ(e.Value, CharsetValue(e.Caption)) << e.Caption;
    EXPECT_TRUE(e.Enabled);
  }
  EXPECT_TRUE(CharsetMenuEntries(1)[0].Checked);
}

// 7 names no set, so one extra entry is appended and, as count_if confirms, it is the only checked
// entry.
TEST(CharsetMenu, AnUnknownCurrentValueIsShownCheckedButCannotBeChosen) {
  std::vector<CharsetMenuEntry> entries = CharsetMenuEntries(7);
  ASSERT_EQ(entries.size(), Charsets().size() + 1);
  const CharsetMenuEntry& last = entries.back();
  EXPECT_EQ(last.Caption, "Unknown charset 7");
  EXPECT_TRUE(last.Checked);
  EXPECT_FALSE(last.Enabled);
  EXPECT_EQ(std::count_if(entries.begin(), entries.end(), [](const CharsetMenuEntry& e) { return e.Checked; }), 1);
}

// The default value 1 maps to kSystemCodePage rather than to a fixed code page.
TEST(CharsetChoice, CarriesTheCodePageOfTheCharacterSet) {
  EXPECT_EQ(ChooseCharset(204).CodePage, 1251);
  EXPECT_EQ(ChooseCharset(128).CodePage, 932);
  EXPECT_EQ(ChooseCharset(238).Charset, 238);
  EXPECT_EQ(ChooseCharset(1).CodePage, kSystemCodePage);
}

// Each row appears once, sorted by Name, with a code page agreeing with CodePageOfCharset and a
// description that is not empty.
TEST(CharsetRows, EveryCharacterSetWithItsCodePageAndADescription) {
  std::vector<CharsetRow> rows = CharsetRows();
  ASSERT_EQ(rows.size(), Charsets().size());
  EXPECT_TRUE(std::is_sorted(rows.begin(), rows.end(),
                             [](const CharsetRow& a, const CharsetRow& b) { return a.Name < b.Name; }));
  for (const CharsetRow& row : rows) {
    EXPECT_EQ(row.Value, CharsetValue(row.Name)) << row.Name;
    EXPECT_EQ(row.CodePage, CodePageOfCharset(row.Value)) << row.Name;
    EXPECT_FALSE(row.Description.empty()) << row.Name;
  }
}

}  // namespace
}  // namespace stylewick
