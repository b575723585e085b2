/*
 * Builds the favorites menu from a folder of link files. ListFavorites reads each .url or .desktop
 * file through an INI parser and keeps those that carry an address. It returns subfolders first
 * and then links, each group sorted by caption without regard to case. A link's caption comes from
 * its file name, shortened to 30 code points.
 */
#include "helpviewer/core/favorites.h"

#include <algorithm>
#include <filesystem>

#include "services/file_io.h"
#include "services/ini_file.h"
#include "services/text_encoding.h"
#include "services/text_util.h"
#include "services/user_folders.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

constexpr size_t kCaptionLength = 30;
// A link file is a few lines; anything bigger is not one.
constexpr size_t kLinkFileLimit = 64 * 1024;

}  // namespace

std::string FavoritesFolder() {
  const std::string data = UserDataFolder();
  // With no user data folder this returns an empty path, not a relative "favorites".
  return data.empty() ? std::string() : (fs::path(data) / "favorites").string();
}

std::string FavoriteCaption(std::string_view fileName) {
  const size_t dot = fileName.rfind('.');
  // A leading dot names a hidden file, not an extension.
  if (dot != std::string_view::npos && dot > 0) fileName = fileName.substr(0, dot);
  size_t pos = 0;
  // Counts code points, not bytes, so a cut never splits a UTF-8 character. A name of at most 30
  // is returned whole; a longer one keeps its first 30 and gains "...".
  for (size_t count = 0; pos < fileName.size() && count < kCaptionLength; ++count) NextCodePoint(fileName, pos);
  if (pos >= fileName.size()) return std::string(fileName);
  return std::string(fileName.substr(0, pos)) + "...";
}

std::string FavoriteAddress(std::string_view extension, std::string_view text) {
  IniFile file;
  file.LoadFromText(text);
  if (EqualsNoCase(extension, ".url")) return file.ReadString("InternetShortcut", "URL", "");
  // A .desktop file counts only when its Type is Link; any other type gives no address.
  if (EqualsNoCase(extension, ".desktop") && file.ReadString("Desktop Entry", "Type", "") == "Link")
    return file.ReadString("Desktop Entry", "URL", "");
  return {};
}

std::vector<Favorite> ListFavorites(const std::string& folder) {
  std::vector<Favorite> folders, links;
  std::error_code ec;
  fs::directory_iterator it(folder, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    const fs::path& path = it->path();
    const std::string name = path.filename().string();
    std::error_code typeError;
    // If the type check fails, both tests come out false and the entry is skipped.
    if (it->is_directory(typeError)) {
      folders.push_back({name, path.string(), {}});
    } else if (it->is_regular_file(typeError)) {
      const std::string extension = path.extension().string();
      if (!EqualsNoCase(extension, ".url") && !EqualsNoCase(extension, ".desktop")) continue;
      try {
        // A link file with a blank address is left out of the menu.
        std::string address = Trim(FavoriteAddress(extension, ReadFileBytes(path.string(), kLinkFileLimit)));
        if (!address.empty()) links.push_back({FavoriteCaption(name), path.string(), std::move(address)});
      } catch (const FileError&) {
        // An unreadable link is left out of the menu.
      }
    }
  }
  const auto byCaption = [](const Favorite& a, const Favorite& b) {
    // Captions that match without regard to case fall back to the full path, which keeps the order
    // total.
    return ToLower(a.caption) != ToLower(b.caption) ? ToLower(a.caption) < ToLower(b.caption) : a.path < b.path;
  };
  std::sort(folders.begin(), folders.end(), byCaption);
  std::sort(links.begin(), links.end(), byCaption);
  folders.insert(folders.end(), links.begin(), links.end());
  return folders;
}

}  // namespace stylewick
