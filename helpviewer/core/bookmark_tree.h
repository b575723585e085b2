#pragma once
// The operations of the "Bookmarks" tab on its tree of folders (kind 3,
// no address) and bookmarks (kind 7, full address).

#include <optional>
#include <string>
#include <vector>

#include "helpviewer/core/help_item.h"

namespace stylewick {

// The first bookmark (depth first) with that address.
std::optional<HelpItemPath> FindBookmark(const std::vector<HelpItem>& tree, const std::string& address);

// The bookmark of location: the existing one, else a new one (caption the
// title, else the location) in the selected folder or at the top level.
HelpItemPath SetBookmark(std::vector<HelpItem>& tree, const HelpItemPath& selected, const std::string& location,
                         const std::string& title);

// A folder "New folder" in the selected folder or at the top level.
HelpItemPath AddBookmarkFolder(std::vector<HelpItem>& tree, const HelpItemPath& selected);

// Removes the item with its children; false when path names none.
bool RemoveBookmarkItem(std::vector<HelpItem>& tree, const HelpItemPath& path);

// Drag and drop: the item moves into the folder target (empty: the top
// level, at the end). Refused (nothing moves, nothing returned) when target
// is a bookmark, the item itself or one of its descendants.
std::optional<HelpItemPath> MoveBookmarkItem(std::vector<HelpItem>& tree, const HelpItemPath& item,
                                             const HelpItemPath& target);

}  // namespace stylewick
