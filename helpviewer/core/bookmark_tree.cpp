/*
 * Edits the bookmarks tree in place, addressing each item by a HelpItemPath, a list of child
 * indices from the top level down. New items are appended at the end of the folder FolderFor
 * picks, and each returned path points at where the item now sits. Removal erases a whole subtree.
 * A move copies the item out, removes it and appends it again, adjusting the target path for the
 * index shift that the removal causes.
 */
#include "helpviewer/core/bookmark_tree.h"

#include <algorithm>

namespace stylewick {

namespace {

// The folder new items go into: the selected folder, else the top level.
HelpItemPath FolderFor(std::vector<HelpItem>& tree, const HelpItemPath& selected) {
  const HelpItem* item = ItemAt(tree, selected);
  return item && item->kind == helpitemkind::BookmarkFolder ? selected : HelpItemPath{};
}

HelpItemPath Append(std::vector<HelpItem>& tree, HelpItemPath folder, HelpItem item) {
  // folder must be empty or name an existing item, because ItemAt is dereferenced without a check.
  // The result is folder plus the new last index: folder {2} holding three children gives {2,3}.
  std::vector<HelpItem>& list = folder.empty() ? tree : ItemAt(tree, folder)->children;
  list.push_back(std::move(item));
  folder.push_back(list.size() - 1);
  return folder;
}

}  // namespace

std::optional<HelpItemPath> FindBookmark(const std::vector<HelpItem>& tree, const std::string& address) {
  return FindFirst(tree,
                   [&](const HelpItem& item) { return item.kind == helpitemkind::Topic && item.address == address; });
}

HelpItemPath SetBookmark(std::vector<HelpItem>& tree, const HelpItemPath& selected, const std::string& location,
                         const std::string& title) {
  // A location that is already bookmarked anywhere is not added twice; the existing path is
  // returned and the selection is ignored.
  if (auto known = FindBookmark(tree, location)) return *known;
  return Append(tree, FolderFor(tree, selected),
                {title.empty() ? location : title, location, helpitemkind::Topic, {}});
}

HelpItemPath AddBookmarkFolder(std::vector<HelpItem>& tree, const HelpItemPath& selected) {
  return Append(tree, FolderFor(tree, selected), {"New folder", "", helpitemkind::BookmarkFolder, {}});
}

bool RemoveBookmarkItem(std::vector<HelpItem>& tree, const HelpItemPath& path) {
  std::vector<HelpItem>* siblings = SiblingsOf(tree, path);
  // SiblingsOf gives null for a path it cannot resolve, and a last index past the end is refused
  // as well.
  if (!siblings || path.back() >= siblings->size()) return false;
  siblings->erase(siblings->begin() + std::ptrdiff_t(path.back()));
  return true;
}

std::optional<HelpItemPath> MoveBookmarkItem(std::vector<HelpItem>& tree, const HelpItemPath& item,
                                             const HelpItemPath& target) {
  if (!ItemAt(tree, item)) return std::nullopt;
  if (!target.empty()) {
    const HelpItem* folder = ItemAt(tree, target);
    if (!folder || folder->kind != helpitemkind::BookmarkFolder) return std::nullopt;
    // Into itself or below itself: it would vanish from the tree.
    if (target.size() >= item.size() && std::equal(item.begin(), item.end(), target.begin())) return std::nullopt;
  }
  // The item is moved out before the removal, so the slot that gets erased holds only a moved-from
  // value.
  HelpItem moved = std::move(*ItemAt(tree, item));
  RemoveBookmarkItem(tree, item);
  HelpItemPath folder = target;
  // Removing the item shifts a later sibling of it on the folder's path.
  if (folder.size() >= item.size() &&
      std::equal(item.begin(), item.end() - 1, folder.begin()) && folder[item.size() - 1] > item.back())
    --folder[item.size() - 1];
  // Example: moving {1} into folder {3,0}. Removing {1} shifts the old index 3 to 2, so the item
  // lands at the end of {2,0}.
  return Append(tree, folder, std::move(moved));
}

}  // namespace stylewick
