#pragma once
// The painting services' canvas on a QPainter: pixel-exact (no
// antialiasing), a patterned pen's gaps in the gap colour, and a list of
// pictures the caller supplies.

#include <QImage>
#include <QList>
#include <QRect>

#include "services/painting/canvas.h"

class QPainter;

namespace stylewick {

// A QRect as a canvas rectangle (right and bottom just outside), and back.
CanvasRect ToCanvasRect(const QRect& rect);
QRect ToQRect(const CanvasRect& rect);

class QPainterCanvas : public Canvas {
public:
  // bounds: the area painted, in the painter's coordinates. The painter's
  // state is restored when the canvas goes.
  QPainterCanvas(QPainter& painter, const QRect& bounds, QList<QImage> pictures = {});
  ~QPainterCanvas() override;
  QPainterCanvas(const QPainterCanvas&) = delete;
  QPainterCanvas& operator=(const QPainterCanvas&) = delete;

  void SetPen(const CanvasPen& pen) override;
  CanvasPen Pen() const override { return pen_; }
  void SetBrush(const CanvasBrush& brush) override;
  CanvasBrush Brush() const override { return brush_; }
  void SetGapColor(ColorValue color) override;

  void Line(int x1, int y1, int x2, int y2) override;
  void Pixel(int x, int y, ColorValue color) override;
  void Rectangle(const CanvasRect& rect) override;
  void Polygon(const std::vector<CanvasPoint>& points) override;
  void Ellipse(const CanvasRect& bounds) override;
  void Picture(int index, int x, int y) override;
  CanvasRect Bounds() const override;

private:
  QPainter& painter_;
  QRect bounds_;
  QList<QImage> pictures_;
  CanvasPen pen_;
  CanvasBrush brush_;
  ColorValue gapColor_ = NoColor;
};

}  // namespace stylewick
