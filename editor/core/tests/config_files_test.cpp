/*
 * Tests ConfigFiles, through which every config writer loads and saves. A failed save reaches the
 * ConfigurationReporter only the first time for each file name, but every failure is appended as a
 * line to errlog.txt. One test drives each writer class into a blocked config folder and checks
 * the once-per-file rule, including writers that share a file. The others check that a missing
 * config folder sends nothing elsewhere, and that Update changes only the value it sets.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>

#include "config_test_fixture.h"
#include "editor/core/config/config_browsers.h"
#include "editor/core/config/config_file_memory.h"
#include "editor/core/config/config_keystrokes.h"
#include "editor/core/config/config_language_choice.h"
#include "editor/core/config/config_recent_files.h"
#include "editor/core/config/configuration_store.h"
#include "engine/messages.h"

namespace stylewick {
namespace {

class ConfigFilesTest : public ConfigFolderTest {};

TEST_F(ConfigFilesTest, AFailingFileIsReportedOnceAndLoggedEachTime) {
  // Root is not stopped by permissions: a folder in the file's place makes the write fail.
  std::filesystem::create_directories(ConfigPath("mru_files.cfg"));
  IniFile ini;
  ini.WriteString("MRU", "Item1", "/a.css");
  // Two failing saves of the same file, then a save of a different file, which works.
  EXPECT_FALSE(files.Save("mru_files.cfg", ini));
  EXPECT_FALSE(files.Save("mru_files.cfg", ini));
  EXPECT_TRUE(files.Save("config.ks", ini));
  // The repeated failure of the same file is not shown again.
  ASSERT_EQ(reporter.messages.size(), 1u);
  EXPECT_NE(reporter.messages[0].find("mru_files.cfg"), std::string::npos);
  std::string log = ReadConfig("errlog.txt");
  // Each failure still adds one line to the log, two in all.
  EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 2);
  EXPECT_NE(log.find("] - Cannot write"), std::string::npos);
}

TEST_F(ConfigFilesTest, EveryWriterReportsItsFailedWriteOnceAndLosesNothing) {
  // The tests run as root, whom permissions do not stop: a regular file where
  // the config folder should be makes every write fail.
  std::filesystem::create_directories(temp.Path());
  WriteFile(temp.Path("config"), "not a folder");
  LevelTable levels;
  ConfigurationStore store(files, levels);
  RecentLists recent;
  recent.Files.Add("/a.css");
  BrowserList browsers;
  browsers.Browsers = {{"Firefox", "/usr/bin/firefox"}};
  KeystrokeSettings keys;
  keys.Shortcuts = {{"actNew", true, 78, 4}};
  FileMemory memory(files);
  // Pairs the file a writer saves to with the call that saves it.
  struct Writer {
    const char* file;
    std::function<bool()> write;
  };
  // Both configuration store writers save config.cfg, so only the first of them may produce a
  // message.
  const Writer writers[] = {
      {"config.cfg", [&] { return store.SaveConfiguration(); }},
      {"config.cfg", [&] { return store.SaveWindowSettings(); }},
      {"mru_files.cfg", [&] { return recent.Save(files); }},
      {"browsers.cfg", [&] { return browsers.Save(files); }},
      {"config.ks", [&] { return keys.Save(files); }},
      {"ridiror.files", [&] { return memory.WriteDocumentState("/a.css", RememberedFileState{}); }},
      {"stylewick.ini", [&] { return WriteLanguageChoice(files, "TForm1", "/d/German.lng"); }},
  };
  std::set<std::string> reported;
  for (const Writer& w : writers) {
    SCOPED_TRACE(w.file);
    size_t before = reporter.messages.size();
    EXPECT_FALSE(w.write());
    EXPECT_FALSE(w.write());  // told once per file; later failures are only logged
    // insert().second is true only the first time a file name comes up, which is when a message is
    // due.
    if (reported.insert(w.file).second) {
      ASSERT_EQ(reporter.messages.size(), before + 1);
      EXPECT_NE(reporter.messages.back().find(w.file), std::string::npos);
    } else {
      EXPECT_EQ(reporter.messages.size(), before);
    }
  }
  // However many writes failed, the file blocking the folder is left unchanged.
  EXPECT_EQ(ReadFileBytes(temp.Path("config")), "not a folder");
}

TEST(ConfigFilesWithoutFolder, NothingIsWrittenAnywhereElse) {
  // No home folder at all: the files must not land in the working folder.
  TemporaryFolder temp;
  RecordingReporter reporter;
  // An empty config folder and a data folder, as when no home folder can be found.
  ConfigFiles files(ConfigPaths("", temp.Path()), &reporter);
  IniFile ini;
  // Loading a file that cannot exist still succeeds, with an empty ini.
  EXPECT_TRUE(files.Load("config.cfg", ini));
  ini.WriteString("Formatter", "Indent", "2");
  EXPECT_FALSE(files.Save("config.cfg", ini));
  EXPECT_FALSE(std::filesystem::exists("config.cfg"));
  EXPECT_FALSE(std::filesystem::exists("errlog.txt"));
  // The failed save is reported once, and no log is written, since the log lives in the same
  // missing folder.
  ASSERT_EQ(reporter.messages.size(), 1u);
}

TEST_F(ConfigFilesTest, AnUpdateOnlyReplacesWhatItChanges) {
  WriteConfig("browsers.cfg", "; mine\n[A]\nx = 1\n[B]\ny=2\n");
  ASSERT_TRUE(files.Update("browsers.cfg", [](IniFile& ini) { ini.WriteString("B", "y", "3"); }));
  // The comment, the spacing of "x = 1" and the other section come back byte for byte; only y's
  // value changes.
  EXPECT_EQ(ReadConfig("browsers.cfg"), "; mine\n[A]\nx = 1\n[B]\ny=3\n");
}

}  // namespace
}  // namespace stylewick
