#include "helpviewer/core/help_item.h"

namespace stylewick {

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

std::vector<HelpItem>* SiblingsOf(std::vector<HelpItem>& items, const HelpItemPath& path) {
  if (path.empty()) return nullptr;
  if (path.size() == 1) return &items;
  HelpItem* parent = ItemAt(items, HelpItemPath(path.begin(), path.end() - 1));
  return parent ? &parent->children : nullptr;
}

}  // namespace stylewick
