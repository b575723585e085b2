#pragma once
// Whether a new analysis changed the navigator's tree or only the offsets of
// its rows: a keystroke inside a declaration shifts the offsets of every rule
// after it but changes no caption, so the panel can update the rows it has
// instead of building them all again.

#include <vector>

#include "editor/core/navigator_tree.h"

namespace stylewick {

// The same rows with the same captions, images, nodes and children, at any depth.
bool SameNavigatorShape(const std::vector<NavigatorRow>& before, const std::vector<NavigatorRow>& after);

// Calls changed(path, row) for every row of after whose offsets differ from
// its counterpart in before, which has the same shape; path holds the row's
// index at each level from the top.
template <typename Changed>
void ForEachMovedRow(const std::vector<NavigatorRow>& before, const std::vector<NavigatorRow>& after, Changed changed) {
  struct Level {
    const std::vector<NavigatorRow>* before;
    const std::vector<NavigatorRow>* after;
    size_t next = 0;
  };
  std::vector<Level> stack{{&before, &after}};
  std::vector<int> path;
  while (!stack.empty()) {
    Level& level = stack.back();
    if (level.next == level.after->size()) {
      stack.pop_back();
      if (!path.empty()) path.pop_back();
      continue;
    }
    const size_t i = level.next++;
    const NavigatorRow& a = (*level.before)[i];
    const NavigatorRow& b = (*level.after)[i];
    path.push_back(static_cast<int>(i));
    if (a.StartPos != b.StartPos || a.EndPos != b.EndPos || a.StopPos != b.StopPos) changed(path, b);
    if (b.Children.empty()) {
      path.pop_back();
    } else {
      stack.push_back({&a.Children, &b.Children});  // level is not used after this: the vector may move
    }
  }
}

}  // namespace stylewick
