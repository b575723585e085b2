#pragma once
// One item of the viewer's trees (content, bookmarks) and of its history,
// and the index paths by which the windows point at items.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace stylewick {

// The item's kind is also its image number.
namespace helpitemkind {
constexpr int HistoryEntry = 2, BookmarkFolder = 3, Header = 4, Section = 5, Topic = 7;
}

struct HelpItem {
  std::string caption;
  std::string address;  // relative to the help root where possible; empty for none
  int kind = helpitemkind::Topic;
  std::vector<HelpItem> children;
  bool operator==(const HelpItem&) const = default;
};

// Child indices from the top level down; empty names no item.
using HelpItemPath = std::vector<size_t>;

// The item at path, or null when path leads nowhere.
HelpItem* ItemAt(std::vector<HelpItem>& items, const HelpItemPath& path);
const HelpItem* ItemAt(const std::vector<HelpItem>& items, const HelpItemPath& path);
// The list that holds the item at path (the top level for a one-step path).
std::vector<HelpItem>* SiblingsOf(std::vector<HelpItem>& items, const HelpItemPath& path);
// Calls visit on every item depth first until it returns true; the path of that item.
std::optional<HelpItemPath> FindFirst(const std::vector<HelpItem>& items,
                                      const std::function<bool(const HelpItem&)>& visit);

}  // namespace stylewick
