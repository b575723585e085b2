#pragma once
// Paints one row of the completion list from its markup runs: the picture of
// the row's kind, a colour swatch, text in bold or italic, and the second
// column starting where the list aligns it. The pictures and swatches are the
// inspector's, so both lists look alike.

#include <QFont>
#include <QPalette>
#include <QRect>
#include <vector>

#include "editor/core/completion_markup.h"

class QPainter;

namespace stylewick {

struct CompletionRowStyle {
  int ColumnLeft = 0;          // where the second column starts, from the row's left
  bool ShowSwatches = true;    // false: a swatch shows as a value's picture
  bool Selected = false;
};

void PaintCompletionRow(QPainter& painter, const QRect& rect, const std::vector<MarkupRun>& runs,
                        const CompletionRowStyle& style, const QPalette& palette, const QFont& font);

// How wide the row's first column paints (everything before its column mark;
// the whole row when it has none), in a row rowHeight high.
int CompletionFirstColumnWidth(const std::vector<MarkupRun>& runs, int rowHeight, const QFont& font);

// The height of every row in font.
int CompletionRowHeight(const QFont& font);

}  // namespace stylewick
