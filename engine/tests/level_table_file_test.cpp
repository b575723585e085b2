/*
 * Tests LoadLevelTable, and the round trip of WriteLevelTable and ReadLevelTable through an
 * IniFile. Loading starts from the default levels and reads the [errors] section by message name,
 * ignoring the key's case. A value that is out of range or not a number keeps the type's default.
 * A file that cannot be read throws FileError and leaves the table exactly as it was.
 */
#include "engine/level_table_file.h"

#include <gtest/gtest.h>

#include "engine/messages.h"
#include "services/file_io.h"
#include "services/ini_file.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

TEST(LevelTableFile, ASettingsFileGivenByNameGradesEveryType) {
  TemporaryFolder temp;
  const std::string file = temp.Path("levels.cfg");
  WriteFileAtomically(file,
                      "[Formatter]\nIndent=2\n[errors]\n"
                      "UNKNOWN PROPERTY=0\n"  // keys ignore case
                      "Invalid value=5\n"
                      "Unclosed block=6\n"  // out of range: default
                      "Multiple property definition=x\n");  // malformed: default
  LevelTable levels;
  // UnclosedBracket is not named in the file, so after loading it must show its default, Error,
  // and not this Note.
  levels.Set(msg::UnclosedBracket, level::Note);  // left over: loading starts from the defaults
  LoadLevelTable(file, levels);
  EXPECT_EQ(levels.Get(msg::UnknownProperty), level::OK);
  EXPECT_EQ(levels.Get(msg::InvalidValue), level::Note);
  EXPECT_EQ(levels.Get(msg::UnclosedBlock), level::Error);
  EXPECT_EQ(levels.Get(msg::MultipleDefinition), level::Warning);
  EXPECT_EQ(levels.Get(msg::UnclosedBracket), level::Error);
  // NoColor is not in the file either and keeps its default, Hint.
  EXPECT_EQ(levels.Get(msg::NoColor), level::Hint);
}

TEST(LevelTableFile, AFileThatCannotBeReadThrowsAndChangesNothing) {
  TemporaryFolder temp;
  LevelTable levels;
  levels.Set(msg::UnknownProperty, level::Note);
  // Both a missing file and the folder's own path must fail to read.
  for (const std::string& file : {temp.Path("none.cfg"), temp.Path()}) {
    EXPECT_THROW(LoadLevelTable(file, levels), FileError) << file;
    EXPECT_EQ(levels.Get(msg::UnknownProperty), level::Note);
  }
}

TEST(LevelTableFile, WrittenLevelsReadBackExactly) {
  LevelTable written;
  // The loop starts at type 1, so type 0 is never written. type % kLevelCount cycles through the
  // levels so that each level value appears.
  for (int type = 1; type < kMessageTypeCount; ++type) written.Set(type, static_cast<MessageLevel>(type % kLevelCount));
  IniFile ini;
  WriteLevelTable(ini, written);
  // One key is written for each message type from 1 up to kMessageTypeCount - 1.
  EXPECT_EQ(ini.ReadSection(kLevelsSection).size(), size_t(kMessageTypeCount - 1));
  LevelTable read;
  ReadLevelTable(ini, read);
  for (int type = 1; type < kMessageTypeCount; ++type) EXPECT_EQ(read.Get(type), written.Get(type)) << type;
}

}  // namespace
}  // namespace stylewick
