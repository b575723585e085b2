/*
 * Moves the per-type message levels between an ini file's levels section and a LevelTable. Each
 * key is named by the type's short text and holds its level number. LoadLevelTable reads the named
 * file first and only then resets and fills the table.
 */
#include "engine/level_table_file.h"

#include "engine/messages.h"
#include "services/file_io.h"
#include "services/ini_file.h"

namespace stylewick {

void ReadLevelTable(const IniFile& ini, LevelTable& levels) {
  // Resetting first gives type 0 and any type the loop does not read its default.
  levels.Reset();
  for (int type = 1; type < kMessageTypeCount; ++type) {
    // Values outside 0 to kLevelCount-1 fall back to the type's default level.
    int stored = ini.ReadInteger(kLevelsSection, ShortText(type), LevelTable::DefaultLevel(type), 0, kLevelCount - 1);
    levels.Set(type, static_cast<MessageLevel>(stored));
  }
}

void WriteLevelTable(IniFile& ini, const LevelTable& levels) {
  for (int type = 1; type < kMessageTypeCount; ++type)
    ini.WriteInteger(kLevelsSection, ShortText(type), levels.Get(type));
}

void LoadLevelTable(const std::string& configFile, LevelTable& levels) {
  IniFile ini;
  // The read happens before the table is touched, so when it throws, levels keeps its old
  // contents.
  ini.LoadFromText(ReadFileBytes(configFile));  // unlike a config folder's file, a missing one is an error
  ReadLevelTable(ini, levels);
}

}  // namespace stylewick
