/*
 * Gives each EntryPicture its pixmap. Three reuse the grid's row pictures, and three are drawn
 * here as vector paths through DrawnPicture, which receives the picture set, the picture's number,
 * the square size and a drawing function. DrawOwnPicture turns that number back into a picture and
 * picks which drawing to do. None gives a null pixmap.
 */
#include "inspector/list_entry_pictures.h"

#include <QPainter>
#include <QPainterPath>

#include "inspector/core/prop_row.h"
#include "inspector/drawn_picture.h"
#include "inspector/row_pictures.h"

namespace stylewick {

namespace {

// "inherit": a green arrow bending down from a parent's line.
void DrawInherit(QPainter& p) {
  // The bend is an open path stroked with no brush so it is not filled; the head is then filled
  // with no pen so its edges stay sharp.
  QPainterPath bend;
  bend.moveTo(3.5, 3);
  bend.lineTo(3.5, 8.5);
  bend.cubicTo(3.5, 10.5, 5, 11.5, 7, 11.5);
  bend.lineTo(10, 11.5);
  p.setBrush(Qt::NoBrush);
  p.setPen(QPen(QColor(0x00, 0x80, 0x00), 1.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  p.drawPath(bend);
  QPainterPath head;
  head.moveTo(9.5, 8);
  head.lineTo(13.5, 11.5);
  head.lineTo(9.5, 15);
  head.closeSubpath();
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x00, 0x80, 0x00));
  p.drawPath(head);
}

// An ordinary keyword: a small navy tag.
void DrawKeyword(QPainter& p) {
  // Half-pixel coordinates put the one-pixel outline on pixel centres, so it is drawn crisp rather
  // than spread over two pixels.
  QPainterPath tag;
  tag.moveTo(2.5, 5.5);
  tag.lineTo(10, 5.5);
  tag.lineTo(13.5, 8);
  tag.lineTo(10, 10.5);
  tag.lineTo(2.5, 10.5);
  tag.closeSubpath();
  p.setPen(QPen(QColor(0x00, 0x00, 0x80), 1));
  p.setBrush(QColor(0xC8, 0xD0, 0xF0));
  p.drawPath(tag);
  p.setPen(Qt::NoPen);
  p.setBrush(QColor(0x00, 0x00, 0x80));
  // A dark dot near the tag's point, drawn after the outline so it sits on top of the fill.
  p.drawEllipse(QPointF(10, 8), 1, 1);
}

// A property name: a teal card with a name and a value line.
void DrawProperty(QPainter& p) {
  p.setPen(QPen(QColor(0x00, 0x60, 0x60), 1));
  p.setBrush(QColor(0xD0, 0xF0, 0xEC));
  p.drawRoundedRect(QRectF(2.5, 3.5, 11, 9), 1.5, 1.5);
  p.setPen(QPen(QColor(0x00, 0x60, 0x60), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(4.5, 6.5), QPointF(11.5, 6.5));
  p.setPen(QPen(QColor(0x40, 0x90, 0x90), 1.4, Qt::SolidLine, Qt::RoundCap));
  p.drawLine(QPointF(6.5, 9.5), QPointF(11.5, 9.5));
}

// DrawnPicture hands back the number it was given; anything other than Inherit or Property is
// drawn as the keyword tag.
void DrawOwnPicture(QPainter& p, int index) {
  switch (EntryPicture(index)) {
    case EntryPicture::Inherit: DrawInherit(p); break;
    case EntryPicture::Property: DrawProperty(p); break;
    default: DrawKeyword(p); break;
  }
}

}  // namespace

// None gives a null pixmap; DrawListItem checks for None before drawing, so it never draws one.
QPixmap ListEntryPicture(EntryPicture picture, qreal dpr) {
  switch (picture) {
    case EntryPicture::None: return QPixmap();
    case EntryPicture::Dialog: return RowPicture(rowpicture::Dialog, dpr);
    case EntryPicture::Default: return RowPicture(rowpicture::Default, dpr);
    case EntryPicture::NoneKeyword: return RowPicture(rowpicture::NoneEntry, dpr);
    case EntryPicture::Inherit:
    case EntryPicture::Keyword:
    case EntryPicture::Property:
      // The enum's own value serves as the picture's number within PictureSet::ListEntry, and
      // DrawOwnPicture reads it back.
      return DrawnPicture(PictureSet::ListEntry, int(picture), QSize(kRowPictureSize, kRowPictureSize), dpr,
                          DrawOwnPicture);
  }
  // Reached only for a value outside the named cases.
  return QPixmap();
}

}  // namespace stylewick
