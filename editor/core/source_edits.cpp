#include "editor/core/source_edits.h"

#include <algorithm>

#include "editor/core/node_at_caret.h"
#include "engine/css_root.h"

namespace stylewick {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// Whether offset lies inside a character of text (the end is a boundary).
bool InsideCharacter(std::string_view text, size_t offset) {
  return offset < text.size() && IsContinuationByte(text[offset]);
}

}  // namespace

int32_t ResolveTarget(const TCustomCssRoot& edited, const NodeTarget& target, int32_t caret) {
  const int32_t count = static_cast<int32_t>(edited.Nodes.size());
  switch (target.What) {
    case NodeTarget::Kind::None:
    case NodeTarget::Kind::Keep: return -1;
    case NodeTarget::Kind::Id:
      if (count == 0 || target.Value < 0) return -1;
      return std::min(target.Value, count - 1);
    case NodeTarget::Kind::Last: return count - 1;
    case NodeTarget::Kind::AtCaret: return NodeAtCaret(edited, caret);
    case NodeTarget::Kind::TopLevelChild: {
      if (target.Value < 0 || size_t(target.Value) >= edited.Children.size()) return -1;
      return edited.Children[size_t(target.Value)]->Id;
    }
  }
  return -1;
}

std::string Applied(std::string_view text, const TextEdit& edit) {
  const size_t start = std::min(size_t(std::max(edit.Start, 0)), text.size());
  const size_t end = std::clamp(size_t(std::max(edit.End, 0)), start, text.size());
  std::string result(text.substr(0, start));
  result += edit.Text;
  result += text.substr(end);
  return result;
}

std::optional<TextEdit> ChangedSpan(std::string_view oldText, std::string_view newText) {
  if (oldText == newText) return std::nullopt;
  const size_t shorter = std::min(oldText.size(), newText.size());
  size_t head = 0;
  while (head < shorter && oldText[head] == newText[head]) ++head;
  // Never start inside a character: back to its first byte.
  while (head > 0 && (InsideCharacter(oldText, head) || InsideCharacter(newText, head))) --head;
  size_t tail = 0;
  while (tail < shorter - head && oldText[oldText.size() - 1 - tail] == newText[newText.size() - 1 - tail]) ++tail;
  // Nor end inside one: the common end starts at a first byte.
  while (tail > 0 &&
         (InsideCharacter(oldText, oldText.size() - tail) || InsideCharacter(newText, newText.size() - tail)))
    --tail;
  TextEdit edit;
  edit.Start = static_cast<int32_t>(head);
  edit.End = static_cast<int32_t>(oldText.size() - tail);
  edit.Text = std::string(newText.substr(head, newText.size() - tail - head));
  return edit;
}
SourceEdit InsertAtEnd(const TCustomCssRoot&, std::string_view) { return {}; }
SourceEdit AddSelector(const TCustomCssRoot&, std::string_view, int32_t, int) { return {}; }
SourceEdit AddMediaRule(const TCustomCssRoot&) { return {}; }
SourceEdit AddImportRule(const TCustomCssRoot&) { return {}; }
std::string CharsetRuleEncoding(FileFormat, int) { return "UTF-8"; }
SourceEdit AddCharsetRule(const TCustomCssRoot&, std::string_view) { return {}; }
SourceEdit AddComment(const TCustomCssRoot&, int32_t) { return {}; }
std::optional<SourceEdit> DeleteComponent(const TCustomCssRoot&, int32_t) { return std::nullopt; }
const TCSSNode* MoveNeighbour(const TCustomCssRoot&, int32_t, bool) { return nullptr; }
std::optional<SourceEdit> MoveNode(const TCustomCssRoot&, int32_t, bool) { return std::nullopt; }
std::optional<SourceEdit> FormatRule(TCustomCssRoot&, int32_t) { return std::nullopt; }
std::string EnclosedInCData(std::string_view text) { return std::string(text); }
std::string EnclosedInHtmlComment(std::string_view text) { return std::string(text); }
std::string CommentedText(std::string_view clipboard) { return std::string(clipboard); }
std::string AppendedClipboard(std::string_view oldClipboard, std::string_view, std::string_view) {
  return std::string(oldClipboard);
}
const std::vector<std::string>& HtmlElementList() {
  static const std::vector<std::string> list{"a"};
  return list;
}
std::string ElementSelectorText(std::string_view element, int, std::string_view) { return std::string(element); }

}  // namespace stylewick
