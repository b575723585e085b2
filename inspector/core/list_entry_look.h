#pragma once
// How each entry of the drop-down list looks in each paint mode: which
// picture goes where, the text's place, weight and colour, the colour square
// of a colour keyword, the mouse cursor a "cursor" keyword stands for, and
// the border sample of a border style. The widget paints what this says.

#include <string_view>

#include "inspector/core/editor_config.h"
#include "services/color/color_value.h"
#include "services/painting/canvas.h"

namespace stylewick {

// The pictures of plain entries; Property marks a property name in the
// editor's completion list, which shares these pictures.
enum class EntryPicture { None, Dialog, Default, NoneKeyword, Inherit, Keyword, Property };

// The mouse cursors the list shows for the "cursor" keywords.
enum class CursorShape { Arrow, Cross, Hand, Move, SizeWE, SizeNS, SizeNESW, SizeNWSE, TextBeam, Wait, Help };
inline constexpr int kCursorShapeCount = 11;

// The pictures' logical sizes.
struct ListPictureSizes {
  int Picture = 16;  // square entry pictures
  int CursorWidth = 16;
  int CursorHeight = 20;
};

struct ListEntryLook {
  EntryPicture Picture = EntryPicture::None;
  bool HasCursor = false;
  CursorShape Cursor = CursorShape::Arrow;
  CanvasPoint PictureAt;  // the top-left corner of the picture or the cursor

  bool HasSquare = false;  // a colour keyword's sample
  CanvasRect Square;
  ColorValue SquareFill = NoColor;
  ColorValue SquareOutline = NoColor;

  bool HasBorderSample = false;
  CanvasRect BorderSample;

  int TextLeft = 0;
  bool Bold = false;
  ColorValue TextColor = NoColor;  // NoColor: the list's own text colour
};

// The look of entry in an entry rectangle (left and top inside, right and
// bottom just outside). defaultEntry is the property's default value.
ListEntryLook LookOfListEntry(std::string_view entry, ListPaintMode mode, std::string_view defaultEntry,
                              const CanvasRect& rect, const ListPictureSizes& sizes = {});

// The cursor a CSS "cursor" keyword shows (the arrow for any other).
CursorShape CursorOfKeyword(std::string_view keyword);

// The height of every entry: textHeight is the height of "Wg" in the list's
// font, cursorHeight that of the cursor pictures.
int MeasureListItem(ListPaintMode mode, int textHeight, int cursorHeight);

}  // namespace stylewick
