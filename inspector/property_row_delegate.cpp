/*
 * Paints the name and value cells of each inspector row and reports their height. paint() finds
 * the PropRow behind an index and hands name cells to PaintName and value cells to PaintValue.
 * Each of those asks the static LayOutName or LayOutValue where its parts go, so painting and hit
 * tests share one geometry. Fonts and colours come from the slot settings given to SetFonts. The
 * "!important" state is read from the InspectorRows held by reference, which must outlive the
 * delegate.
 */
#include "inspector/property_row_delegate.h"

#include <QPainter>

#include "desktop/qt_color.h"
#include "desktop/utf8_text.h"
#include "engine/writer.h"
#include "inspector/property_row_model.h"
#include "inspector/row_pictures.h"
#include "services/color/css_color.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// Space between the row picture and the next part, and the margin on each side of cell text, in
// pixels.
constexpr int kPictureGap = 3;
constexpr int kTextInset = 2;

QFont ImportantFont(const QFont& base) {
  QFont font = base;
  font.setBold(true);
  font.setItalic(false);
  return font;
}

// RowPicture needs this pixel ratio; a painter with no device gets 1.0, so pictures come out at
// logical size.
qreal DevicePixelRatio(const QPainter* painter) {
  return painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
}

// Draws the text on one line, centred vertically, and cuts it with an ellipsis on the right to
// fit. A rect with no width draws nothing.
void DrawSingleLine(QPainter* painter, const QRect& rect, const QString& text) {
  if (rect.width() <= 0) return;
  const QString shown = painter->fontMetrics().elidedText(text, Qt::ElideRight, rect.width());
  painter->drawText(rect, int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine), shown);
}

}  // namespace

PropertyRowDelegate::PropertyRowDelegate(const InspectorRows& rows, QObject* parent)
    : QStyledItemDelegate(parent), rows_(rows) {}

// Clamped to 8..200 pixels, so 300 gives 200 and 0 gives 8; sizeHint uses it for every row.
void PropertyRowDelegate::SetRowHeight(int pixels) { rowHeight_ = qBound(8, pixels, 200); }

// pftBold and pftBoldItalic turn bold on, and pftItalic and pftBoldItalic turn italic on; any
// other FontType turns both off.
QFont PropertyRowDelegate::SlotFont(const QFont& base, const TPropFontSettings& settings) {
  QFont font = base;
  font.setBold(settings.FontType == pftBold || settings.FontType == pftBoldItalic);
  font.setItalic(settings.FontType == pftItalic || settings.FontType == pftBoldItalic);
  return font;
}

// Each part starts where the previous one ended. With a cell at (0,0) that is 21 high and has a
// picture, the picture is 16x16 at (1,2), since (21-16)/2 = 2, and x moves to 16+1+3 = 20. An
// important mark then takes the width of a bold "W" from there. The text keeps kTextInset from the
// last part and from the cell's right edge.
PropertyRowDelegate::NameLayout PropertyRowDelegate::LayOutName(const QRect& cell, const PropRow& row,
                                                                bool important, const QFont& font) {
  NameLayout layout;
  int x = cell.left() + 1;
  if (row.Picture >= 0) {
    layout.Picture = QRect(x, cell.top() + (cell.height() - kRowPictureSize) / 2, kRowPictureSize, kRowPictureSize);
    x = layout.Picture.right() + 1 + kPictureGap;
  }
  if (important) {
    const int width = QFontMetrics(ImportantFont(font)).horizontalAdvance(QLatin1Char('W'));
    layout.Important = QRect(x, cell.top(), width, cell.height());
    x = layout.Important.right() + 1;
  }
  layout.Text = QRect(QPoint(x + kTextInset, cell.top()), QPoint(cell.right() - kTextInset, cell.bottom()));
  return layout;
}

// Only a non-empty value of a colour property, or of "border-color" in any case with blanks around
// it, can give a colour. A value that ReadCssColor cannot read also gives an invalid colour.
QColor PropertyRowDelegate::ValueColour(const PropRow& row) {
  if (row.Value.empty()) return QColor();
  if (!IsColourProperty(row.Name) && !EqualsNoCase(Trim(row.Name), "border-color")) return QColor();
  // Read as CSS reads colours, so rgb() values get their square too.
  const ColorValue colour = ReadCssColor(row.Value);
  if (colour == NoColor) return QColor();
  return ToQColor(colour);
}

// The square is as high as the cell, less 3 pixels on each side. In a 21-pixel row that is 15x15
// at left+3, and the text then starts at left+25.
PropertyRowDelegate::ValueLayout PropertyRowDelegate::LayOutValue(const QRect& cell, const PropRow& row) {
  ValueLayout layout;
  layout.Text = cell.adjusted(kTextInset, 0, -kTextInset, 0);
  if (ValueColour(row).isValid()) {
    const int side = cell.height();
    layout.Square = QRect(cell.left(), cell.top(), side, side).adjusted(3, 3, -3, -3);
    layout.Text.setLeft(cell.left() + side + 4);
  }
  return layout;
}

bool PropertyRowDelegate::ShowsInfoMark(const PropRow& row) {
  return row.Kind == prkPropName || row.Kind == prkSubpropName;
}

// x is always 2, whatever rowRect's left; the mark is centred vertically in the row.
QRect PropertyRowDelegate::InfoMarkRect(const QRect& rowRect) {
  return QRect(2, rowRect.top() + (rowRect.height() - kRowPictureSize) / 2, kRowPictureSize, kRowPictureSize);
}

void PropertyRowDelegate::PaintInfoMark(QPainter* painter, const QRect& rowRect) const {
  painter->drawPixmap(InfoMarkRect(rowRect).topLeft(), RowPicture(rowpicture::InfoMark, DevicePixelRatio(painter)));
}

void PropertyRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                                const QModelIndex& index) const {
  const PropRow* row = PropertyRowModel::RowOf(index);
  if (!row) return;
  // Saving the state and clipping keep the font, pen and brush set below inside this cell. A null
  // row paints nothing.
  painter->save();
  painter->setClipRect(option.rect);
  if (index.column() == PropertyRowModel::NameColumn) PaintName(painter, option, *row);
  else PaintValue(painter, option, *row);
  painter->restore();
}

void PropertyRowDelegate::PaintName(QPainter* painter, const QStyleOptionViewItem& option,
                                    const PropRow& row) const {
  const bool selected = option.state & QStyle::State_Selected;
  // A selected name cell fills with the highlight and draws its name in HighlightedText.
  painter->fillRect(option.rect, option.palette.brush(selected ? QPalette::Highlight : QPalette::Base));
  const bool important = rows_.RowImportant(row);
  const NameLayout layout = LayOutName(option.rect, row, important, option.font);

  if (!layout.Picture.isEmpty())
    painter->drawPixmap(layout.Picture.topLeft(), RowPicture(row.Picture, DevicePixelRatio(painter)));
  if (important) {
    painter->setFont(ImportantFont(option.font));
    painter->setPen(QColor(0x00, 0x00, 0xFF));
    painter->drawText(layout.Important, int(Qt::AlignCenter | Qt::TextSingleLine), QStringLiteral("!"));
  }
  const int slot = NameFontSlot(row.Kind);
  // A kind with no font slot, or a slot whose colour does not convert, draws in black.
  QColor colour = slot >= 0 ? ToQColor(fonts_[PropFontSlot(slot)].FontColor) : QColor(Qt::black);
  if (!colour.isValid()) colour = Qt::black;
  painter->setFont(slot >= 0 ? SlotFont(option.font, fonts_[PropFontSlot(slot)]) : SlotFont(option.font, {}));
  painter->setPen(selected ? option.palette.color(QPalette::HighlightedText) : colour);
  DrawSingleLine(painter, layout.Text, FromUtf8(row.Name));
}

void PropertyRowDelegate::PaintValue(QPainter* painter, const QStyleOptionViewItem& option,
                                     const PropRow& row) const {
  // Value cells always fill with the base colour, even when selected.
  const QColor background = option.palette.color(QPalette::Base);
  painter->fillRect(option.rect, background);
  const ValueLayout layout = LayOutValue(option.rect, row);
  if (!layout.Square.isEmpty()) {
    // If any channel of the background is above 192 it counts as light and the square gets a black
    // outline; otherwise the outline matches the background.
    const bool light = background.red() > 192 || background.green() > 192 || background.blue() > 192;
    painter->setPen(light ? QColor(Qt::black) : background);
    painter->setBrush(ValueColour(row));
    // A pen draws a rectangle one pixel larger than its size: keep it inside.
    painter->drawRect(layout.Square.adjusted(0, 0, -1, -1));
  }
  // Rows showing the invalid picture use the invalid-value slot's font and colour.
  const TPropFontSettings& settings = fonts_[row.Picture == rowpicture::Invalid ? pfsInvalidValue : pfsValue];
  QColor colour = ToQColor(settings.FontColor);
  if (!colour.isValid()) colour = Qt::black;
  painter->setFont(SlotFont(option.font, settings));
  painter->setPen(colour);
  DrawSingleLine(painter, layout.Text, FromUtf8(row.Value));
}

// The width comes from the base delegate; the height is always rowHeight_.
QSize PropertyRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const {
  QSize size = QStyledItemDelegate::sizeHint(option, index);
  size.setHeight(rowHeight_);
  return size;
}

}  // namespace stylewick
