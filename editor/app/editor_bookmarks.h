#pragma once
// The text editor's ten numbered bookmarks: markers on their lines, so they
// move with the text, each with the column it was set at and its number
// drawn in the gutter.

#include <array>

#include "editor/app/css_editor.h"

namespace stylewick {

class EditorBookmarks {
public:
  // Defines the bookmark markers (0 to 9) in editor.
  explicit EditorBookmarks(CssEditor& editor);

  // Slots outside 0 to 9 are ignored; the line is clamped to the text.
  void Set(int slot, int line, int column);
  void SetAtCaret(int slot);
  void Clear(int slot);
  void ClearAll();
  // Moves the caret to the bookmark; false when the slot is not set.
  bool Goto(int slot);
  CssEditor::Bookmark At(int slot) const;
  // The text they were set on is gone, and its markers with it.
  void Forget();

private:
  CssEditor& editor_;
  std::array<int, CssEditor::kBookmarkCount> handles_;
  std::array<int, CssEditor::kBookmarkCount> columns_;
};

}  // namespace stylewick
