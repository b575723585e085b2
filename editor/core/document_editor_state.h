#pragma once
// What the editor keeps of a document while another one is shown: caret,
// selection, top line, bookmarks and the selected node. It belongs to the
// editor, not to the document: the engine never reads it.

#include <cstdint>
#include <string>
#include <vector>

namespace stylewick {

struct DocumentEditorState {
  int32_t SelStart = 0;
  int32_t SelLength = 0;
  int32_t CaretPos = 0;
  int32_t TopLine = 0;
  std::vector<int32_t> Bookmarks;  // line of bookmark k at index k, -1 for none
  std::string PreviewFile;
  int32_t CurrentNodeId = -1;
};

}  // namespace stylewick
