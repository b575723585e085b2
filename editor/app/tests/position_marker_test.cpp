// The marked position as a person sees it: painted over the editor's text,
// in the editor's own pixels, following the text as it scrolls.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "editor/app/css_editor.h"
#include "editor/app/position_marker_painter.h"

namespace stylewick {
namespace {

// The colour tests are loose so shaded or smoothed pixels still count. Reddish matches the marker
// drawn by MarkPosition with true, Bluish the one drawn with false.
bool Reddish(QRgb pixel) { return qRed(pixel) > 150 && qGreen(pixel) < 90 && qBlue(pixel) < 90; }
bool Bluish(QRgb pixel) { return qBlue(pixel) > 150 && qRed(pixel) < 90 && qGreen(pixel) < 120; }

class PositionMarker : public ::testing::Test {
public:
  PositionMarker() {
    std::string text;
    for (int line = 0; line < 40; ++line) text += ".rule" + std::to_string(line) + " { color: red; margin: 0 }\n";
    editor.SetUtf8Text(text);
    editor.resize(640, 360);
    editor.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
  }

  // Only the viewport is grabbed, so its pixels share coordinates with MarkerGeometryOf. RGB32
  // makes every pixel opaque for the channel checks.
  QImage Shot() { return editor.viewport()->grab().toImage().convertToFormat(QImage::Format_RGB32); }

  // Whether any pixel of the row (or column) between from and to passes.
  static bool AnyInRow(const QImage& image, int y, int from, int to, const std::function<bool(QRgb)>& test) {
    // The range is clamped to the image, so callers may pass bounds past an edge, such as Cell.X -
    // 2 or right + 4.
    for (int x = std::max(0, from); x <= std::min(image.width() - 1, to); ++x)
      if (test(image.pixel(x, y))) return true;
    return false;
  }
  static bool AnyInColumn(const QImage& image, int x, int from, int to, const std::function<bool(QRgb)>& test) {
    for (int y = std::max(0, from); y <= std::min(image.height() - 1, to); ++y)
      if (test(image.pixel(x, y))) return true;
    return false;
  }

  CssEditor editor;
};

TEST_F(PositionMarker, FramesTheCharacterAndPointsAtItsLineFromTheGutter) {
  const int offset = int(editor.Utf8Text().find("margin", 60));  // on the third line
  editor.MarkPosition(offset, true);
  const MarkerGeometry at = MarkerGeometryOf(editor, offset);
  const QImage shot = Shot();
  // Setting STYLEWICK_SHOTS saves the screenshot into that folder for a look by eye; the checks do
  // not depend on it.
  if (const QByteArray folder = qgetenv("STYLEWICK_SHOTS"); !folder.isEmpty())
    shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(QStringLiteral("position-marker.png")));

  ASSERT_GT(at.LineHeight, 0);
  ASSERT_TRUE(at.GutterVisible);
  // The gutter arrow is centred on the line: its top is the line's top plus half the height the
  // line has to spare. The test probes its middle row across the arrow's width from x 0.
  const int arrowTop = at.Cell.Y + (at.LineHeight - markerpicture::Size) / 2;
  EXPECT_TRUE(AnyInRow(shot, arrowTop + markerpicture::Size / 2, 0, markerpicture::Size - 1, Reddish));
  // The frame runs from the character to the viewport's right edge, above and below the line.
  const int right = shot.width() - 1;
  for (int y : {at.Cell.Y - 1, at.Cell.Y + at.LineHeight}) {
    EXPECT_TRUE(AnyInRow(shot, y, at.Cell.X - 2, at.Cell.X + 4, Reddish)) << y;
    EXPECT_TRUE(AnyInRow(shot, y, right - 4, right, Reddish)) << y;
    // Between the text's left edge and the character there must be no red, so the frame starts at
    // the character rather than at the line's start.
    EXPECT_FALSE(AnyInRow(shot, y, at.TextLeft, at.Cell.X - 4, Reddish)) << y;
  }
  // The column line reaches the bottom edge.
  EXPECT_TRUE(AnyInColumn(shot, at.Cell.X - 2, shot.height() - 5, shot.height() - 1, Reddish));

  // The false form draws the same frame in blue.
  editor.MarkPosition(offset, false);
  const QImage node = Shot();
  EXPECT_TRUE(AnyInRow(node, at.Cell.Y - 1, right - 4, right, Bluish));
  EXPECT_FALSE(AnyInRow(node, at.Cell.Y - 1, at.Cell.X, right, Reddish));

  // Clearing removes both the frame and the gutter arrow.
  editor.ClearMark();
  const QImage cleared = Shot();
  EXPECT_FALSE(AnyInRow(cleared, at.Cell.Y - 1, at.Cell.X, right, Bluish));
  EXPECT_FALSE(AnyInRow(cleared, arrowTop + markerpicture::Size / 2, 0, markerpicture::Size - 1, Bluish));
}

TEST_F(PositionMarker, TheGutterLineStaysAtTheTextAreasEdgeWhenTheTextScrollsSideways) {
  // A single line of 400 characters makes the text wider than the viewport, so it can scroll
  // sideways.
  editor.SetUtf8Text(std::string(400, 'x') + " { }\n");
  editor.MarkPosition(300, true);
  const MarkerGeometry before = MarkerGeometryOf(editor, 300);
  editor.horizontalScrollBar()->setValue(editor.horizontalScrollBar()->maximum());
  // The wait lets the scroll be processed and repainted before the geometry is read.
  QTest::qWait(20);
  const MarkerGeometry after = MarkerGeometryOf(editor, 300);
  // The text area's left edge stays put while the character's cell moves left with the scrolled
  // text.
  EXPECT_EQ(after.TextLeft, before.TextLeft);
  EXPECT_LT(after.Cell.X, before.Cell.X);
  const QImage shot = Shot();
  // The gutter's edge line must be exactly grey 0x80 somewhere in the column two pixels left of
  // the text area.
  EXPECT_TRUE(AnyInColumn(shot, after.TextLeft - 2, 0, shot.height() - 1, [](QRgb p) {
    return qRed(p) == 0x80 && qGreen(p) == 0x80 && qBlue(p) == 0x80;
  }));
}

TEST_F(PositionMarker, APositionPastTheTextIsTakenAsItsEnd) {
  // An offset past the text is clamped, so both calls give the same cell.
  const MarkerGeometry end = MarkerGeometryOf(editor, editor.TextLength());
  const MarkerGeometry past = MarkerGeometryOf(editor, editor.TextLength() + 1000);
  EXPECT_EQ(past.Cell, end.Cell);
  editor.MarkPosition(editor.TextLength() + 1000, true);
  Shot();  // paints without fault
}

}  // namespace
}  // namespace stylewick
