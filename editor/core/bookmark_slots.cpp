#include "editor/core/bookmark_slots.h"

namespace stylewick {
int BookmarkSlots::LowestFree() const { return -1; }
int BookmarkSlots::SlotOnLine(int) const { return -1; }
BookmarkAction BookmarkSlots::ActionFor(int) const { return {}; }
std::vector<BookmarkRow> BookmarkSlots::GoToRows() const { return {}; }
}  // namespace stylewick
