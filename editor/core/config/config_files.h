#pragma once
// Every read and write of a config file goes through ConfigFiles: files are
// read from the user's copy (or the shipped default), written atomically into
// the user's config folder, and a file that cannot be read or written is
// reported to the user once and logged to "errlog.txt".

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "services/error_log.h"
#include "editor/core/config/config_paths.h"

namespace stylewick {

class IniFile;

// Tells the user about a config file that failed. The GUI shows an error
// notice; tests record the texts.
class ConfigurationReporter {
public:
  virtual ~ConfigurationReporter() = default;
  virtual void ReportConfigurationError(const std::string& message) = 0;
};

class ConfigFiles {
public:
  // reporter may be null (failures are then only logged); it is not owned.
  ConfigFiles(ConfigPaths paths, ConfigurationReporter* reporter);

  const ConfigPaths& Paths() const { return paths_; }
  const ErrorLog& Log() const { return log_; }

  // Replaces ini by the file's contents. A missing file gives an empty ini; a
  // file that cannot be read is reported and gives false.
  bool Load(std::string_view name, IniFile& ini);
  // Writes ini as the user's copy of name, creating the config folder when
  // needed. On failure the old file stays as it was; false, reported once.
  bool Save(std::string_view name, const IniFile& ini);
  // Reads the file, lets change replace its writer's keys, and writes it
  // back, so that the sections of other writers survive. Nothing is written
  // when the file could not be read: writing would lose it.
  bool Update(std::string_view name, const std::function<void(IniFile&)>& change);
  bool Exists(std::string_view name) const;

  // Reports message once for path (later failures of the same file are only
  // logged) and logs it.
  void ReportFailure(const std::string& path, const std::string& message);
  // Reports and logs a failure that is not a config file's.
  void Report(const std::string& message);

private:
  ConfigPaths paths_;
  ConfigurationReporter* reporter_;
  ErrorLog log_;
  std::set<std::string> reported_;
};

// Sets the key unless the file could not hold the key or value (a line break,
// a "=" in the key, ...); false then.
bool TryWriteString(IniFile& ini, std::string_view section, std::string_view key, std::string_view value);

// A whole decimal integer, blanks around it allowed; nothing for any other text.
std::optional<int> ParseConfigInteger(std::string_view text);
std::string ConfigIntegerText(int value);

// Whether names holds name, ignoring case as keys do.
bool ContainsNoCase(const std::vector<std::string>& names, std::string_view name);

// Splits at the first occurrence of sep; second is empty without one. The
// parts point into text, so a temporary string is refused.
std::pair<std::string_view, std::string_view> SplitAtFirst(std::string_view text, char sep);
std::pair<std::string_view, std::string_view> SplitAtFirst(std::string&& text, char sep) = delete;

}  // namespace stylewick
