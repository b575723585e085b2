#include "cli/level_configuration.h"

#include <cstdlib>
#include <filesystem>

#include "editor/core/config/configuration_store.h"
#include "engine/messages.h"
#include "services/file_io.h"

namespace stylewick::cli {

namespace fs = std::filesystem;

namespace {

// Keeps the first failure the store reports instead of showing it.
class FirstFailure : public ConfigurationReporter {
public:
  void ReportConfigurationError(const std::string& message) override {
    if (first.empty()) first = message;
  }
  std::string first;
};

// A private folder that is removed with everything in it.
class ScratchFolder {
public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "stylewick-cli-XXXXXX").string();
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) fs::remove_all(path_, ec);
  }
  const std::string& Path() const { return path_; }

private:
  std::string path_;
};

}  // namespace

void ReadLevelConfiguration(const std::string& configFile) {
  std::string bytes = ReadFileBytes(configFile);
  // The store reads "config.cfg" of a config folder; a private folder holds a
  // copy under that name, so any file can be given and nothing of the user's
  // own config folder is touched.
  ScratchFolder folder;
  if (folder.Path().empty()) throw FileError(configFile, "read", "no temporary folder for its copy");
  ConfigPaths paths(folder.Path(), std::string());
  WriteFileAtomically(paths.ConfigFile(configfile::Settings), bytes);
  FirstFailure reporter;
  ConfigFiles files(paths, &reporter);
  ConfigurationStore store(files, SharedLevelTable());
  store.LoadConfiguration();
  if (!reporter.first.empty()) throw FileError(configFile, "read", reporter.first);
}

}  // namespace stylewick::cli
