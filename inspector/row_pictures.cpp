#include "inspector/row_pictures.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>

#include "inspector/core/prop_row.h"
#include "inspector/drawn_picture.h"
#include "inspector/property_pictures.h"

namespace stylewick {

namespace {

// Each drawing works in logical coordinates 0..16; the painter scales. The
// valid and invalid marks and the information mark are the information
// panel's tick, cross and "i", so both panels speak alike.
const QRectF kBox(0, 0, kRowPictureSize, kRowPictureSize);

void DrawValid(QPainter& p) { DrawPropertyPicture(p, PropertyPicture::FullSupport, kBox); }
void DrawInvalid(QPainter& p) { DrawPropertyPicture(p, PropertyPicture::NoSupport, kBox); }
void DrawInfoMark(QPainter& p) { DrawPropertyPicture(p, PropertyPicture::Information, kBox); }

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
  if (!DrawingOf(index)) return QPixmap();
  return DrawnPicture(PictureSet::Row, index, QSize(kRowPictureSize, kRowPictureSize), dpr,
                      [](QPainter& p, int picture) { DrawingOf(picture)(p); });
}

}  // namespace stylewick
