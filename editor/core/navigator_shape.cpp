/*
 * Compares two row trees level by level, taking pairs of sibling lists off a work stack and
 * failing at the first row whose node, image, caption or child count differs; offsets are never
 * compared, so a tree whose rows only moved still matches.
 */
#include "editor/core/navigator_shape.h"

#include <utility>

namespace stylewick {

bool SameNavigatorShape(const std::vector<NavigatorRow>& before, const std::vector<NavigatorRow>& after) {
  // An explicit stack: a hostile stylesheet can nest rules very deeply.
  std::vector<std::pair<const std::vector<NavigatorRow>*, const std::vector<NavigatorRow>*>> pending{
      {&before, &after}};
  while (!pending.empty()) {
    auto [a, b] = pending.back();
    pending.pop_back();
    // Sizes are checked before indexing, so (*b)[i] below stays in range.
    if (a->size() != b->size()) return false;
    for (size_t i = 0; i < a->size(); ++i) {
      const NavigatorRow& x = (*a)[i];
      const NavigatorRow& y = (*b)[i];
      if (x.NodeId != y.NodeId || x.Image != y.Image || x.Caption != y.Caption ||
          x.Children.size() != y.Children.size())
        return false;
      if (!x.Children.empty()) pending.push_back({&x.Children, &y.Children});
    }
  }
  return true;
}

}  // namespace stylewick
