/*
 * Paints the CSS border styles on a Canvas. PaintBorderSide looks up the style name and clamps the
 * width. It then hands the side's centre line to one painter: dotted sides become a row of dots,
 * dashed sides parallel patterned lines with solid end squares, double sides two solid bands, and
 * the solid and 3-D styles two mitred polygons coloured by TonesOf. PaintBorderSwatch paints four
 * sides of one style around a square, and PaintBorderSample is that swatch in a fixed colour.
 */
#include "services/painting/border_painting.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <vector>

#include "services/text_util.h"

namespace stylewick {

namespace {

enum class Style { None, Hidden, Dotted, Dashed, Solid, Double, Groove, Ridge, Inset, Outset };

// The name is matched without regard to case. Any other name gives nullopt, and both public
// painters then draw nothing.
std::optional<Style> StyleNamed(std::string_view name) {
  static constexpr std::pair<std::string_view, Style> kStyles[] = {
      {"none", Style::None},   {"hidden", Style::Hidden}, {"dotted", Style::Dotted}, {"dashed", Style::Dashed},
      {"solid", Style::Solid}, {"double", Style::Double}, {"groove", Style::Groove}, {"ridge", Style::Ridge},
      {"inset", Style::Inset}, {"outset", Style::Outset}};
  for (const auto& [text, style] : kStyles)
    if (EqualsNoCase(name, text)) return style;
  return std::nullopt;
}

constexpr ColorValue kBlack = MakeColor(0, 0, 0);

// Coordinates come from callers; sums saturate instead of wrapping.
int Add(int a, long long d) { return int(std::clamp((long long)a + d, (long long)INT_MIN, (long long)INT_MAX)); }

int Sign(int from, int to) { return to < from ? -1 : 1; }

struct SideLine {
  int X1, Y1, X2, Y2;
};

// The colours of one side: a 1-pixel side in Thin, a wider one in First
// (the outer half of top and left, the inner half of bottom and right) and
// Second.
struct Tones {
  ColorValue Thin, First, Second;
};

// Groove pairs black with the colour, and ridge pairs two darkenings. Inset darkens top and left
// more than bottom and right, and outset does the reverse. Solid keeps the colour in every tone.
// DarkenColor(c, 75) is the darkest shade used and (c, 25) the lightest.
Tones TonesOf(Style style, int side, ColorValue c) {
  bool topOrLeft = side == borderside::Top || side == borderside::Left;
  auto dark = [c](int percent) { return DarkenColor(c, percent); };
  switch (style) {
    case Style::Groove:
      return {topOrLeft ? kBlack : c, kBlack, c};
    case Style::Ridge:
      return {topOrLeft ? dark(25) : dark(50), dark(25), dark(50)};
    case Style::Inset:
      return topOrLeft ? Tones{dark(75), dark(75), dark(50)} : Tones{dark(50), dark(25), c};
    case Style::Outset:
      return topOrLeft ? Tones{dark(25), dark(25), c} : Tones{c, dark(75), dark(50)};
    default:
      return {c, c, c};
  }
}

void SolidLine(Canvas& canvas, const SideLine& s, ColorValue color) {
  canvas.SetPen({color, PenStyle::Solid});
  canvas.Line(s.X1, s.Y1, s.X2, s.Y2);
  canvas.Pixel(s.X1, s.Y1, color);
  canvas.Pixel(s.X2, s.Y2, color);
}

void FilledPolygon(Canvas& canvas, const std::vector<CanvasPoint>& points, ColorValue color) {
  canvas.SetPen({color, PenStyle::Solid});
  canvas.SetBrush({color, BrushStyle::Solid});
  canvas.Polygon(points);
}

// The two halves on either side of the centre line, ends mitred at 45°:
// first the upper half (top, bottom) or the left half (left, right).
std::array<std::vector<CanvasPoint>, 2> Halves(int side, const SideLine& s, int h) {
  auto at = [](int x, long long dx, int y, long long dy) { return CanvasPoint{Add(x, dx), Add(y, dy)}; };
  CanvasPoint a{s.X1, s.Y1}, b{s.X2, s.Y2};
  // Top side (10, 10)-(50, 10) with h 3: the upper half is (10,10), (7,7), (53,7), (50,10), wider
  // than the line, and the lower half is (10,10), (13,13), (47,13), (50,10), narrower.
  // Neighbouring sides therefore meet on the diagonal.
  switch (side) {
    case borderside::Top:
      return {{{a, at(a.X, -h, a.Y, -h), at(b.X, h, b.Y, -h), b}, {a, at(a.X, h, a.Y, h), at(b.X, -h, b.Y, h), b}}};
    case borderside::Bottom:
      return {{{a, at(a.X, h, a.Y, -h), at(b.X, -h, b.Y, -h), b}, {a, at(a.X, -h, a.Y, h), at(b.X, h, b.Y, h), b}}};
    case borderside::Left:
      return {{{a, at(a.X, -h, a.Y, -h), at(b.X, -h, b.Y, h), b}, {a, at(a.X, h, a.Y, h), at(b.X, h, b.Y, -h), b}}};
    default:
      return {{{a, at(a.X, -h, a.Y, h), at(b.X, -h, b.Y, -h), b}, {a, at(a.X, h, a.Y, -h), at(b.X, h, b.Y, h), b}}};
  }
}

void ShadedSide(Canvas& canvas, int side, const SideLine& s, int width, const Tones& tones) {
  // Otherwise each half is width/2 deep, so width 5 gives two halves of 2 that meet on the centre
  // line.
  if (width == 1) return SolidLine(canvas, s, tones.Thin);
  auto halves = Halves(side, s, width / 2);
  FilledPolygon(canvas, halves[0], tones.First);
  FilledPolygon(canvas, halves[1], tones.Second);
}

// The centre line moved by distance away from the box (inwards when
// negative), its ends moving diagonally so the corners stay mitred.
SideLine Moved(int side, const SideLine& s, int distance) {
  // A positive distance moves top and left towards lower coordinates and bottom and right towards
  // higher, and it lengthens the line by distance at each end. Top (10, 10)-(50, 10) moved by 2
  // becomes (8, 8)-(52, 8); moved by -2 it becomes (12, 12)-(48, 12).
  bool horizontal = side == borderside::Top || side == borderside::Bottom;
  int outward = side == borderside::Top || side == borderside::Left ? -distance : distance;
  long long ox = horizontal ? 0 : outward, oy = horizontal ? outward : 0;
  long long ax = horizontal ? distance : 0, ay = horizontal ? 0 : distance;
  return {Add(s.X1, ox - ax), Add(s.Y1, oy - ay), Add(s.X2, ox + ax), Add(s.Y2, oy + ay)};
}

void DoubleSide(Canvas& canvas, int side, const SideLine& s, int width, ColorValue color) {
  Tones solid{color, color, color};
  if (width < 3) return ShadedSide(canvas, side, s, width, solid);
  // The width splits into outer band, gap g and inner band. A remainder of 1 goes to the outer
  // band and a remainder of 2 to both. Width 7 gives g 2, an outer band of 3 centred 2 out and an
  // inner band of 2 centred 2 in.
  int g = width / 3, rest = width % 3;
  int outer = rest != 0 ? g + 1 : g, inner = rest == 2 ? g + 1 : g;
  ShadedSide(canvas, side, Moved(side, s, (g + outer) / 2), outer, solid);
  ShadedSide(canvas, side, Moved(side, s, -((g + inner) / 2)), inner, solid);
}

void DottedSide(Canvas& canvas, const SideLine& s, int width, ColorValue color) {
  bool vertical = s.X1 == s.X2;
  long long length = vertical ? std::llabs((long long)s.Y2 - s.Y1) : std::llabs((long long)s.X2 - s.X1);
  // There is one dot per 2·width+1 pixels, spread evenly so the dots land on both ends. Length 40
  // at width 4 gives 4 gaps of step 10, with dots at 0, 10, 20, 30 and 40. A shorter side has only
  // the dot at its start.
  long long gaps = length / (2LL * width + 1);
  double step = gaps > 0 ? double(length) / double(gaps) : 1.0;
  int radius = width / 2;

  // Only the dots that can show: a long side on a small canvas stays quick.
  CanvasRect b = canvas.Bounds();
  int start = vertical ? s.Y1 : s.X1, direction = vertical ? Sign(s.Y1, s.Y2) : Sign(s.X1, s.X2);
  // low and high are the canvas edges along the side, widened by a radius and a pixel, and are
  // turned into distances from the start. One extra step on each side covers rounding, and k stays
  // within 0..gaps.
  long long low = (vertical ? b.Top : b.Left) - 1LL - radius, high = (vertical ? b.Bottom : b.Right) + 1LL + radius;
  long long nearest = direction > 0 ? low - start : start - high, farthest = direction > 0 ? high - start : start - low;
  long long first = std::max(0LL, (long long)std::floor(double(nearest) / step) - 1);
  long long last = std::min(gaps, (long long)std::ceil(double(farthest) / step) + 1);

  canvas.SetPen({color, PenStyle::Solid});
  canvas.SetBrush({color, BrushStyle::Solid});
  for (long long k = first; k <= last; ++k) {
    long long distance = std::llround(double(k) * step);
    int x = s.X1, y = s.Y1;
    if (vertical) {
      y = Add(s.Y1, direction * distance);
    } else {
      x = Add(s.X1, direction * distance);
      // This branch allows a sloped side: y follows the line in proportion to the distance. length
      // is non-zero here because X1 differs from X2.
      y = Add(s.Y1, std::llround(double((long long)s.Y2 - s.Y1) * double(distance) / double(length)));
    }
    // The ellipse box's right and bottom lie just outside it, so a dot spans 2·radius+1 pixels;
    // width 4 gives a 5-pixel dot.
    if (width == 1)
      canvas.Pixel(x, y, color);
    else
      canvas.Ellipse({Add(x, -radius), Add(y, -radius), Add(x, radius + 1LL), Add(y, radius + 1LL)});
  }
}

void DashedSide(Canvas& canvas, const SideLine& s, int width, ColorValue color, ColorValue gap, DashPattern pattern) {
  CanvasPen patterned{color, pattern == DashPattern::Dot ? PenStyle::Dot : PenStyle::Dash};
  // The gap colour stays set after return: CanvasStateSaver restores only pen and brush.
  canvas.SetGapColor(gap);
  if (width == 1) {
    canvas.SetPen(patterned);
    canvas.Line(s.X1, s.Y1, s.X2, s.Y2);
    canvas.Pixel(s.X1, s.Y1, color);
    canvas.Pixel(s.X2, s.Y2, color);
    return;
  }
  // A wider side is drawn as width 1-pixel lines at offsets from -(width/2); width 4 gives -2 to
  // 1. Each line reaches one pixel past the far end.
  int from = -(width / 2);
  canvas.SetPen(patterned);
  bool vertical = s.X1 == s.X2;
  for (int offset = from; offset < from + width; ++offset) {
    if (vertical)
      canvas.Line(Add(s.X1, offset), s.Y1, Add(s.X2, offset), Add(s.Y2, Sign(s.Y1, s.Y2)));
    else
      canvas.Line(s.X1, Add(s.Y1, offset), Add(s.X2, Sign(s.X1, s.X2)), Add(s.Y2, offset));
  }
  // The solid ends go last, so no gap of these lines or of the neighbouring
  // side's (painted before) cuts into a corner.
  canvas.SetPen({color, PenStyle::Solid});
  canvas.SetBrush({color, BrushStyle::Solid});
  // Each end gets a width-by-width square that covers the same offsets as the lines.
  for (CanvasPoint end : {CanvasPoint{s.X1, s.Y1}, CanvasPoint{s.X2, s.Y2}})
    canvas.Rectangle(
        {Add(end.X, from), Add(end.Y, from), Add(end.X, from + (long long)width), Add(end.Y, from + (long long)width)});
}

}  // namespace

void PaintBorderSide(Canvas& canvas, std::string_view styleName, int side, int x1, int y1, int x2, int y2, int width,
                     std::string_view color, std::string_view gapColor, DashPattern pattern) {
  std::optional<Style> style = StyleNamed(styleName);
  bool knownSide = side >= borderside::Top && side <= borderside::Right;
  if (width <= 0 || !knownSide || !style || *style == Style::None || *style == Style::Hidden) return;
  // A width past the canvas paints nothing more, only slower.
  CanvasRect bounds = canvas.Bounds();
  // At least 1 pixel is kept, even for an empty canvas. For example, width 500 on a 200×100 canvas
  // becomes 200.
  width = std::min(width, std::max({1, bounds.Width(), bounds.Height()}));

  CanvasStateSaver saver(canvas);
  SideLine line{x1, y1, x2, y2};
  ColorValue c = ReadCssColor(color);
  switch (*style) {
    case Style::Dotted:
      return DottedSide(canvas, line, width, c);
    case Style::Dashed:
      return DashedSide(canvas, line, width, c, ReadCssColor(gapColor), pattern);
    case Style::Double:
      return DoubleSide(canvas, side, line, width, c);
    default:
      // Solid, groove, ridge, inset and outset arrive here.
      return ShadedSide(canvas, side, line, width, TonesOf(*style, side, c));
  }
}

void PaintBorderSwatch(Canvas& canvas, const CanvasRect& rect, std::string_view styleName, std::string_view color) {
  std::optional<Style> style = StyleNamed(styleName);
  if (!style) return;
  CanvasRect inner{rect.Left + 4, rect.Top + 4, rect.Right - 4, rect.Bottom - 4};
  // None and hidden have no lines, so they are drawn as a hatched square 2 pixels inside rect:
  // hidden gets a black dotted outline and crossed hatching, none no outline and single diagonals.
  if (*style == Style::None || *style == Style::Hidden) {
    CanvasStateSaver saver(canvas);
    bool hidden = *style == Style::Hidden;
    canvas.SetPen({hidden ? kBlack : NoColor, PenStyle::Dot});
    canvas.SetGapColor(NoColor);
    canvas.SetBrush({kBlack, hidden ? BrushStyle::DiagonalCross : BrushStyle::DiagonalUp});
    canvas.Rectangle({inner.Left - 2, inner.Top - 2, inner.Right + 2, inner.Bottom + 2});
    return;
  }
  // Corner points on the last pixels inside, so the picture is symmetric.
  int left = inner.Left, top = inner.Top, right = inner.Right - 1, bottom = inner.Bottom - 1;
  bool patterned = *style == Style::Dotted || *style == Style::Dashed;
  // Double then gets two 2-pixel bands and a 2-pixel gap, and the shaded styles get halves of 3.
  int width = patterned ? 4 : 6;
  auto side = [&](int which, int x1, int y1, int x2, int y2) {
    PaintBorderSide(canvas, styleName, which, x1, y1, x2, y2, width, color, "white", DashPattern::Dot);
  };
  // For dashed sides each side's solid end squares cover the sides painted before it.
  side(borderside::Top, left, top, right, top);
  side(borderside::Bottom, left, bottom, right, bottom);
  side(borderside::Left, left, top, left, bottom);
  side(borderside::Right, right, top, right, bottom);
}

void PaintBorderSample(Canvas& canvas, const CanvasRect& rect, std::string_view style) {
  PaintBorderSwatch(canvas, rect, style, "#939BC8");
}

}  // namespace stylewick
