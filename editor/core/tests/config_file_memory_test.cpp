/*
 * Tests FileMemory, which keeps each edited file's scroll line, caret, selection, URL and bookmark
 * slots as one INI section per path in ridiror.files, stamped with the day number it was written
 * on. Tests either write through WriteDocumentState or seed the file with WriteConfig, then
 * inspect the raw INI with LoadConfig or read it back with ReadDocumentState. A read only
 * overwrites the fields whose stored value is valid. PurgeDocumentStates drops sections by the age
 * of their Created day.
 */
#include "editor/core/config/config_file_memory.h"

#include <gtest/gtest.h>

#include "config_test_fixture.h"

namespace stylewick {
namespace {

class FileMemoryTest : public ConfigFolderTest {
protected:
  // Built from the base fixture's files, which already exists when this member is initialised.
  FileMemory memory{files};
  // A fixed day rather than the clock, so the entry ages in the purge test come out exact.
  const int today = DayNumber(2024, 3, 15);
};

// Day 0 is 30 December 1899, so 1 January 1900 is two days on and 1 January 2024 is day 45292.
TEST(DayNumber, CountsDaysSinceTheEndOf1899) {
  EXPECT_EQ(DayNumber(1899, 12, 30), 0);
  EXPECT_EQ(DayNumber(1900, 1, 1), 2);
  EXPECT_EQ(DayNumber(2024, 1, 1), 45292);
  // TodayDayNumber reads the clock, so it is only checked to be later than a fixed day.
  EXPECT_GT(TodayDayNumber(), DayNumber(2024, 1, 1));
}

TEST_F(FileMemoryTest, AStateComesBackForItsFileEvenWithBracketsInThePath) {
  const std::string path = "/work/site [old]/main.css";
  RememberedFileState state;
  state.TopLine = 12;
  state.CaretX = 3;
  state.CaretY = 40;
  state.SelStart = 100;
  state.SelEnd = 120;
  state.URL = "https://example.org/main.css?v=2";
  state.Bookmarks[0] = {5, 1};
  state.Bookmarks[9] = {70, 4};
  ASSERT_TRUE(memory.WriteDocumentState(path, state, today));

  IniFile ini = LoadConfig("ridiror.files");
  // Brackets would close an INI section header, so the stored section name has each bracket
  // replaced by a two-byte sequence. A later read must map the path to the same name to find the
  // entry again.
  const std::string section = "/work/site \xC2\xB4old\xC2\xB5/main.css";
  ASSERT_EQ(ini.Sections(), std::vector<std::string>{section});
  EXPECT_EQ(ini.ReadInteger(section, "Created", 0), today);
  EXPECT_EQ(ini.ReadString(section, "Bookmark0", ""), "5,1");
  // A slot never set on the state is still written, as "-1,-1".
  EXPECT_EQ(ini.ReadString(section, "Bookmark1", ""), "-1,-1");

  RememberedFileState read;
  ASSERT_TRUE(memory.ReadDocumentState(path, read));
  EXPECT_EQ(read.TopLine, 12);
  EXPECT_EQ(read.CaretX, 3);
  EXPECT_EQ(read.CaretY, 40);
  EXPECT_EQ(read.SelStart, 100);
  EXPECT_EQ(read.SelEnd, 120);
  EXPECT_EQ(read.URL, state.URL);
  for (int slot = 0; slot < kBookmarkSlots; ++slot) {
    EXPECT_EQ(read.Bookmarks[slot].Line, state.Bookmarks[slot].Line) << slot;
    EXPECT_EQ(read.Bookmarks[slot].Column, state.Bookmarks[slot].Column) << slot;
  }
  // A path with no section gives false.
  EXPECT_FALSE(memory.ReadDocumentState("/work/other.css", read));
}

TEST_F(FileMemoryTest, ReadingTakesEachValidValueAndLeavesTheRestAsTheEditorHasIt) {
  WriteConfig("ridiror.files",
              "[/a/b.css]\nTopLine=7\nCaretX=-4\nSelStart=many\n"
              "Bookmark3=9,2\n"
              "Bookmark5=11\n"     // a line alone: column 1
              "Bookmark6=-1,-1\n"  // not set
              "Bookmark7=x,2\n"    // malformed: the slot is left alone
              "Bookmark12=1,1\n"   // no such slot
              "Bookmarkx=1,1\n"
              "bookmark8=3,3\n");
  RememberedFileState state;
  state.CaretX = 8;
  state.SelStart = 50;
  state.URL = "kept";
  for (auto& b : state.Bookmarks) b = {1, 1};
  // The file holds valid, invalid and missing values side by side, and the state is preset so that
  // untouched fields can be told apart.
  ASSERT_TRUE(memory.ReadDocumentState("/a/b.css", state));
  EXPECT_EQ(state.TopLine, 7);
  // CaretX=-4 is refused as negative, so the preset 8 stays.
  EXPECT_EQ(state.CaretX, 8);
  // "many" is no number, so SelStart keeps 50, and the URL, absent from the file, keeps "kept".
  EXPECT_EQ(state.SelStart, 50);
  EXPECT_EQ(state.URL, "kept");
  // Slot 3 comes from Bookmark3. Slot 5's lone "11" gets column 1, slot 6 is explicitly unset, and
  // the malformed slot 7 keeps its preset. Slot 8 is read from the lowercase key, so key names
  // match whatever their case. Bookmark12, past the ten slots, and Bookmarkx are ignored.
  const std::pair<int, int> expected[kBookmarkSlots] = {{1, 1}, {1, 1}, {1, 1},  {9, 2}, {1, 1},
                                                        {11, 1}, {-1, -1}, {1, 1}, {3, 3}, {1, 1}};
  for (int slot = 0; slot < kBookmarkSlots; ++slot) {
    EXPECT_EQ(state.Bookmarks[slot].Line, expected[slot].first) << slot;
    EXPECT_EQ(state.Bookmarks[slot].Column, expected[slot].second) << slot;
  }
}

TEST_F(FileMemoryTest, FilesWhoseNamesDifferOnlyInCaseNeverShareAState) {
  RememberedFileState upper, lower;
  upper.TopLine = 1;
  lower.TopLine = 2;
  ASSERT_TRUE(memory.WriteDocumentState("/x/Style.css", upper, today));
  ASSERT_TRUE(memory.WriteDocumentState("/x/style.css", lower, today));
  RememberedFileState read;
  // The second write takes over the entry, so the first spelling no longer finds one. The failed
  // read leaves the state untouched, with TopLine still 0.
  EXPECT_FALSE(memory.ReadDocumentState("/x/Style.css", read));
  EXPECT_EQ(read.TopLine, 0);
  ASSERT_TRUE(memory.ReadDocumentState("/x/style.css", read));
  EXPECT_EQ(read.TopLine, 2);
}

TEST_F(FileMemoryTest, WritingReplacesTheWholeEntryAndKeepsTheOthers) {
  WriteConfig("ridiror.files", "[/a.css]\nCreated=1\nBookmark4=2,2\nOwn=1\n[/b.css]\nCreated=5\nTopLine=9\n");
  RememberedFileState state;
  ASSERT_TRUE(memory.WriteDocumentState("/a.css", state, today));
  IniFile ini = LoadConfig("ridiror.files");
  // The whole section is rewritten from the state: the unknown key Own is gone, and the old
  // Bookmark4 becomes the unset "-1,-1".
  EXPECT_FALSE(ini.ValueExists("/a.css", "Own"));
  EXPECT_EQ(ini.ReadString("/a.css", "Bookmark4", ""), "-1,-1");
  // The other file's section is kept as it was.
  EXPECT_EQ(ini.ReadInteger("/b.css", "TopLine", 0), 9);
}

TEST_F(FileMemoryTest, PathsTheFileCannotHoldAndEmptyNamesAreNotRemembered) {
  RememberedFileState state;
  EXPECT_FALSE(memory.WriteDocumentState("", state, today));
  // A line break cannot live inside an INI section name, so this path is refused.
  EXPECT_FALSE(memory.WriteDocumentState("/a/line\nbreak.css", state, today));
  EXPECT_FALSE(memory.ReadDocumentState("", state));
  // No refused call creates the file.
  EXPECT_FALSE(std::filesystem::exists(ConfigPath("ridiror.files")));
  // These refusals are silent: the user is not told.
  EXPECT_TRUE(reporter.messages.empty());
}

TEST_F(FileMemoryTest, PurgeDropsEntriesPastTheirLifetimeAndKeepsTheRest) {
  // The entries are 31 and 30 days old, then one has no Created, one has a non-number and one is
  // dated three days ahead.
  WriteConfig("ridiror.files", "[/31.css]\nCreated=" + std::to_string(today - 31) +  // dropped
                                   "\n[/30.css]\nCreated=" + std::to_string(today - 30) +
                                   "\n[/undated.css]\nTopLine=1\n"
                                   "[/garbled.css]\nCreated=yesterday\n"
                                   "[/future.css]\nCreated=" +
                                   std::to_string(today + 3) + "\n");
  // With a lifetime of 30, only an age above 30 is dropped, so age 30 stays. Entries without a
  // readable Created are kept, and so is the future one, whose age is negative.
  ASSERT_TRUE(memory.PurgeDocumentStates(30, today));
  EXPECT_EQ(LoadConfig("ridiror.files").Sections(),
            (std::vector<std::string>{"/30.css", "/undated.css", "/garbled.css", "/future.css"}));
  // A lifetime of 0 still purges: at today+1 the /30.css entry is 31 days old and goes, while the
  // future entry is still two days ahead.
  ASSERT_TRUE(memory.PurgeDocumentStates(0, today + 1));
  EXPECT_EQ(LoadConfig("ridiror.files").Sections(),
            (std::vector<std::string>{"/undated.css", "/garbled.css", "/future.css"}));
}

}  // namespace
}  // namespace stylewick
