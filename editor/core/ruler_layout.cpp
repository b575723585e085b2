#include "editor/core/ruler_layout.h"

#include <algorithm>

namespace stylewick {

namespace {

// Tick ends away from the text edge, by length, for each side.
struct SideShape {
  int FromY;
  int LongToY, MediumToY, ShortToY;
  int LabelY;
};
constexpr SideShape kTop = {30, 18, 21, 25, 18};
constexpr SideShape kBottom = {0, 12, 9, 5, 12};

}  // namespace

RulerLayout RulerLayout::For(int unit, int firstColumn, int firstTickX, int width, RulerSide side) {
  RulerLayout layout;
  unit = std::max(1, unit);
  if (width <= 0) return layout;
  const SideShape& shape = side == RulerSide::Top ? kTop : kBottom;
  // Ticks left of the strip are counted but not given, however far left the first one lies.
  long long i = firstTickX < 0 ? (-(long long)firstTickX + unit - 1) / unit : 0;
  for (long long x = firstTickX + i * unit; x < width; x += unit, ++i) {
    RulerTick tick;
    tick.X = int(x);
    tick.FromY = shape.FromY;
    if (i % 10 == 0) {
      tick.Length = RulerTick::Size::Long;
      tick.ToY = shape.LongToY;
      layout.Labels.push_back({tick.X, shape.LabelY, std::to_string(i + firstColumn - 1)});
    } else if (i % 5 == 0) {
      tick.Length = RulerTick::Size::Medium;
      tick.ToY = shape.MediumToY;
    } else {
      tick.ToY = shape.ShortToY;
    }
    layout.Ticks.push_back(tick);
  }
  return layout;
}

}  // namespace stylewick
