/*
 * Tests BookmarkSlots, a view over a BookmarkArray whose entries hold a line and a column, where a
 * column of -1 or an entry reset to {} counts as unset. ActionFor(line) chooses among three
 * results: Delete for the slot already on that line, Set with the lowest free slot, or a disabled
 * Full with slot -1 once every slot is taken. GoToRows lists the set bookmarks by line and then by
 * slot number, and its captions show the line plus one. The tests rebuild the view after each
 * change to the array.
 */
#include "editor/core/bookmark_slots.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

using Kind = BookmarkAction::Kind;

TEST(BookmarkTest, SetTakesTheLowestFreeNumber) {
  BookmarkArray slots;
  slots[0] = {4, 0};
  slots[2] = {8, 3};
  const BookmarkAction action = BookmarkSlots(slots).ActionFor(1);
  EXPECT_EQ(action.What, Kind::Set);
  EXPECT_EQ(action.Slot, 1);
  EXPECT_EQ(action.Caption, "Set bookmark");
  EXPECT_EQ(action.Hint, "Set bookmark at cursor position");
  EXPECT_TRUE(action.Enabled);
}

TEST(BookmarkTest, TheEleventhIsRefused) {
  BookmarkArray slots;
  for (int slot = 0; slot < kBookmarkSlots; ++slot) slots[slot] = {slot * 2, 0};
  const BookmarkSlots bookmarks(slots);
  EXPECT_EQ(bookmarks.LowestFree(), -1);
  const BookmarkAction action = bookmarks.ActionFor(1);
  EXPECT_EQ(action.What, Kind::Full);
  EXPECT_EQ(action.Slot, -1);
  EXPECT_EQ(action.Caption, "Set bookmark");
  EXPECT_EQ(action.Hint, "Max bookmark count (10) reached");
  EXPECT_FALSE(action.Enabled);
  // A line that has one still offers to delete it.
  EXPECT_EQ(bookmarks.ActionFor(4).What, Kind::Delete);
  EXPECT_EQ(bookmarks.ActionFor(4).Slot, 2);
}

TEST(BookmarkTest, AResetBookmarkTakesItsNumberBackAndSortsByLine) {
  BookmarkArray slots;
  slots[0] = {2, 0};
  slots[1] = {5, 4};
  slots[0] = {};  // deleted
  const int slot = BookmarkSlots(slots).ActionFor(9).Slot;
  ASSERT_EQ(slot, 0);
  slots[slot] = {9, 1};

  const BookmarkSlots bookmarks(slots);
  const std::vector<BookmarkRow> rows = bookmarks.GoToRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Slot, 1);
  EXPECT_EQ(rows[0].Line, 5);
  EXPECT_EQ(rows[0].Caption, "Bookmark 1 - Line 6");
  EXPECT_EQ(rows[1].Slot, 0);
  EXPECT_EQ(rows[1].Caption, "Bookmark 0 - Line 10");

  const BookmarkAction action = bookmarks.ActionFor(9);
  EXPECT_EQ(action.What, Kind::Delete);
  EXPECT_EQ(action.Slot, 0);
  EXPECT_EQ(action.Caption, "Delete bookmark");
  EXPECT_EQ(action.Hint, "Delete bookmark at cursor position");
  EXPECT_TRUE(action.Enabled);
}

TEST(BookmarkTest, OneLineListsItsBookmarksByNumber) {
  BookmarkArray slots;
  slots[7] = {3, 2};
  slots[4] = {3, 0};
  slots[1] = {12, 0};
  slots[2] = {3, -1};  // no column: not set
  const BookmarkSlots bookmarks(slots);
  EXPECT_EQ(bookmarks.SlotOnLine(3), 4);
  EXPECT_EQ(bookmarks.SlotOnLine(4), -1);
  std::vector<int> order;
  for (const BookmarkRow& row : bookmarks.GoToRows()) order.push_back(row.Slot);
  EXPECT_EQ(order, (std::vector<int>{4, 7, 1}));
  EXPECT_TRUE(BookmarkSlots(BookmarkArray{}).GoToRows().empty());
}

}  // namespace
}  // namespace stylewick
