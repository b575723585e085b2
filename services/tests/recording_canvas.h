/*
 * Implements Canvas for tests. The setters only store the pen, brush and gap colour. Each drawing
 * method appends a CanvasCall that copies the state in force at that moment, so a later SetPen
 * never alters a recorded call. Tests read Calls in order, or filter them with CallsOf.
 */
#pragma once
// A canvas that keeps every drawing call with the pen, brush and gap colour
// in force, so painters can be checked without a window system.

#include <algorithm>
#include <vector>

#include "services/painting/canvas.h"

namespace stylewick {

enum class CanvasOp { Line, Pixel, Rectangle, Polygon, Ellipse, Picture };

struct CanvasCall {
  CanvasOp Op;
  std::vector<CanvasPoint> Points;  // line ends, the pixel, polygon corners, picture corner
  CanvasRect Rect;                  // rectangle and ellipse
  ColorValue PixelColor = NoColor;
  int PictureIndex = -1;
  CanvasPen Pen;
  CanvasBrush Brush;
  ColorValue GapColor = NoColor;

  // The smallest rectangle (right/bottom exclusive) around the call's points.
  CanvasRect Extent() const {
    // Rectangle and ellipse calls carry no points, so their stored Rect is the extent.
    if (Points.empty()) return Rect;
    // Starts from the first point as a one-pixel box. A line from (18, 0) to (18, 199) gives Left
    // 18, Top 0, Right 19 and Bottom 200.
    CanvasRect r{Points[0].X, Points[0].Y, Points[0].X + 1, Points[0].Y + 1};
    for (const CanvasPoint& p : Points) {
      r.Left = std::min(r.Left, p.X);
      r.Top = std::min(r.Top, p.Y);
      r.Right = std::max(r.Right, p.X + 1);
      r.Bottom = std::max(r.Bottom, p.Y + 1);
    }
    return r;
  }
};

class RecordingCanvas : public Canvas {
public:
  explicit RecordingCanvas(CanvasRect bounds = {0, 0, 200, 200}) : bounds_(bounds) {}

  void SetPen(const CanvasPen& pen) override { pen_ = pen; }
  CanvasPen Pen() const override { return pen_; }
  void SetBrush(const CanvasBrush& brush) override { brush_ = brush; }
  CanvasBrush Brush() const override { return brush_; }
  void SetGapColor(ColorValue color) override { gap_ = color; }

  void Line(int x1, int y1, int x2, int y2) override { Record(CanvasOp::Line, {{x1, y1}, {x2, y2}}); }
  // Record returns the stored call so the caller can fill in its extra field; that reference is
  // only good until the next call is recorded.
  void Pixel(int x, int y, ColorValue color) override { Record(CanvasOp::Pixel, {{x, y}}).PixelColor = color; }
  void Rectangle(const CanvasRect& rect) override { Record(CanvasOp::Rectangle, {}).Rect = rect; }
  void Polygon(const std::vector<CanvasPoint>& points) override { Record(CanvasOp::Polygon, points); }
  void Ellipse(const CanvasRect& bounds) override { Record(CanvasOp::Ellipse, {}).Rect = bounds; }
  void Picture(int index, int x, int y) override { Record(CanvasOp::Picture, {{x, y}}).PictureIndex = index; }
  CanvasRect Bounds() const override { return bounds_; }

  std::vector<CanvasCall> Calls;

  std::vector<CanvasCall> CallsOf(CanvasOp op) const {
    std::vector<CanvasCall> found;
    for (const CanvasCall& call : Calls)
      if (call.Op == op) found.push_back(call);
    return found;
  }

private:
  CanvasCall& Record(CanvasOp op, std::vector<CanvasPoint> points) {
    // Fields follow declaration order: the points, an empty Rect, no pixel colour and no picture,
    // then the current pen, brush and gap colour.
    CanvasCall call{op, std::move(points), {}, NoColor, -1, pen_, brush_, gap_};
    Calls.push_back(std::move(call));
    return Calls.back();
  }

  CanvasRect bounds_;
  CanvasPen pen_;
  CanvasBrush brush_;
  ColorValue gap_ = NoColor;
};

}  // namespace stylewick
