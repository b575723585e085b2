#include "services/painting/border_painting.h"

#include "services/color/color_notation.h"

namespace stylewick {

// Placeholder bodies until the painters land.
ColorValue ReadCssColor(std::string_view text) { return ParseColor(text); }
ColorValue DarkenColor(ColorValue color, int) { return color; }
ColorValue LightenColor(ColorValue color, int) { return color; }
void PaintBorderSide(Canvas&, std::string_view, int, int, int, int, int, int, std::string_view, std::string_view,
                     DashPattern) {}
void PaintBorderSwatch(Canvas&, const CanvasRect&, std::string_view, std::string_view) {}
void PaintBorderSample(Canvas& canvas, const CanvasRect& rect, std::string_view style) {
  PaintBorderSwatch(canvas, rect, style, "#939BC8");
}

}  // namespace stylewick
