/*
 * Draws each cursor shape as vector paths in a 16 x 20 logical box and hands the drawing to
 * DrawnPicture, which turns it into a pixmap and keeps it for each shape and pixel ratio.
 * CursorPicture passes the shape's enum value as the picture index, and Draw turns that index back
 * into a shape to pick a drawing routine. Filled shapes go through Fill (a white body with a black
 * one-pixel outline) and line shapes go through Stroke (a black line over a wider white one). The
 * move cursor and the four sizing cursors all reuse one double arrow, turned about kCentre.
 */
#include "inspector/cursor_pictures.h"

#include <QPainter>
#include <QPainterPath>
#include <QTransform>

#include "inspector/drawn_picture.h"

namespace stylewick {

namespace {

// Every drawing works in logical coordinates 16 x 20; the painter scales.
// Outlines sit on half pixels so they stay sharp at a ratio of 1.
const QPointF kCentre(8.5, 10.5);  // turning about a pixel's centre keeps the edges on half pixels

// Miter joins and square caps keep the arrow's points and corners sharp instead of rounding them
// off at this small size.
void Fill(QPainter& p, const QPainterPath& path) {
  p.setPen(QPen(Qt::black, 1, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.setBrush(Qt::white);
  p.drawPath(path);
}

// A black line with a white rim, readable on any background.
void Stroke(QPainter& p, const QPainterPath& path, qreal width = 1) {
  // The white pen is two units wider, so one unit of white shows on each side of the black line;
  // it must be drawn first, or it would cover the black.
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(Qt::white, width + 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(path);
  p.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
  p.drawPath(path);
}

// The pointer outline has its tip at the top left, (1.5, 1.5); the points from (4.8, 12.3) to
// (7.2, 11.5) form the tail that sticks out below the head.
QPainterPath ArrowPath() {
  QPainterPath arrow;
  arrow.moveTo(1.5, 1.5);
  arrow.lineTo(1.5, 15.5);
  arrow.lineTo(4.8, 12.3);
  arrow.lineTo(7.3, 18);
  arrow.lineTo(9.6, 17);
  arrow.lineTo(7.2, 11.5);
  arrow.lineTo(11.8, 11.5);
  arrow.closeSubpath();
  return arrow;
}

// A double-headed arrow across the centre, left to right.
QPainterPath DoubleArrowPath() {
  // The shaft runs from y 9.5 to 11.5, two units thick, and each head is eight units tall, so the
  // arrow spans x 1.5 to 15.5 across kCentre's row.
  QPainterPath arrow;
  arrow.moveTo(1.5, 10.5);
  arrow.lineTo(5.5, 6.5);
  arrow.lineTo(5.5, 9.5);
  arrow.lineTo(11.5, 9.5);
  arrow.lineTo(11.5, 6.5);
  arrow.lineTo(15.5, 10.5);
  arrow.lineTo(11.5, 14.5);
  arrow.lineTo(11.5, 11.5);
  arrow.lineTo(5.5, 11.5);
  arrow.lineTo(5.5, 14.5);
  arrow.closeSubpath();
  return arrow;
}

// QTransform applies the last translate to points first, so the path moves to the origin, turns,
// and moves back. It therefore turns about kCentre. For example, at 90 degrees the double arrow's
// left tip (1.5, 10.5), which lies 7 left of the centre, lands at (8.5, 3.5).
QPainterPath Turned(const QPainterPath& path, qreal degrees) {
  QTransform turn;
  turn.translate(kCentre.x(), kCentre.y());
  turn.rotate(degrees);
  turn.translate(-kCentre.x(), -kCentre.y());
  return turn.map(path);
}

void DrawArrow(QPainter& p) { Fill(p, ArrowPath()); }

void DrawCross(QPainter& p) {
  QPainterPath cross;
  cross.moveTo(8.5, 2.5);
  cross.lineTo(8.5, 17.5);
  cross.moveTo(1.5, 10.5);
  cross.lineTo(15.5, 10.5);
  Stroke(p, cross);
}

void DrawHand(QPainter& p) {
  QPainterPath hand;
  hand.moveTo(5.5, 11);
  hand.lineTo(5.5, 2.8);
  hand.cubicTo(5.5, 0.9, 8.5, 0.9, 8.5, 2.8);  // the fingertip
  hand.lineTo(8.5, 8.2);
  hand.cubicTo(8.5, 6.9, 11, 6.9, 11, 8.6);  // the knuckles
  hand.cubicTo(11, 7.6, 13.3, 7.6, 13.3, 9.2);
  hand.cubicTo(13.3, 8.5, 15.3, 8.6, 15.3, 10.2);
  hand.lineTo(15.3, 14);
  hand.cubicTo(15.3, 15.8, 14.5, 16.8, 14, 18.5);
  hand.lineTo(7, 18.5);
  hand.cubicTo(6.2, 16.6, 4, 14.6, 1.8, 12.3);  // the wrist to the thumb
  hand.cubicTo(0.9, 11.2, 2, 9.6, 3.4, 10.5);
  hand.lineTo(5.5, 12.3);
  hand.closeSubpath();
  Fill(p, hand);
  // The thinner finger lines are drawn after Fill, so they lie on the white body.
  p.setPen(QPen(Qt::black, 0.8));
  p.drawLine(QPointF(8.5, 8.5), QPointF(8.5, 11.5));
  p.drawLine(QPointF(11, 9), QPointF(11, 11.5));
  p.drawLine(QPointF(13.3, 9.6), QPointF(13.3, 11.5));
}

void DrawMove(QPainter& p) {
  // simplified() merges the overlap where the two arrows cross, so Fill draws one outline with no
  // inner edges through the middle.
  QPainterPath move = DoubleArrowPath().united(Turned(DoubleArrowPath(), 90));
  Fill(p, move.simplified());
}

// Draw passes 0 for left-right, 90 for up-down and ±45 for the diagonals.
void DrawSize(QPainter& p, qreal degrees) { Fill(p, Turned(DoubleArrowPath(), degrees)); }

void DrawText(QPainter& p) {
  QPainterPath beam;
  beam.moveTo(5.5, 3.5);
  beam.lineTo(7.5, 3.5);
  beam.lineTo(8.5, 4.5);
  beam.lineTo(9.5, 3.5);
  beam.lineTo(11.5, 3.5);
  beam.moveTo(8.5, 4.5);
  beam.lineTo(8.5, 15.5);
  beam.moveTo(5.5, 16.5);
  beam.lineTo(7.5, 16.5);
  beam.lineTo(8.5, 15.5);
  beam.lineTo(9.5, 16.5);
  beam.lineTo(11.5, 16.5);
  Stroke(p, beam);
}

void DrawWait(QPainter& p) {
  QPainterPath glass;
  glass.moveTo(3.5, 3.5);
  glass.lineTo(12.5, 3.5);
  glass.lineTo(12.5, 5.5);
  glass.lineTo(9.2, 10);
  glass.lineTo(12.5, 14.5);
  glass.lineTo(12.5, 16.5);
  glass.lineTo(3.5, 16.5);
  glass.lineTo(3.5, 14.5);
  glass.lineTo(6.8, 10);
  glass.lineTo(3.5, 5.5);
  glass.closeSubpath();
  Fill(p, glass);
  // The sand: what is left above, the heap below.
  p.setPen(Qt::NoPen);
  // With no pen set, the sand triangles have no outline.
  p.setBrush(QColor(0x90, 0x70, 0x30));
  p.drawPolygon(QPolygonF({QPointF(5.2, 6.5), QPointF(10.8, 6.5), QPointF(8, 9.6)}));
  p.drawPolygon(QPolygonF({QPointF(8, 12.8), QPointF(11.8, 16), QPointF(4.2, 16)}));
  p.setBrush(Qt::black);
  // The black caps are drawn last, so they cover the glass outline's top and bottom edges.
  p.drawRect(QRectF(2, 1.5, 12, 2));
  p.drawRect(QRectF(2, 16.5, 12, 2));
}

void DrawHelp(QPainter& p) {
  // The save and restore confine the 0.8 scale to the arrow. The shrunk arrow ends near x 9.4,
  // which leaves the right side free for the question mark, drawn at full size from x 10.2.
  p.save();
  p.scale(0.8, 0.8);
  Fill(p, ArrowPath());
  p.restore();
  QPainterPath mark;
  mark.moveTo(10.2, 5);
  mark.cubicTo(10.2, 2.2, 14.8, 2.2, 14.8, 5);
  mark.cubicTo(14.8, 6.8, 12.5, 7, 12.5, 9);
  mark.lineTo(12.5, 10);
  Stroke(p, mark, 1.4);
  // The dot gets the same white rim as Stroke gives lines: a white disc of radius 1.9 under a
  // black disc of radius 1.
  p.setPen(Qt::NoPen);
  p.setBrush(Qt::white);
  p.drawEllipse(QPointF(12.5, 13), 1.9, 1.9);
  p.setBrush(Qt::black);
  p.drawEllipse(QPointF(12.5, 13), 1, 1);
}

void Draw(QPainter& p, CursorShape shape) {
  switch (shape) {
    case CursorShape::Arrow: DrawArrow(p); break;
    case CursorShape::Cross: DrawCross(p); break;
    case CursorShape::Hand: DrawHand(p); break;
    case CursorShape::Move: DrawMove(p); break;
    case CursorShape::SizeWE: DrawSize(p, 0); break;
    case CursorShape::SizeNS: DrawSize(p, 90); break;
    case CursorShape::SizeNESW: DrawSize(p, -45); break;
    case CursorShape::SizeNWSE: DrawSize(p, 45); break;
    case CursorShape::TextBeam: DrawText(p); break;
    case CursorShape::Wait: DrawWait(p); break;
    case CursorShape::Help: DrawHelp(p); break;
  }
}

}  // namespace

// The size is logical; DrawnPicture multiplies it by dpr.
QPixmap CursorPicture(CursorShape shape, qreal dpr) {
  return DrawnPicture(PictureSet::Cursor, int(shape), QSize(kCursorPictureWidth, kCursorPictureHeight), dpr,
                      [](QPainter& p, int index) { Draw(p, CursorShape(index)); });
}

}  // namespace stylewick
