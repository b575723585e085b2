#include "editor/app/typed_indent.h"

#include <algorithm>

#include "editor/app/css_editor.h"
#include "editor/core/block_braces.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

int IndentUnit(const CssEditor& editor) {
  const int width = editor.indentationWidth();
  return width > 0 ? width : editor.tabWidth();
}

void IndentLine(CssEditor& editor, int line, int width) {
  const int before = editor.indentation(line);
  if (before == width) return;
  const int caret = editor.CaretOffset();
  const int indentEnd = int(editor.SendScintilla(Base::SCI_GETLINEINDENTPOSITION, line));
  editor.setIndentation(line, std::max(0, width));
  // The caret stays after the indentation it stood in or behind.
  const int moved = int(editor.SendScintilla(Base::SCI_GETLINEINDENTPOSITION, line)) - indentEnd;
  editor.SetCaretOffset(caret + moved);
}

}  // namespace

void IndentAfterTyping(CssEditor& editor, int character) {
  if (!editor.autoIndent()) return;
  const int caret = editor.CaretOffset();
  const int line = int(editor.SendScintilla(Base::SCI_LINEFROMPOSITION, caret));
  if ((character == '\n' || character == '\r') && line > 0) {
    // Scintilla kept the previous line's indentation; after an opening brace one level more.
    const int previous = line - 1;
    const int start = int(editor.SendScintilla(Base::SCI_POSITIONFROMLINE, previous));
    const int end = int(editor.SendScintilla(Base::SCI_GETLINEENDPOSITION, previous));
    if (OpensBlock(EditorText(editor).substr(size_t(start), size_t(end - start))))
      IndentLine(editor, line, editor.indentation(previous) + IndentUnit(editor));
  } else if (character == '}') {
    // A closing brace typed first on its line goes back to its block's indentation.
    const int start = int(editor.SendScintilla(Base::SCI_POSITIONFROMLINE, line));
    const int indentEnd = int(editor.SendScintilla(Base::SCI_GETLINEINDENTPOSITION, line));
    if (indentEnd != caret - 1 || indentEnd == start) return;
    // Counted in the text: Scintilla's own match wants styled text, and the
    // brace just typed is not styled yet.
    const int open = MatchingOpenBrace(EditorText(editor), caret - 1);
    if (open < 0) return;
    IndentLine(editor, line, editor.indentation(int(editor.SendScintilla(Base::SCI_LINEFROMPOSITION, open))));
  }
}

}  // namespace stylewick
