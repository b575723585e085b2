#include "desktop/qpainter_canvas.h"

#include <QPainter>
#include <QPolygonF>

#include <algorithm>
#include <cmath>

#include "desktop/qt_color.h"

namespace stylewick {

namespace {

QPen ToQPen(const CanvasPen& pen) {
  QColor color = ToQColor(pen.Color);
  if (!color.isValid()) return QPen(Qt::NoPen);
  QPen q(color);
  q.setWidth(1);
  q.setCosmetic(true);
  // The square cap keeps a line's last pixel.
  q.setCapStyle(Qt::SquareCap);
  q.setStyle(pen.Style == PenStyle::Dash ? Qt::DashLine : pen.Style == PenStyle::Dot ? Qt::DotLine : Qt::SolidLine);
  return q;
}

QBrush ToQBrush(const CanvasBrush& brush) {
  QColor color = ToQColor(brush.Color);
  if (!color.isValid()) return QBrush(Qt::NoBrush);
  switch (brush.Style) {
    case BrushStyle::Solid:
      return QBrush(color);
    case BrushStyle::DiagonalUp:
      return QBrush(Qt::black, Qt::BDiagPattern);
    case BrushStyle::DiagonalCross:
      return QBrush(Qt::black, Qt::DiagCrossPattern);
    case BrushStyle::Clear:
      break;
  }
  return QBrush(Qt::NoBrush);
}

// The brush's part of a shape.
template <typename Shape>
void FillWith(QPainter& painter, const CanvasBrush& canvasBrush, Shape shape) {
  QBrush brush = ToQBrush(canvasBrush);
  if (brush.style() == Qt::NoBrush) return;
  // A hatched brush leaves what lies below between its lines.
  painter.setBackgroundMode(Qt::TransparentMode);
  painter.setPen(Qt::NoPen);
  painter.setBrush(brush);
  shape();
}

// The pen's part of a shape; a patterned pen's gaps in the gap colour.
template <typename Shape>
void StrokeWith(QPainter& painter, const CanvasPen& canvasPen, ColorValue gapColor, Shape shape) {
  QPen pen = ToQPen(canvasPen);
  if (pen.style() == Qt::NoPen) return;
  QColor gap = ToQColor(gapColor);
  painter.setBackgroundMode(gap.isValid() ? Qt::OpaqueMode : Qt::TransparentMode);
  if (gap.isValid()) painter.setBackground(gap);
  painter.setPen(pen);
  painter.setBrush(Qt::NoBrush);
  shape();
}

}  // namespace

QPainterCanvas::QPainterCanvas(QPainter& painter, const QRect& bounds, QList<QImage> pictures)
    : painter_(painter), bounds_(bounds), pictures_(std::move(pictures)) {
  painter_.save();
  painter_.setRenderHint(QPainter::Antialiasing, false);
  // Nothing outside the bounds shows.
  painter_.setClipRect(bounds_, Qt::IntersectClip);
}

QPainterCanvas::~QPainterCanvas() { painter_.restore(); }

void QPainterCanvas::SetPen(const CanvasPen& pen) { pen_ = pen; }
void QPainterCanvas::SetBrush(const CanvasBrush& brush) { brush_ = brush; }
void QPainterCanvas::SetGapColor(ColorValue color) { gapColor_ = color; }

void QPainterCanvas::Line(int x1, int y1, int x2, int y2) {
  StrokeWith(painter_, pen_, gapColor_, [&] { painter_.drawLine(x1, y1, x2, y2); });
}

void QPainterCanvas::Pixel(int x, int y, ColorValue color) {
  QColor c = ToQColor(color);
  if (c.isValid()) painter_.fillRect(QRect(x, y, 1, 1), c);
}

// Shapes are filled over the pixels whose top-left corner lies inside, the
// same pixels the outline covers, so a shape without an outline is no
// smaller than one with it.
void QPainterCanvas::Rectangle(const CanvasRect& rect) {
  if (rect.Width() <= 0 || rect.Height() <= 0) return;
  FillWith(painter_, brush_, [&] { painter_.drawRect(QRectF(rect.Left, rect.Top, rect.Width(), rect.Height())); });
  StrokeWith(painter_, pen_, gapColor_,
             [&] { painter_.drawRect(QRect(rect.Left, rect.Top, rect.Width() - 1, rect.Height() - 1)); });
}

void QPainterCanvas::Polygon(const std::vector<CanvasPoint>& points) {
  if (points.empty()) return;
  QPolygonF filled;
  QPolygon outlined;
  for (const CanvasPoint& p : points) {
    filled << QPointF(p.X + 0.5, p.Y + 0.5);
    outlined << QPoint(p.X, p.Y);
  }
  FillWith(painter_, brush_, [&] { painter_.drawPolygon(filled); });
  StrokeWith(painter_, pen_, gapColor_, [&] { painter_.drawPolygon(outlined); });
}

// Rasterised row by row rather than by QPainter, whose aliased outline of a
// small ellipse is lopsided (a 3 x 3 dot comes out as a triangle). A pixel
// belongs to the ellipse when its offset (dx, dy) from the centre satisfies
// (dx/a)^2 + (dy/b)^2 <= 1 with a, b 0.4 pixel past the outermost pixel
// centres: a radius-1 dot is a plus, larger ones lose their corners. The
// outline, always solid, is the pixels with a neighbour outside.
void QPainterCanvas::Ellipse(const CanvasRect& box) {
  const long long width = (long long)box.Right - box.Left, height = (long long)box.Bottom - box.Top;
  if (width <= 0 || height <= 0) return;
  const QBrush brush = ToQBrush(brush_);
  const QColor pen = ToQColor(pen_.Color);
  // A hatched brush leaves what lies below between its lines.
  painter_.setBackgroundMode(Qt::TransparentMode);
  const double cx = double(width - 1) / 2, cy = double(height - 1) / 2, a = cx + 0.4, b = cy + 0.4;
  // The span of row j (relative to the top), empty (first > second) outside the ellipse.
  auto span = [&](long long j) -> std::pair<long long, long long> {
    if (j < 0 || j >= height) return {1, 0};
    const double dy = double(j) - cy, half = a * std::sqrt(std::max(0.0, 1 - dy * dy / (b * b)));
    return {(long long)std::ceil(cx - half), (long long)std::floor(cx + half)};
  };
  // Only the rows that can show: an ellipse far larger than the canvas stays quick.
  const long long firstRow = std::max(0LL, (long long)bounds_.top() - box.Top);
  const long long lastRow = std::min(height - 1, (long long)bounds_.bottom() - box.Top);
  auto fill = [&](long long y, long long from, long long to, const auto& paint) {
    from = std::max(from, (long long)bounds_.left() - box.Left);
    to = std::min(to, (long long)bounds_.right() - box.Left);
    if (from <= to) painter_.fillRect(QRect(int(box.Left + from), int(y), int(to - from + 1), 1), paint);
  };
  for (long long j = firstRow; j <= lastRow; ++j) {
    const auto [from, to] = span(j);
    if (from > to) continue;
    const auto above = span(j - 1), below = span(j + 1);
    const long long inFrom = std::max({from + 1, above.first, below.first});
    const long long inTo = std::min({to - 1, above.second, below.second});
    const long long y = box.Top + j;
    if (!pen.isValid()) {
      if (brush.style() != Qt::NoBrush) fill(y, from, to, brush);
      continue;
    }
    if (brush.style() != Qt::NoBrush) fill(y, inFrom, inTo, brush);
    if (inFrom > inTo) {
      fill(y, from, to, pen);
    } else {
      fill(y, from, inFrom - 1, pen);
      fill(y, inTo + 1, to, pen);
    }
  }
}

void QPainterCanvas::Picture(int index, int x, int y) {
  if (index < 0 || index >= pictures_.size()) return;
  painter_.drawImage(QPoint(x, y), pictures_[index]);
}

CanvasRect QPainterCanvas::Bounds() const { return ToCanvasRect(bounds_); }

CanvasRect ToCanvasRect(const QRect& rect) { return {rect.left(), rect.top(), rect.right() + 1, rect.bottom() + 1}; }

QRect ToQRect(const CanvasRect& rect) { return QRect(rect.Left, rect.Top, rect.Width(), rect.Height()); }

}  // namespace stylewick
