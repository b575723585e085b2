/*
 * Tests the colour converters ConvertColorValue, ConvertColorName and ConvertColorNames. Each test
 * installs a fake desktop through ScopedSystemColorProvider, so system names resolve to known
 * greys. Parameterised suites list the input, target and options together with the expected text,
 * and the operator<< overloads name each case in failure messages.
 */
#include "services/color/color_conversion.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

// Element i of the desktop is #i0i0i0 in hex digits (window, 5, is #505050).
class FakeDesktop : public SystemColorProvider {
public:
  ColorValue SystemColor(int index) const override {
    // Each index times 16 is kept as a byte: window (5) gives 80 = 0x50, menu (4) gives 64, and
    // index 16 wraps to 0.
    uint8_t level = uint8_t(index * 16);
    return MakeColor(level, level, level);
  }
};

class ColorConversionTest : public ::testing::Test {
protected:
  FakeDesktop fake_;
  // Because fake_ is declared first, it exists before installed_ takes its address and is
  // destroyed after installed_.
  ScopedSystemColorProvider installed_{&fake_};
};

struct ValueCase {
  const char* text;
  ColorTarget target;
  bool webSafe;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const ValueCase& c) {
  return os << '"' << c.text << "\" to " << int(c.target) << (c.webSafe ? " web-safe" : "");
}

class ConvertValue : public ColorConversionTest, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(ConvertValue, WritesTheWholeValueInTheTargetNotation) {
  const ValueCase& c = GetParam();
  EXPECT_EQ(ConvertColorValue(c.text, c.target, c.webSafe), c.expected);
}

constexpr auto kHex = ColorTarget::Hex, kNamed = ColorTarget::Named, kRgb = ColorTarget::Rgb,
               kPercent = ColorTarget::PercentRgb;

// The Named target writes a basic name when the colour matches one and otherwise writes upper-case
// hex. System names come out under the name the element is written as (ButtonFace becomes
// threedface). Web-safe moves each channel to the nearest multiple of 0x33: 0x12 (18) goes to 0,
// 0x34 (52) to 0x33, 0x56 (86) to 0x66, and window's 80 to 102. Empty text gives black, while text
// that is not one colour gives NoColor, written as white or "none".
INSTANTIATE_TEST_SUITE_P(
    Values, ConvertValue,
    ::testing::Values(ValueCase{"rgb(100%,0%,0%)", kNamed, false, "red"},
                      ValueCase{"rgb(0 0 255)", kNamed, false, "blue"}, ValueCase{"#f0f8ff", kNamed, false, "#F0F8FF"},
                      ValueCase{"ButtonFace", kNamed, false, "threedface"},
                      ValueCase{"highlight", kNamed, false, "highlight"},
                      ValueCase{"#123456", kNamed, true, "#123456"},  // the palette never applies to names
                      ValueCase{"#123456", kHex, true, "#003366"}, ValueCase{"#123456", kRgb, true, "rgb(0,51,102)"},
                      ValueCase{"#123456", kPercent, true, "rgb(0%,20%,40%)"},
                      ValueCase{"red", kRgb, false, "rgb(255,0,0)"}, ValueCase{"aliceblue", kHex, false, "#F0F8FF"},
                      ValueCase{"#808080", kPercent, false, "rgb(50%,50%,50%)"},
                      ValueCase{"rgb(50%,50%,50%)", kHex, false, "#808080"},
                      ValueCase{"window", kHex, false, "#505050"}, ValueCase{"window", kRgb, true, "rgb(102,102,102)"},
                      ValueCase{"", kHex, false, "#000000"},
                      // Not one colour: read as NoColor, so callers filter first.
                      ValueCase{"inherit", kHex, false, "#FFFFFF"}, ValueCase{"inherit", kNamed, false, "none"},
                      ValueCase{"inherit", kRgb, false, "rgb(255,255,255)"},
                      ValueCase{"red blue", kPercent, false, "rgb(100%,100%,100%)"}));

TEST_F(ColorConversionTest, UnknownTargetsAndOptionsLeaveTheTextAlone) {
  // ColorTarget(9) and ColorNameConversion(7) match no enumerator, so the text comes back
  // unchanged, blanks and letter case included.
  EXPECT_EQ(ConvertColorValue("Red", ColorTarget(9), true), "Red");
  EXPECT_EQ(ConvertColorName(" Red ", ColorNameList::Basic, ColorNameConversion(7)), " Red ");
}

struct NameCase {
  const char* token;
  ColorNameList list;
  ColorNameConversion option;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const NameCase& c) {
  return os << '"' << c.token << "\" list " << int(c.list) << " option " << int(c.option);
}

constexpr auto kBasic = ColorNameList::Basic, kSystem = ColorNameList::System, kExtended = ColorNameList::Extended;
constexpr auto kUnchanged = ColorNameConversion::Unchanged, kToHex = ColorNameConversion::Hex,
               kToRgb = ColorNameConversion::Rgb, kToPercent = ColorNameConversion::PercentRgb;

class ConvertName : public ColorConversionTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(ConvertName, ConvertsOnlyNamesOfTheGivenList) {
  const NameCase& c = GetParam();
  EXPECT_EQ(ConvertColorName(c.token, c.list, c.option), c.expected);
}

// A single token is trimmed and matched in any case, but only against the chosen list: red is not
// Extended and AliceBlue is not Basic. Window takes the fake desktop's 0x50, and "none" and hex
// stay as written.
INSTANTIATE_TEST_SUITE_P(
    Tokens, ConvertName,
    ::testing::Values(NameCase{"red", kBasic, kToHex, "#FF0000"}, NameCase{" Red ", kBasic, kToRgb, "rgb(255,0,0)"},
                      NameCase{" Red ", kBasic, kUnchanged, " Red "}, NameCase{"red", kExtended, kToHex, "red"},
                      NameCase{"AliceBlue", kExtended, kToPercent, "rgb(94%,97%,100%)"},
                      NameCase{"AliceBlue", kBasic, kToHex, "AliceBlue"},
                      NameCase{"Window", kSystem, kToHex, "#505050"},  // the desktop's current colour
                      NameCase{"none", kBasic, kToHex, "none"}, NameCase{"#F00", kBasic, kToRgb, "#F00"}));

struct NamesCase {
  const char* value;
  ColorNameList list;
  ColorNameConversion option;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const NamesCase& c) { return os << '"' << c.value << '"'; }

class ConvertNames : public ColorConversionTest, public ::testing::WithParamInterface<NamesCase> {};

TEST_P(ConvertNames, ConvertsEachTokenAndJoinsWithSingleBlanks) {
  const NamesCase& c = GetParam();
  EXPECT_EQ(ConvertColorNames(c.value, c.list, c.option), c.expected);
}

// Tokens split on any run of whitespace and are rejoined with single blanks. Parentheses, quoted
// strings (with escaped quotes) and comments each stay one token with their inner blanks kept.
// "red," is not a name, and an unclosed "rgb(" swallows the rest of the value.
INSTANTIATE_TEST_SUITE_P(
    Values, ConvertNames,
    ::testing::Values(
        NamesCase{"1px solid red", kBasic, kToRgb, "1px solid rgb(255,0,0)"},
        NamesCase{"none", kBasic, kToHex, "none"}, NamesCase{"", kBasic, kToHex, ""},
        NamesCase{"  1px \t solid\nRED  ", kBasic, kToHex, "1px solid #FF0000"},
        NamesCase{"1px  solid red", kBasic, kUnchanged, "1px solid red"},
        NamesCase{"rgb(1, 2, 3) red", kBasic, kToHex, "rgb(1, 2, 3) #FF0000"},
        NamesCase{"url(\"a red.png\") red no-repeat", kBasic, kToHex, "url(\"a red.png\") #FF0000 no-repeat"},
        NamesCase{"'red  green' blue", kBasic, kToHex, "'red  green' #0000FF"},
        NamesCase{"\"it\\\" red\" red", kBasic, kToHex, "\"it\\\" red\" #FF0000"},
        NamesCase{"red /* was  red */", kBasic, kToHex, "#FF0000 /* was  red */"},
        NamesCase{"aliceblue red", kExtended, kToHex, "#F0F8FF red"},
        NamesCase{"window 2px menu", kSystem, kToRgb, "rgb(80,80,80) 2px rgb(64,64,64)"},
        NamesCase{"red, blue", kBasic, kToHex, "red, #0000FF"},  // "red," is not a name
        NamesCase{"rgb(1, 2 red", kBasic, kToHex, "rgb(1, 2 red"},  // unclosed: one token
        NamesCase{"a) red", kBasic, kToHex, "a) #FF0000"}));

}  // namespace
}  // namespace stylewick
