// The drop-down list as it opens: its entries and selection, its size and
// its place on the screen, and what choosing an entry does.
#include <gtest/gtest.h>

#include "inspector/core/popup_list_layout.h"

namespace stylewick {
namespace {

using Entries = std::vector<std::string>;

// A current value that matches no entry, even ignoring case, is appended once at the end and
// selected: "#ff0000" becomes index 3. One that matches, like "RED", adds nothing and selects the
// existing "red" at index 2. An empty value adds nothing and selects -1.
TEST(PopupListLayout, TheCurrentValueIsAddedOnceAndSelected) {
  const Entries entries = {"Dialog (color)", "black", "red"};
  EXPECT_EQ(ListEntriesFor(entries, "#ff0000"), (Entries{"Dialog (color)", "black", "red", "#ff0000"}));
  EXPECT_EQ(InitialListSelection(ListEntriesFor(entries, "#ff0000"), "#ff0000"), 3);
  EXPECT_EQ(ListEntriesFor(entries, "red"), entries);
  EXPECT_EQ(InitialListSelection(entries, "RED"), 2);
  EXPECT_EQ(ListEntriesFor(entries, ""), entries);
  EXPECT_EQ(InitialListSelection(entries, ""), -1);
}

// The count is clamped to 1..8; an empty list still opens one row high.
TEST(PopupListLayout, ShowsOneToEightEntries) {
  EXPECT_EQ(VisibleListEntries(0), 1);
  EXPECT_EQ(VisibleListEntries(3), 3);
  EXPECT_EQ(VisibleListEntries(8), 8);
  EXPECT_EQ(VisibleListEntries(12), 8);
}

struct PlaceCase {
  const char* Name;
  int Count;
  int WidestEntry;
  ListRect Button;
  ListRect Expected;
  bool Above;
};

class PlacePopupListTest : public ::testing::TestWithParam<PlaceCase> {};

// Fixed sizes: entries 24 high, edit 150 wide, button 16 wide, grid client 300 wide, screen
// 800x600. The list's width and height follow from these in every case. For example, "Below" is
// 150+16+1 = 167 wide and 3*24+2 = 74 high, with its left edge at 416-167 = 249 so its right edge
// meets the button's.
TEST_P(PlacePopupListTest, BelowTheButtonRightAlignedAndOnTheScreen) {
  const PlaceCase& c = GetParam();
  PopupListSizes sizes;
  sizes.EntryCount = c.Count;
  sizes.EntryHeight = 24;
  sizes.EditWidth = 150;
  sizes.ButtonWidth = 16;
  sizes.WidestEntry = c.WidestEntry;
  sizes.GridClientWidth = 300;
  sizes.Button = c.Button;
  sizes.Screen = {0, 0, 800, 600};
  const PopupListPlacement placement = PlacePopupList(sizes);
  EXPECT_EQ(placement.Geometry, c.Expected) << c.Name;
  EXPECT_EQ(placement.Above, c.Above) << c.Name;
  EXPECT_EQ(placement.VisibleEntries, std::min(c.Count, 8)) << c.Name;
}

// Twelve entries show eight, so they take 8*24+2 = 194. A widest entry of 200 gives a width of
// 204, capped at the grid's 300. Near the bottom the list goes above: 540-194 = 346. At 526+74 =
// 600 it still fits below. Off-screen lists are pushed back onto the screen: left to 0, right to
// 800-167 = 633.
INSTANTIATE_TEST_SUITE_P(
    PopupListLayout, PlacePopupListTest,
    ::testing::Values(
        // Edit and button wide, 3 x 24 + 2 high, right edges together.
        PlaceCase{"Below", 3, 60, {400, 100, 16, 20}, {249, 120, 167, 74}, false},
        PlaceCase{"OverEightScrolls", 12, 60, {400, 100, 16, 20}, {249, 120, 167, 194}, false},
        PlaceCase{"WidenedToTheWidestEntry", 3, 200, {400, 100, 16, 20}, {212, 120, 204, 74}, false},
        PlaceCase{"NoWiderThanTheGrid", 3, 500, {400, 100, 16, 20}, {116, 120, 300, 74}, false},
        // 12 entries below y 560 would pass the bottom: above the button.
        PlaceCase{"AboveNearTheBottom", 12, 60, {400, 540, 16, 20}, {249, 346, 167, 194}, true},
        PlaceCase{"JustFitsBelow", 3, 60, {400, 506, 16, 20}, {249, 526, 167, 74}, false},
        PlaceCase{"KeptOnTheScreenLeft", 3, 60, {100, 100, 16, 20}, {0, 120, 167, 74}, false},
        PlaceCase{"KeptOnTheScreenRight", 3, 60, {900, 100, 16, 20}, {633, 120, 167, 74}, false}),
    [](const auto& info) { return std::string(info.param.Name); });

// Only the entry at index 0 can open the dialog, and only if it is a dialog entry. A later
// "Dialog" is an ordinary value, and so is a lone "dotted" at index 0. Indexes outside the list,
// including -1, choose nothing.
TEST(PopupListLayout, ChoosingTheLeadingDialogEntryOpensTheDialog) {
  const Entries entries = {"Dialog (color)", "black", "Dialog"};
  EXPECT_EQ(ChoiceOf(entries, 0), ListChoice::Dialog);
  EXPECT_EQ(ChoiceOf(entries, 1), ListChoice::Value);
  EXPECT_EQ(ChoiceOf(entries, 2), ListChoice::Value);
  EXPECT_EQ(ChoiceOf(entries, 3), ListChoice::Nothing);
  EXPECT_EQ(ChoiceOf(entries, -1), ListChoice::Nothing);
  EXPECT_EQ(ChoiceOf({"dotted"}, 0), ListChoice::Value);
}

}  // namespace
}  // namespace stylewick
