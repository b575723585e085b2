#include "editor/core/config/config_paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "services/data_folder.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& folder, std::string_view name) { return (fs::path(folder) / name).string(); }

}  // namespace

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
  std::string home = EnvironmentValue("HOME");
  if (!home.empty()) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

ConfigPaths::ConfigPaths(std::string configFolder, std::string dataFolder)
    : configFolder_(std::move(configFolder)), dataFolder_(std::move(dataFolder)) {}

ConfigPaths ConfigPaths::ForExecutable(const std::string& executableFolder) {
  return ConfigPaths(UserConfigFolder(), FindDataFolder(executableFolder));
}

std::string ConfigPaths::UserConfigFolder() {
  std::string own = EnvironmentValue("STYLEWICK_CONFIG_DIR");
  if (!own.empty()) return own;
  // A relative XDG folder is not to be used.
  std::string xdg = EnvironmentValue("XDG_CONFIG_HOME");
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return Join(xdg, "stylewick");
  std::string home = HomeFolder();
  if (home.empty()) return {};
  return (fs::path(home) / ".config" / "stylewick").string();
}

std::string ConfigPaths::ConfigFile(std::string_view name) const {
  return configFolder_.empty() ? std::string() : Join(configFolder_, name);
}

std::string ConfigPaths::ReadableFile(std::string_view name) const {
  std::string own = ConfigFile(name);
  std::error_code ec;
  if ((!own.empty() && fs::exists(fs::symlink_status(own, ec))) || dataFolder_.empty()) return own;
  std::string shipped = Join(ShippedFolder(), name);
  return fs::is_regular_file(shipped, ec) ? shipped : own;
}

std::string ConfigPaths::ShippedFolder() const { return ShippedDataFolder(dataFolder_); }

std::string ConfigPaths::SpecificationFolder() const { return SpecificationFolderOf(dataFolder_); }

std::string ConfigPaths::SpecificationFile(std::string_view name) const { return Join(SpecificationFolder(), name); }

}  // namespace stylewick
