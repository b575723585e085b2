#pragma once
// The text editor's indentation as one types, beyond Scintilla's own (which
// keeps the indentation of the line before): a line after one that opens a
// block gets one level more, and a closing brace typed first on its line goes
// back to the indentation of the line its block opened on.

namespace stylewick {

class CssEditor;

// After character was typed before the caret; nothing with auto-indent off.
void IndentAfterTyping(CssEditor& editor, int character);

}  // namespace stylewick
