#pragma once
// The frame and arrows that point at the marked position of the text editor
// (a message's position or the start of a jumped-to node), painted over the
// text after the editor has drawn it.

#include "services/painting/canvas.h"

namespace stylewick {

// The arrow pictures a marker canvas holds, each 15 x 15 pixels.
namespace markerpicture {
constexpr int GutterNode = 0, GutterError = 1, RulerTopNode = 2, RulerTopError = 3, RulerBottomNode = 4,
              RulerBottomError = 5, Count = 6;
constexpr int Size = 15;
}

enum class RulerPlace { None, Top, Bottom };

// What the marker needs of the editor, in its viewport's pixels.
struct MarkerGeometry {
  CanvasPoint Cell;        // top-left corner of the marked character's cell
  int TextLeft = 0;        // left edge of the text area (right of the gutter)
  int LineHeight = 0;
  bool GutterVisible = true;
  int ViewportWidth = 0;
  int ViewportHeight = 0;
  RulerPlace Ruler = RulerPlace::None;
};

// Frames the marked character's line from the character rightwards, marks
// its column and points at its line from the gutter; red for an error, blue
// for a node.
void PaintPositionMarker(Canvas& canvas, const MarkerGeometry& geometry, bool error);

// The arrow over the marked column on the horizontal ruler's own canvas.
void PaintRulerArrow(Canvas& ruler, const MarkerGeometry& geometry, bool error);

}  // namespace stylewick
