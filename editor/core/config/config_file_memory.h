#pragma once
// What the editor remembers per stylesheet file between sessions
// ("ridiror.files"): view, caret, selection, remote URL and bookmarks, one
// section per file named by its full path. Entries older than the configured
// lifetime are dropped when the main window closes.

#include <array>
#include <cstdint>
#include <string>

#include "editor/core/bookmark_slots.h"

namespace stylewick {

class ConfigFiles;

struct RememberedFileState {
  int32_t TopLine = 0;
  int32_t CaretX = 0;
  int32_t CaretY = 0;
  int32_t SelStart = 0;
  int32_t SelEnd = 0;
  std::string URL;
  std::array<BookmarkPosition, kBookmarkSlots> Bookmarks;
};

// Days since 30 December 1899 of a date, and of the local date today.
int DayNumber(int year, unsigned month, unsigned day);
int TodayDayNumber();

class FileMemory {
public:
  explicit FileMemory(ConfigFiles& files) : files_(files) {}

  // state holds the editor's current values; each value the file's entry has
  // (and that is in range) replaces it. Bookmarks are read by their slot
  // number: a missing or malformed one leaves its slot alone. False when the
  // file has no entry (or fileName is empty).
  bool ReadDocumentState(const std::string& fileName, RememberedFileState& state);
  // Replaces the file's entry, dated today. False when it was not written.
  bool WriteDocumentState(const std::string& fileName, const RememberedFileState& state);
  bool WriteDocumentState(const std::string& fileName, const RememberedFileState& state, int today);
  // Drops every entry whose "Created" day plus days lies before today; an
  // entry without a readable "Created" day is kept.
  bool PurgeDocumentStates(int days);
  bool PurgeDocumentStates(int days, int today);

  // The section of a file: its cleaned absolute path with "[" and "]"
  // replaced by "´" and "µ", so that brackets cannot end the section name.
  static std::string SectionName(const std::string& fileName);

private:
  ConfigFiles& files_;
};

}  // namespace stylewick
