/*
 * Tests the colour name tables: the three lists' sizes, order, spelling and overlap, and the
 * lookups between names, colours, hex text and system elements. Membership cases show that lookups
 * trim and lower-case the text, and which well-known names are absent from every list. System
 * cases show which element each name refers to, and which name an element is written as when two
 * names share it.
 */
#include "services/color/color_names.h"

#include <algorithm>
#include <set>

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(ColorNames, ListsHoldTheirExactNamesSortedAndInLowerCase) {
  // Sizes 16, 26 and 120.
  EXPECT_EQ(ColorNames(ColorNameList::Basic).size(), 16u);
  EXPECT_EQ(ColorNames(ColorNameList::System).size(), 26u);
  EXPECT_EQ(ColorNames(ColorNameList::Extended).size(), 120u);
  for (ColorNameList list : {ColorNameList::Basic, ColorNameList::System, ColorNameList::Extended}) {
    const std::vector<std::string>& names = ColorNames(list);
    // Sorted with no equal neighbours means strictly increasing, so no name appears twice within a
    // list.
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    // Only the lower-case letters a to z are allowed: no digits, blanks or capitals.
    for (const std::string& name : names) EXPECT_EQ(name.find_first_not_of("abcdefghijklmnopqrstuvwxyz"), std::string::npos) << name;
  }
  // No name is in two lists.
  std::set<std::string> all;
  for (ColorNameList list : {ColorNameList::Basic, ColorNameList::System, ColorNameList::Extended})
    for (const std::string& name : ColorNames(list)) EXPECT_TRUE(all.insert(name).second) << name;
}

struct MembershipCase {
  const char* text;
  bool basic, system, extended;
};

class Membership : public ::testing::TestWithParam<MembershipCase> {};

TEST_P(Membership, TextIsLowerCasedAndTrimmedBeforeTheLookup) {
  const MembershipCase& c = GetParam();
  EXPECT_EQ(IsBasicColorName(c.text), c.basic);
  EXPECT_EQ(IsSystemColorName(c.text), c.system);
  EXPECT_EQ(IsExtendedColorName(c.text), c.extended);
}

// Trimming removes control characters as well as blanks ("\x01Navy\r\n"). Of the grey spellings
// only lightgrey and darkgray are present, and buttonshadow and inactivecaptiontext are not among
// the system names.
INSTANTIATE_TEST_SUITE_P(
    Names, Membership,
    ::testing::Values(MembershipCase{"red", true, false, false}, MembershipCase{" RED\t", true, false, false},
                      MembershipCase{"\x01Navy\r\n", true, false, false}, MembershipCase{"WINDOW", false, true, false},
                      MembershipCase{"threedhighlight", false, true, false},
                      MembershipCase{"buttonshadow", false, false, false},
                      MembershipCase{"inactivecaptiontext", false, false, false},
                      MembershipCase{"AliceBlue", false, false, true}, MembershipCase{"lightgrey", false, false, true},
                      MembershipCase{"darkgray", false, false, true},
                      // left out of every list
                      MembershipCase{"grey", false, false, false}, MembershipCase{"lightgray", false, false, false},
                      MembershipCase{"darkslategrey", false, false, false}, MembershipCase{"cyan", false, false, false},
                      MembershipCase{"magenta", false, false, false}, MembershipCase{"bisque", false, false, false},
                      MembershipCase{"blanchedalmond", false, false, false}, MembershipCase{"none", false, false, false},
                      MembershipCase{"", false, false, false}, MembershipCase{"red blue", false, false, false}));

// The match ignores letter case (LightGoldenrodYellow) but not surrounding blanks; any text that
// is not an extended name comes back unchanged.
TEST(ColorNames, ExtendedNamesGiveTheirHexAndOtherTextStaysAsWritten) {
  EXPECT_EQ(ExtendedColorToHex("aliceblue"), "#F0F8FF");
  EXPECT_EQ(ExtendedColorToHex("LightGoldenrodYellow"), "#FAFAD2");
  EXPECT_EQ(ExtendedColorToHex("yellowgreen"), "#9ACD32");
  EXPECT_EQ(ExtendedColorToHex("crimson"), "#DC143C");
  EXPECT_EQ(ExtendedColorToHex("lightgrey"), "#D3D3D3");
  EXPECT_EQ(ExtendedColorToHex("Red"), "Red");                // basic names are not extended
  EXPECT_EQ(ExtendedColorToHex(" aliceblue"), " aliceblue");  // no trimming here
  EXPECT_EQ(ExtendedColorToHex("Foo Bar"), "Foo Bar");
}

// Lookup by name takes only the exact lower-case spelling. All 16 basic names survive the trip
// name to colour to name, and a colour that is not basic has no name.
TEST(ColorNames, BasicNamesAndTheirColours) {
  EXPECT_EQ(BasicColorByName("red"), MakeColor(0xFF, 0, 0));
  EXPECT_EQ(BasicColorByName("navy"), MakeColor(0, 0, 0x80));
  EXPECT_EQ(BasicColorByName("silver"), MakeColor(0xC0, 0xC0, 0xC0));
  EXPECT_EQ(BasicColorByName("Red"), std::nullopt);  // exact spelling only
  for (const std::string& name : ColorNames(ColorNameList::Basic))
    EXPECT_EQ(BasicColorName(*BasicColorByName(name)), name);
  EXPECT_EQ(BasicColorName(MakeColor(0xF0, 0xF8, 0xFF)), "");
}

struct SystemNameCase {
  int index;
  const char* written;  // the name a value of this element is written as
};

class SystemName : public ::testing::TestWithParam<SystemNameCase> {};

TEST_P(SystemName, ElementsSharedByTwoNamesAreWrittenWithTheLaterOne) {
  EXPECT_EQ(SystemColorName(GetParam().index), GetParam().written);
}

// Elements 15 and 20 are the ones with two names. Elements 19 and 25 and index -1 have none and
// give "".
INSTANTIATE_TEST_SUITE_P(Elements, SystemName,
                         ::testing::Values(SystemNameCase{0, "scrollbar"}, SystemNameCase{13, "highlight"},
                                           SystemNameCase{15, "threedface"}, SystemNameCase{16, "threedshadow"},
                                           SystemNameCase{19, ""}, SystemNameCase{20, "threedhighlight"},
                                           SystemNameCase{21, "threeddarkshadow"}, SystemNameCase{24, "infobackground"},
                                           SystemNameCase{25, ""}, SystemNameCase{-1, ""}));

// Counting every system name's reference per element: ButtonFace and ButtonHighlight have two
// names each, element 19 has none, and every other element has one.
TEST(ColorNames, OnlyTheFaceAndHighlightPairsShareAnElement) {
  std::multiset<ColorValue> references;
  for (const std::string& name : ColorNames(ColorNameList::System)) references.insert(*SystemColorByName(name));
  for (int i = 0; i < kSystemColorCount; ++i) {
    size_t expected = (i == syscolor::ButtonFace || i == syscolor::ButtonHighlight) ? 2 : i == 19 ? 0 : 1;
    EXPECT_EQ(references.count(SystemColorReference(i)), expected) << i;
  }
  EXPECT_EQ(SystemColorByName("threedhighlight"), SystemColorByName("buttonhighlight"));
  EXPECT_EQ(SystemColorByName("threedshadow"), SystemColorReference(syscolor::ButtonShadow));
  EXPECT_EQ(SystemColorByName("threeddarkshadow"), SystemColorReference(syscolor::DarkShadow3D));
}

}  // namespace
}  // namespace stylewick
