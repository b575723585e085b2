/*
 * Keeps visited pages as HelpItems found by a linear search on location, so Visit adds each
 * location at most once.
 */
#include "helpviewer/core/help_history.h"

#include <algorithm>

namespace stylewick {

size_t HelpHistory::Visit(const std::string& location, const std::string& title) {
  // A known location returns its existing index, and its caption is not updated to the new title.
  if (auto known = Find(location)) return *known;
  items_.push_back({title.empty() ? location : title, location, helpitemkind::HistoryEntry, {}});
  return items_.size() - 1;
}

std::optional<size_t> HelpHistory::Find(const std::string& location) const {
  for (size_t i = 0; i < items_.size(); ++i)
    if (items_[i].address == location) return i;
  return std::nullopt;
}

void HelpHistory::SortByCaption() {
  // The stable sort keeps the visiting order among equal captions.
  std::stable_sort(items_.begin(), items_.end(),
                   [](const HelpItem& a, const HelpItem& b) { return a.caption < b.caption; });
}

}  // namespace stylewick
