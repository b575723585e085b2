/*
 * The one path through which config files are loaded and saved, plus small parsing helpers shared
 * by the config readers. Load and Save catch FileError and pass it to ReportFailure. ReportFailure
 * logs every failure but notifies the reporter only the first time a path fails. Update chains
 * Load, the caller's change and Save.
 */
#include "editor/core/config/config_files.h"

#include <charconv>
#include <filesystem>
#include <limits>
#include <stdexcept>

#include "services/file_io.h"
#include "services/ini_file.h"
#include "services/text_util.h"

namespace stylewick {

namespace fs = std::filesystem;

ConfigFiles::ConfigFiles(ConfigPaths paths, ConfigurationReporter* reporter)
    : paths_(std::move(paths)), reporter_(reporter), log_(paths_.ConfigFile(configfile::ErrorLog)) {}

bool ConfigFiles::Load(std::string_view name, IniFile& ini) {
  // Reading goes to ReadableFile's path, while Save always writes to ConfigFile's path.
  std::string path = paths_.ReadableFile(name);
  try {
    ini.LoadFromFile(path);
    return true;
  } catch (const FileError& e) {
    // Clearing leaves no partly read content in ini after a failed read.
    ini.Clear();
    ReportFailure(path, e.what());
    return false;
  }
}

bool ConfigFiles::Save(std::string_view name, const IniFile& ini) {
  std::string path = paths_.ConfigFile(name);
  // An empty path means no config folder is known; the name itself is then the key under which the
  // failure is reported.
  if (path.empty()) {
    ReportFailure(std::string(name), FileError(std::string(name), "write",
                                               "there is no config folder: neither STYLEWICK_CONFIG_DIR nor a home "
                                               "folder is set")
                                         .what());
    return false;
  }
  std::error_code ec;
  // create_directories also succeeds when the folder already exists; only a real failure sets ec.
  fs::create_directories(paths_.ConfigFolder(), ec);
  if (ec) {
    ReportFailure(
        path,
        FileError(path, "write", "the folder " + paths_.ConfigFolder() + " cannot be created: " + ec.message()).what());
    return false;
  }
  try {
    ini.SaveToFile(path);
    return true;
  } catch (const FileError& e) {
    ReportFailure(path, e.what());
    return false;
  }
}

bool ConfigFiles::Update(std::string_view name, const std::function<void(IniFile&)>& change) {
  IniFile ini;
  // Stopping on a failed read means the file is never replaced by change's keys alone.
  if (!Load(name, ini)) return false;
  change(ini);
  return Save(name, ini);
}

bool ConfigFiles::Exists(std::string_view name) const { return FileExists(paths_.ReadableFile(name)); }

void ConfigFiles::ReportFailure(const std::string& path, const std::string& message) {
  log_.LogUnhandledError(message);
  // insert(...).second is true only for a path not seen before, so each path reaches the reporter
  // at most once per ConfigFiles; with a null reporter the failure is only logged.
  if (reported_.insert(path).second && reporter_) reporter_->ReportConfigurationError(message);
}

void ConfigFiles::Report(const std::string& message) {
  log_.LogUnhandledError(message);
  // Unlike ReportFailure, every call reaches the reporter.
  if (reporter_) reporter_->ReportConfigurationError(message);
}

bool TryWriteString(IniFile& ini, std::string_view section, std::string_view key, std::string_view value) {
  try {
    ini.WriteString(section, key, value);
    return true;
  } catch (const std::invalid_argument&) {
    return false;
  }
}

std::optional<int> ParseConfigInteger(std::string_view text) {
  text = TrimView(text);
  // One leading "+" is dropped because from_chars does not accept it; a second one, as in "++5",
  // is refused.
  if (!text.empty() && text[0] == '+') text.remove_prefix(1);
  if (text.empty() || text[0] == '+') return std::nullopt;
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Trailing text such as "12px", or a value outside int, fails the parse.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::string ConfigIntegerText(int value) {
  // 16 bytes hold any 32-bit int with its sign; "-2147483648" takes 11.
  char buffer[16];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, end);
}

bool ContainsNoCase(const std::vector<std::string>& names, std::string_view name) {
  for (const std::string& n : names)
    if (EqualsNoCase(n, name)) return true;
  return false;
}

std::pair<std::string_view, std::string_view> SplitAtFirst(std::string_view text, char sep) {
  size_t at = text.find(sep);
  if (at == std::string_view::npos) return {text, {}};
  return {text.substr(0, at), text.substr(at + 1)};
}

}  // namespace stylewick
