/*
 * Free functions that paint and measure completion rows from their markup runs.
 * CompletionRowHeight and CompletionFirstColumnWidth let the popup size rows and align the second
 * column before painting. Both the measurement and the painting walk the runs left to right,
 * advancing x by each run's width. PaintCompletionRow clips to the row, fills the background and
 * draws pictures, swatches and text in order, stopping when x reaches the right inset. After the
 * column mark, x jumps to the shared column position.
 */
#include "editor/app/completion_row_painter.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

#include "desktop/utf8_text.h"
#include "inspector/list_entry_painter.h"
#include "inspector/list_entry_pictures.h"
#include "inspector/row_pictures.h"

namespace stylewick {

namespace {

constexpr int kLeftInset = 2;
constexpr int kRightInset = 2;

// The list's picture numbers: 1 a property, 3 a value, 4 a dialog.
EntryPicture PictureOf(int image) {
  switch (image) {
    case 1: return EntryPicture::Property;
    case 3: return EntryPicture::Keyword;
    case 4: return EntryPicture::Dialog;
    default: return EntryPicture::None;
  }
}

QFont RunFont(const QFont& font, const MarkupRun& run) {
  QFont shown = font;
  shown.setBold(run.Bold);
  shown.setItalic(run.Italic);
  return shown;
}

int RunWidth(const MarkupRun& run, int rowHeight, const QFont& font) {
  switch (run.What) {
    case MarkupRun::Kind::Image: return kRowPictureSize;
    case MarkupRun::Kind::Swatch: return rowHeight;
    // Text is measured in its own bold or italic font, as it is painted.
    case MarkupRun::Kind::Text: return QFontMetrics(RunFont(font, run)).horizontalAdvance(FromUtf8(run.Text));
    // A column mark takes no width of its own; painting moves past it.
    case MarkupRun::Kind::Column: return 0;
  }
  return 0;
}

// The low 24 bits become six uppercase hex digits after '#': 0xFF8000 gives "#FF8000".
std::string HexOf(uint32_t colour) { return QString::asprintf("#%06X", colour & 0xFFFFFFu).toStdString(); }

}  // namespace

// Rows are the taller of picture size plus 4 and font height plus 4.
int CompletionRowHeight(const QFont& font) { return std::max(kRowPictureSize + 4, QFontMetrics(font).height() + 4); }

int CompletionFirstColumnWidth(const std::vector<MarkupRun>& runs, int rowHeight, const QFont& font) {
  int width = kLeftInset;
  for (const MarkupRun& run : runs) {
    // Measuring stops at the first column mark, so only the first column counts.
    if (run.What == MarkupRun::Kind::Column) break;
    width += RunWidth(run, rowHeight, font);
  }
  return width;
}

void PaintCompletionRow(QPainter& painter, const QRect& rect, const std::vector<MarkupRun>& runs,
                        const CompletionRowStyle& style, const QPalette& palette, const QFont& font) {
  painter.save();
  // Clipping keeps long runs and swatches inside this row.
  painter.setClipRect(rect);
  painter.fillRect(rect, palette.brush(style.Selected ? QPalette::Highlight : QPalette::Base));
  // Pictures are fetched at the device's pixel ratio so they stay sharp on high-density screens.
  const qreal dpr = painter.device() ? painter.device()->devicePixelRatioF() : 1.0;
  const int height = rect.height();
  const int right = rect.right() - kRightInset;
  const int pictureTop = rect.top() + (height - kRowPictureSize) / 2;
  bool secondColumn = false;
  int x = rect.left() + kLeftInset;
  for (const MarkupRun& run : runs) {
    // Runs are skipped once no width is left before the right inset.
    if (x >= right) break;
    switch (run.What) {
      case MarkupRun::Kind::Column:
        secondColumn = true;
        // The second column never moves left: if the first column is wider than ColumnLeft, it
        // starts right after it.
        x = std::max(x, rect.left() + style.ColumnLeft);
        break;
      case MarkupRun::Kind::Image:
        if (const EntryPicture picture = PictureOf(run.Image); picture != EntryPicture::None)
          painter.drawPixmap(QPoint(x, pictureTop), ListEntryPicture(picture, dpr));
        else
          painter.drawPixmap(QPoint(x, pictureTop), RowPicture(run.Image, dpr));
        x += kRowPictureSize;
        break;
      case MarkupRun::Kind::Swatch:
        if (style.ShowSwatches) {
          // The inspector's colour entries paint the very same square.
          DrawListItem(painter, QRect(x, rect.top(), height, height), HexOf(run.Colour),
                       ListEntryStyle{ListPaintMode::Colours, {}}, style.Selected, palette, font);
          x += height;
        } else {
          painter.drawPixmap(QPoint(x, pictureTop), ListEntryPicture(EntryPicture::Keyword, dpr));
          x += kRowPictureSize;
        }
        break;
      case MarkupRun::Kind::Text: {
        const QFont shown = RunFont(font, run);
        const QFontMetrics metrics(shown);
        // The kind before the column is a quiet label; the name and its note speak.
        const QPalette::ColorRole role = style.Selected ? QPalette::HighlightedText
                                         : secondColumn ? QPalette::Text
                                                        : QPalette::PlaceholderText;
        painter.setFont(shown);
        painter.setPen(palette.color(role));
        // The text is elided to the width left, and x then advances by the elided width.
        const QString text = metrics.elidedText(FromUtf8(run.Text), Qt::ElideRight, right - x);
        painter.drawText(QRect(x, rect.top(), right - x, height), int(Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine),
                         text);
        x += metrics.horizontalAdvance(text);
        break;
      }
    }
  }
  painter.restore();
}

}  // namespace stylewick
