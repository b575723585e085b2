/*
 * Checks the packed colour value: red in the low byte, system colour references resolved through
 * an installed provider or a built-in table, and the scoped installation of providers. It also
 * checks snapping each channel to the nearest web-safe level. The fixture's fake answers carry a
 * stray top byte, so the tests also show that ResolveColor clears it.
 */
#include "services/color/color_value.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

// Element i has red 10 * i, green 0x80, blue 0, and a stray top byte, so tests
// see both that the provider is asked and that its answer is cleaned.
class FakeSystemColors : public SystemColorProvider {
public:
  // The index is multiplied inside a byte. Element 24, the highest asked of it, gives 240 without
  // wrapping.
  ColorValue SystemColor(int index) const override { return 0xAB000000 | MakeColor(uint8_t(index * 10), 0x80, 0); }
};

class SystemColorsTest : public ::testing::Test {
protected:
  FakeSystemColors fake_;
  // Member order matters: fake_ must exist before the scope installs its address, and the scope
  // must go first to put the previous provider back.
  ScopedSystemColorProvider installed_{&fake_};
};

TEST(ColorValue, RedIsTheLowByte) {
  EXPECT_EQ(MakeColor(0xFF, 0, 0), 0x000000FFu);
  EXPECT_EQ(MakeColor(0, 0, 0xFF), 0x00FF0000u);
  // 0x00563412 holds red 0x12 in the low byte, green 0x34 next and blue 0x56 in the third byte.
  EXPECT_EQ(RedOf(0x00563412), 0x12);
  EXPECT_EQ(GreenOf(0x00563412), 0x34);
  EXPECT_EQ(BlueOf(0x00563412), 0x56);
  // NoColor's channels are all 255, so whatever prints it prints white.
  EXPECT_EQ(RedOf(NoColor) & GreenOf(NoColor) & BlueOf(NoColor), 0xFF);
  // NoColor is not a reference, so ResolveColor hands it back unchanged.
  EXPECT_FALSE(IsSystemColorReference(NoColor));
}

TEST_F(SystemColorsTest, ReferencesResolveThroughTheInstalledProvider) {
  // Highlight is element 13, so the fake answers red 130 and the resolved value no longer has the
  // 0xAB top byte.
  EXPECT_EQ(ResolveColor(SystemColorReference(syscolor::Highlight)), MakeColor(130, 0x80, 0));
  EXPECT_EQ(ResolveColor(SystemColorReference(24)), MakeColor(240, 0x80, 0));
  // Element 25 lies beyond the table: the provider is not asked (it would give red 250) and the
  // result is 0.
  EXPECT_EQ(ResolveColor(SystemColorReference(25)), 0u);  // no such element
  EXPECT_EQ(ResolveColor(0x8FFFFFFF), 0u);
  EXPECT_EQ(ResolveColor(MakeColor(1, 2, 3)), MakeColor(1, 2, 3));
  EXPECT_EQ(ResolveColor(NoColor), NoColor);
}

// Installing returns the provider it replaces, and the scope puts the previous one back when it
// ends.
TEST_F(SystemColorsTest, InstallingReturnsThePreviousProvider) {
  FakeSystemColors other;
  {
    ScopedSystemColorProvider inner(&other);
    // Inside the scope the inner provider is current, so re-installing it returns itself.
    EXPECT_EQ(SetSystemColorProvider(&other), &other);
  }
  EXPECT_EQ(SetSystemColorProvider(&fake_), &fake_);  // the scope put the fixture's back
  // nullptr removes the provider, and the next install reports that none was set; the last line
  // also leaves fake_ installed for the fixture's own teardown.
  EXPECT_EQ(SetSystemColorProvider(nullptr), &fake_);
  EXPECT_EQ(SetSystemColorProvider(&fake_), nullptr);
}

// No provider is installed here, so ResolveColor must fall back to the built-in table for every
// element, each with a zero top byte.
TEST(SystemColors, WithoutAProviderTheBuiltInTableAnswers) {
  BuiltInSystemColors builtIn;
  for (int i = 0; i < kSystemColorCount; ++i) {
    ColorValue c = ResolveColor(SystemColorReference(i));
    EXPECT_EQ(c, builtIn.SystemColor(i)) << i;
    EXPECT_EQ(c & 0xFF000000, 0u) << i;
  }
  // Window and WindowText must differ, which catches a table filled with one value.
  EXPECT_NE(ResolveColor(SystemColorReference(syscolor::Window)),
            ResolveColor(SystemColorReference(syscolor::WindowText)));
}

struct WebSafeCase {
  uint8_t channel;
  uint8_t level;
};

class WebSafeLevel : public ::testing::TestWithParam<WebSafeCase> {};

// The levels are multiples of 51 (0x33), and a channel moves to the nearest one. 25 stays at 0 and
// 26 goes to 51, split at 25.5. 127 goes to 102 and 128 to 153, split at 127.5. Each channel is
// tested alone so a swapped channel shows.
TEST_P(WebSafeLevel, EachChannelMovesToTheNearestLevel) {
  auto [channel, level] = GetParam();
  EXPECT_EQ(NearestWebSafeColor(MakeColor(channel, 0, 0)), MakeColor(level, 0, 0));
  EXPECT_EQ(NearestWebSafeColor(MakeColor(0, channel, 0)), MakeColor(0, level, 0));
  EXPECT_EQ(NearestWebSafeColor(MakeColor(0, 0, channel)), MakeColor(0, 0, level));
}

INSTANTIATE_TEST_SUITE_P(Boundaries, WebSafeLevel,
                         ::testing::Values(WebSafeCase{0, 0x00}, WebSafeCase{25, 0x00}, WebSafeCase{26, 0x33},
                                           WebSafeCase{76, 0x33}, WebSafeCase{77, 0x66}, WebSafeCase{127, 0x66},
                                           WebSafeCase{128, 0x99}, WebSafeCase{178, 0x99}, WebSafeCase{179, 0xCC},
                                           WebSafeCase{229, 0xCC}, WebSafeCase{230, 0xFF}, WebSafeCase{255, 0xFF}));

TEST_F(SystemColorsTest, WebSafeColorsAreDirectColoursOfTheResolvedValue) {
  // 18 is nearest 0, 52 is nearest 51, and 86 falls between 76.5 and 127.5, so it becomes 102.
  EXPECT_EQ(NearestWebSafeColor(MakeColor(0x12, 0x34, 0x56)), MakeColor(0x00, 0x33, 0x66));
  // Element 3 first resolves through the fake to red 30 and green 0x80. Then 30 moves to 0x33 and
  // 128 to 0x99.
  EXPECT_EQ(NearestWebSafeColor(SystemColorReference(3)), MakeColor(0x33, 0x99, 0x00));  // #1E8000
  // NoColor's channels are all 255, so it snaps to direct white rather than staying NoColor.
  EXPECT_EQ(NearestWebSafeColor(NoColor), MakeColor(0xFF, 0xFF, 0xFF));
}

}  // namespace
}  // namespace stylewick
