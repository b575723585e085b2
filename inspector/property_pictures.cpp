/*
 * Draws small vector pictures scaled to any box: points are given as fractions of the box through
 * At, and stroke widths as fractions of its width, so one picture serves a 16-pixel cell or a
 * larger one. DrawPropertyPicture turns on antialiasing and saves and restores the painter around
 * the chosen drawing, so the caller's pen and brush come back unchanged. SupportPicture maps a
 * support level to its picture for the support table.
 */
#include "inspector/property_pictures.h"

#include <QPainterPath>
#include <QPen>

namespace stylewick {

namespace {

// A point of box given as fractions of its size.
QPointF At(const QRectF& box, qreal x, qreal y) {
  // For the box (10, 10, 16, 16), fractions (0.5, 0.25) give (18, 14).
  return {box.left() + x * box.width(), box.top() + y * box.height()};
}

QPen StrokePen(const QColor& colour, const QRectF& box, qreal fraction) {
  QPen pen(colour, fraction * box.width());
  pen.setCapStyle(Qt::RoundCap);
  pen.setJoinStyle(Qt::RoundJoin);
  return pen;
}

// Half a pixel in on each side, so a one-pixel outline stays inside the box.
QRectF Disc(const QRectF& box) { return box.adjusted(0.5, 0.5, -0.5, -0.5); }

void DrawInformation(QPainter& p, const QRectF& box) {
  p.setPen(QPen(QColor(0x17, 0x4E, 0xA6), 1));
  p.setBrush(QColor(0x2F, 0x6F, 0xD6));
  p.drawEllipse(Disc(box));
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  // The dot and the rounded stem of the letter, both white on the disc.
  const qreal r = 0.09 * box.width();
  p.drawEllipse(At(box, 0.5, 0.28), r, r);
  const qreal stem = 0.16 * box.width();
  p.drawRoundedRect(QRectF(At(box, 0.5, 0.42) - QPointF(stem / 2, 0), QSizeF(stem, 0.36 * box.height())), stem / 3,
                    stem / 3);
}

void DrawQuestion(QPainter& p, const QRectF& box) {
  p.setPen(QPen(QColor(0x8A, 0x5A, 0x00), 1));
  p.setBrush(QColor(0xE8, 0xA3, 0x17));
  p.drawEllipse(Disc(box));
  // The hook: an arc from the upper left round to below the middle, then down.
  const QRectF arc(At(box, 0.33, 0.2), QSizeF(0.34 * box.width(), 0.32 * box.height()));
  QPainterPath hook;
  // Qt arc angles are degrees counter-clockwise from three o'clock; the negative sweep of 255 runs
  // clockwise from 165.
  hook.arcMoveTo(arc, 165);
  hook.arcTo(arc, 165, -255);
  hook.lineTo(At(box, 0.5, 0.63));
  p.setPen(StrokePen(Qt::white, box, 0.13));
  p.setBrush(Qt::NoBrush);
  p.drawPath(hook);
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  const qreal r = 0.08 * box.width();
  p.drawEllipse(At(box, 0.5, 0.79), r, r);
}

void DrawTick(QPainter& p, const QRectF& box) {
  p.setPen(StrokePen(QColor(0x1F, 0x8A, 0x2E), box, 0.16));
  p.setBrush(Qt::NoBrush);
  const QPointF tick[] = {At(box, 0.18, 0.52), At(box, 0.42, 0.76), At(box, 0.84, 0.26)};
  p.drawPolyline(tick, 3);
}

void DrawHalf(QPainter& p, const QRectF& box) {
  // The disc is inset by 12 percent of the box on every side.
  const QRectF disc = box.adjusted(0.12 * box.width(), 0.12 * box.height(), -0.12 * box.width(), -0.12 * box.height());
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0xF2, 0xC1, 0x00));
  // drawPie takes angles in sixteenths of a degree.
  p.drawPie(disc, 90 * 16, 180 * 16);  // the left half, counter-clockwise from the top
  p.setPen(QPen(QColor(0xA8, 0x82, 0x00), 0.1 * box.width()));
  p.setBrush(Qt::NoBrush);
  p.drawEllipse(disc);
}

void DrawCross(QPainter& p, const QRectF& box) {
  p.setPen(StrokePen(QColor(0xD0, 0x30, 0x2A), box, 0.16));
  p.drawLine(At(box, 0.24, 0.24), At(box, 0.76, 0.76));
  p.drawLine(At(box, 0.76, 0.24), At(box, 0.24, 0.76));
}

}  // namespace

void DrawPropertyPicture(QPainter& painter, PropertyPicture picture, const QRectF& box) {
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing);
  switch (picture) {
    case PropertyPicture::Information: DrawInformation(painter, box); break;
    case PropertyPicture::Question: DrawQuestion(painter, box); break;
    case PropertyPicture::FullSupport: DrawTick(painter, box); break;
    case PropertyPicture::PartialSupport: DrawHalf(painter, box); break;
    case PropertyPicture::NoSupport: DrawCross(painter, box); break;
  }
  painter.restore();
}

PropertyPicture SupportPicture(BrowserSupport support) {
  switch (support) {
    case BrowserSupport::Full: return PropertyPicture::FullSupport;
    case BrowserSupport::Partial: return PropertyPicture::PartialSupport;
    case BrowserSupport::None: break;
  }
  // None, and any value not listed above, gives the cross.
  return PropertyPicture::NoSupport;
}

}  // namespace stylewick
