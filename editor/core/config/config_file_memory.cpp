/*
 * Stores and restores each stylesheet's editor state in the file-states config, one section per
 * file named by SectionName. ReadDocumentState overwrites only the fields the section holds.
 * WriteDocumentState erases and rewrites the section, stamped with a day number.
 * PurgeDocumentStates drops sections whose stamp is older than a given number of days. Day numbers
 * count from 30 December 1899, and the overloads taking today use a given day instead of the local
 * date.
 */
#include "editor/core/config/config_file_memory.h"

#include <chrono>
#include <ctime>
#include <filesystem>

#include "editor/core/config/config_files.h"
#include "editor/core/config/config_paths.h"
#include "services/ini_file.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr std::string_view kBookmarkKey = "Bookmark";
constexpr int kMaxNumber = 0x7FFFFFFF;

// The section of name exactly as written. Section names are matched ignoring
// case, but file names are not: /a/Style.css must not find /a/style.css.
bool HasExactSection(const IniFile& ini, const std::string& name) {
  // SectionExists alone ignores case, so the exact spelling is checked against every section name.
  if (!ini.SectionExists(name)) return false;
  for (const std::string& section : ini.Sections())
    if (section == name) return true;
  return false;
}

void ReadNumber(const IniFile& ini, const std::string& section, std::string_view key, int32_t& value) {
  // The current value is passed as the default, so a missing or out-of-range entry keeps it; the
  // allowed range is 0 to kMaxNumber.
  value = ini.ReadInteger(section, key, value, 0, kMaxNumber);
}

// "line,column"; a value without "," is a line at column 1. Slots whose value
// is not two numbers keep what they had.
void ReadBookmark(std::string_view text, BookmarkPosition& slot) {
  std::optional<int> line, column;
  if (text.find(',') == std::string_view::npos) {
    line = ParseConfigInteger(text);
    column = 1;
  } else {
    auto [first, second] = SplitAtFirst(text, ',');
    line = ParseConfigInteger(first);
    column = ParseConfigInteger(second);
  }
  // If either part is not a number, the slot keeps its value.
  if (!line || !column) return;
  // Two numbers with either one negative reset the slot to a default BookmarkPosition; this is how
  // the "-1,-1" written for an unset slot is read.
  if (*line >= 0 && *column >= 0) {
    slot = BookmarkPosition{*line, *column};
  } else {
    slot = BookmarkPosition{};
  }
}

// The slot named by a "BookmarkN" key, N a single digit; -1 for other keys.
int BookmarkSlot(std::string_view key) {
  // Accepts only "Bookmark" plus exactly one character, with the prefix matched ignoring case:
  // "bookmark3" gives 3, while "Bookmark12" and "BookmarkX" give -1.
  if (!StartsWithNoCase(key, kBookmarkKey) || key.size() != kBookmarkKey.size() + 1) return -1;
  char digit = key.back();
  return IsDigit(digit) ? digit - '0' : -1;
}

std::string BookmarkText(const BookmarkPosition& b) {
  if (!b.IsSet()) return "-1,-1";
  return ConfigIntegerText(b.Line) + "," + ConfigIntegerText(b.Column);
}

}  // namespace

int DayNumber(int year, unsigned month, unsigned day) {
  using namespace std::chrono;
  sys_days date{std::chrono::year{year} / std::chrono::month{month} / std::chrono::day{day}};
  // 31 December 1899 gives 1 and 1 January 1900 gives 2.
  return static_cast<int>((date - sys_days{1899y / December / 30}).count());
}

int TodayDayNumber() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  // If the local date cannot be found, 0 is returned.
  if (!::localtime_r(&now, &local)) return 0;
  return DayNumber(local.tm_year + 1900, static_cast<unsigned>(local.tm_mon + 1), static_cast<unsigned>(local.tm_mday));
}

std::string FileMemory::SectionName(const std::string& fileName) {
  std::filesystem::path path(fileName);
  std::error_code ec;
  // The error_code overload reports failure through ec instead of throwing.
  if (!path.is_absolute()) path = std::filesystem::absolute(path, ec);
  // lexically_normal drops "." and ".." parts without touching the disk, so the file need not
  // exist.
  std::string name = path.lexically_normal().string();
  return ReplaceAll(ReplaceAll(name, "[", "\xC2\xB4"), "]", "\xC2\xB5");
}

bool FileMemory::ReadDocumentState(const std::string& fileName, RememberedFileState& state) {
  if (fileName.empty()) return false;
  IniFile ini;
  // A file that cannot be read gives false and leaves state unchanged.
  if (!files_.Load(configfile::FileStates, ini)) return false;
  std::string section = SectionName(fileName);
  if (!HasExactSection(ini, section)) return false;
  ReadNumber(ini, section, "TopLine", state.TopLine);
  ReadNumber(ini, section, "CaretX", state.CaretX);
  ReadNumber(ini, section, "CaretY", state.CaretY);
  ReadNumber(ini, section, "SelStart", state.SelStart);
  ReadNumber(ini, section, "SelEnd", state.SelEnd);
  state.URL = ini.ReadString(section, "URL", state.URL);
  // Bookmark keys are found by scanning the section's lines, and a later valid line for the same
  // slot overwrites an earlier one.
  for (const std::string& line : ini.ReadSectionValues(section)) {
    auto [key, value] = SplitAtFirst(line, '=');
    int slot = BookmarkSlot(key);
    if (slot >= 0) ReadBookmark(value, state.Bookmarks[slot]);
  }
  return true;
}

bool FileMemory::WriteDocumentState(const std::string& fileName, const RememberedFileState& state) {
  return WriteDocumentState(fileName, state, TodayDayNumber());
}

bool FileMemory::WriteDocumentState(const std::string& fileName, const RememberedFileState& state, int today) {
  if (fileName.empty()) return false;
  std::string section = SectionName(fileName);
  IniFile ini;
  // Loading first keeps the other files' sections. A read failure returns before anything is
  // saved, so the file is not overwritten.
  if (!files_.Load(configfile::FileStates, ini)) return false;
  // Erasing first means no key of the old entry survives the rewrite.
  ini.EraseSection(section);
  // A path the file cannot hold as a section name (a line break, blanks at
  // either end) is not remembered.
  if (!TryWriteString(ini, section, "Created", ConfigIntegerText(today))) return false;
  ini.WriteInteger(section, "TopLine", state.TopLine);
  ini.WriteInteger(section, "CaretX", state.CaretX);
  ini.WriteInteger(section, "CaretY", state.CaretY);
  ini.WriteInteger(section, "SelStart", state.SelStart);
  ini.WriteInteger(section, "SelEnd", state.SelEnd);
  TryWriteString(ini, section, "URL", state.URL);
  // Every slot is written, and unset ones are written as "-1,-1".
  for (int slot = 0; slot < kBookmarkSlots; ++slot)
    ini.WriteString(section, std::string(kBookmarkKey) + char('0' + slot), BookmarkText(state.Bookmarks[slot]));
  return files_.Save(configfile::FileStates, ini);
}

bool FileMemory::PurgeDocumentStates(int days) { return PurgeDocumentStates(days, TodayDayNumber()); }

bool FileMemory::PurgeDocumentStates(int days, int today) {
  IniFile ini;
  if (!files_.Load(configfile::FileStates, ini)) return false;
  bool changed = false;
  for (const std::string& section : ini.Sections()) {
    std::optional<int> created = ParseConfigInteger(ini.ReadString(section, "Created", ""));
    // The sum is taken in long long so that a large days cannot overflow int; an entry created on
    // day 45000 with days 30 is purged from today 45031 on.
    if (created && static_cast<long long>(*created) + days < today) {
      ini.EraseSection(section);
      changed = true;
    }
  }
  // The file is saved only when a section was dropped; having nothing to purge counts as success.
  return !changed || files_.Save(configfile::FileStates, ini);
}

}  // namespace stylewick
