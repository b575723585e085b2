#pragma once
// Paints the inspector's cells: the name with its status picture, the
// "!important" mark and the font of its kind; the value in the value font,
// with a colour sample for colour properties; and the information mark of
// the selected property row. The layouts are public so the grid and its
// tests find what was painted where.

#include <QStyledItemDelegate>

#include "inspector/core/inspector_rows.h"
#include "inspector/core/prop_fonts.h"

namespace stylewick {

class PropertyRowDelegate : public QStyledItemDelegate {
  Q_OBJECT
public:
  explicit PropertyRowDelegate(const InspectorRows& rows, QObject* parent = nullptr);

  void SetFonts(const TPropFonts& fonts) { fonts_ = fonts; }
  const TPropFonts& Fonts() const { return fonts_; }
  void SetRowHeight(int pixels);
  int RowHeight() const { return rowHeight_; }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
  QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

  // Where the parts of a name cell go.
  struct NameLayout {
    QRect Picture;    // empty when the row has none
    QRect Important;  // empty unless the declaration is "!important"
    QRect Text;
  };
  static NameLayout LayOutName(const QRect& cell, const PropRow& row, bool important, const QFont& font);
  // Where the parts of a value cell go.
  struct ValueLayout {
    QRect Square;  // the colour sample; empty when the value is no colour
    QRect Text;
  };
  static ValueLayout LayOutValue(const QRect& cell, const PropRow& row);
  // The colour of a colour property's value; invalid when the row has none.
  static QColor ValueColour(const PropRow& row);

  // The information mark belongs to the selected row of these kinds.
  static bool ShowsInfoMark(const PropRow& row);
  // The mark's rectangle in a row spanning rowRect (viewport coordinates).
  static QRect InfoMarkRect(const QRect& rowRect);
  void PaintInfoMark(QPainter* painter, const QRect& rowRect) const;

  // The grid font (option font) in a slot's style.
  static QFont SlotFont(const QFont& base, const TPropFontSettings& settings);

private:
  void PaintName(QPainter* painter, const QStyleOptionViewItem& option, const PropRow& row) const;
  void PaintValue(QPainter* painter, const QStyleOptionViewItem& option, const PropRow& row) const;

  const InspectorRows& rows_;
  TPropFonts fonts_;
  int rowHeight_ = 21;
};

}  // namespace stylewick
