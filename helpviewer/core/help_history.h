#pragma once
// The history: a flat list of the pages shown while the viewer runs, each
// once. Not stored.

#include <optional>
#include <string>
#include <vector>

#include "helpviewer/core/help_item.h"

namespace stylewick {

class HelpHistory {
public:
  // A page has been shown: the index of its item, added at the end (caption
  // the title, else the location) when no item has the location yet.
  size_t Visit(const std::string& location, const std::string& title);
  std::optional<size_t> Find(const std::string& location) const;
  void SortByCaption();
  void Clear() { items_.clear(); }
  const std::vector<HelpItem>& Items() const { return items_; }

private:
  std::vector<HelpItem> items_;
};

}  // namespace stylewick
