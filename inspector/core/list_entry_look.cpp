/*
 * Turns an entry's text and the list's paint mode into where and how the widget paints it, without
 * drawing anything itself. LookOfListEntry first fixes the text column for the mode. An entry
 * beginning with "Dialog (" then takes the dialog picture in any mode. Otherwise the mode decides
 * between keyword pictures and colours, a colour square, a cursor from CursorOfKeyword, or a
 * border sample rectangle. MeasureListItem gives the entry heights that go with these layouts.
 */
#include "inspector/core/list_entry_look.h"

#include <algorithm>

#include "services/color/css_color.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr ColorValue kNavy = MakeColor(0x00, 0x00, 0x80);
constexpr ColorValue kGray = MakeColor(0x80, 0x80, 0x80);
constexpr ColorValue kPurple = MakeColor(0x80, 0x00, 0x80);
constexpr ColorValue kGreen = MakeColor(0x00, 0x80, 0x00);
constexpr ColorValue kBlack = MakeColor(0, 0, 0);
constexpr int kPictureLeft = 2;
constexpr int kGap = 4;

CanvasRect Inset(const CanvasRect& rect, int by) {
  return {rect.Left + by, rect.Top + by, rect.Right - by, rect.Bottom - by};
}

// The square at the entry's left, as high as the entry.
CanvasRect LeftSquare(const CanvasRect& rect) {
  return {rect.Left, rect.Top, rect.Left + rect.Height(), rect.Bottom};
}

// Light when any single channel is above 192: pure yellow (255, 255, 0) counts as light although
// its blue is 0, so it gets a black outline.
bool HasLightChannel(ColorValue colour) {
  return RedOf(colour) > 192 || GreenOf(colour) > 192 || BlueOf(colour) > 192;
}

}  // namespace

CursorShape CursorOfKeyword(std::string_view keyword) {
  static const std::pair<const char*, CursorShape> kCursors[] = {
      {"auto", CursorShape::Arrow},          {"default", CursorShape::Arrow},
      {"crosshair", CursorShape::Cross},     {"pointer", CursorShape::Hand},
      {"move", CursorShape::Move},           {"e-resize", CursorShape::SizeWE},
      {"w-resize", CursorShape::SizeWE},     {"ew-resize", CursorShape::SizeWE},
      {"col-resize", CursorShape::SizeWE},   {"n-resize", CursorShape::SizeNS},
      {"s-resize", CursorShape::SizeNS},     {"ns-resize", CursorShape::SizeNS},
      {"row-resize", CursorShape::SizeNS},   {"ne-resize", CursorShape::SizeNESW},
      {"sw-resize", CursorShape::SizeNESW},  {"nesw-resize", CursorShape::SizeNESW},
      {"nw-resize", CursorShape::SizeNWSE},  {"se-resize", CursorShape::SizeNWSE},
      {"nwse-resize", CursorShape::SizeNWSE}, {"text", CursorShape::TextBeam},
      {"wait", CursorShape::Wait},           {"help", CursorShape::Help},
  };
  // The keyword is trimmed and then compared ignoring case against the table in order; the first
  // match wins.
  const std::string_view word = TrimView(keyword);
  for (const auto& [name, shape] : kCursors)
    if (EqualsNoCase(word, name)) return shape;
  // Any keyword not in the table, the empty one included, falls back to the arrow, as "auto" and
  // "default" map to it too.
  return CursorShape::Arrow;
}

int MeasureListItem(ListPaintMode mode, int textHeight, int cursorHeight) {
  switch (mode) {
    case ListPaintMode::BorderStyles: return 32;
    // The larger of the text and the cursor picture plus 4: text 15 and cursor 20 give 24.
    case ListPaintMode::Cursors: return std::max(textHeight, cursorHeight + 4);
    default: return 24;
  }
}

ListEntryLook LookOfListEntry(std::string_view entry, ListPaintMode mode, std::string_view defaultEntry,
                              const CanvasRect& rect, const ListPictureSizes& sizes) {
  ListEntryLook look;
  // Centres a Picture-sized image vertically: a 24-high rectangle at Top 100 with 16-pixel
  // pictures puts it at 104; a rectangle lower than the picture gives a top above the rectangle's.
  const int pictureTop = rect.Top + (rect.Height() - sizes.Picture) / 2;
  // Every entry's text starts in one column, whatever stands before it.
  switch (mode) {
    // Past the left square, which is as wide as the rectangle is high, plus one pixel.
    case ListPaintMode::Colours: look.TextLeft = rect.Left + rect.Height() + 1; break;
    // Margin, cursor width, gap: Left 0 with 16-wide cursors puts the text at 22.
    case ListPaintMode::Cursors: look.TextLeft = rect.Left + kPictureLeft + sizes.CursorWidth + kGap; break;
    case ListPaintMode::BorderStyles: look.TextLeft = rect.Left + rect.Height() + kGap; break;
    // Plain entries and any other mode: margin 2, picture 16, gap 4 puts the text at Left + 22.
    default: look.TextLeft = rect.Left + kPictureLeft + sizes.Picture + kGap; break;
  }

  // A dialog entry keeps the mode's text column but gets none of the mode's decoration, even in
  // Colours or BorderStyles mode, where its picture still sits at the left margin.
  if (StartsWith(entry, "Dialog (")) {
    look.Picture = EntryPicture::Dialog;
    look.PictureAt = {rect.Left + kPictureLeft, pictureTop};
    return look;
  }

  switch (mode) {
    case ListPaintMode::Plain: {
      look.PictureAt = {rect.Left + kPictureLeft, pictureTop};
      const std::string_view word = TrimView(entry);
      // Tested before "none" and "inherit", so a property whose default is "none" shows that entry
      // bold and gray with the default picture; an empty default never matches.
      if (!defaultEntry.empty() && EqualsNoCase(word, TrimView(defaultEntry))) {
        look.Picture = EntryPicture::Default;
        look.Bold = true;
        look.TextColor = kGray;
      } else if (EqualsNoCase(word, "none")) {
        look.Picture = EntryPicture::NoneKeyword;
        look.TextColor = kPurple;
      } else if (EqualsNoCase(word, "inherit")) {
        look.Picture = EntryPicture::Inherit;
        look.TextColor = kGreen;
      } else {
        look.Picture = EntryPicture::Keyword;
        look.TextColor = kNavy;
      }
      break;
    }
    case ListPaintMode::Colours: {
      const ColorValue colour = ResolveColor(ReadCssColor(TrimView(entry)));
      // Text that reads as no colour gets no square; its text still starts in the colour column,
      // in the list's own text colour.
      if (colour == NoColor) break;
      look.HasSquare = true;
      // The left square shrunk by 3 on every side: a 24-high rectangle at (0, 0) gives a square
      // from (3, 3) to (21, 21).
      look.Square = Inset(LeftSquare(rect), 3);
      look.SquareFill = colour;
      // A light colour would vanish into the white list without a dark edge.
      look.SquareOutline = HasLightChannel(colour) ? kBlack : colour;
      break;
    }
    case ListPaintMode::Cursors:
      look.HasCursor = true;
      look.Cursor = CursorOfKeyword(entry);
      // Pinned 2 pixels below the top rather than centred, which matches the 4 pixels
      // MeasureListItem adds to the cursor height.
      look.PictureAt = {rect.Left + kPictureLeft, rect.Top + 2};
      break;
    case ListPaintMode::BorderStyles:
      look.HasBorderSample = true;
      // The left square inset by 2 on every side, for the widget to draw the border style in.
      look.BorderSample = Inset(LeftSquare(rect), 2);
      break;
  }
  return look;
}

}  // namespace stylewick
