/*
 * Builds file paths from the two folders held by ConfigPaths: written files always go under the
 * config folder, read-only data under the data folder, and readable config files prefer the user's
 * copy over the shipped one in data/. Every path is joined with std::filesystem's "/" operator and
 * returned as a string.
 */
#include "editor/core/config/config_paths.h"

#include <filesystem>

#include "services/data_folder.h"
#include "services/user_folders.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

std::string Join(const std::string& folder, std::string_view name) { return (fs::path(folder) / name).string(); }

}  // namespace

ConfigPaths::ConfigPaths(std::string configFolder, std::string dataFolder)
    : configFolder_(std::move(configFolder)), dataFolder_(std::move(dataFolder)) {}

ConfigPaths ConfigPaths::ForExecutable(const std::string& executableFolder) {
  return ConfigPaths(UserConfigFolder(), FindDataFolder(executableFolder));
}

std::string ConfigPaths::ConfigFile(std::string_view name) const {
  // With no config folder an empty path is returned, not a bare name, so callers cannot write a
  // file into the current directory by accident.
  return configFolder_.empty() ? std::string() : Join(configFolder_, name);
}

std::string ConfigPaths::ReadableFile(std::string_view name) const {
  // Without a data folder the shipped candidate is passed as empty, leaving only the user's path
  // to pick.
  return OwnElseShippedFile(ConfigFile(name), dataFolder_.empty() ? std::string() : Join(ShippedFolder(), name));
}

std::string ConfigPaths::ShippedFolder() const { return ShippedDataFolder(dataFolder_); }

std::string ConfigPaths::SpecificationFolder() const { return SpecificationFolderOf(dataFolder_); }

// The name is joined as given; the FileName text rule used when reading settings keeps folder
// parts out of stored names.
std::string ConfigPaths::SpecificationFile(std::string_view name) const { return Join(SpecificationFolder(), name); }

}  // namespace stylewick
