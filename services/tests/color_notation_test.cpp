/*
 * Checks how colour text is read and written. ParseColor is lenient, TryParseColor is strict, and
 * ReadColorValue also takes rgb() and percent forms. Further tests cover the rgb-to-hex converters
 * and the writers. Parameter tables pair each input text with the result it must give. A
 * round-trip loop and a random-text loop check that writers and readers agree, and that readers
 * only ever return NoColor, a direct colour or a system colour reference. A fixture installs a
 * fake desktop provider, so system references resolve to values the tests can predict.
 */
#include "services/color/color_notation.h"

#include <cstdlib>
#include <random>

#include <gtest/gtest.h>

#include "services/color/color_names.h"

namespace stylewick {
namespace {

// Red is the low byte (see the colour value tests), so kRed is 0x0000FF while kWhite is 0xFFFFFF.
constexpr ColorValue kRed = MakeColor(0xFF, 0, 0);
constexpr ColorValue kWhite = MakeColor(0xFF, 0xFF, 0xFF);

// Element i of the desktop is #0000ii.
class FakeDesktop : public SystemColorProvider {
public:
  // The index lands in blue, so a reference written as hex shows its own index. For example,
  // element 13 reads as #00000D.
  ColorValue SystemColor(int index) const override { return MakeColor(0, 0, uint8_t(index)); }
};

class WithFakeDesktop : public ::testing::Test {
protected:
  FakeDesktop fake_;
  // fake_ is declared first, so it is built before installed_ takes its address and is destroyed
  // after the scope puts the previous provider back.
  ScopedSystemColorProvider installed_{&fake_};
};

struct ReadCase {
  const char* text;
  ColorValue value;
};

// Quoting the text in test names makes empty and leading-space inputs visible in failure output.
std::ostream& operator<<(std::ostream& os, const ReadCase& c) { return os << '"' << c.text << '"'; }

class ParseColorCase : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ParseColorCase, ReadsNamesAndHexLeniently) { EXPECT_EQ(ParseColor(GetParam().text), GetParam().value); }

// A hex text of the wrong length reads as NoColor. A text of the right length with non-hex digits
// reads as 0, so "#zzzzzz" and "zzz" come out black. Names match in any case, but a leading space
// defeats them. "grey" is unknown. System colour names such as "threedhighlight" become
// references, here to the ButtonHighlight element.
INSTANTIATE_TEST_SUITE_P(
    Texts, ParseColorCase,
    ::testing::Values(ReadCase{"#abc", MakeColor(0xAA, 0xBB, 0xCC)}, ReadCase{"abc", MakeColor(0xAA, 0xBB, 0xCC)},
                      ReadCase{"#12AbeF", MakeColor(0x12, 0xAB, 0xEF)}, ReadCase{"ff0000", kRed},
                      ReadCase{"#12345", NoColor}, ReadCase{"#1234567", NoColor}, ReadCase{"#", NoColor},
                      ReadCase{"#zzzzzz", 0}, ReadCase{"zzz", 0}, ReadCase{"AliceBlue", MakeColor(0xF0, 0xF8, 0xFF)},
                      ReadCase{"#f0f8ff", MakeColor(0xF0, 0xF8, 0xFF)}, ReadCase{"grey", NoColor},
                      ReadCase{"Red", kRed}, ReadCase{"none", NoColor}, ReadCase{"NONE", NoColor},
                      ReadCase{"", NoColor}, ReadCase{" red", NoColor},
                      ReadCase{"WINDOW", SystemColorReference(syscolor::Window)},
                      ReadCase{"threedhighlight", SystemColorReference(syscolor::ButtonHighlight)},
                      ReadCase{"threedshadow", SystemColorReference(syscolor::ButtonShadow)}));

struct TryCase {
  const char* text;
  bool recognised;
  ColorValue value;
};

std::ostream& operator<<(std::ostream& os, const TryCase& c) { return os << '"' << c.text << '"'; }

class TryParseColorCase : public ::testing::TestWithParam<TryCase> {};

// The output is preset to a value no case expects, so every case proves the output is overwritten,
// with NoColor on failure.
TEST_P(TryParseColorCase, RecognisesOnlyRealColours) {
  ColorValue value = 12345;
  EXPECT_EQ(TryParseColor(GetParam().text, value), GetParam().recognised);
  EXPECT_EQ(value, GetParam().value);
}

// Unlike ParseColor, "Red", "None" and "WINDOW" are refused, while "AliceBlue" is taken as
// written. Hex needs its '#' but its digits may be any case. "#000000" succeeds with 0, which
// shows that black is told apart from failure by the return value. rgb() text is not recognised
// here.
INSTANTIATE_TEST_SUITE_P(
    Texts, TryParseColorCase,
    ::testing::Values(TryCase{"red", true, kRed}, TryCase{"Red", false, NoColor}, TryCase{"none", true, NoColor},
                      TryCase{"None", false, NoColor}, TryCase{"window", true, SystemColorReference(syscolor::Window)},
                      TryCase{"WINDOW", false, NoColor}, TryCase{"AliceBlue", true, MakeColor(0xF0, 0xF8, 0xFF)},
                      TryCase{"#ABC", true, MakeColor(0xAA, 0xBB, 0xCC)}, TryCase{"#f0F8fF", true, MakeColor(0xF0, 0xF8, 0xFF)},
                      TryCase{"#000000", true, 0}, TryCase{"abc", false, NoColor}, TryCase{"#zzzzzz", false, NoColor},
                      TryCase{"#zzz", false, NoColor}, TryCase{"#12345g", false, NoColor}, TryCase{"#12345", false, NoColor},
                      TryCase{"grey", false, NoColor}, TryCase{"inherit", false, NoColor}, TryCase{"", false, NoColor},
                      TryCase{"rgb(1,2,3)", false, NoColor}));

class ReadColorValueCase : public ::testing::TestWithParam<ReadCase> {};

TEST_P(ReadColorValueCase, ReadsEveryNotation) { EXPECT_EQ(ReadColorValue(GetParam().text), GetParam().value); }

// Empty text gives 0 here, not NoColor. rgb() ignores case and spaces, takes a leading plus and
// reads rgba's first three items. An empty or non-integer item counts as 0. A wrong item count, a
// missing parenthesis, another function or leading text gives white. A channel outside 0..255, or
// one too large to hold, gives NoColor. A percentage is scaled by 255: 50.5% is 128.775, which
// becomes 129; .2% is 0.51, which becomes 1; "5.%" is 12.75, which becomes 13.
INSTANTIATE_TEST_SUITE_P(
    Texts, ReadColorValueCase,
    ::testing::Values(ReadCase{"", 0}, ReadCase{"red", kRed}, ReadCase{"#F00", kRed}, ReadCase{"rgb(255,0,0)", kRed},
                      ReadCase{" RGB( 0 0 255 ) ", MakeColor(0, 0, 0xFF)}, ReadCase{"rgb(255 , 0 ,0)", kRed},
                      ReadCase{"rgb(+18,52,86)", MakeColor(0x12, 0x34, 0x56)},
                      ReadCase{"rgba(1,2,3,0.5)", MakeColor(1, 2, 3)}, ReadCase{"rgb(1,,3)", MakeColor(1, 0, 3)},
                      ReadCase{"rgb(a,1.5,7)", MakeColor(0, 0, 7)},  // not integers: 0
                      ReadCase{"rgb(255,0)", kWhite}, ReadCase{"rgb()", kWhite}, ReadCase{"rgb(1,2,3", kWhite},
                      ReadCase{"hsl(0,0,0)", kWhite}, ReadCase{"x rgb(1,2,3)", kWhite},
                      ReadCase{"rgb(300,0,0)", NoColor}, ReadCase{"rgb(0,256,0)", NoColor},
                      ReadCase{"rgb(-1,0,0)", NoColor}, ReadCase{"rgb(0,0,99999999999999999999)", NoColor},
                      ReadCase{"rgb(100%,0%,0%)", kRed}, ReadCase{"rgb(50%,50%,50%)", MakeColor(128, 128, 128)},
                      ReadCase{"rgb(100%,0,255)", MakeColor(255, 0, 255)},  // mixed items
                      ReadCase{"rgb(50.5%,.2%,0%)", MakeColor(129, 1, 0)}, ReadCase{"rgb(101%,0%,0%)", NoColor},
                      ReadCase{"rgb(-10%,0%,0%)", NoColor}, ReadCase{"rgb(5.%,x%,0%)", MakeColor(13, 0, 0)}));

struct HexCase {
  const char* text;
  const char* hex;
};

std::ostream& operator<<(std::ostream& os, const HexCase& c) { return os << '"' << c.text << '"'; }

class PercentRgbToHexCase : public ::testing::TestWithParam<HexCase> {};

// Each percentage times 255 lands on .5 for several inputs. 10% gives 25.5, which rounds to 26
// (0x1A). 30% gives 76.5, which rounds to 76 (0x4C). 70% gives 178.5, which rounds to 178 (0xB2).
// 50% gives 127.5, which rounds to 128 (0x80). Each half goes to the even neighbour.
TEST_P(PercentRgbToHexCase, RoundsHalvesToEven) { EXPECT_EQ(PercentRgbToHex(GetParam().text), GetParam().hex); }

// Plain numbers pass as channel values: "0,1" gives 00 and 01. Out-of-range results are still
// written. 110% is 280.5, which rounds to 280 and is written as 118. -1% is -2.55, which becomes
// -3 and is written as -03. Two items give white, and spaces may separate the items.
INSTANTIATE_TEST_SUITE_P(Texts, PercentRgbToHexCase,
                         ::testing::Values(HexCase{"rgb(100%,0%,0%)", "#FF0000"}, HexCase{"rgb(50%,50%,50%)", "#808080"},
                                           HexCase{"rgb(10%,30%,70%)", "#1A4CB2"},  // 25.5, 76.5, 178.5
                                           HexCase{"rgb(90%,0,1)", "#E60001"},      // 229.5
                                           HexCase{"rgb(0.5%,0.3%,0.1%)", "#010100"},
                                           HexCase{"rgb(110%,-1%,0%)", "#118-0300"}, HexCase{"rgb(1%,2%)", "#FFFFFF"},
                                           HexCase{"rgb(0% 0% 0%)", "#000000"}));

class RgbToHexCase : public ::testing::TestWithParam<HexCase> {};

TEST_P(RgbToHexCase, KeepsOutOfRangeNumbersSoTheyReadAsNoColour) {
  EXPECT_EQ(RgbToHex(GetParam().text), GetParam().hex);
}

// 300 is written as its hex 12C and -1 as -01, so the result has more than six digits. A
// percentage item reads as 0 here. Text without the "rgb(" ... ")" shape gives "#FFFFFF".
INSTANTIATE_TEST_SUITE_P(Texts, RgbToHexCase,
                         ::testing::Values(HexCase{"rgb(255,0,10)", "#FF000A"}, HexCase{"RGB(1 2 3)", "#010203"},
                                           HexCase{"rgb(300,0,0)", "#12C0000"}, HexCase{"rgb(-1,0,0)", "#-010000"},
                                           HexCase{"rgb(50%,0,0)", "#000000"}, HexCase{"rgb(1,2)", "#FFFFFF"},
                                           HexCase{"rgb 1,2,3", "#FFFFFF"}, HexCase{"(1,2,3)", "#FFFFFF"},
                                           HexCase{"rgb)1,2,3(", "#FFFFFF"}, HexCase{"", "#FFFFFF"}));

struct WriteCase {
  ColorValue value;
  const char* hex;
  const char* rgb;
  const char* percent;
  const char* name;
};

// Cases are named by their hex and name, which between them tell every row apart.
std::ostream& operator<<(std::ostream& os, const WriteCase& c) { return os << c.hex << " " << c.name; }

class WritersCase : public ::testing::TestWithParam<WriteCase> {};

TEST_P(WritersCase, WriteEveryNotation) {
  const WriteCase& c = GetParam();
  EXPECT_EQ(ColorToHex(c.value), c.hex);
  EXPECT_EQ(ColorToRgb(c.value), c.rgb);
  EXPECT_EQ(ColorToPercentRgb(c.value), c.percent);
  EXPECT_EQ(ColorToCssName(c.value), c.name);
}

// Whole percentages come from channel/255 rounded: 0x80 gives 50.2, written as 50; 0x12 gives
// 7.06, written as 7; 0x56 gives 33.7, written as 34. NoColor writes as white numerically and as
// "none" by name. 0x01FFFFFF shows only its low three bytes, and the name writer gives it as hex
// rather than "none".
INSTANTIATE_TEST_SUITE_P(
    Values, WritersCase,
    ::testing::Values(WriteCase{kRed, "#FF0000", "rgb(255,0,0)", "rgb(100%,0%,0%)", "red"},
                      WriteCase{MakeColor(0, 0, 0x80), "#000080", "rgb(0,0,128)", "rgb(0%,0%,50%)", "navy"},
                      WriteCase{MakeColor(0x12, 0x34, 0x56), "#123456", "rgb(18,52,86)", "rgb(7%,20%,34%)", "#123456"},
                      WriteCase{MakeColor(0xF0, 0xF8, 0xFF), "#F0F8FF", "rgb(240,248,255)", "rgb(94%,97%,100%)",
                                "#F0F8FF"},  // extended names are never written
                      WriteCase{NoColor, "#FFFFFF", "rgb(255,255,255)", "rgb(100%,100%,100%)", "none"},
                      WriteCase{0x01FFFFFF, "#FFFFFF", "rgb(255,255,255)", "rgb(100%,100%,100%)", "#FFFFFF"}));

TEST(ColorNotation, EveryChannelSurvivesEachNotationBothWays) {
  for (int v = 0; v < 256; ++v) {
    // Green runs downward and blue at half speed, so one loop puts different values in each
    // channel and a swapped channel would fail.
    ColorValue c = MakeColor(uint8_t(v), uint8_t(255 - v), uint8_t(v / 2));
    // Hex and rgb() carry channels exactly, so both must read back equal.
    EXPECT_EQ(ReadColorValue(ColorToHex(c)), c) << v;
    EXPECT_EQ(ReadColorValue(ColorToRgb(c)), c) << v;
    // Whole percentages are coarser than channels: at most one step off.
    ColorValue back = ReadColorValue(ColorToPercentRgb(c));
    EXPECT_LE(std::abs(RedOf(back) - RedOf(c)), 1) << v;
    EXPECT_LE(std::abs(GreenOf(back) - GreenOf(c)), 1) << v;
    EXPECT_LE(std::abs(BlueOf(back) - BlueOf(c)), 1) << v;
  }
  // Each basic name must parse and write back to itself, so no two basic names can share a value.
  for (const std::string& name : ColorNames(ColorNameList::Basic)) EXPECT_EQ(ColorToCssName(ParseColor(name)), name);
}

// The writers resolve a reference through the installed fake. Highlight is element 13: #00000D,
// and 13/255 is 5.1%, written as 5%.
TEST_F(WithFakeDesktop, SystemColoursAreWrittenAsTheirCurrentColourOrTheirName) {
  ColorValue highlight = SystemColorReference(syscolor::Highlight);
  EXPECT_EQ(ColorToHex(highlight), "#00000D");
  EXPECT_EQ(ColorToRgb(highlight), "rgb(0,0,13)");
  EXPECT_EQ(ColorToPercentRgb(highlight), "rgb(0%,0%,5%)");
  EXPECT_EQ(ColorTextToHex("window"), "#000005");
  // Element 19 has no name of its own, so the name writer falls back to the hex of its current
  // colour, 19 being 0x13.
  EXPECT_EQ(ColorToCssName(SystemColorReference(19)), "#000013");  // an element without a name
  // Element 40 lies past the table (the colour value tests show 25 already resolving to 0), so the
  // result is 0 rather than the fake's #000028.
  EXPECT_EQ(ColorToCssName(SystemColorReference(40)), "#000000");
}

struct CssNameCase {
  const char* text;
  const char* name;
};

class CssNameOfParsed : public ::testing::TestWithParam<CssNameCase> {};

TEST_P(CssNameOfParsed, NamesAnElementByWhatItIs) {
  EXPECT_EQ(ColorToCssName(ParseColor(GetParam().text)), GetParam().name);
}

// Aliases are written under one name: buttonface as threedface and buttonhighlight as
// threedhighlight. Parsing ignores case ("Menu"). Extended names come back as hex, "#ff0000" is
// written as "red", and an unknown "grey" becomes "none".
INSTANTIATE_TEST_SUITE_P(Names, CssNameOfParsed,
                         ::testing::Values(CssNameCase{"buttonface", "threedface"}, CssNameCase{"threedface", "threedface"},
                                           CssNameCase{"highlight", "highlight"},
                                           CssNameCase{"buttonhighlight", "threedhighlight"},
                                           CssNameCase{"threeddarkshadow", "threeddarkshadow"},
                                           CssNameCase{"threedshadow", "threedshadow"}, CssNameCase{"Menu", "menu"},
                                           CssNameCase{"aliceblue", "#F0F8FF"}, CssNameCase{"#ff0000", "red"},
                                           CssNameCase{"none", "none"}, CssNameCase{"grey", "none"}));

// The text writers parse like ParseColor: "abc" needs no '#', and unknown "inherit" becomes
// NoColor, written as white. For #1A4CB2, 26/255, 76/255 and 178/255 are 10.2, 29.8 and 69.8,
// giving 10%, 30% and 70%.
TEST(ColorNotation, TextWritersReadLeniently) {
  EXPECT_EQ(ColorTextToHex("aliceblue"), "#F0F8FF");
  EXPECT_EQ(ColorTextToHex("abc"), "#AABBCC");
  EXPECT_EQ(ColorTextToHex("inherit"), "#FFFFFF");
  EXPECT_EQ(ColorTextToRgb("Navy"), "rgb(0,0,128)");
  EXPECT_EQ(ColorTextToPercentRgb("#FF0000"), "rgb(100%,0%,0%)");
  EXPECT_EQ(ColorTextToPercentRgb("#1A4CB2"), "rgb(10%,30%,70%)");
}

TEST(ColorNotation, ArbitraryBytesNeverBreakTheReaders) {
  // A fixed seed makes each run try the same texts, so a failure can be repeated.
  std::mt19937 random(7);
  // The alphabet mixes the notations' own characters with a tab, a control byte and 0xFF.
  const std::string alphabet = "rgb(),%.-+ #0123456789abcdefzRGB\t\x01\xFF";
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // Lengths run from 0 to 23, so empty text is among the inputs.
    for (size_t n = random() % 24; n > 0; --n) text += alphabet[random() % alphabet.size()];
    // tried starts at 0, so the check below passes only if a failed TryParseColor sets NoColor
    // itself.
    ColorValue parsed = ParseColor(text), read = ReadColorValue(text), tried = 0;
    for (ColorValue c : {parsed, read}) EXPECT_TRUE(c == NoColor || c <= 0xFFFFFF || IsSystemColorReference(c)) << text;
    EXPECT_TRUE(TryParseColor(text, tried) || tried == NoColor) << text;
    // ColorToHex gives exactly seven characters even for NoColor and for system references.
    EXPECT_EQ(ColorToHex(read).size(), 7u) << text;
    // The converters may write more than six digits for out-of-range numbers, so only the leading
    // '#' is checked.
    EXPECT_EQ(RgbToHex(text)[0], '#') << text;
    EXPECT_EQ(PercentRgbToHex(text)[0], '#') << text;
  }
}

}  // namespace
}  // namespace stylewick
