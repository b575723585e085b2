/*
 * Builds the viewer's file locations from three folders fixed at construction. Every accessor
 * joins a name onto one of them, and an empty folder yields an empty path instead of a relative
 * one. ForExecutable chooses the runtime folder: a "pagewick" folder in the local channel folder
 * when that folder is ready, else a fresh temporary folder.
 */
#include "helpviewer/core/help_paths.h"

#include <filesystem>

#include "services/data_folder.h"
#include "services/local_channel.h"
#include "services/user_folders.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {
// An empty folder gives an empty string, so callers can test for "no place"; e.g. Join("",
// "help.cfg") is "", not "help.cfg".
std::string Join(const std::string& folder, std::string_view name) {
  return folder.empty() ? std::string() : (fs::path(folder) / name).string();
}
}  // namespace

HelpPaths::HelpPaths(std::string configFolder, std::string dataFolder, std::string runtimeFolder)
    : configFolder_(std::move(configFolder)),
      dataFolder_(std::move(dataFolder)),
      runtimeFolder_(std::move(runtimeFolder)) {}

HelpPaths HelpPaths::ForExecutable(const std::string& executableFolder) {
  // The channel folder is the user's own (0700, checked); pages generated
  // there cannot be replaced by other users.
  LocalChannelFolder runtime = PrepareLocalChannelFolder();
  std::string pages = runtime.error.empty() ? Join(runtime.path, "pagewick") : std::string();
  if (pages.empty()) {
    // mkdtemp replaces the XXXXXX in place and creates the folder with owner-only rights; if it
    // fails, pages stays empty and every GeneratedPage path is empty.
    std::string pattern = (fs::temp_directory_path() / "pagewick-XXXXXX").string();
    if (::mkdtemp(pattern.data())) pages = pattern;
  } else {
    // Errors are ignored here: an existing folder is reused, and permissions resets it to
    // owner-only.
    std::error_code ec;
    fs::create_directory(pages, ec);
    fs::permissions(pages, fs::perms::owner_all, ec);
  }
  return HelpPaths(UserConfigFolder(), FindDataFolder(executableFolder), pages);
}

std::string HelpPaths::HelpRoot() const { return Join(dataFolder_, kHelpFolderName); }

std::string HelpPaths::UserContentFolder() const { return Join(configFolder_, kHelpFolderName); }

std::string HelpPaths::ContentFile(std::string_view name) const { return Join(UserContentFolder(), name); }

std::string HelpPaths::ReadableContentFile(std::string_view name) const {
  return OwnElseShippedFile(ContentFile(name), Join(HelpRoot(), name));
}

std::string HelpPaths::ConfigFile(std::string_view name) const { return Join(configFolder_, name); }

std::string HelpPaths::GeneratedPage(std::string_view name) const { return Join(runtimeFolder_, name); }

}  // namespace stylewick
