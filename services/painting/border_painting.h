#pragma once
// Pictures of the CSS border styles: one side of a box between two corner
// points, a square swatch of one style, and the shading the 3-D styles use.
// Colours are CSS colour texts; one that does not read as a colour paints
// as NoColor (nothing).

#include <string_view>

#include "services/color/color_value.h"
#include "services/color/css_color.h"
#include "services/painting/canvas.h"

namespace stylewick {

// Side index: the top, bottom, left and right side of a box.
namespace borderside {
constexpr int Top = 0, Bottom = 1, Left = 2, Right = 3;
}

// The pattern of a dashed side's lines.
enum class DashPattern { Dash, Dot };

// Each channel v becomes v - v*percent/100, rounded half away from zero.
ColorValue DarkenColor(ColorValue color, int percent);
// Each channel v becomes v + (255-v)*percent/100, rounded half away from zero.
ColorValue LightenColor(ColorValue color, int percent);

// One side of a box along its centre line from (x1, y1) to (x2, y2), width
// pixels wide, in one of the ten CSS border styles (any other style, a side
// index outside 0-3 or a width of 0 or less draws nothing). A dashed side's
// gaps show gapColor.
void PaintBorderSide(Canvas& canvas, std::string_view style, int side, int x1, int y1, int x2, int y2, int width,
                     std::string_view color, std::string_view gapColor = "white",
                     DashPattern pattern = DashPattern::Dash);

// The four sides of rect, shrunk by 4 pixels, in one style ("none" and
// "hidden" as hatched squares).
void PaintBorderSwatch(Canvas& canvas, const CanvasRect& rect, std::string_view style, std::string_view color);

// The inspector's value picture: a swatch in #939BC8.
void PaintBorderSample(Canvas& canvas, const CanvasRect& rect, std::string_view style);

}  // namespace stylewick
