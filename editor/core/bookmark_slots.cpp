/*
 * Answers the Search menu's questions over a copy of the ten positions taken at construction, and
 * changes none of them. Every query scans the slots from 0 upward, so the lowest number wins
 * whenever two slots qualify.
 */
#include "editor/core/bookmark_slots.h"

#include <algorithm>
#include <cstdint>

namespace stylewick {

int BookmarkSlots::LowestFree() const {
  for (int slot = 0; slot < kBookmarkSlots; ++slot) {
    if (!slots_[slot].IsSet()) return slot;
  }
  return -1;
}

int BookmarkSlots::SlotOnLine(int line) const {
  for (int slot = 0; slot < kBookmarkSlots; ++slot) {
    if (slots_[slot].IsSet() && slots_[slot].Line == line) return slot;
  }
  return -1;
}

BookmarkAction BookmarkSlots::ActionFor(int caretLine) const {
  BookmarkAction action;
  // A bookmark already on the caret's line always offers Delete, even while free slots remain.
  if (int slot = SlotOnLine(caretLine); slot >= 0) {
    action.What = BookmarkAction::Kind::Delete;
    action.Slot = slot;
    action.Caption = "Delete bookmark";
    action.Hint = "Delete bookmark at cursor position";
    return action;
  }
  action.Caption = "Set bookmark";
  action.Slot = LowestFree();
  if (action.Slot >= 0) {
    action.What = BookmarkAction::Kind::Set;
    action.Hint = "Set bookmark at cursor position";
  } else {
    // With all ten slots set, the action stays captioned "Set bookmark" but is disabled, and the
    // hint explains why.
    action.What = BookmarkAction::Kind::Full;
    action.Hint = "Max bookmark count (" + std::to_string(kBookmarkSlots) + ") reached";
    action.Enabled = false;
  }
  return action;
}

std::vector<BookmarkRow> BookmarkSlots::GoToRows() const {
  std::vector<BookmarkRow> rows;
  for (int slot = 0; slot < kBookmarkSlots; ++slot) {
    if (!slots_[slot].IsSet()) continue;
    const int line = slots_[slot].Line;
    rows.push_back({slot, line, "Bookmark " + std::to_string(slot) + " - Line " + std::to_string(int64_t{line} + 1)});
  }
  // Stable, so bookmarks on one line keep their number order.
  std::stable_sort(rows.begin(), rows.end(), [](const BookmarkRow& a, const BookmarkRow& b) { return a.Line < b.Line; });
  return rows;
}

}  // namespace stylewick
