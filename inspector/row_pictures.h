#pragma once
// The inspector's small pictures (status of a row, marks of drop-down
// entries, the information mark), drawn by the program itself so they are
// crisp on any screen.

#include <QPixmap>

class QPainter;

namespace stylewick {

// The logical size of every picture.
inline constexpr int kRowPictureSize = 16;

// Picture index (a rowpicture:: value: 0 valid, 1 invalid, 2 default entry,
// 3 "none" entry, 4 dialog entry, 12 information mark) at devicePixelRatio
// dpr; a null pixmap for any other index.
QPixmap RowPicture(int index, qreal dpr);

using PictureDrawing = void (*)(QPainter&);
// What draw paints in logical 16 x 16 pixels, as a pixmap at
// devicePixelRatio dpr; drawn once per drawing and ratio, since rows and
// list entries ask for their pictures on every repaint.
QPixmap DrawnPicture(PictureDrawing draw, qreal dpr);

}  // namespace stylewick
