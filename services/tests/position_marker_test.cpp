/*
 * Tests the position marker painters against a RecordingCanvas. PaintPositionMarker draws one
 * gutter arrow and up to four lines that frame the current line and column. For an error it uses
 * red lines and error arrows, and blue lines and node arrows otherwise. Afterwards the canvas's
 * pen and brush are as they were before painting. PaintRulerArrow draws one arrow on the ruler's
 * side, or nothing.
 */
#include "services/painting/position_marker.h"

#include <gtest/gtest.h>

#include "services/tests/recording_canvas.h"

namespace stylewick {
namespace {

constexpr ColorValue kRed = MakeColor(0xFF, 0, 0);
constexpr ColorValue kBlue = MakeColor(0, 0, 0xFF);
constexpr ColorValue kGray = MakeColor(0x80, 0x80, 0x80);

// A cell at x 40, y 30, with text starting at x 20, in a 300 by 200 viewport; every expected
// coordinate below derives from these numbers.
MarkerGeometry Geometry(int lineHeight = 16) {
  MarkerGeometry g;
  g.Cell = {40, 30};
  g.TextLeft = 20;
  g.LineHeight = lineHeight;
  g.ViewportWidth = 300;
  g.ViewportHeight = 200;
  return g;
}

TEST(PositionMarker, CentresTheGutterArrowOnTheLine) {
  // The expected tops fit 30 + (lineHeight − 15) / 2 with division truncating toward zero: 17
  // gives 31, 13 gives 29 and 14 gives 30.
  struct Case {
    int lineHeight;
    bool error;
    int picture;
    int top;
  } cases[] = {
      {17, false, markerpicture::GutterNode, 31},  // 1 pixel below the line's top
      {13, true, markerpicture::GutterError, 29},  // 1 pixel above
      {15, true, markerpicture::GutterError, 30},
      {14, false, markerpicture::GutterNode, 30},  // -1/2 truncates to 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line height " << c.lineHeight);
    RecordingCanvas canvas;
    PaintPositionMarker(canvas, Geometry(c.lineHeight), c.error);
    std::vector<CanvasCall> arrows = canvas.CallsOf(CanvasOp::Picture);
    ASSERT_EQ(arrows.size(), 1u);
    EXPECT_EQ(arrows[0].PictureIndex, c.picture);
    EXPECT_EQ(arrows[0].Points[0], (CanvasPoint{0, c.top}));
  }
}

TEST(PositionMarker, FramesTheLineAndTheColumnToTheViewportEdges) {
  RecordingCanvas canvas;
  PaintPositionMarker(canvas, Geometry(), true);
  std::vector<CanvasCall> lines = canvas.CallsOf(CanvasOp::Line);
  ASSERT_EQ(lines.size(), 4u);
  // The edge runs at TextLeft − 2 = 18, down to ViewportHeight − 1 = 199. The row lines sit at y
  // 29 and y 30 + 16 = 46, from x 38 to x 299, and the column line runs at x 38.
  EXPECT_EQ(lines[0].Points, (std::vector<CanvasPoint>{{18, 0}, {18, 199}}));  // the text area's edge
  EXPECT_EQ(lines[0].Pen, (CanvasPen{kGray, PenStyle::Solid}));
  EXPECT_EQ(lines[1].Points, (std::vector<CanvasPoint>{{38, 29}, {299, 29}}));
  EXPECT_EQ(lines[2].Points, (std::vector<CanvasPoint>{{38, 46}, {299, 46}}));
  EXPECT_EQ(lines[3].Points, (std::vector<CanvasPoint>{{38, 0}, {38, 199}}));
  for (int i = 1; i < 4; ++i) {
    EXPECT_EQ(lines[i].Pen, (CanvasPen{kRed, PenStyle::Dot})) << "line " << i;
    EXPECT_EQ(lines[i].GapColor, NoColor) << "line " << i;
  }
}

TEST(PositionMarker, NodeMarkerIsBlueAndAHiddenGutterHasNoEdge) {
  MarkerGeometry g = Geometry();
  g.GutterVisible = false;
  RecordingCanvas canvas;
  const CanvasPen pen{MakeColor(1, 2, 3), PenStyle::Dash};
  const CanvasBrush brush{MakeColor(4, 5, 6), BrushStyle::Clear};
  canvas.SetPen(pen);
  canvas.SetBrush(brush);
  PaintPositionMarker(canvas, g, false);
  std::vector<CanvasCall> lines = canvas.CallsOf(CanvasOp::Line);
  // Without a visible gutter, the gray edge line is left out.
  ASSERT_EQ(lines.size(), 3u);
  for (const CanvasCall& line : lines) EXPECT_EQ(line.Pen, (CanvasPen{kBlue, PenStyle::Dot}));
  // The pen and brush set before painting must be in force again afterwards.
  EXPECT_EQ(canvas.Pen(), pen);
  EXPECT_EQ(canvas.Brush(), brush);
}

TEST(PositionMarker, RulerArrowPointsAtTheColumnFromItsSide) {
  struct Case {
    RulerPlace place;
    bool error;
    int picture;
    CanvasPoint at;
  } cases[] = {
      {RulerPlace::Top, true, markerpicture::RulerTopError, {33, 14}},
      {RulerPlace::Top, false, markerpicture::RulerTopNode, {33, 14}},
      {RulerPlace::Bottom, true, markerpicture::RulerBottomError, {33, 1}},
      {RulerPlace::Bottom, false, markerpicture::RulerBottomNode, {33, 1}},
      {RulerPlace::None, true, -1, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "place " << int(c.place) << (c.error ? " error" : " node"));
    MarkerGeometry g = Geometry();
    g.Ruler = c.place;
    RecordingCanvas ruler;
    PaintRulerArrow(ruler, g, c.error);
    // RulerPlace::None draws nothing at all.
    if (c.picture < 0) {
      EXPECT_TRUE(ruler.Calls.empty());
      continue;
    }
    ASSERT_EQ(ruler.Calls.size(), 1u);
    EXPECT_EQ(ruler.Calls[0].Op, CanvasOp::Picture);
    EXPECT_EQ(ruler.Calls[0].PictureIndex, c.picture);
    // The arrow's x is 33 on either side; only y and the picture change with the side.
    EXPECT_EQ(ruler.Calls[0].Points[0], c.at);
  }
}

}  // namespace
}  // namespace stylewick
