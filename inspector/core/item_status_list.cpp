/*
 * Records the name and level of every expanded row the walk from root visits, appending to what is
 * already kept, and answers lookups by a linear scan.
 */
#include "inspector/core/item_status_list.h"

#include "inspector/core/prop_row.h"
#include "services/text_util.h"

namespace stylewick {

void TItemStatusList::Take(const PropRow& root) {
  ForEachRow(root, [this](const PropRow& row) {
    if (row.Expanded) items_.push_back({row.Name, row.Level()});
  });
}

bool TItemStatusList::Contains(std::string_view name, int level) const {
  for (const TItemStatus& item : items_)
    if (item.Level == level && item.Name == name) return true;
  return false;
}

}  // namespace stylewick
