// How each drop-down entry looks in each paint mode, which cursor a
// "cursor" keyword shows, and how high the entries are.
#include <gtest/gtest.h>

#include "inspector/core/list_entry_look.h"

namespace stylewick {
namespace {

// Formats a colour as "#" plus its red, green and blue parts in two upper-case hex digits each, or
// "-" for NoColor, so an absent colour still shows in the expected strings. The eight-byte buffer
// holds "#", six digits and the terminator for parts up to 255; snprintf truncates anything
// longer.
std::string Colour(ColorValue c) {
  if (c == NoColor) return "-";
  char text[8];
  std::snprintf(text, sizeof text, "#%02X%02X%02X", RedOf(c), GreenOf(c), BlueOf(c));
  return text;
}
// Prints a rectangle as "Left,Top-Right,Bottom"; for example, the colour square of the Colours
// cases reads "13,23-31,41".
std::string Rect(const CanvasRect& r) {
  return std::to_string(r.Left) + "," + std::to_string(r.Top) + "-" + std::to_string(r.Right) + "," +
         std::to_string(r.Bottom);
}

// One line naming every part of a look, so a table row reads as the entry looks.
std::string Describe(const ListEntryLook& look) {
  // Indexed by int(look.Picture), so the names must stay in the order of EntryPicture's values.
  // Index 0 is never printed, because the None case is skipped below.
  static const char* const kPictures[] = {"none", "dialog", "default", "none-keyword", "inherit", "keyword"};
  std::string text;
  if (look.Picture != EntryPicture::None)
    text += std::string("picture ") + kPictures[int(look.Picture)] + " at " + std::to_string(look.PictureAt.X) +
            "," + std::to_string(look.PictureAt.Y) + "; ";
  // A cursor is drawn at PictureAt as well, so its position is read from the same field as a
  // picture's.
  if (look.HasCursor)
    text += "cursor " + std::to_string(int(look.Cursor)) + " at " + std::to_string(look.PictureAt.X) + "," +
            std::to_string(look.PictureAt.Y) + "; ";
  if (look.HasSquare)
    text += "square " + Rect(look.Square) + " " + Colour(look.SquareFill) + " in " + Colour(look.SquareOutline) + "; ";
  if (look.HasBorderSample) text += "sample " + Rect(look.BorderSample) + "; ";
  // The text part is always written, even when nothing else is. "bold" sits between the position
  // and the colour only for bold entries.
  text += "text at " + std::to_string(look.TextLeft) + (look.Bold ? " bold " : " ") + Colour(look.TextColor);
  return text;
}

// One row of the table: Name labels the generated test, Entry is the list text being painted,
// Default is the property's default value, and Expected is the Describe line of the resulting
// look.
struct LookCase {
  const char* Name;
  ListPaintMode Mode;
  const char* Entry;
  const char* Default;
  const char* Expected;
};

class ListEntryLookTest : public ::testing::TestWithParam<LookCase> {};

TEST_P(ListEntryLookTest, PaintsThePartsOfTheMode) {
  const LookCase& c = GetParam();
  // Each rect starts at 10,20 and is 200 wide. Border styles get 32 rows and the others 24,
  // matching MeasureListItem below. The expected coordinates are offsets from this corner:
  // "picture at 12,24" is two right and four down.
  const int height = c.Mode == ListPaintMode::BorderStyles ? 32 : 24;
  const CanvasRect rect{10, 20, 210, 20 + height};
  EXPECT_EQ(Describe(LookOfListEntry(c.Entry, c.Mode, c.Default, rect)), c.Expected) << c.Name;
}

// Matching against Default ignores case ("AUTO" against "auto"). A default match wins over the
// "none" keyword. Every look has the same text position within a mode: 32 plain, 35 with a colour
// square, 46 with a border sample. A light colour gets a black outline, while a dark one is
// outlined in itself. A name with no colour draws no square, and an unknown cursor name shows
// shape 0.
INSTANTIATE_TEST_SUITE_P(
    ListEntryLook, ListEntryLookTest,
    ::testing::Values(
        LookCase{"PlainDialog", ListPaintMode::Plain, "Dialog (units)", "0", "picture dialog at 12,24; text at 32 -"},
        LookCase{"PlainDefault", ListPaintMode::Plain, "AUTO", "auto",
                 "picture default at 12,24; text at 32 bold #808080"},
        LookCase{"PlainDefaultBeforeNone", ListPaintMode::Plain, "none", "none",
                 "picture default at 12,24; text at 32 bold #808080"},
        LookCase{"PlainNone", ListPaintMode::Plain, "none", "auto", "picture none-keyword at 12,24; text at 32 #800080"},
        LookCase{"PlainInherit", ListPaintMode::Plain, "Inherit", "", "picture inherit at 12,24; text at 32 #008000"},
        LookCase{"PlainKeyword", ListPaintMode::Plain, "solid", "none", "picture keyword at 12,24; text at 32 #000080"},
        LookCase{"ColoursLightOutlinedBlack", ListPaintMode::Colours, "red", "",
                 "square 13,23-31,41 #FF0000 in #000000; text at 35 -"},
        LookCase{"ColoursDarkOutlinedInItself", ListPaintMode::Colours, "navy", "",
                 "square 13,23-31,41 #000080 in #000080; text at 35 -"},
        LookCase{"ColoursNoColourNoSquare", ListPaintMode::Colours, "inherit", "", "text at 35 -"},
        LookCase{"ColoursDialog", ListPaintMode::Colours, "Dialog (color)", "", "picture dialog at 12,24; text at 35 -"},
        LookCase{"CursorsPointer", ListPaintMode::Cursors, "pointer", "", "cursor 2 at 12,22; text at 32 -"},
        LookCase{"CursorsUnknownIsTheArrow", ListPaintMode::Cursors, "grab", "", "cursor 0 at 12,22; text at 32 -"},
        LookCase{"BorderStylesSample", ListPaintMode::BorderStyles, "dashed", "", "sample 12,22-40,50; text at 46 -"},
        LookCase{"BorderStylesDialog", ListPaintMode::BorderStyles, "Dialog (border-style)", "",
                 "picture dialog at 12,28; text at 46 -"}),
    [](const auto& info) { return std::string(info.param.Name); });

// Keywords match ignoring case ("HELP"). Any keyword not in the table, including "progress" and
// the empty string, falls back to Arrow. All the directional and two-way resize names fold onto
// four sizing shapes.
TEST(ListEntryLook, EveryCursorKeywordHasItsShape) {
  const std::pair<const char*, CursorShape> cases[] = {
      {"auto", CursorShape::Arrow},        {"default", CursorShape::Arrow},      {"crosshair", CursorShape::Cross},
      {"pointer", CursorShape::Hand},      {"move", CursorShape::Move},          {"e-resize", CursorShape::SizeWE},
      {"w-resize", CursorShape::SizeWE},   {"ew-resize", CursorShape::SizeWE},   {"col-resize", CursorShape::SizeWE},
      {"n-resize", CursorShape::SizeNS},   {"s-resize", CursorShape::SizeNS},    {"ns-resize", CursorShape::SizeNS},
      {"row-resize", CursorShape::SizeNS}, {"ne-resize", CursorShape::SizeNESW}, {"sw-resize", CursorShape::SizeNESW},
      {"nesw-resize", CursorShape::SizeNESW}, {"nw-resize", CursorShape::SizeNWSE},
      {"se-resize", CursorShape::SizeNWSE}, {"nwse-resize", CursorShape::SizeNWSE}, {"text", CursorShape::TextBeam},
      {"wait", CursorShape::Wait},         {"help", CursorShape::Help},          {"HELP", CursorShape::Help},
      {"progress", CursorShape::Arrow},    {"", CursorShape::Arrow}};
  for (const auto& [keyword, shape] : cases) EXPECT_EQ(CursorOfKeyword(keyword), shape) << keyword;
}

// Border styles always take 32 and the other modes 24. Only Cursors grows with the second argument
// (30 gives 30), so the Colours row with 40 stays at 24.
TEST(ListEntryLook, EntryHeightsPerMode) {
  EXPECT_EQ(MeasureListItem(ListPaintMode::Plain, 15, 20), 24);
  EXPECT_EQ(MeasureListItem(ListPaintMode::Colours, 40, 20), 24);
  EXPECT_EQ(MeasureListItem(ListPaintMode::BorderStyles, 15, 20), 32);
  EXPECT_EQ(MeasureListItem(ListPaintMode::Cursors, 15, 20), 24);
  EXPECT_EQ(MeasureListItem(ListPaintMode::Cursors, 30, 20), 30);
}

}  // namespace
}  // namespace stylewick
