#pragma once
// A small 2-D drawing surface for the pictures the editor paints itself
// (border samples, the position marker). Plain code draws through it; the
// desktop library puts a QPainter behind it, and tests record the calls.

#include <string>
#include <vector>

#include "services/color/color_value.h"

namespace stylewick {

struct CanvasPoint {
  int X = 0;
  int Y = 0;
  bool operator==(const CanvasPoint&) const = default;
};

// Left and top inside, right and bottom just outside.
struct CanvasRect {
  int Left = 0;
  int Top = 0;
  int Right = 0;
  int Bottom = 0;
  int Width() const { return Right - Left; }
  int Height() const { return Bottom - Top; }
  bool operator==(const CanvasRect&) const = default;
};

enum class PenStyle { Solid, Dash, Dot };

// Hatched brushes draw black lines over nothing: what lies below shows.
enum class BrushStyle {
  Solid,
  Clear,          // no fill
  DiagonalUp,     // lines from bottom-left to top-right
  DiagonalCross,  // both diagonals
};

// NoColor draws nothing.
struct CanvasPen {
  ColorValue Color = 0;
  PenStyle Style = PenStyle::Solid;
  bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
  ColorValue Color = 0;
  BrushStyle Style = BrushStyle::Solid;
  bool operator==(const CanvasBrush&) const = default;
};

class Canvas {
public:
  virtual ~Canvas() = default;

  // The pen is always 1 pixel wide.
  virtual void SetPen(const CanvasPen& pen) = 0;
  virtual CanvasPen Pen() const = 0;
  virtual void SetBrush(const CanvasBrush& brush) = 0;
  virtual CanvasBrush Brush() const = 0;
  // The colour the gaps of a dashed or dotted pen show; NoColor leaves them
  // transparent.
  virtual void SetGapColor(ColorValue color) = 0;

  // A pen line from one point to the other, both end points drawn.
  virtual void Line(int x1, int y1, int x2, int y2) = 0;
  virtual void Pixel(int x, int y, ColorValue color) = 0;
  // Outlined with the pen, filled with the brush.
  virtual void Rectangle(const CanvasRect& rect) = 0;
  virtual void Polygon(const std::vector<CanvasPoint>& points) = 0;
  virtual void Ellipse(const CanvasRect& bounds) = 0;
  // Picture index of the list the canvas was given, its top-left corner at
  // (x, y); nothing for an index outside the list.
  virtual void Picture(int index, int x, int y) = 0;

  // The area that can be painted: nothing outside it shows.
  virtual CanvasRect Bounds() const = 0;
};

// Puts back the pen and the brush a painter changed.
class CanvasStateSaver {
public:
  explicit CanvasStateSaver(Canvas& canvas) : canvas_(canvas), pen_(canvas.Pen()), brush_(canvas.Brush()) {}
  ~CanvasStateSaver() {
    canvas_.SetPen(pen_);
    canvas_.SetBrush(brush_);
  }
  CanvasStateSaver(const CanvasStateSaver&) = delete;
  CanvasStateSaver& operator=(const CanvasStateSaver&) = delete;

private:
  Canvas& canvas_;
  CanvasPen pen_;
  CanvasBrush brush_;
};

}  // namespace stylewick
