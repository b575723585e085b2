#pragma once
// A document's ten numbered bookmarks as the Search menu shows them: which
// number the next one gets, what "Set bookmark" says and does on the caret's
// line, and the rows of "Go to bookmark".

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace stylewick {

inline constexpr int kBookmarkSlots = 10;

// Line (from 0) and column (bytes from the line start); -1 when not set.
struct BookmarkPosition {
  int32_t Line = -1;
  int32_t Column = -1;
  bool IsSet() const { return Line >= 0 && Column >= 0; }
  bool operator==(const BookmarkPosition&) const = default;
};

using BookmarkArray = std::array<BookmarkPosition, kBookmarkSlots>;

// What the bookmark action offers on a line.
struct BookmarkAction {
  enum class Kind { Set, Delete, Full };
  Kind What = Kind::Set;
  int Slot = -1;  // the bookmark Set would take or Delete removes; -1 when full
  std::string Caption;  // "Set bookmark" or "Delete bookmark"
  std::string Hint;
  bool Enabled = true;
};

struct BookmarkRow {
  int Slot = 0;
  int Line = 0;  // from 0
  std::string Caption;  // "Bookmark 1 - Line 12", the line counted from 1
};

inline constexpr const char* kNoBookmarksCaption = "** No bookmarks available **";

class BookmarkSlots {
public:
  explicit BookmarkSlots(const BookmarkArray& marks) : slots_(marks) {}

  // The lowest number not in use; -1 when all ten are.
  int LowestFree() const;
  // The lowest-numbered bookmark on line; -1 for none.
  int SlotOnLine(int line) const;
  BookmarkAction ActionFor(int caretLine) const;
  // The set bookmarks in line order (by number on one line).
  std::vector<BookmarkRow> GoToRows() const;

private:
  BookmarkArray slots_;
};

}  // namespace stylewick
