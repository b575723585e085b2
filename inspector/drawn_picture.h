#pragma once
// The inspector's own small pictures as pixmaps: drawn at the screen's
// pixel ratio so they stay crisp, and kept, since rows and list entries ask
// for them on every repaint.

#include <QPixmap>
#include <QSize>

class QPainter;

namespace stylewick {

// The sets of pictures; a picture is its set and its index in it.
enum class PictureSet { Row, ListEntry, Cursor };

using PictureDrawing = void (*)(QPainter& painter, int index);

// What draw paints in logical pixels of size, at devicePixelRatio dpr
// (1 when not a sensible ratio); drawn once per picture and ratio.
QPixmap DrawnPicture(PictureSet set, int index, QSize size, qreal dpr, PictureDrawing draw);

}  // namespace stylewick
