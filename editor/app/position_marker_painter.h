#pragma once
// Paints the marked position over the text editor once it has drawn its
// lines: the character's line framed by dotted lines, its column marked and
// an arrow in the gutter. The geometry comes from the editor; what is drawn
// where is the painting services' marker.

#include <QImage>
#include <QList>

#include "services/painting/position_marker.h"

class QPainter;

namespace stylewick {

class CssEditor;

// The marked character's place, the text area and the viewport, in the
// viewport's pixels; an offset past the text is taken as its end.
MarkerGeometry MarkerGeometryOf(const CssEditor& editor, int offset);

// The six arrows in the order of markerpicture: node and error arrows for
// the gutter, a ruler above and a ruler below the text.
const QList<QImage>& MarkerArrowPictures();

void PaintEditorMarker(QPainter& painter, const CssEditor& editor, int offset, bool error);

}  // namespace stylewick
