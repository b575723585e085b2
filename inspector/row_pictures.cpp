#include "inspector/row_pictures.h"

#include <QFont>
#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "inspector/core/prop_row.h"

namespace stylewick {

namespace {

// Each drawing works in logical coordinates 0..16; the painter scales.
void DrawValid(QPainter& p) {
  QPen pen(QColor(0x1E, 0x9E, 0x3A), 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
  p.setPen(pen);
  QPainterPath tick;
  tick.moveTo(3.5, 8.5);
  tick.lineTo(6.5, 11.5);
  tick.lineTo(12.5, 4.5);
  p.drawPath(tick);
}

void DrawInvalid(QPainter& p) {
  QPen pen(QColor(0xD0, 0x20, 0x20), 2.4, Qt::SolidLine, Qt::RoundCap);
  p.setPen(pen);
  p.drawLine(QPointF(4.5, 4.5), QPointF(11.5, 11.5));
  p.drawLine(QPointF(11.5, 4.5), QPointF(4.5, 11.5));
}

// The entry equal to the property's default: a blue diamond.
void DrawDefault(QPainter& p) {
  QPainterPath diamond;
  diamond.moveTo(8, 2.5);
  diamond.lineTo(13.5, 8);
  diamond.lineTo(8, 13.5);
  diamond.lineTo(2.5, 8);
  diamond.closeSubpath();
  p.setPen(QPen(QColor(0x1F, 0x4E, 0x9A), 1));
  p.setBrush(QColor(0x5A, 0x8F, 0xE0));
  p.drawPath(diamond);
}

// "none": a grey circle struck through.
void DrawNoneEntry(QPainter& p) {
  p.setPen(QPen(QColor(0x70, 0x70, 0x70), 1.6));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(QPointF(8, 8), 5.2, 5.2);
  p.drawLine(QPointF(4.4, 11.6), QPointF(11.6, 4.4));
}

// "Dialog (...)": a small window with its title bar.
void DrawDialog(QPainter& p) {
  const QRectF frame(2.5, 3.5, 11, 9);
  p.setPen(QPen(QColor(0x30, 0x40, 0x60), 1));
  p.setBrush(Qt::white);
  p.drawRect(frame);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x2A, 0x5C, 0xB8));
  p.drawRect(QRectF(3, 4, 10, 2.5));
}

// A blue "i" in a circle.
void DrawInfoMark(QPainter& p) {
  p.setPen(QPen(QColor(0x10, 0x3C, 0x9C), 1));
  p.setBrush(QColor(0x2E, 0x6B, 0xD8));
  p.drawEllipse(QPointF(8, 8), 7, 7);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(8, 4.6), 1.25, 1.25);
  p.drawRoundedRect(QRectF(6.9, 6.6, 2.2, 6.2), 0.6, 0.6);
}

using Drawing = void (*)(QPainter&);

Drawing DrawingOf(int index) {
  switch (index) {
    case rowpicture::Valid: return DrawValid;
    case rowpicture::Invalid: return DrawInvalid;
    case rowpicture::Default: return DrawDefault;
    case rowpicture::NoneEntry: return DrawNoneEntry;
    case rowpicture::Dialog: return DrawDialog;
    case rowpicture::InfoMark: return DrawInfoMark;
    default: return nullptr;
  }
}

}  // namespace

QPixmap RowPicture(int index, qreal dpr) {
  const Drawing draw = DrawingOf(index);
  if (!draw) return QPixmap();
  if (!(dpr > 0) || dpr > 16) dpr = 1;
  // Painting happens per row on every repaint: keep what was drawn.
  static QHash<QPair<int, int>, QPixmap> cache;
  const QPair<int, int> key(index, int(std::lround(dpr * 100)));
  if (auto found = cache.constFind(key); found != cache.constEnd()) return *found;

  const int device = int(std::ceil(kRowPictureSize * dpr));
  QPixmap pixmap(device, device);
  pixmap.setDevicePixelRatio(dpr);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setRenderHint(QPainter::Antialiasing);
  draw(painter);
  painter.end();
  cache.insert(key, pixmap);
  return pixmap;
}

}  // namespace stylewick
