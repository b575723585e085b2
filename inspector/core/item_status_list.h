#pragma once
// Which rows were expanded before a rebuild, by name and level, so that the
// same rows open again for the next rule.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

struct PropRow;

struct TItemStatus {
  std::string Name;
  int Level = 0;
};

class TItemStatusList {
public:
  void Clear() { items_.clear(); }
  bool Empty() const { return items_.empty(); }
  // Records every expanded row below root, in tree order.
  void Take(const PropRow& root);
  bool Contains(std::string_view name, int level) const;
  const std::vector<TItemStatus>& Items() const { return items_; }

private:
  std::vector<TItemStatus> items_;
};

}  // namespace stylewick
