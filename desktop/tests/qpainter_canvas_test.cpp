// The border pictures and the position marker painted through the QPainter
// canvas into an image, checked pixel by pixel.
#include "desktop/qpainter_canvas.h"

#include <QDir>
#include <QPainter>
#include <algorithm>
#include <functional>
#include <set>

#include <gtest/gtest.h>

#include "services/painting/border_painting.h"
#include "services/painting/position_marker.h"

namespace stylewick {
namespace {

// Compared with Rgb's result, which drops the alpha byte.
constexpr uint kWhite = 0xFFFFFF;

// The ten style names. The swatch sheet below uses their index both for cells and for rows.
const char* const kStyles[] = {"none",   "hidden", "dotted", "dashed", "solid",
                               "double", "groove", "ridge",  "inset",  "outset"};

// A white image painted through a canvas on bounds (the whole image when empty).
QImage Painted(QSize size, const std::function<void(Canvas&)>& paint, QRect bounds = {},
               const QList<QImage>& pictures = {}) {
  // The painter lives in an inner scope, so painting ends before the image is returned.
  QImage image(size, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    // An empty bounds means the canvas covers the whole image.
    QPainterCanvas canvas(painter, bounds.isEmpty() ? image.rect() : bounds, pictures);
    paint(canvas);
  }
  return image;
}

// 0xRRGGBB of a pixel.
uint Rgb(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFF; }

// Along a row (or a column), the runs of pixels that are not white.
std::vector<std::pair<int, int>> PaintedRuns(const QImage& image, int fixed, bool row) {
  // Runs are inclusive [first, last] pixel pairs. A pixel directly after the last run extends it,
  // so painted pixels 3, 4, 5 and 8 give {3,5} and {8,8}.
  std::vector<std::pair<int, int>> runs;
  int length = row ? image.width() : image.height();
  for (int i = 0; i < length; ++i) {
    bool painted = (row ? Rgb(image, i, fixed) : Rgb(image, fixed, i)) != kWhite;
    if (!painted) continue;
    if (!runs.empty() && runs.back().second == i - 1)
      runs.back().second = i;
    else
      runs.push_back({i, i});
  }
  return runs;
}

// Checks every pixel of the image that lies outside inside.
bool AllWhiteOutside(const QImage& image, const QRect& inside) {
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (!inside.contains(x, y) && Rgb(image, x, y) != kWhite) return false;
  return true;
}

// An empty QRect contains no point, so every pixel must be white.
bool AllWhite(const QImage& image) { return AllWhiteOutside(image, QRect()); }

TEST(BorderPainting, DoubleAtSixIsTwoLinesAroundAOnePixelGap) {
  struct Case {
    int side;
    int x1, y1, x2, y2;
  } cases[] = {
      {borderside::Top, 10, 20, 90, 20},
      {borderside::Bottom, 10, 20, 90, 20},
      {borderside::Left, 20, 10, 20, 90},
      {borderside::Right, 20, 10, 20, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "side " << c.side);
    QImage image = Painted(QSize(100, 100), [&](Canvas& canvas) {
      PaintBorderSide(canvas, "double", c.side, c.x1, c.y1, c.x2, c.y2, 6, "#808080");
    });
    // Sides up to Bottom count as horizontal, which relies on Top and Bottom being ordered before
    // Left and Right.
    bool horizontal = c.side <= borderside::Bottom;
    // Across the middle of the side: the lines centred 2 pixels out and in,
    // each reaching one pixel either side of its centre.
    auto runs = PaintedRuns(image, 50, !horizontal);
    // The centres are 18 and 22, each reaching one pixel either way (17..19 and 21..23), which
    // leaves pixel 20 white as the gap.
    EXPECT_EQ(runs, (std::vector<std::pair<int, int>>{{17, 19}, {21, 23}}));
    EXPECT_EQ(horizontal ? Rgb(image, 50, 18) : Rgb(image, 18, 50), 0x808080u);
  }
}

TEST(BorderPainting, DottedHundredPixelsAtWidthFourHasTwelveDots) {
  struct Case {
    int x1, y1, x2, y2;
  } cases[] = {{10, 30, 110, 30}, {30, 10, 30, 110}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "(" << c.x1 << "," << c.y1 << ")-(" << c.x2 << "," << c.y2 << ")");
    QImage image = Painted(QSize(130, 130), [&](Canvas& canvas) {
      PaintBorderSide(canvas, "dotted", borderside::Top, c.x1, c.y1, c.x2, c.y2, 4, "#808080");
    });
    // The first case is a row at y 30 and the second a column at x 30, so both are scanned along
    // the line.
    bool row = c.y1 == c.y2;
    auto runs = PaintedRuns(image, 30, row);
    // Twelve separate runs, one per dot, along 100 pixels at width 4.
    ASSERT_EQ(runs.size(), 12u);
    // Dots of radius 2 centred on both ends.
    EXPECT_EQ(runs.front(), (std::pair<int, int>{8, 12}));
    EXPECT_EQ(runs.back(), (std::pair<int, int>{108, 112}));
    // The end pixel itself carries the colour.
    EXPECT_EQ(Rgb(image, row ? 110 : 30, row ? 30 : 110), 0x808080u);
  }
}

TEST(BorderPainting, InsetSwatchShadesOuterAndInnerHalves) {
  QImage image = Painted(QSize(40, 40), [](Canvas& canvas) {
    // The swatch fills the whole 40×40 image with an inset border of #808080.
    PaintBorderSwatch(canvas, {0, 0, 40, 40}, "inset", "#808080");
  });
  struct Case {
    int x, y;
    uint rgb;
  } cases[] = {
      {20, 2, 0x202020},  {2, 20, 0x202020},   // outer halves of top and left
      {20, 6, 0x404040},  {6, 20, 0x404040},   // inner halves of top and left
      {20, 33, 0x606060}, {33, 20, 0x606060},  // inner halves of bottom and right
      {20, 37, 0x808080}, {37, 20, 0x808080},  // outer halves of bottom and right
      {20, 20, kWhite},   {0, 0, kWhite},     {39, 39, kWhite},
  };
  for (const Case& c : cases) EXPECT_EQ(Rgb(image, c.x, c.y), c.rgb) << "at " << c.x << "," << c.y;
}

TEST(BorderPainting, ShadesShowThroughTheCanvas) {
  struct Case {
    const char* style;
    int side;
    uint rgb;
  } cases[] = {
      {"ridge", borderside::Top, 0xBFBFBF},     // white darkened 25 %
      {"ridge", borderside::Bottom, 0x7F7F7F},  // darkened 50 %: 127.5 rounds away from zero
      {"groove", borderside::Left, 0x000000},
      {"Outset", borderside::Right, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.style << " side " << c.side);
    // A yellow background shows that the shades come from the border colour and not from the image
    // beneath.
    QImage image(QSize(60, 20), QImage::Format_RGB32);
    image.fill(Qt::yellow);
    {
      QPainter painter(&image);
      // Built without pictures, so only plain drawing is exercised.
      QPainterCanvas canvas(painter, image.rect());
      // A one-pixel white line across row 10, from x 10 to x 50.
      PaintBorderSide(canvas, c.style, c.side, 10, 10, 50, 10, 1, "white");
      // Lightening black by 50 % gives 0x80 in each channel, which the check at (0, 0) expects.
      // This shows Pixel writes the colour as given.
      canvas.Pixel(0, 0, LightenColor(MakeColor(0, 0, 0), 50));
    }
    // The shade holds at both ends and in the middle of the line.
    EXPECT_EQ(Rgb(image, 10, 10), c.rgb);
    EXPECT_EQ(Rgb(image, 50, 10), c.rgb);
    EXPECT_EQ(Rgb(image, 30, 10), c.rgb);
    // The row below stays yellow, so width 1 covers row 10 only.
    EXPECT_EQ(Rgb(image, 30, 11), 0xFFFF00u);
    EXPECT_EQ(Rgb(image, 0, 0), 0x808080u);
  }
}

TEST(BorderPainting, UnknownStylesLeaveTheImageUntouched) {
  // An empty name and an unknown name behave here like the two styles that draw nothing.
  for (const char* style : {"wavy", "", "none", "hidden"}) {
    QImage image = Painted(QSize(60, 60), [&](Canvas& canvas) {
      PaintBorderSide(canvas, style, borderside::Top, 10, 30, 50, 30, 4, "#808080");
      // The swatch is only tried for the unknown names; "none" and "hidden" are left out of it.
      if (std::string_view(style) != "none" && std::string_view(style) != "hidden")
        PaintBorderSwatch(canvas, {0, 0, 60, 60}, style, "#808080");
    });
    EXPECT_TRUE(AllWhite(image)) << '"' << style << '"';
  }
}

TEST(BorderPainting, HugeWidthsStayInsideTheCanvas) {
  // The canvas is smaller than the 100×80 image, so any spill past its bounds would show in the
  // margin.
  const QRect bounds(10, 10, 80, 60);
  for (const char* style : kStyles) {
    SCOPED_TRACE(style);
    QImage image = Painted(
        QSize(100, 80),
        [&](Canvas& canvas) { PaintBorderSide(canvas, style, borderside::Top, 20, 40, 80, 40, 1'000'000, "#808080"); },
        bounds);
    EXPECT_TRUE(AllWhiteOutside(image, bounds));
    bool hidden = std::string_view(style) == "none" || std::string_view(style) == "hidden";
    // Every style other than "none" and "hidden" still draws something inside the bounds.
    EXPECT_EQ(AllWhite(image), hidden);
  }
}

// The patterned pen's gaps show the gap colour; hatching shows what lies
// below between its black lines.
TEST(BorderPainting, GapsAndHatchingKeepTheirColours) {
  QImage dashed = Painted(QSize(100, 20), [](Canvas& canvas) {
    // Blue dashes with red as the gap colour. Only those two colours may appear along the line.
    PaintBorderSide(canvas, "dashed", borderside::Top, 10, 10, 90, 10, 1, "#0000FF", "red");
  });
  std::set<uint> along;
  for (int x = 10; x <= 90; ++x) along.insert(Rgb(dashed, x, 10));
  EXPECT_EQ(along, (std::set<uint>{0x0000FF, 0xFF0000}));
  // Nothing spills one pixel beyond either end of the dashed line.
  EXPECT_EQ(Rgb(dashed, 9, 10), kWhite);
  EXPECT_EQ(Rgb(dashed, 91, 10), kWhite);

  for (const char* style : {"none", "hidden"}) {
    // For these two styles the sample is hatching. Inside, only its black lines and the white
    // beneath show, and nothing is drawn outside the 36×36 rectangle at (2, 2).
    QImage hatched = Painted(QSize(40, 40), [&](Canvas& canvas) { PaintBorderSample(canvas, {0, 0, 40, 40}, style); });
    std::set<uint> inside;
    for (int y = 3; y < 37; ++y)
      for (int x = 3; x < 37; ++x) inside.insert(Rgb(hatched, x, y));
    EXPECT_EQ(inside, (std::set<uint>{0x000000, kWhite})) << style;
    EXPECT_TRUE(AllWhiteOutside(hatched, QRect(2, 2, 36, 36))) << style;
  }
}

// With STYLEWICK_SHOTS naming a folder, the sheet is written there to be
// looked at: the ten swatches, then each style's sides at widths 1 to 8.
TEST(BorderPainting, SwatchSheetPaintsEveryCellInsideItself) {
  constexpr int kCell = 40, kLabel = 16, kBox = 44, kNameWidth = 60;
  // Here the width is max(400, 60 + 8×44) = 412 and the height 40 + 16 + 440 + 8 = 504.
  const int sheetWidth = std::max(10 * kCell, kNameWidth + 8 * kBox);
  QImage sheet(sheetWidth, kCell + kLabel + 10 * kBox + 8, QImage::Format_RGB32);
  sheet.fill(Qt::white);
  QPainter painter(&sheet);
  QFont font = painter.font();
  font.setPixelSize(10);
  painter.setFont(font);
  for (int i = 0; i < 10; ++i) {
    const QRect cell(i * kCell, 0, kCell, kCell);
    {
      // Each canvas lives only while its swatch is drawn, and is gone before the painter draws the
      // label directly.
      QPainterCanvas canvas(painter, cell);
      PaintBorderSample(canvas, ToCanvasRect(cell), kStyles[i]);
    }
    painter.setPen(Qt::black);
    painter.drawText(QRect(cell.left(), kCell, kCell, kLabel), Qt::AlignCenter, kStyles[i]);
  }
  // The style rows begin 8 pixels below the swatch labels.
  const int rowsTop = kCell + kLabel + 8;
  for (int s = 0; s < 10; ++s) {
    const int top = rowsTop + s * kBox;
    painter.setPen(Qt::black);
    painter.drawText(QRect(0, top, kNameWidth, kBox), Qt::AlignVCenter | Qt::AlignLeft, kStyles[s]);
    for (int width = 1; width <= 8; ++width) {
      const QRect box(kNameWidth + (width - 1) * kBox, top, kBox, kBox);
      QPainterCanvas canvas(painter, box);
      // A 10-pixel margin inside each 44-pixel box; the four sides meet at its corners.
      const int l = box.left() + 10, t = box.top() + 10, r = box.right() - 10, b = box.bottom() - 10;
      PaintBorderSide(canvas, kStyles[s], borderside::Top, l, t, r, t, width, "#4060A0");
      PaintBorderSide(canvas, kStyles[s], borderside::Bottom, l, b, r, b, width, "#4060A0");
      PaintBorderSide(canvas, kStyles[s], borderside::Left, l, t, l, b, width, "#4060A0");
      PaintBorderSide(canvas, kStyles[s], borderside::Right, r, t, r, b, width, "#4060A0");
    }
  }
  // Painting must end before the sheet's pixels are copied and checked.
  painter.end();

  // Every swatch drew something and left its cell's outermost pixels white.
  for (int i = 0; i < 10; ++i) {
    // Each swatch is copied out on its own, so its outermost one-pixel ring can be checked.
    const QImage cell = sheet.copy(i * kCell, 0, kCell, kCell);
    EXPECT_FALSE(AllWhite(cell)) << kStyles[i];
    EXPECT_TRUE(AllWhiteOutside(cell, QRect(1, 1, kCell - 2, kCell - 2))) << kStyles[i];
  }
  const QString shots = qEnvironmentVariable("STYLEWICK_SHOTS");
  // Without STYLEWICK_SHOTS the sheet is only checked, not saved.
  if (shots.isEmpty()) return;
  QDir().mkpath(shots);
  EXPECT_TRUE(sheet.save(shots + "/border-swatches.png"));
}

// Each arrow picture one flat colour, so its place can be read back.
QList<QImage> ArrowPictures() {
  // The red channel grows by 0x10 with each index, over a fixed green and blue, so pictures differ
  // by their red byte.
  QList<QImage> pictures;
  for (int i = 0; i < markerpicture::Count; ++i) {
    QImage picture(markerpicture::Size, markerpicture::Size, QImage::Format_RGB32);
    picture.fill(QColor(0x10 * (i + 1), 0xA0, 0x30));
    pictures << picture;
  }
  return pictures;
}

// The same colour as ArrowPictures makes it, in 0xRRGGBB: index 0 gives 0x10A030.
uint PictureRgb(int index) { return uint(0x10 * (index + 1)) << 16 | 0xA030; }

// The marked cell is at (40, 30) in a 300×200 viewport with the gutter edge before x 20. Only the
// line height varies between cases.
MarkerGeometry Geometry(int lineHeight = 16) {
  MarkerGeometry g;
  g.Cell = {40, 30};
  g.TextLeft = 20;
  g.LineHeight = lineHeight;
  g.ViewportWidth = 300;
  g.ViewportHeight = 200;
  return g;
}

// The viewport inside a larger image, to see that nothing spills past it.
QImage Marked(const MarkerGeometry& g, bool error) {
  // The image is 20 pixels larger each way than the canvas bounds, so anything painted past the
  // viewport is caught.
  return Painted(
      QSize(g.ViewportWidth + 20, g.ViewportHeight + 20),
      [&](Canvas& canvas) { PaintPositionMarker(canvas, g, error); }, QRect(0, 0, g.ViewportWidth, g.ViewportHeight),
      ArrowPictures());
}

TEST(PositionMarker, GutterArrowIsCentredOnTheLine) {
  struct Case {
    int lineHeight;
    bool error;
    int firstRow;
  } cases[] = {{17, false, 31}, {13, true, 29}, {15, true, 30}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "line height " << c.lineHeight);
    QImage image = Marked(Geometry(c.lineHeight), c.error);
    const uint arrow = PictureRgb(c.error ? markerpicture::GutterError : markerpicture::GutterNode);
    // Column 0 holds only the arrow, as one run of 15 rows.
    auto runs = PaintedRuns(image, 0, false);
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0], (std::pair<int, int>{c.firstRow, c.firstRow + 14}));
    // A pixel inside the arrow shows which picture was drawn: the error picture when error is set,
    // otherwise the node picture.
    EXPECT_EQ(Rgb(image, 14, c.firstRow), arrow);
  }
}

TEST(PositionMarker, LinesReachTheViewportEdges) {
  struct Case {
    bool error;
    uint rgb;
  } cases[] = {{true, 0xFF0000}, {false, 0x0000FF}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.error ? "error" : "node");
    const MarkerGeometry g = Geometry();
    QImage image = Marked(g, c.error);
    // The gutter edge: a solid gray line from top to bottom.
    EXPECT_EQ(PaintedRuns(image, 18, false), (std::vector<std::pair<int, int>>{{0, 199}}));
    EXPECT_EQ(Rgb(image, 18, 100), 0x808080u);
    // Dotted lines above and below the line and down the column, from the
    // marked cell to the viewport's last pixels.
    for (auto [fixed, row] : {std::pair{29, true}, std::pair{46, true}, std::pair{38, false}}) {
      SCOPED_TRACE(testing::Message() << (row ? "row " : "column ") << fixed);
      auto runs = PaintedRuns(image, fixed, row);
      // Many runs show the line is dotted and not solid.
      ASSERT_GT(runs.size(), 20u);
      // Rows start at x 38 with the pixel before it still white; the column runs from the top.
      // Either way the line reaches the viewport's far edge.
      const int first = row ? 38 : 0, last = row ? 299 : 199;
      auto at = [&](int i) { return row ? Rgb(image, i, fixed) : Rgb(image, fixed, i); };
      EXPECT_EQ(at(first), c.rgb);
      if (row) {
        EXPECT_EQ(at(first - 1), kWhite);
      }
      // The last dot may stop up to two pixels short of the final pixel.
      EXPECT_GE(runs.back().second, last - 2);
      EXPECT_LE(runs.back().second, last);
    }
    // Nothing falls in the 20-pixel margin beyond the viewport.
    EXPECT_TRUE(AllWhiteOutside(image, QRect(0, 0, 300, 200)));
  }

  const QString shots = qEnvironmentVariable("STYLEWICK_SHOTS");
  if (shots.isEmpty()) return;
  QDir().mkpath(shots);
  EXPECT_TRUE(Marked(Geometry(17), true).save(shots + "/position-marker-canvas.png"));
}

TEST(PositionMarker, RulerArrowSitsOverTheColumn) {
  MarkerGeometry g = Geometry();
  // The arrow is drawn as for a ruler below the text.
  g.Ruler = RulerPlace::Bottom;
  QImage ruler = Painted(
      QSize(100, 20), [&](Canvas& canvas) { PaintRulerArrow(canvas, g, true); }, {}, ArrowPictures());
  // Fifteen columns, 33 to 47, centred on the cell's x of 40.
  EXPECT_EQ(PaintedRuns(ruler, 5, true), (std::vector<std::pair<int, int>>{{33, 47}}));
  EXPECT_EQ(Rgb(ruler, 40, 1), PictureRgb(markerpicture::RulerBottomError));
  // Row 0 stays white, so the arrow starts one row down.
  EXPECT_EQ(Rgb(ruler, 40, 0), kWhite);
}

}  // namespace
}  // namespace stylewick
