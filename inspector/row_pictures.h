#pragma once
// The inspector's small pictures (status of a row, marks of drop-down
// entries, the information mark), drawn by the program itself so they are
// crisp on any screen.

#include <QPixmap>

namespace stylewick {

// The logical size of every picture.
inline constexpr int kRowPictureSize = 16;

// Picture index (a rowpicture:: value: 0 valid, 1 invalid, 2 default entry,
// 3 "none" entry, 4 dialog entry, 12 information mark) at devicePixelRatio
// dpr; a null pixmap for any other index.
QPixmap RowPicture(int index, qreal dpr);

}  // namespace stylewick
