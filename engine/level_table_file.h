#pragma once
// The level of every message type as a settings file keeps it: the "Errors"
// section of the editor's "config.cfg", one key per type 1 to 35, named by
// the type's short text, whose value is the level (0 none, 1 fatal .. 5
// note). The editor's configuration store and the command line's --config
// read it here.

#include <string>
#include <string_view>

namespace stylewick {

class IniFile;
class LevelTable;

inline constexpr std::string_view kLevelsSection = "Errors";

// Every type takes the stored level, or its default when the key is missing,
// malformed or out of range.
void ReadLevelTable(const IniFile& ini, LevelTable& levels);
void WriteLevelTable(IniFile& ini, const LevelTable& levels);

// The "Errors" section of the settings file configFile, for programs given
// one by name (the command-line checker's --config). Throws FileError when
// the file is missing or cannot be read; levels is then unchanged.
void LoadLevelTable(const std::string& configFile, LevelTable& levels);

}  // namespace stylewick
