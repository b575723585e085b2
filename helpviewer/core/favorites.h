#pragma once
// The user's favourites for the "Favorites" submenu: link files in a folder
// tree, ".desktop" files of Type=Link and ".url" files, each with URL=.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

struct Favorite {
  std::string caption;
  std::string path;     // the link file or the sub-folder
  std::string address;  // empty for a sub-folder
  bool IsFolder() const { return address.empty(); }
  bool operator==(const Favorite&) const = default;
};

// The favourites folder: favorites/ in the user's data folder; empty without one.
std::string FavoritesFolder();

// The file name without its extension, cut to 30 characters plus "..." when longer.
std::string FavoriteCaption(std::string_view fileName);
// The address of a link file's text by its extension (".desktop" or ".url",
// any case); empty when it is no link.
std::string FavoriteAddress(std::string_view extension, std::string_view text);

// The folder's sub-folders, then its links, each sorted by caption. Files that
// are no links or cannot be read are left out; a missing folder has none.
std::vector<Favorite> ListFavorites(const std::string& folder);

}  // namespace stylewick
