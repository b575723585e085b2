#include "services/painting/position_marker.h"

namespace stylewick {

namespace {

constexpr ColorValue kGutterEdge = MakeColor(0x80, 0x80, 0x80);
constexpr ColorValue kErrorColor = MakeColor(0xFF, 0, 0);
constexpr ColorValue kNodeColor = MakeColor(0, 0, 0xFF);

}  // namespace

void PaintPositionMarker(Canvas& canvas, const MarkerGeometry& g, bool error) {
  CanvasStateSaver saver(canvas);
  int x = g.Cell.X, y = g.Cell.Y, h = g.LineHeight;
  int right = g.ViewportWidth - 1, bottom = g.ViewportHeight - 1;
  if (g.GutterVisible) {
    // The text area's edge, not the text's: it stays put when the text scrolls sideways.
    canvas.SetPen({kGutterEdge, PenStyle::Solid});
    canvas.Line(g.TextLeft - 2, 0, g.TextLeft - 2, bottom);
  }
  ColorValue color = error ? kErrorColor : kNodeColor;
  canvas.SetPen({color, PenStyle::Solid});
  // Centred on the line; the division truncates toward zero.
  canvas.Picture(error ? markerpicture::GutterError : markerpicture::GutterNode, 0, y + (h - markerpicture::Size) / 2);
  // The text under the dots shows through their gaps.
  canvas.SetGapColor(NoColor);
  canvas.SetPen({color, PenStyle::Dot});
  canvas.Line(x - 2, y - 1, right, y - 1);
  canvas.Line(x - 2, y + h, right, y + h);
  canvas.Line(x - 2, 0, x - 2, bottom);
}

void PaintRulerArrow(Canvas& ruler, const MarkerGeometry& g, bool error) {
  int x = g.Cell.X - 7;
  if (g.Ruler == RulerPlace::Top)
    ruler.Picture(error ? markerpicture::RulerTopError : markerpicture::RulerTopNode, x, 14);
  else if (g.Ruler == RulerPlace::Bottom)
    ruler.Picture(error ? markerpicture::RulerBottomError : markerpicture::RulerBottomNode, x, 1);
}

}  // namespace stylewick
