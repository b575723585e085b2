/*
 * Tests RulerLayout::For, which takes a unit, a first column number, the x of the first tick, a
 * strip width and a side, and returns the tick marks and number labels to draw. Ticks run one unit
 * apart from that x and are kept only while they fall inside 0 up to the width. Every tenth tick
 * counted from the first is long and labelled, and every fifth is medium. The parameterised test
 * checks the y-values for each side, and the other tests cover scrolled columns, ticks before the
 * strip, units below one and widths with no room.
 */
#include "editor/core/ruler_layout.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

using Size = RulerTick::Size;

// Collects the tick x positions in order, so that a whole layout can be compared against one
// vector.
std::vector<int> Xs(const RulerLayout& layout) {
  std::vector<int> xs;
  for (const RulerTick& tick : layout.Ticks) xs.push_back(tick.X);
  return xs;
}

// Collects the label texts in layout order.
std::vector<std::string> Texts(const RulerLayout& layout) {
  std::vector<std::string> texts;
  for (const RulerLabel& label : layout.Labels) texts.push_back(label.Text);
  return texts;
}

// Holds one side's expected y-values: where every tick starts, where long, medium and short ticks
// end, and where the labels sit.
struct SideCase {
  const char* name;
  RulerSide side;
  // For Top, ticks start at 30 and a longer tick ends at a smaller y. For Bottom, ticks start at 0
  // and a longer tick ends at a larger y.
  int fromY, longToY, mediumToY, shortToY, labelY;
};

class RulerTest : public ::testing::TestWithParam<SideCase> {};

TEST_P(RulerTest, TicksHangFromTheTextEdgeAndEveryTenthIsNumbered) {
  const SideCase& c = GetParam();
  // Unit 8 starting at x 40 in a strip 130 wide gives 40 + 8 * 11 = 128 as the last tick. The next
  // one, at 136, is past 130.
  const RulerLayout layout = RulerLayout::For(8, 1, 40, 130, c.side);
  // 40, 48, ... 128: the last one still left of the strip's end.
  ASSERT_EQ(layout.Ticks.size(), 12u);
  EXPECT_EQ(layout.Ticks.front().X, 40);
  EXPECT_EQ(layout.Ticks.back().X, 128);
  for (size_t i = 0; i < layout.Ticks.size(); ++i) {
    const RulerTick& tick = layout.Ticks[i];
    EXPECT_EQ(tick.X, 40 + 8 * int(i));
    EXPECT_EQ(tick.FromY, c.fromY) << i;
    // Tick i is long at multiples of 10 and medium at other multiples of 5. With 12 ticks that
    // makes 0 and 10 long and 5 medium.
    const Size size = i % 10 == 0 ? Size::Long : i % 5 == 0 ? Size::Medium : Size::Short;
    EXPECT_EQ(tick.Length, size) << i;
    EXPECT_EQ(tick.ToY, size == Size::Long ? c.longToY : size == Size::Medium ? c.mediumToY : c.shortToY) << i;
  }
  ASSERT_EQ(layout.Labels.size(), 2u);
  // Labels centre on the long ticks: tick 0 at 40, and tick 10 at 40 + 8 * 10 = 120.
  EXPECT_EQ(layout.Labels[0].CentreX, 40);
  EXPECT_EQ(layout.Labels[1].CentreX, 120);
  EXPECT_EQ(layout.Labels[1].Y, c.labelY);
  // A label reads first column - 1 + tick index, so first column 1 gives "0" and "10".
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"0", "10"}));
}

// Names each generated test after its side, taken from the case's name field.
INSTANTIATE_TEST_SUITE_P(Sides, RulerTest,
                         ::testing::Values(SideCase{"Top", RulerSide::Top, 30, 18, 21, 25, 18},
                                           SideCase{"Bottom", RulerSide::Bottom, 0, 12, 9, 5, 12}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(RulerTest, AScrolledViewNumbersFromItsFirstVisibleColumn) {
  // Column 13 first: its left edge is tick 0, numbered as the columns before it.
  const RulerLayout layout = RulerLayout::For(7, 13, 35, 200, RulerSide::Top);
  EXPECT_EQ(layout.Ticks.size(), 24u);  // 35 .. 196
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"12", "22", "32"}));
  // Label 1 sits on tick 10, which is ten units of 7 past x 35. Its text "22" is 13 - 1 + 10.
  EXPECT_EQ(layout.Labels[1].CentreX, 35 + 70);
}

TEST(RulerTest, TheFirstTickMayStartInsideTheStrip) {
  EXPECT_EQ(Xs(RulerLayout::For(10, 1, 3, 50, RulerSide::Bottom)), (std::vector<int>{3, 13, 23, 33, 43}));
}

TEST(RulerTest, TicksLeftOfTheStripAreLeftOutButStillCounted) {
  // The ticks run from -95 and go through x -5 before reaching 5, which is tick 10. That is why 5
  // is the first tick kept and carries the label "10".
  const RulerLayout layout = RulerLayout::For(10, 1, -95, 50, RulerSide::Top);
  EXPECT_EQ(Xs(layout), (std::vector<int>{5, 15, 25, 35, 45}));
  EXPECT_EQ(Texts(layout), (std::vector<std::string>{"10"}));
  // Starting at -2147483647 with unit 1, every tick before x 0 is dropped, which leaves only 0, 1
  // and 2 in a width of 3.
  EXPECT_EQ(RulerLayout::For(1, 1, -2147483647, 3, RulerSide::Top).Ticks.size(), 3u);
}

TEST(RulerTest, AUnitBelowOneCountsAsOne) {
  const std::vector<int> one = Xs(RulerLayout::For(1, 1, 0, 5, RulerSide::Top));
  EXPECT_EQ(one, (std::vector<int>{0, 1, 2, 3, 4}));
  // A unit of 0, or of -4, lays the ticks out exactly as unit 1 does.
  EXPECT_EQ(Xs(RulerLayout::For(0, 1, 0, 5, RulerSide::Top)), one);
  EXPECT_EQ(Xs(RulerLayout::For(-4, 1, 0, 5, RulerSide::Top)), one);
}

TEST(RulerTest, NoWidthGivesNothing) {
  // Both a zero width and a negative width give no ticks and no labels.
  for (int width : {0, -20}) {
    const RulerLayout layout = RulerLayout::For(8, 1, 0, width, RulerSide::Top);
    EXPECT_TRUE(layout.Ticks.empty()) << width;
    EXPECT_TRUE(layout.Labels.empty()) << width;
  }
  // A first tick past the end gives nothing either.
  EXPECT_TRUE(RulerLayout::For(8, 1, 400, 300, RulerSide::Top).Ticks.empty());
}

}  // namespace
}  // namespace stylewick
