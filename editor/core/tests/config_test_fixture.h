/*
 * Gives each config test a fresh TemporaryFolder with "config" and "data" below it, and a
 * ConfigFiles rooted there that reports to a RecordingReporter. The helpers take bare file names
 * and resolve them through the same ConfigPaths the code under test uses, so a test seeds and
 * inspects exactly the files that code touches.
 */
#pragma once
// A private temporary config folder and data folder per test, and a
// reporter that records what would be shown to the user.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "editor/core/config/config_files.h"
#include "services/file_io.h"
#include "services/ini_file.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {

class RecordingReporter : public ConfigurationReporter {
public:
  // Collects each message in order, so tests can count them and search their text.
  void ReportConfigurationError(const std::string& message) override { messages.push_back(message); }
  std::vector<std::string> messages;
};

class ConfigFolderTest : public ::testing::Test {
protected:
  std::string ConfigPath(const std::string& name) const { return files.Paths().ConfigFile(name); }
  std::string DataPath(const std::string& name) const { return temp.Path("data/" + name); }

  // Parent folders are made first, so a file can be seeded in a config folder that does not exist
  // yet.
  void WriteFile(const std::string& path, const std::string& text) const {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileAtomically(path, text);
  }
  void WriteConfig(const std::string& name, const std::string& text) const { WriteFile(ConfigPath(name), text); }
  std::string ReadConfig(const std::string& name) const { return ReadFileBytes(ConfigPath(name)); }
  // The result of LoadFromFile is not checked.
  IniFile LoadConfig(const std::string& name) const {
    IniFile ini;
    ini.LoadFromFile(ConfigPath(name));
    return ini;
  }

  // Declared before files, whose initialiser uses temp's paths and reporter's address; members are
  // initialised in declaration order.
  TemporaryFolder temp;
  RecordingReporter reporter;
  ConfigFiles files{ConfigPaths(temp.Path("config"), temp.Path("data")), &reporter};
};

}  // namespace stylewick
