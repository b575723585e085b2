/*
 * Tests the border painter: colour reading, channel shading, and the side and swatch painters.
 * Each painter draws on a RecordingCanvas whose Calls list holds every operation with its pen,
 * brush, points and rectangle, and the tests compare those calls with hand-worked geometry. The
 * cases cover thin sides as a line plus two end pixels, wide sides as two polygons, double sides
 * as four, dotted sides as pixels or ellipses, and dashed sides as patterned lines. Others cover
 * what draws nothing, huge widths and coordinates, and putting back the caller's pen and brush.
 */
#include "services/painting/border_painting.h"

#include <gtest/gtest.h>

#include "services/tests/recording_canvas.h"

namespace stylewick {
namespace {

constexpr ColorValue kBlack = MakeColor(0, 0, 0);
constexpr ColorValue kWhite = MakeColor(0xFF, 0xFF, 0xFF);
constexpr ColorValue kGray = MakeColor(0x80, 0x80, 0x80);
constexpr ColorValue Gray(uint8_t level) { return MakeColor(level, level, level); }

// The ten style names; the huge-width and pen-and-brush tests run every painter over all of them.
const char* const kStyles[] = {"none",   "hidden", "dotted", "dashed", "solid",
                               "double", "groove", "ridge",  "inset",  "outset"};

// Accepted forms: three-digit hex, surrounding blanks, names in any case including "grey"
// spellings, system names (read as references), and rgb/rgba with commas or blanks. Alpha is
// dropped and channels are clamped to 0..255. A percentage is scaled by 255 and rounded, so 50%
// gives 127.5 and then 128. Wrong hex, wrong argument counts, unclosed or mixed number/percent
// arguments, a bad alpha, a trailing comma and hsl all give NoColor.
TEST(BorderPainting, ReadsCssColoursAndNothingElse) {
  struct Case {
    const char* text;
    ColorValue color;
  } cases[] = {
      {"#abc", MakeColor(0xAA, 0xBB, 0xCC)},
      {" #12AbeF\t", MakeColor(0x12, 0xAB, 0xEF)},
      {"RED", MakeColor(0xFF, 0, 0)},
      {"AliceBlue", MakeColor(0xF0, 0xF8, 0xFF)},
      {"Grey", MakeColor(0x80, 0x80, 0x80)},
      {"darkslategrey", MakeColor(0x2F, 0x4F, 0x4F)},
      {"lightgrey", MakeColor(0xD3, 0xD3, 0xD3)},
      {"Window", SystemColorReference(syscolor::Window)},
      {"rgb(1,2,3)", MakeColor(1, 2, 3)},
      {"RGBA( 1 , 2 , 3 , 0.5 )", MakeColor(1, 2, 3)},
      {"rgb(1 2 3 / 50%)", MakeColor(1, 2, 3)},
      {"rgb(300,-5,128)", MakeColor(255, 0, 128)},
      {"rgb(50%,10%,30%)", MakeColor(128, 26, 77)},  // 127.5, 25.5, 76.5 round up
      {"rgb(150%,-10%,0%)", MakeColor(255, 0, 0)},
      {"#zzzzzz", NoColor},
      {"#12345", NoColor},
      {"abc", NoColor},
      {"", NoColor},
      {"rgb(1,2)", NoColor},
      {"rgb(1,2,3", NoColor},
      {"rgb(1,2%,3)", NoColor},
      {"rgb(a,b,c)", NoColor},
      {"rgba(1,2,3,x)", NoColor},
      {"rgb(1,2,3,)", NoColor},
      {"hsl(0,0%,0%)", NoColor},
  };
  // The streamed text names the failing input, since the table itself carries no labels.
  for (const Case& c : cases) EXPECT_EQ(ReadCssColor(c.text), c.color) << '"' << c.text << '"';
}

// The change is rounded before it is applied. Darkening subtracts round(c*p/100): white by 50
// loses 127.5, rounded to 128, leaving 0x7F. Lightening adds round((255-c)*p/100): 0xFD by 25
// gains 0.5, rounded to 1. The Window reference is read as a colour first; 0xBF is what white
// gives at 25. NoColor comes back unchanged.
TEST(BorderPainting, ShadesEveryChannelRoundingHalvesAwayFromZero) {
  struct Case {
    bool darken;
    ColorValue color;
    int percent;
    ColorValue shaded;
  } cases[] = {
      {true, kWhite, 25, MakeColor(0xBF, 0xBF, 0xBF)},
      {false, kBlack, 50, kGray},
      {true, Gray(2), 25, Gray(1)},         // 0.5 rounds to 1
      {false, Gray(0xFD), 25, Gray(0xFE)},  // 0.5 rounds to 1
      {true, kWhite, 50, Gray(0x7F)},       // 127.5 rounds to 128
      {true, MakeColor(0xFF, 0x80, 0), 50, MakeColor(0x7F, 0x40, 0)},
      {true, kGray, 75, Gray(0x20)},
      {true, SystemColorReference(syscolor::Window), 25, MakeColor(0xBF, 0xBF, 0xBF)},
      {true, NoColor, 25, NoColor},
      {false, NoColor, 50, NoColor},
  };
  for (const Case& c : cases) {
    // The colour is printed in hex, then the stream is switched back to decimal for the percent.
    SCOPED_TRACE(testing::Message() << (c.darken ? "darken " : "lighten ") << std::hex << c.color << " by " << std::dec
                                    << c.percent);
    EXPECT_EQ(c.darken ? DarkenColor(c.color, c.percent) : LightenColor(c.color, c.percent), c.shaded);
  }
}

// At width 1 every style, double included, is one solid line plus two end pixels, all in one
// colour. Style names match in any case. With base 0x80, the shades 0x60, 0x40 and 0x20 are 0x80
// darkened by 25, 50 and 75 percent, and groove's top goes all the way to black.
TEST(BorderPainting, ThinSidesAreLinesWithTheirEndPixels) {
  struct Case {
    const char* style;
    int side;
    ColorValue color;
  } cases[] = {
      {"solid", borderside::Top, kGray},         {"SOLID", borderside::Right, kGray},
      {"double", borderside::Left, kGray},       {"groove", borderside::Top, kBlack},
      {"groove", borderside::Bottom, kGray},     {"ridge", borderside::Left, Gray(0x60)},
      {"ridge", borderside::Right, Gray(0x40)},  {"inset", borderside::Top, Gray(0x20)},
      {"inset", borderside::Bottom, Gray(0x40)}, {"outset", borderside::Left, Gray(0x60)},
      {"outset", borderside::Right, kGray},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " side " << c.side);
    RecordingCanvas canvas;
    // The same horizontal end points are passed for every side, so only the chosen colour varies
    // with the side.
    PaintBorderSide(canvas, c.style, c.side, 10, 20, 90, 20, 1, "#808080");
    ASSERT_EQ(canvas.Calls.size(), 3u);
    EXPECT_EQ(canvas.Calls[0].Op, CanvasOp::Line);
    EXPECT_EQ(canvas.Calls[0].Points, (std::vector<CanvasPoint>{{10, 20}, {90, 20}}));
    EXPECT_EQ(canvas.Calls[0].Pen, (CanvasPen{c.color, PenStyle::Solid}));
    for (const CanvasCall& pixel : canvas.CallsOf(CanvasOp::Pixel)) EXPECT_EQ(pixel.PixelColor, c.color);
    EXPECT_EQ(canvas.CallsOf(CanvasOp::Pixel).size(), 2u);
  }
}

// At width 6 each half is a four-point polygon running from the side's end points out 3 pixels.
// The half that goes outward widens by 3 at each end (7..93), and the half that goes inward
// narrows by 3 (13..87), which keeps the corners mitred. The first polygon always lies on the
// smaller-coordinate side, so it is the outer half on top and left and the inner half on bottom
// and right. Its pen and solid brush share one colour.
TEST(BorderPainting, WideSidesAreTwoMitredHalves) {
  using Points = std::vector<CanvasPoint>;
  struct Case {
    const char* style;
    int side;
    int x1, y1, x2, y2;
    Points first, second;
    ColorValue firstColor, secondColor;
  } cases[] = {
      {"solid", borderside::Top, 10, 20, 90, 20, Points{{10, 20}, {7, 17}, {93, 17}, {90, 20}},
       Points{{10, 20}, {13, 23}, {87, 23}, {90, 20}}, kGray, kGray},
      {"groove", borderside::Bottom, 10, 80, 90, 80, Points{{10, 80}, {13, 77}, {87, 77}, {90, 80}},
       Points{{10, 80}, {7, 83}, {93, 83}, {90, 80}}, kBlack, kGray},
      {"ridge", borderside::Left, 20, 10, 20, 90, Points{{20, 10}, {17, 7}, {17, 93}, {20, 90}},
       Points{{20, 10}, {23, 13}, {23, 87}, {20, 90}}, Gray(0x60), Gray(0x40)},
      {"outset", borderside::Right, 80, 10, 80, 90, Points{{80, 10}, {77, 13}, {77, 87}, {80, 90}},
       Points{{80, 10}, {83, 7}, {83, 93}, {80, 90}}, Gray(0x20), Gray(0x40)},
      {"outset", borderside::Top, 10, 20, 90, 20, Points{{10, 20}, {7, 17}, {93, 17}, {90, 20}},
       Points{{10, 20}, {13, 23}, {87, 23}, {90, 20}}, Gray(0x60), kGray},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " side " << c.side);
    RecordingCanvas canvas;
    PaintBorderSide(canvas, c.style, c.side, c.x1, c.y1, c.x2, c.y2, 6, "#808080");
    ASSERT_EQ(canvas.Calls.size(), 2u);
    EXPECT_EQ(canvas.Calls[0].Points, c.first);
    EXPECT_EQ(canvas.Calls[1].Points, c.second);
    EXPECT_EQ(canvas.Calls[0].Pen.Color, c.firstColor);
    EXPECT_EQ(canvas.Calls[0].Brush, (CanvasBrush{c.firstColor, BrushStyle::Solid}));
    EXPECT_EQ(canvas.Calls[1].Pen.Color, c.secondColor);
    EXPECT_EQ(canvas.Calls[1].Brush, (CanvasBrush{c.secondColor, BrushStyle::Solid}));
  }
}

// Width 6 is two solid sides of width 2 whose centre lines lie 2 pixels
// outside and 2 pixels inside, their ends moved along so the corners stay
// mitred.
TEST(BorderPainting, DoubleAtSixIsTwoLinesTwoPixelsOutsideAndInside) {
  struct Case {
    int side;
    CanvasPoint a, b, outerA, outerB, innerA, innerB;
  } cases[] = {
      {borderside::Top, {10, 20}, {90, 20}, {8, 18}, {92, 18}, {12, 22}, {88, 22}},
      {borderside::Bottom, {10, 80}, {90, 80}, {8, 82}, {92, 82}, {12, 78}, {88, 78}},
      {borderside::Left, {20, 10}, {20, 90}, {18, 8}, {18, 92}, {22, 12}, {22, 88}},
      {borderside::Right, {80, 10}, {80, 90}, {82, 8}, {82, 92}, {78, 12}, {78, 88}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side);
    RecordingCanvas canvas;
    PaintBorderSide(canvas, "double", c.side, c.a.X, c.a.Y, c.b.X, c.b.Y, 6, "#808080");
    std::vector<CanvasCall> halves = canvas.CallsOf(CanvasOp::Polygon);
    ASSERT_EQ(halves.size(), 4u);
    ASSERT_EQ(canvas.Calls.size(), 4u);
    // The four polygons are the outer line's two halves and then the inner line's two. Each
    // polygon starts and ends at its line's shifted ends: top (10,20)-(90,20) gives an outer line
    // at (8,18)-(92,18).
    CanvasPoint ends[4][2] = {{c.outerA, c.outerB}, {c.outerA, c.outerB}, {c.innerA, c.innerB}, {c.innerA, c.innerB}};
    for (int i = 0; i < 4; ++i) {
      EXPECT_EQ(halves[i].Points.front(), ends[i][0]) << "half " << i;
      EXPECT_EQ(halves[i].Points.back(), ends[i][1]) << "half " << i;
      // The `side <= Bottom` test below relies on Top and Bottom coming before Left and Right in
      // borderside; horizontal sides are measured by height.
      CanvasRect extent = halves[i].Extent();
      // Each half of a 2-pixel line reaches 1 pixel off its centre line.
      int across = c.side <= borderside::Bottom ? extent.Height() : extent.Width();
      EXPECT_EQ(across, 2) << "half " << i;
      EXPECT_EQ(halves[i].Brush.Color, kGray);
    }
  }
}

// Dots always begin on the first end and finish exactly on the far end, with the gaps spread
// evenly. At width 4 along 100 pixels there are 12 dots, so the second sits at 100/11, about 9; at
// width 1 there are 34 dots and the second sits at 3. A side shorter than one gap gets a single
// dot at its start.
TEST(BorderPainting, DottedSidesSpreadTheirDotsEvenlyToTheFarEnd) {
  struct Case {
    CanvasPoint a, b;
    int width;
    size_t dots;
    CanvasPoint second, last;
  } cases[] = {
      {{0, 50}, {100, 50}, 4, 12, {9, 50}, {100, 50}},  // 11 gaps of 100/11
      {{50, 0}, {50, 100}, 4, 12, {50, 9}, {50, 100}},
      {{100, 50}, {0, 50}, 4, 12, {91, 50}, {0, 50}},
      {{0, 50}, {100, 50}, 1, 34, {3, 50}, {100, 50}},
      {{0, 50}, {7, 50}, 4, 1, {0, 50}, {0, 50}},  // too short for a gap: one dot
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.a.X << "," << c.a.Y << ")-(" << c.b.X << "," << c.b.Y << ") width "
                                    << c.width);
    RecordingCanvas canvas;
    PaintBorderSide(canvas, "dotted", borderside::Top, c.a.X, c.a.Y, c.b.X, c.b.Y, c.width, "#808080");
    ASSERT_EQ(canvas.Calls.size(), c.dots);
    std::vector<CanvasPoint> centres;
    for (const CanvasCall& call : canvas.Calls) {
      if (c.width == 1) {
        EXPECT_EQ(call.Op, CanvasOp::Pixel);
        EXPECT_EQ(call.PixelColor, kGray);
        centres.push_back(call.Points[0]);
      } else {
        EXPECT_EQ(call.Op, CanvasOp::Ellipse);
        EXPECT_EQ(call.Rect.Width(), 5);
        EXPECT_EQ(call.Rect.Height(), 5);
        EXPECT_EQ(call.Pen.Color, kGray);
        EXPECT_EQ(call.Brush, (CanvasBrush{kGray, BrushStyle::Solid}));
        // A width-4 dot is a 5×5 ellipse, so its centre is its left/top corner plus 2.
        centres.push_back({call.Rect.Left + 2, call.Rect.Top + 2});
      }
    }
    EXPECT_EQ(centres.front(), c.a);
    if (c.dots > 1) {
      EXPECT_EQ(centres[1], c.second);
    }
    EXPECT_EQ(centres.back(), c.last);
  }
}

// A thin dashed side is one Dash-pen line whose gaps take the extra colour argument, plus two end
// pixels. A width-4 left side gets solid 4×4 squares around both ends and four patterned one-pixel
// lines at x 18 to 21, each running from y 10 to 91. DashPattern::Dot selects the Dot pen.
TEST(BorderPainting, DashedSidesArePatternedLinesWithSolidEnds) {
  RecordingCanvas thin;
  PaintBorderSide(thin, "dashed", borderside::Top, 10, 20, 90, 20, 1, "#808080", "red");
  ASSERT_EQ(thin.Calls.size(), 3u);
  EXPECT_EQ(thin.CallsOf(CanvasOp::Pixel).size(), 2u);
  CanvasCall line = thin.CallsOf(CanvasOp::Line).at(0);
  EXPECT_EQ(line.Points, (std::vector<CanvasPoint>{{10, 20}, {90, 20}}));
  EXPECT_EQ(line.Pen, (CanvasPen{kGray, PenStyle::Dash}));
  EXPECT_EQ(line.GapColor, MakeColor(0xFF, 0, 0));

  RecordingCanvas wide;
  PaintBorderSide(wide, "dashed", borderside::Left, 20, 10, 20, 90, 4, "#808080", "white", DashPattern::Dot);
  std::vector<CanvasCall> ends = wide.CallsOf(CanvasOp::Rectangle), lines = wide.CallsOf(CanvasOp::Line);
  ASSERT_EQ(ends.size(), 2u);
  EXPECT_EQ(ends[0].Rect, (CanvasRect{18, 8, 22, 12}));
  EXPECT_EQ(ends[1].Rect, (CanvasRect{18, 88, 22, 92}));
  EXPECT_EQ(ends[0].Brush, (CanvasBrush{kGray, BrushStyle::Solid}));
  ASSERT_EQ(lines.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(lines[i].Points, (std::vector<CanvasPoint>{{18 + i, 10}, {18 + i, 91}})) << "line " << i;
    EXPECT_EQ(lines[i].Pen, (CanvasPen{kGray, PenStyle::Dot}));
    EXPECT_EQ(lines[i].GapColor, kWhite);
  }
}

// Each side's outer half is the first half on top and left and the second
// on bottom and right; the swatch's corner points are the shrunken
// rectangle's first and last pixels.
TEST(BorderPainting, InsetSwatchShadesOuterAndInnerHalves) {
  // The 40×40 swatch is shrunk so its side lines run between (4,4) and (35,35). The eight polygons
  // come two per side, in the order top, bottom, left, right. Inset makes top and left darker
  // (0x20 outer, 0x40 inner) than bottom and right (0x60 inner, 0x80 outer).
  RecordingCanvas canvas;
  PaintBorderSwatch(canvas, {0, 0, 40, 40}, "inset", "#808080");
  std::vector<CanvasCall> halves = canvas.CallsOf(CanvasOp::Polygon);
  ASSERT_EQ(halves.size(), 8u);
  ASSERT_EQ(canvas.Calls.size(), 8u);
  struct Expected {
    CanvasPoint a, b;
    ColorValue first, second;
  } sides[] = {
      {{4, 4}, {35, 4}, Gray(0x20), Gray(0x40)},    // top: outer, inner
      {{4, 35}, {35, 35}, Gray(0x60), Gray(0x80)},  // bottom: inner, outer
      {{4, 4}, {4, 35}, Gray(0x20), Gray(0x40)},    // left: outer, inner
      {{35, 4}, {35, 35}, Gray(0x60), Gray(0x80)},  // right: inner, outer
  };
  for (int s = 0; s < 4; ++s) {
    SCOPED_TRACE(testing::Message() << "side " << s);
    const CanvasCall &first = halves[2 * s], &second = halves[2 * s + 1];
    EXPECT_EQ(first.Points.front(), sides[s].a);
    EXPECT_EQ(first.Points.back(), sides[s].b);
    EXPECT_EQ(first.Brush.Color, sides[s].first);
    EXPECT_EQ(second.Brush.Color, sides[s].second);
  }
  // The outer half of the top lies above its centre line.
  EXPECT_EQ(halves[0].Extent().Top, 1);
  // The bottom's second polygon is its outer half, reaching down to row 39.
  EXPECT_EQ(halves[3].Extent().Bottom, 39);
}

// Both styles draw one rectangle shrunk by 2 pixels on each side, filled with a black hatch: none
// uses DiagonalUp with a NoColor pen, and hidden uses DiagonalCross with a black dotted pen. For
// none only the pen colour is compared, because the style of an empty pen is not checked.
TEST(BorderPainting, NoneAndHiddenSwatchesAreHatchedSquares) {
  struct Case {
    const char* style;
    CanvasPen pen;
    BrushStyle hatch;
  } cases[] = {{"none", {NoColor, PenStyle::Dot}, BrushStyle::DiagonalUp},
               {"Hidden", {kBlack, PenStyle::Dot}, BrushStyle::DiagonalCross}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    RecordingCanvas canvas;
    PaintBorderSwatch(canvas, {10, 10, 50, 50}, c.style, "#808080");
    ASSERT_EQ(canvas.Calls.size(), 1u);
    EXPECT_EQ(canvas.Calls[0].Op, CanvasOp::Rectangle);
    EXPECT_EQ(canvas.Calls[0].Rect, (CanvasRect{12, 12, 48, 48}));
    EXPECT_EQ(canvas.Calls[0].Pen.Color, c.pen.Color);
    if (c.pen.Color != NoColor) {
      EXPECT_EQ(canvas.Calls[0].Pen, c.pen);
    }
    EXPECT_EQ(canvas.Calls[0].Brush, (CanvasBrush{kBlack, c.hatch}));
  }
}

// Nothing is drawn for an unknown or empty style, for none or hidden on a side, for a width of
// zero or below, for a style with a trailing blank (no trimming, unlike colour text), or for a
// side index outside the four sides.
TEST(BorderPainting, DrawsNothingForUnknownStylesAndEmptyWidths) {
  struct Case {
    const char* style;
    int side;
    int width;
  } cases[] = {{"wavy", borderside::Top, 4},
               {"", borderside::Top, 4},
               {"none", borderside::Top, 4},
               {"HIDDEN", borderside::Left, 4},
               {"solid", borderside::Top, 0},
               {"dotted", borderside::Top, -3},
               {"solid ", borderside::Top, 4},
               {"solid", 4, 4},
               {"double", -1, 6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << '"' << c.style << "\" side " << c.side << " width " << c.width);
    RecordingCanvas canvas;
    PaintBorderSide(canvas, c.style, c.side, 10, 20, 90, 20, c.width, "#808080");
    EXPECT_TRUE(canvas.Calls.empty());
  }
  for (const char* style : {"wavy", "", "solid "}) {
    RecordingCanvas canvas;
    PaintBorderSwatch(canvas, {0, 0, 40, 40}, style, "#808080");
    EXPECT_TRUE(canvas.Calls.empty()) << '"' << style << '"';
  }
}

// What a painter drew, lines aside, lies near the canvas.
void ExpectNearTheCanvas(const RecordingCanvas& canvas) {
  EXPECT_LT(canvas.Calls.size(), 300u);
  for (const CanvasCall& call : canvas.Calls) {
    if (call.Op == CanvasOp::Line) continue;
    CanvasRect extent = call.Extent();
    EXPECT_GE(extent.Left, -100);
    EXPECT_GE(extent.Top, -100);
    EXPECT_LE(extent.Right, 200);
    EXPECT_LE(extent.Bottom, 200);
  }
}

// A width of 1,000,000 is tried for every style. The dotted side below is 4,000,000,000 pixels
// long, more than an int holds, yet at least one dot must be drawn and none may land far off the
// canvas.
TEST(BorderPainting, HugeWidthsAreLimitedToTheCanvas) {
  for (const char* style : kStyles) {
    SCOPED_TRACE(style);
    RecordingCanvas canvas({0, 0, 100, 80});
    PaintBorderSide(canvas, style, borderside::Top, 10, 40, 90, 40, 1'000'000, "#808080");
    ExpectNearTheCanvas(canvas);
  }
  // A very long dotted side on a small canvas: only the dots that can show.
  for (int width : {1, 4}) {
    RecordingCanvas canvas({0, 0, 100, 80});
    PaintBorderSide(canvas, "dotted", borderside::Left, 50, -2'000'000'000, 50, 2'000'000'000, width, "#808080");
    EXPECT_FALSE(canvas.Calls.empty());
    ExpectNearTheCanvas(canvas);
  }
}

// A distinct pen and brush are set first, so after a side and a swatch of each style, at widths 1
// and 5, the canvas must report them again.
TEST(BorderPainting, PutsBackPenAndBrush) {
  const CanvasPen pen{MakeColor(1, 2, 3), PenStyle::Dash};
  const CanvasBrush brush{MakeColor(4, 5, 6), BrushStyle::DiagonalCross};
  for (const char* style : kStyles) {
    for (int width : {1, 5}) {
      SCOPED_TRACE(testing::Message() << style << " width " << width);
      RecordingCanvas canvas;
      canvas.SetPen(pen);
      canvas.SetBrush(brush);
      PaintBorderSide(canvas, style, borderside::Bottom, 10, 20, 90, 20, width, "#808080");
      PaintBorderSwatch(canvas, {0, 0, 40, 40}, style, "#808080");
      EXPECT_EQ(canvas.Pen(), pen);
      EXPECT_EQ(canvas.Brush(), brush);
    }
  }
}

}  // namespace
}  // namespace stylewick
