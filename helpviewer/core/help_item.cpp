/*
 * Navigates HelpItem trees by paths of child indexes, one index per level, starting at the top
 * list.
 */
#include "helpviewer/core/help_item.h"

namespace stylewick {

// Returns null for an index out of range at any level, and for an empty path.
HelpItem* ItemAt(std::vector<HelpItem>& items, const HelpItemPath& path) {
  std::vector<HelpItem>* level = &items;
  HelpItem* item = nullptr;
  for (size_t index : path) {
    if (index >= level->size()) return nullptr;
    item = &(*level)[index];
    level = &item->children;
  }
  return item;
}

const HelpItem* ItemAt(const std::vector<HelpItem>& items, const HelpItemPath& path) {
  return ItemAt(const_cast<std::vector<HelpItem>&>(items), path);
}

// The list holding the item at path: the top list for a one-step path, else the parent's children.
// Returns null for an empty path or an unknown parent; the last index itself is not checked.
std::vector<HelpItem>* SiblingsOf(std::vector<HelpItem>& items, const HelpItemPath& path) {
  if (path.empty()) return nullptr;
  if (path.size() == 1) return &items;
  HelpItem* parent = ItemAt(items, HelpItemPath(path.begin(), path.end() - 1));
  return parent ? &parent->children : nullptr;
}

// Depth-first and pre-order: a parent is tested before its children, so the result is the first
// match in that order. path is popped on the way back, so it always holds the route to the current
// item.
std::optional<HelpItemPath> FindFirst(const std::vector<HelpItem>& items,
                                      const std::function<bool(const HelpItem&)>& visit) {
  HelpItemPath path;
  std::function<bool(const std::vector<HelpItem>&)> walk = [&](const std::vector<HelpItem>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      path.push_back(i);
      if (visit(list[i]) || walk(list[i].children)) return true;
      path.pop_back();
    }
    return false;
  };
  if (walk(items)) return path;
  return std::nullopt;
}

}  // namespace stylewick
