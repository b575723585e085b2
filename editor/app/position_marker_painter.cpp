/*
 * Draws the six arrow pictures once and measures where a character sits in a CssEditor's viewport
 * through Scintilla messages. Both go to PaintPositionMarker through a QPainter-backed canvas.
 * PaintEditorMarker is the entry point: it wraps the painter, builds the geometry for the offset
 * and draws the normal or error marker.
 */
#include "editor/app/position_marker_painter.h"

#include <QPainter>
#include <QPolygon>

#include "desktop/qpainter_canvas.h"
#include "editor/app/css_editor.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

const QColor kErrorArrowColour(0xE0, 0x00, 0x00);
const QColor kNodeArrowColour(0x00, 0x40, 0xE0);

enum class Pointing { Right, Down, Up };

// A filled arrow head on a short shaft, inside a 15 x 15 picture with a
// transparent background.
QImage Arrow(const QColor& colour, Pointing pointing) {
  constexpr int kSize = markerpicture::Size;
  QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing, true);
  painter.setPen(QPen(colour.darker(140), 1));
  painter.setBrush(colour);
  // Drawn pointing right, then turned about the picture's centre.
  const QPolygonF shape({{1.5, 5.0}, {7.0, 5.0}, {7.0, 1.5}, {13.5, 7.5}, {7.0, 13.5}, {7.0, 10.0}, {1.5, 10.0}});
  // Rotating about the centre, 90 degrees for Down and -90 for Up, keeps the turned shape inside
  // the same square.
  painter.translate(kSize / 2.0, kSize / 2.0);
  painter.rotate(pointing == Pointing::Down ? 90 : pointing == Pointing::Up ? -90 : 0);
  painter.translate(-kSize / 2.0, -kSize / 2.0);
  painter.drawPolygon(shape);
  return image;
}

int MarginWidths(const CssEditor& editor) {
  const int margins = int(editor.SendScintilla(Base::SCI_GETMARGINS));
  int width = 0;
  // The gutter width is the sum of every margin's width, so a margin of width 0 adds nothing.
  for (int margin = 0; margin < margins; ++margin) width += int(editor.SendScintilla(Base::SCI_GETMARGINWIDTHN, margin));
  return width;
}

}  // namespace

const QList<QImage>& MarkerArrowPictures() {
  // Built once on the first call; the order node, error for right, then down, then up is the index
  // order the canvas looks pictures up by.
  static const QList<QImage> pictures = {
      Arrow(kNodeArrowColour, Pointing::Right), Arrow(kErrorArrowColour, Pointing::Right),
      Arrow(kNodeArrowColour, Pointing::Down),  Arrow(kErrorArrowColour, Pointing::Down),
      Arrow(kNodeArrowColour, Pointing::Up),    Arrow(kErrorArrowColour, Pointing::Up),
  };
  return pictures;
}

MarkerGeometry MarkerGeometryOf(const CssEditor& editor, int offset) {
  const QRect cell = editor.CharacterRect(offset);
  MarkerGeometry geometry;
  geometry.Cell = {cell.left(), cell.top()};
  geometry.LineHeight = cell.height();
  const int gutter = MarginWidths(editor);
  // Fixed while the text scrolls sideways, unlike the x of the first character.
  geometry.TextLeft = gutter + int(editor.SendScintilla(Base::SCI_GETMARGINLEFT));
  // When every margin has width 0, the gutter counts as hidden.
  geometry.GutterVisible = gutter > 0;
  geometry.ViewportWidth = editor.viewport()->width();
  geometry.ViewportHeight = editor.viewport()->height();
  // No ruler is placed; the marker uses only the gutter and the line.
  geometry.Ruler = RulerPlace::None;
  return geometry;
}

void PaintEditorMarker(QPainter& painter, const CssEditor& editor, int offset, bool error) {
  QPainterCanvas canvas(painter, editor.viewport()->rect(), MarkerArrowPictures());
  PaintPositionMarker(canvas, MarkerGeometryOf(editor, offset), error);
}

}  // namespace stylewick
