/*
 * Paints and measures one drop-down entry from the look that LookOfListEntry computes for it.
 * DrawListItem asks for the look inside the given rect, fills the background, and draws the
 * picture, cursor, colour square and border sample that the look calls for, then the text elided
 * to fit. ListItemWidth asks for the same look in a very wide rect and adds the text's own width
 * to the text start that the look reports. Both go through EntryFont, so bold entries are measured
 * as they are drawn.
 */
#include "inspector/list_entry_painter.h"

#include <QFontMetrics>
#include <QPainter>

#include "desktop/qpainter_canvas.h"
#include "desktop/qt_color.h"
#include "desktop/utf8_text.h"
#include "inspector/core/list_entry_look.h"
#include "inspector/cursor_pictures.h"
#include "inspector/list_entry_pictures.h"
#include "inspector/row_pictures.h"
#include "services/painting/border_painting.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// Pixels kept free between the end of the text and the entry's right edge; painting and measuring
// both use it, so a measured entry fits without elision.
constexpr int kTextRightInset = 2;

// The picture and cursor sizes that the look uses to lay out its leading graphics, the same for
// painting and for measuring.
ListPictureSizes PictureSizes() { return {kRowPictureSize, kCursorPictureWidth, kCursorPictureHeight}; }

// The given font, made bold when the look asks for it; painting and measuring both go through here
// so their widths agree.
QFont EntryFont(const QFont& font, const ListEntryLook& look) {
  QFont shown = font;
  if (look.Bold) shown.setBold(true);
  return shown;
}

}  // namespace

void DrawListItem(QPainter& painter, const QRect& rect, std::string_view entry, const ListEntryStyle& style,
                  bool selected, const QPalette& palette, const QFont& font) {
  // The look is computed from rect itself, so its positions (PictureAt, Square, TextLeft) are
  // already absolute within the painter.
  const ListEntryLook look = LookOfListEntry(entry, style.Mode, style.DefaultEntry, ToCanvasRect(rect), PictureSizes());
  // Pictures are made for the device's pixel ratio so they stay sharp on dense screens; without a
  // device a ratio of 1 is assumed.
  const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  // Saved and restored around the clip, pen, brush and font changes so the caller's painter comes
  // back unchanged.
  painter.save();
  painter.setClipRect(rect);
  painter.fillRect(rect, palette.brush(selected ? QPalette::Highlight : QPalette::Base));

  if (look.Picture != EntryPicture::None)
    painter.drawPixmap(QPoint(look.PictureAt.X, look.PictureAt.Y), ListEntryPicture(look.Picture, dpr));
  if (look.HasCursor)
    painter.drawPixmap(QPoint(look.PictureAt.X, look.PictureAt.Y), CursorPicture(look.Cursor, dpr));
  if (look.HasSquare) {
    painter.setPen(ToQColor(look.SquareOutline));
    painter.setBrush(ToQColor(look.SquareFill));
    // A pen draws a rectangle one pixel larger than its size: keep it inside.
    painter.drawRect(ToQRect(look.Square).adjusted(0, 0, -1, -1));
  }
  if (look.HasBorderSample) {
    QPainterCanvas canvas(painter, ToQRect(look.BorderSample));
    PaintBorderSample(canvas, look.BorderSample, Trim(entry));
  }

  const QFont shown = EntryFont(font, look);
  painter.setFont(shown);
  QColor text = palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
  // A selected entry keeps the palette's highlighted text colour so it stays readable on the
  // highlight; only an unselected entry takes the look's own colour.
  if (!selected && look.TextColor != NoColor) text = ToQColor(look.TextColor);
  painter.setPen(text);
  // The text runs from the look's TextLeft to kTextRightInset short of the right edge, over the
  // full height so AlignVCenter centres it.
  const QRect textRect(QPoint(look.TextLeft, rect.top()), QPoint(rect.right() - kTextRightInset, rect.bottom()));
  // A wide picture in a narrow entry can leave no room at all; nothing is drawn then.
  if (textRect.width() > 0) {
    const QString elided = QFontMetrics(shown).elidedText(FromUtf8(entry), Qt::ElideRight, textRect.width());
    painter.drawText(textRect, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), elided);
  }
  painter.restore();
}

int ListItemHeight(ListPaintMode mode, const QFont& font) {
  // The bounding box of a capital and a descending letter gives a height that covers both;
  // MeasureListItem combines it with the cursor picture's height.
  const int textHeight = QFontMetrics(font).boundingRect(QStringLiteral("Wg")).height();
  return MeasureListItem(mode, textHeight, kCursorPictureHeight);
}

int ListItemWidth(std::string_view entry, const ListEntryStyle& style, int entryHeight, const QFont& font) {
  // The rect is so wide that the look never runs short of room, and only TextLeft is taken from
  // it. For example, TextLeft 20 and a text advance of 50 give 20 + 50 + 2 = 72.
  const ListEntryLook look =
      LookOfListEntry(entry, style.Mode, style.DefaultEntry, {0, 0, 100000, entryHeight}, PictureSizes());
  return look.TextLeft + QFontMetrics(EntryFont(font, look)).horizontalAdvance(FromUtf8(entry)) + kTextRightInset;
}

}  // namespace stylewick
