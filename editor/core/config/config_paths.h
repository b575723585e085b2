#pragma once
// Where the editor's files live: everything it writes goes to the user's
// config folder; read-only data (data/, data/css/, help pages, languages,
// templates) comes from the data folder (services/data_folder.h), whose data/
// also holds the shipped default copies of the config files.

#include <string>
#include <string_view>

namespace stylewick {

// Names of the files kept in the config folder.
namespace configfile {
inline constexpr std::string_view Settings = "config.cfg";
inline constexpr std::string_view Keystrokes = "config.ks";
inline constexpr std::string_view RecentLists = "mru_files.cfg";
inline constexpr std::string_view FileStates = "ridiror.files";
inline constexpr std::string_view Browsers = "browsers.cfg";
inline constexpr std::string_view ErrorLog = "errlog.txt";
inline constexpr std::string_view LanguageChoice = "stylewick.ini";  // named after the program
}  // namespace configfile

class ConfigPaths {
public:
  ConfigPaths(std::string configFolder, std::string dataFolder);

  // The config folder from the environment and the data folder found from
  // the folder of the running program (FindDataFolder).
  static ConfigPaths ForExecutable(const std::string& executableFolder);

  const std::string& ConfigFolder() const { return configFolder_; }
  const std::string& DataFolder() const { return dataFolder_; }

  // name inside the config folder: where the file is written. Empty when
  // there is no config folder (no home folder at all): nothing is written then.
  std::string ConfigFile(std::string_view name) const;
  // The file to read name from: the user's copy, or the shipped default in
  // data/ while the user has none yet (the user's path when neither exists).
  std::string ReadableFile(std::string_view name) const;
  // data/ of the data folder: shipped default copies of the config files.
  std::string ShippedFolder() const;
  // A file of data/css/ (specification files, highlighter definitions).
  std::string SpecificationFile(std::string_view name) const;
  std::string SpecificationFolder() const;

private:
  std::string configFolder_;
  std::string dataFolder_;
};

}  // namespace stylewick
