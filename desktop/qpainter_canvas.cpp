#include "desktop/qpainter_canvas.h"

#include <QPainter>

namespace stylewick {

// Placeholder bodies until the adapter lands.
QPainterCanvas::QPainterCanvas(QPainter& painter, const QRect& bounds, QList<QImage> pictures)
    : painter_(painter), bounds_(bounds), pictures_(std::move(pictures)) {
  painter_.save();
}
QPainterCanvas::~QPainterCanvas() { painter_.restore(); }
void QPainterCanvas::SetPen(const CanvasPen& pen) { pen_ = pen; }
void QPainterCanvas::SetBrush(const CanvasBrush& brush) { brush_ = brush; }
void QPainterCanvas::SetGapColor(ColorValue color) { gapColor_ = color; }
void QPainterCanvas::Line(int, int, int, int) {}
void QPainterCanvas::Pixel(int, int, ColorValue) {}
void QPainterCanvas::Rectangle(const CanvasRect&) {}
void QPainterCanvas::Polygon(const std::vector<CanvasPoint>&) {}
void QPainterCanvas::Ellipse(const CanvasRect&) {}
void QPainterCanvas::Picture(int, int, int) {}
CanvasRect QPainterCanvas::Bounds() const {
  return {bounds_.left(), bounds_.top(), bounds_.right() + 1, bounds_.bottom() + 1};
}

}  // namespace stylewick
