#pragma once
// Ctrl+/ in the editor: a CSS comment around the selection, or off again.

#include <string>
#include <string_view>

namespace stylewick {

// A replacement of text[Start, End) by Text, and the selection afterwards (byte offsets in the new text).
struct TextReplacement {
  int Start = 0;
  int End = 0;
  std::string Text;
  int SelectionStart = 0;
  int SelectionEnd = 0;
};

// The comment toggle for a selection [selectionStart, selectionEnd) of text (byte offsets into UTF-8);
// an empty selection means the caret's whole line (without its line end).
//
// The range without its surrounding blanks is toggled; an end of it inside a
// comment or a string moves out to include all of it. A range that is exactly
// one comment loses its markers and one space or tab inside each; any other
// range becomes "/* range */". Comments cannot nest in CSS, so a "*/" inside
// the range is written "*\/" (and "*\/" as "*\\/" and so on); removing the
// markers undoes that, so toggling twice gives the text back. A blank range
// gets "/*  */" at its end with the caret inside, ready to type the comment.
// The selection afterwards covers the toggled range.
TextReplacement ToggleComment(std::string_view text, int selectionStart, int selectionEnd);

}  // namespace stylewick
