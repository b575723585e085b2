#pragma once
// The column ruler's drawing: a tick per character column of the editor
// font, every fifth one longer and every tenth one long and numbered with
// its column. The ruler hangs its ticks from the edge next to the text.

#include <string>
#include <vector>

namespace stylewick {

enum class RulerSide { Top, Bottom };

struct RulerTick {
  enum class Size { Short, Medium, Long };
  int X = 0;
  int FromY = 0;  // on the edge next to the text
  int ToY = 0;
  Size Length = Size::Short;
};

struct RulerLabel {
  int CentreX = 0;
  // The label's bottom edge for a ruler at the top, its top edge at the bottom.
  int Y = 0;
  std::string Text;
};

struct RulerLayout {
  static constexpr int kHeight = 31;  // rows 0 to 30

  // unit: the width of a column in pixels; firstColumn: the first visible
  // text column, from 1; firstTickX: the left edge of that column; width:
  // the strip's width. Ticks run from firstTickX to the strip's right end.
  static RulerLayout For(int unit, int firstColumn, int firstTickX, int width, RulerSide side);

  std::vector<RulerTick> Ticks;
  std::vector<RulerLabel> Labels;
};

}  // namespace stylewick
