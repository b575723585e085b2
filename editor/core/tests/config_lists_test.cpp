// The smaller config files: recent lists, preview browsers, keystrokes and
// the language choice.
#include <gtest/gtest.h>

#include "config_test_fixture.h"
#include "editor/core/config/config_browsers.h"
#include "editor/core/config/config_keystrokes.h"
#include "editor/core/config/config_language_choice.h"
#include "editor/core/config/config_recent_files.h"

namespace stylewick {
namespace {

using Items = std::vector<std::string>;

TEST(RecentList, NewestFirstWithoutRepeatsUpToItsCapacity) {
  // A capacity of 3; the list built with true below treats its items as file paths.
  RecentList urls(false, 3);
  for (const char* url : {"http://a/", "http://b/", "http://a/", "", "http://c/", "http://d/", "bad\nurl"})
    urls.Add(url);
  // Trace: a, b, then a again moves a to the front as [a,b]. The empty string is skipped, c gives
  // [c,a,b] and d pushes b out as [d,c,a]. The URL containing a line break is refused.
  EXPECT_EQ(urls.Items(), (Items{"http://d/", "http://c/", "http://a/"}));
  urls.Remove("http://c/");
  EXPECT_EQ(urls.Items(), (Items{"http://d/", "http://a/"}));

  RecentList files(true);
  files.Add("/a/./b/../c.css");
  files.Add("/a/c.css");
  // "/a/./b/../c.css" normalises to "/a/c.css", so the second Add is a repeat and one item
  // remains.
  EXPECT_EQ(files.Items(), Items{"/a/c.css"});
}

class RecentListsTest : public ConfigFolderTest {};

TEST_F(RecentListsTest, ListsComeBackInOrderAndOtherSectionsStay) {
  RecentLists lists;
  lists.Files.Add("/old.css");
  lists.Files.Add("/new.css");
  lists.Urls.Add("example.org/x.css");
  lists.Directories.Add("~/styles");
  lists.HtmlFiles.Add("/site/index.html");
  // A stale MRU entry and a foreign section are planted before saving.
  WriteConfig("mru_files.cfg", "[Mine]\nkeep=1\n[MRU]\nItem7=/gone.css\n");
  ASSERT_TRUE(lists.Save(files));

  RecentLists read;
  read.Load(files);
  // Newest first, and /gone.css is absent, so Save replaces the MRU section as a whole.
  EXPECT_EQ(read.Files.Items(), (Items{"/new.css", "/old.css"}));
  EXPECT_EQ(read.Urls.Items(), Items{"example.org/x.css"});
  EXPECT_EQ(read.Directories.Items(), Items{"~/styles"});
  EXPECT_EQ(read.HtmlFiles.Items(), Items{"/site/index.html"});
  EXPECT_EQ(LoadConfig("mru_files.cfg").ReadString("Mine", "keep", ""), "1");
}

TEST_F(RecentListsTest, EntriesAreTakenByTheirNumberAndJunkIsSkipped) {
  WriteConfig("mru_files.cfg",
              "[MRU_URL]\nItem3=third\nItem1=first\nItemX=junk\nItem0=junk\nOther=junk\nItem2=\nItem4=first\n");
  RecentLists lists;
  lists.Load(files);
  // Items are ordered by their number, not their file position: Item1, then Item3. A non-number or
  // 0 index, a key that is no Item, the empty Item2 and Item4, which repeats Item1, are all
  // skipped.
  EXPECT_EQ(lists.Urls.Items(), (Items{"first", "third"}));
  EXPECT_TRUE(lists.Files.Items().empty());
}

class BrowserListTest : public ConfigFolderTest {};

TEST_F(BrowserListTest, BrowsersComeBackInOrderWithTheDefault) {
  BrowserList list;
  list.Browsers = {{"Firefox", "/usr/bin/firefox"}, {"Chromium", "/usr/bin/chromium"}};
  list.DefaultExecutable = "/usr/bin/chromium";
  WriteConfig("browsers.cfg", "[Browsers]\nOld=/usr/bin/old\n[Notes]\nkeep=1\n");
  ASSERT_TRUE(list.Save(files));
  BrowserList read;
  read.Load(files);
  // The stale Old entry does not come back, so the Browsers section is rewritten whole.
  ASSERT_EQ(read.Browsers.size(), 2u);
  EXPECT_EQ(read.Browsers[0].Name, "Firefox");
  EXPECT_EQ(read.Browsers[1].Executable, "/usr/bin/chromium");
  EXPECT_EQ(read.DefaultExecutable, "/usr/bin/chromium");
  EXPECT_TRUE(LoadConfig("browsers.cfg").SectionExists("Notes"));
}

TEST_F(BrowserListTest, NamesTheFileCannotHoldAsTheyAreAreStoredSoNoBrowserIsLost) {
  BrowserList list;
  list.Browsers = {{"A=B", "/1"}, {"firefox", "/2"}, {"Firefox", "/3"}, {"[x]", "/4"}, {"", "/5"}, {"C", "/6\n"}};
  ASSERT_TRUE(list.Save(files));
  // The name holding '=' gets a space instead, and a name equal to an earlier one except for case
  // gets " (2)". The leading '[' is dropped and the empty name becomes "Browser". The entry whose
  // executable holds a line break is not written.
  EXPECT_EQ(LoadConfig("browsers.cfg").ReadSectionValues("Browsers"),
            (Items{"A B=/1", "firefox=/2", "Firefox (2)=/3", "x]=/4", "Browser=/5"}));
  WriteConfig("browsers.cfg", "[Browsers]\nOne=/1\none=/again\nEmpty=\n");
  list.Load(files);
  // On loading, a name repeating an earlier one except for case is skipped, as is an empty
  // executable.
  ASSERT_EQ(list.Browsers.size(), 1u);
  EXPECT_EQ(list.Browsers[0].Executable, "/1");
}

class KeystrokeSettingsTest : public ConfigFolderTest {};

TEST_F(KeystrokeSettingsTest, NoFileLeavesTheBuiltInKeysAndARoundTripKeepsEverything) {
  KeystrokeSettings keys;
  // Without config.ks, Load returns false and leaves the built-in keys as they are.
  EXPECT_FALSE(keys.Load(files));
  keys.Keystrokes = {{38, 0, 0, 0, 7}, {90, 4, 75, 1, 601}};
  keys.Shortcuts = {{"actNew", true, 78, 4}, {"actSave", false, 0, 0}};
  ASSERT_TRUE(keys.Save(files));
  IniFile ini = LoadConfig("config.ks");
  // The fields are written as Key,Modifiers,Key2,Modifiers2,Command.
  EXPECT_EQ(ini.ReadString("Keystrokes", "1", ""), "90,4,75,1,601");
  // An unassigned shortcut is written with an empty value, not left out.
  EXPECT_EQ(ini.ReadString("Shortcuts", "actSave", "<missing>"), "");

  KeystrokeSettings read;
  ASSERT_TRUE(read.Load(files));
  ASSERT_EQ(read.Keystrokes.size(), 2u);
  EXPECT_EQ(read.Keystrokes[1].Key2, 75);
  EXPECT_EQ(read.Keystrokes[1].Command, 601);
  ASSERT_EQ(read.Shortcuts.size(), 2u);
  EXPECT_TRUE(read.Shortcuts[0].Assigned);
  EXPECT_EQ(read.Shortcuts[0].Modifiers, 4);
  EXPECT_FALSE(read.Shortcuts[1].Assigned);
}

TEST_F(KeystrokeSettingsTest, EntriesAreReadByIndexAndMalformedOnesAreSkipped) {
  WriteConfig("config.ks",
              "[Keystrokes]\n2=40,1,0,0,9\n0=38\nx=1,1,1,1,1\n1=38,9,0,0,1\n3=1,2,3,4,5,6\n4=\n5=a,0,0,0,1\n"
              "[Shortcuts]\nactNew=78,\nactOpen=79\nactSave=bad,4\nactCut=88,8\nactcut=1,1\nactCopy=67,2\n");
  KeystrokeSettings keys;
  ASSERT_TRUE(keys.Load(files));
  // Entries are collected in index order, so "2=" becomes the second entry. Index 1 is dropped, as
  // are the entries with a non-number index, six fields, an empty value or a non-number field.
  ASSERT_EQ(keys.Keystrokes.size(), 2u);
  EXPECT_EQ(keys.Keystrokes[0].Key, 38);  // index 0, the rest read as 0
  EXPECT_EQ(keys.Keystrokes[0].Command, 0);
  EXPECT_EQ(keys.Keystrokes[1].Command, 9);
  // Only three shortcuts survive, in file order; actSave and both actCut lines do not appear.
  ASSERT_EQ(keys.Shortcuts.size(), 3u);
  EXPECT_EQ(keys.Shortcuts[0].Action, "actNew");  // an empty modifier part is 0
  EXPECT_TRUE(keys.Shortcuts[0].Assigned);
  EXPECT_EQ(keys.Shortcuts[0].Modifiers, 0);
  EXPECT_EQ(keys.Shortcuts[1].Action, "actOpen");  // no "," removes the shortcut
  EXPECT_FALSE(keys.Shortcuts[1].Assigned);
  EXPECT_EQ(keys.Shortcuts[2].Action, "actCopy");  // bad values keep the built-in shortcut
}

TEST_F(KeystrokeSettingsTest, AnEmptyTableLeavesTheLastWrittenKeystrokes) {
  WriteConfig("config.ks", "[Keystrokes]\n0=38,0,0,0,7\n");
  KeystrokeSettings keys;
  // Saving an empty keystroke table leaves the file's existing Keystrokes section in place.
  ASSERT_TRUE(keys.Save(files));
  KeystrokeSettings read;
  ASSERT_TRUE(read.Load(files));
  ASSERT_EQ(read.Keystrokes.size(), 1u);
  EXPECT_EQ(read.Keystrokes[0].Command, 7);
}

class LanguageChoiceTest : public ConfigFolderTest {};

TEST_F(LanguageChoiceTest, EachWindowKeepsItsOwnChoice) {
  // With nothing stored, the default passed in is returned.
  EXPECT_EQ(ReadLanguageChoice(files, "TForm1", "/d/English.lng"), "/d/English.lng");
  ASSERT_TRUE(WriteLanguageChoice(files, "TForm1", "/d/German.lng"));
  ASSERT_TRUE(WriteLanguageChoice(files, "TSettings", "/d/French.lng"));
  EXPECT_EQ(ReadLanguageChoice(files, "TForm1", "/d/English.lng"), "/d/German.lng");
  EXPECT_EQ(ReadLanguageChoice(files, "TSettings", "/d/English.lng"), "/d/French.lng");
  // A window name containing '=' cannot be an INI key, so it is refused.
  EXPECT_FALSE(WriteLanguageChoice(files, "bad=name", "/d/x.lng"));
  // One key per window class under the Language section.
  EXPECT_EQ(LoadConfig("stylewick.ini").ReadSection("Language"), (Items{"TForm1", "TSettings"}));
}

}  // namespace
}  // namespace stylewick
