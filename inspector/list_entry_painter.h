#pragma once
// Paints one entry of the in-place editor's drop-down list as its look says
// (inspector/core/list_entry_look.h): pictures, colour squares, cursors,
// border samples and the text; and measures entries for the list's size.

#include <QFont>
#include <QPalette>
#include <QRect>
#include <string>
#include <string_view>

#include "inspector/core/editor_config.h"

class QPainter;

namespace stylewick {

struct ListEntryStyle {
  ListPaintMode Mode = ListPaintMode::Plain;
  std::string DefaultEntry;
};

void DrawListItem(QPainter& painter, const QRect& rect, std::string_view entry, const ListEntryStyle& style,
                  bool selected, const QPalette& palette, const QFont& font);

// The height of every entry in font.
int ListItemHeight(ListPaintMode mode, const QFont& font);

// How wide entry paints, its picture and text, in an entry entryHeight high.
int ListItemWidth(std::string_view entry, const ListEntryStyle& style, int entryHeight, const QFont& font);

}  // namespace stylewick
