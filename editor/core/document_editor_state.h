#pragma once
// What the editor keeps of a document while another one is shown: caret,
// selection, top line, bookmarks and the selected node. It belongs to the
// editor, not to the document: the engine never reads it.

#include <cstdint>
#include <string>
#include <vector>

#include "editor/core/bookmark_slots.h"

namespace stylewick {

struct DocumentEditorState {
  int32_t SelStart = 0;
  int32_t SelLength = 0;
  int32_t CaretPos = 0;
  int32_t TopLine = 0;
  BookmarkArray Bookmarks;  // read from the editor's markers whenever the state is kept
  std::string PreviewFile;
  int32_t CurrentNodeId = -1;
};

}  // namespace stylewick
