/*
 * Chooses per-user folders from environment variables, falling back to paths under the home
 * folder, and picks between a user's own copy of a file and the shipped one. The config and data
 * folders both fall back to HomeFolder, which prefers $HOME over the account database, so an empty
 * result means neither source gave a home folder.
 */
#include "services/user_folders.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace stylewick {

namespace fs = std::filesystem;

std::string EnvironmentValue(const char* name) {
  const char* value = std::getenv(name);
  return value ? std::string(value) : std::string();
}

std::string HomeFolder() {
  std::string home = EnvironmentValue("HOME");
  if (!home.empty()) return home;
  // getpwuid returns null for a user with no entry, and pw_dir is checked too before it is used.
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

std::string UserConfigFolder() {
  std::string own = EnvironmentValue("STYLEWICK_CONFIG_DIR");
  if (!own.empty()) return own;
  // A relative XDG folder is not to be used.
  std::string xdg = EnvironmentValue("XDG_CONFIG_HOME");
  // A relative value is ignored rather than treated as an error, so lookup continues with the home
  // folder.
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "stylewick").string();
  std::string home = HomeFolder();
  if (home.empty()) return {};
  return (fs::path(home) / ".config" / "stylewick").string();
}

std::string UserDataFolder() {
  std::string xdg = EnvironmentValue("XDG_DATA_HOME");
  if (!xdg.empty() && fs::path(xdg).is_absolute()) return (fs::path(xdg) / "stylewick").string();
  std::string home = HomeFolder();
  if (home.empty()) return {};
  return (fs::path(home) / ".local" / "share" / "stylewick").string();
}

std::string OwnElseShippedFile(const std::string& own, const std::string& shipped) {
  std::error_code ec;
  // symlink_status does not follow links, so a broken link at own still counts as present.
  if (!own.empty() && fs::exists(fs::symlink_status(own, ec))) return own;
  // When shipped is missing or not a regular file, own is returned even if nothing is there, so
  // the caller gets the user's path to report or create.
  return !shipped.empty() && fs::is_regular_file(shipped, ec) ? shipped : own;
}

}  // namespace stylewick
