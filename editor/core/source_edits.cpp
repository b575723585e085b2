/*
 * Builds edits of a stylesheet's source text instead of changing its node tree. Each command
 * returns a SourceEdit with the span to replace, its new text, an optional caret and a NodeTarget,
 * and ResolveTarget turns that target into a node id of the edited document. The helpers match the
 * document's line breaks, keep diff boundaries off the middle of UTF-8 characters, and build the
 * texts for new rules, comments, moves, deletions and formatting.
 */
#include "editor/core/source_edits.h"

#include <algorithm>

#include "editor/core/node_at_caret.h"
#include "engine/css_root.h"
#include "engine/writer.h"
#include "services/text_encoding.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// UTF-8 continuation bytes have the bit pattern 10xxxxxx.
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
      // An id past the end is clamped to the last node, so selecting id - 1 after a deletion still
      // lands on a node.
      return std::min(target.Value, count - 1);
    // An empty document gives -1.
    case NodeTarget::Kind::Last: return count - 1;
    case NodeTarget::Kind::AtCaret: return NodeAtCaret(edited, caret);
    case NodeTarget::Kind::TopLevelChild: {
      // Value is an index into the top-level children, not a node id.
      if (target.Value < 0 || size_t(target.Value) >= edited.Children.size()) return -1;
      return edited.Children[size_t(target.Value)]->Id;
    }
  }
  return -1;
}

std::string Applied(std::string_view text, const TextEdit& edit) {
  // Negative offsets become 0, and an End before Start becomes Start, so such an edit inserts
  // without deleting. For example, "abcd" with Start 1, End 3 and Text "X" gives "aXd".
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
  // The new text is what newText holds between the common prefix and the common suffix.
  edit.Text = std::string(newText.substr(head, newText.size() - tail - head));
  return edit;
}

namespace {

int32_t TopLevelEnd(const TCustomCssRoot& document) {
  // With no top-level nodes this is 0, so the insertion goes at the very start.
  return document.Children.empty() ? 0 : document.Children.back()->StopPos;
}

// text with its "\n" line breaks turned into the document's.
std::string InDocumentLineBreaks(const TCustomCssRoot& document, std::string_view text) {
  const std::string_view lineBreak = LineBreakOf(document.Source);
  // Every "\n" becomes the document's own break, for example "\r\n".
  return lineBreak == "\n" ? std::string(text) : ReplaceAll(text, "\n", lineBreak);
}

SourceEdit Insertion(int32_t offset, std::string text) {
  SourceEdit edit;
  edit.Edit = {offset, offset, std::move(text)};
  return edit;
}

// The node's source text, start to StopPos.
std::string_view SourceOf(const TCustomCssRoot& document, const TCSSNode& node) {
  const std::string_view source = document.Source;
  const size_t start = std::min(size_t(std::max(node.StartPos, 0)), source.size());
  const size_t stop = std::clamp(size_t(std::max(node.StopPos, 0)), start, source.size());
  return source.substr(start, stop - start);
}

// A declaration's text with a ";" after its last non-blank character when it
// has none there.
std::string Terminated(std::string_view declaration) {
  const std::string body = TrimRight(declaration);
  if (body.empty() || body.back() == ';') return std::string(declaration);
  return body + ";" + std::string(declaration.substr(body.size()));
}

// A dictionary without "@charset" parses the rule as a plain at-rule.
bool IsCharsetRule(const TCSSNode& node) {
  return node.Kind() == NodeKind::Charset || EqualsNoCase(AtKeywordWord(node.Text), "charset");
}

}  // namespace

SourceEdit InsertAtEnd(const TCustomCssRoot& document, std::string_view text) {
  const int32_t offset = TopLevelEnd(document);
  // A line break separates the new text from earlier content only when some content precedes it.
  std::string inserted = offset > 0 ? std::string(LineBreakOf(document.Source)) : std::string();
  inserted += InDocumentLineBreaks(document, text);
  SourceEdit edit = Insertion(offset, std::move(inserted));
  // The new top-level node is expected to be the document's last node.
  edit.Select = {NodeTarget::Kind::Last, 0};
  return edit;
}

namespace {

// The caret on the empty line of the new rule's block, ready for its first declaration.
SourceEdit WithCaretInBlock(SourceEdit edit, const TCustomCssRoot& document, std::string_view name) {
  const size_t at = edit.Edit.Text.find(std::string(name) + " {");
  if (at != std::string::npos)
    edit.Caret = edit.Edit.Start + int32_t(at + name.size() + 2 + LineBreakOf(document.Source).size());
  return edit;
}

}  // namespace

SourceEdit AddSelector(const TCustomCssRoot& document, std::string_view name, int32_t mediaRuleId, int indent) {
  const TCSSNode* node = document.NodeById(mediaRuleId);
  // When the id names no @media rule, the new rule goes at the end of the document.
  if (!node || node->Kind() != NodeKind::Media)
    return WithCaretInBlock(InsertAtEnd(document, std::string(name) + " {\n\n}"), document, name);
  const auto& media = static_cast<const TCssMediaNode&>(*node);
  // The new rule goes after the media rule's last child, or at its BlockStart when the rule has no
  // children.
  const int32_t offset = media.Children.empty() ? media.BlockStart : media.Children.back()->StopPos;
  // The indent is clamped to between 0 and 64 spaces.
  const std::string blanks(size_t(std::clamp(indent, 0, 64)), ' ');
  SourceEdit edit =
      Insertion(offset, InDocumentLineBreaks(document, "\n" + blanks + std::string(name) + " {\n\n" + blanks + "}"));
  edit.Select = {NodeTarget::Kind::Id, mediaRuleId};
  return WithCaretInBlock(std::move(edit), document, name);
}

SourceEdit AddMediaRule(const TCustomCssRoot& document) {
  SourceEdit edit = InsertAtEnd(document, "@media all {\n\n}");
  const int32_t keyword = edit.Edit.Start + int32_t(edit.Edit.Text.find('@'));
  // find('@') skips any leading line break InsertAtEnd added. Offset 4 lies inside "@media", so
  // AtCaret resolves to the new rule.
  edit.Caret = keyword + 4;
  edit.Select = {NodeTarget::Kind::AtCaret, 0};
  return edit;
}

SourceEdit AddImportRule(const TCustomCssRoot& document) {
  static constexpr std::string_view kImport = "@import \"foo.css\" all;";
  static constexpr int32_t kAddress = 9;  // just after '@import "'
  const std::string_view lineBreak = LineBreakOf(document.Source);
  SourceEdit edit;
  // @charset must stay the first rule, so @import goes right after it. Otherwise it opens the
  // file, followed by a blank line.
  if (!document.Children.empty() && IsCharsetRule(*document.Children.front())) {
    const int32_t offset = document.Children.front()->StopPos;
    edit = Insertion(offset, std::string(lineBreak) + std::string(kImport));
    edit.Caret = offset + int32_t(lineBreak.size()) + kAddress;
  } else {
    edit = Insertion(0, std::string(kImport) + std::string(lineBreak) + std::string(lineBreak));
    edit.Caret = kAddress;
  }
  edit.Select = {NodeTarget::Kind::AtCaret, 0};
  return edit;
}

std::string CharsetRuleEncoding(FileFormat format, int codePage) {
  // Unicode formats are named directly; an 8-bit file is named by its code page.
  switch (format) {
    case FileFormat::Utf8: return "UTF-8";
    case FileFormat::Utf16LE:
    case FileFormat::Utf16BE: return "UTF-16";
    case FileFormat::EightBit: break;
  }
  // The converter's names that browsers do not know as @charset names.
  switch (codePage) {
    case 932: return "Shift_JIS";
    case 936: return "GBK";
    case 949: return "EUC-KR";
    case 950: return "Big5";
    case 1200:
    case 1201: return "UTF-16";
    case 20127: return "US-ASCII";
    case 65001: return "UTF-8";
    default: break;
  }
  // Any other code page takes the converter's name in lower case.
  return ToLower(CodePageName(codePage));
}

SourceEdit AddCharsetRule(const TCustomCssRoot& document, std::string_view encoding) {
  const std::string_view lineBreak = LineBreakOf(document.Source);
  SourceEdit edit =
      Insertion(0, "@charset \"" + std::string(encoding) + "\";" + std::string(lineBreak) + std::string(lineBreak));
  edit.Caret = 10;  // just after '@charset "'
  edit.Select = {NodeTarget::Kind::AtCaret, 0};
  return edit;
}

SourceEdit AddComment(const TCustomCssRoot& document, int32_t currentId) {
  const TCSSNode* current = document.NodeById(currentId);
  // The comment goes after the current node. When the id names no node, it goes after the last
  // top-level node.
  const int32_t offset = current ? current->StopPos : TopLevelEnd(document);
  const std::string lineBreak = offset > 0 ? std::string(LineBreakOf(document.Source)) : std::string();
  SourceEdit edit = Insertion(offset, lineBreak + "/*  */");
  edit.Caret = offset + int32_t(lineBreak.size()) + 3;
  edit.Select = {NodeTarget::Kind::AtCaret, 0};
  return edit;
}

std::optional<SourceEdit> DeleteComponent(const TCustomCssRoot& document, int32_t id) {
  const TCSSNode* node = document.NodeById(id);
  if (!node) return std::nullopt;
  SourceEdit edit;
  // A StopPos below StartPos deletes nothing.
  edit.Edit = {node->StartPos, std::max(node->StartPos, node->StopPos), ""};
  // The previous id is selected; id 0 selects node 0.
  edit.Select = {NodeTarget::Kind::Id, std::max(id - 1, 0)};
  return edit;
}

const TCSSNode* MoveNeighbour(const TCustomCssRoot& document, int32_t id, bool up) {
  const TCSSNode* node = document.NodeById(id);
  if (!node || !node->Parent) return nullptr;
  const TCssSelectorNode& parent = *node->Parent;
  auto step = [&](const TCSSNode* from) { return up ? parent.PreviousSibling(from) : parent.NextSibling(from); };
  if (IsProperty(node)) {
    // A declaration skips over sibling nodes that are not declarations and swaps with the nearest
    // declaration.
    const TCSSNode* other = step(node);
    while (other && !IsProperty(other)) other = step(other);
    return other;
  }
  // Any other node moves only among the document's top-level nodes, so a rule inside @media gets
  // no neighbour.
  if (node->Parent == &document) return step(node);
  return nullptr;
}

std::optional<SourceEdit> MoveNode(const TCustomCssRoot& document, int32_t id, bool up) {
  const TCSSNode* node = document.NodeById(id);
  const TCSSNode* neighbour = MoveNeighbour(document, id, up);
  if (!node || !neighbour) return std::nullopt;
  const TCSSNode& first = up ? *neighbour : *node;
  const TCSSNode& second = up ? *node : *neighbour;
  // A tree that does not match its text is left alone.
  if (first.StartPos < 0 || first.StopPos > second.StartPos || second.StopPos > int32_t(document.Source.size()))
    return std::nullopt;

  std::string front(SourceOf(document, second));
  const std::string back(SourceOf(document, first));
  // The declaration moving in front gets a ";" so that it cannot run into the one after it. Moving
  // "b:2" up in "a:1; b:2" gives "b:2; a:1".
  if (IsProperty(node)) front = Terminated(front);
  const std::string between(std::string_view(document.Source).substr(
      size_t(first.StopPos), size_t(second.StartPos - first.StopPos)));

  SourceEdit edit;
  edit.Edit = {first.StartPos, second.StopPos, front + between + back};
  // The caret goes to the start of the moved node: at first.StartPos when moving up, after the
  // neighbour and the text between when moving down.
  edit.Caret = up ? first.StartPos : first.StartPos + int32_t(front.size() + between.size());
  edit.JumpToNode = true;
  if (IsProperty(node)) {
    edit.Select = {NodeTarget::Kind::Id, neighbour->Id};
  } else {
    const auto& children = document.Children;
    const auto at = std::find_if(children.begin(), children.end(),
                                 [&](const std::unique_ptr<TCSSNode>& child) { return child.get() == neighbour; });
    // The moved node now sits at the neighbour's former index among the top-level children.
    edit.Select = {NodeTarget::Kind::TopLevelChild, int32_t(at - children.begin())};
  }
  return edit;
}

std::optional<SourceEdit> FormatRule(TCustomCssRoot& document, int32_t ruleId) {
  TCSSNode* node = document.NodeById(ruleId);
  // Only selector nodes other than the root have rule text to format.
  if (!node || node->Kind() == NodeKind::Root || !IsSelectorNode(node)) return std::nullopt;
  SourceEdit edit;
  edit.Edit = {node->StartPos, std::max(node->StartPos, node->StopPos),
               WithLineBreaksOf(document.Source, RuleText(*node))};
  edit.Select = {NodeTarget::Kind::Id, ruleId};
  return edit;
}

namespace {

std::string Enclosed(std::string_view open, std::string_view text, std::string_view close) {
  // The line break comes from the enclosed text itself, not from the document.
  const std::string_view lineBreak = LineBreakOf(text);
  std::string result(open);
  result += lineBreak;
  result += text;
  result += lineBreak;
  result += close;
  return result;
}

}  // namespace

std::string EnclosedInCData(std::string_view text) { return Enclosed("<![CDATA[", text, "]]>"); }
std::string EnclosedInHtmlComment(std::string_view text) { return Enclosed("<!--", text, "-->"); }

std::string CommentedText(std::string_view clipboard) {
  return "/* " + GuardCommentText(TrimView(clipboard)) + " */";
}

std::string AppendedClipboard(std::string_view oldClipboard, std::string_view selected, std::string_view lineBreak) {
  // An empty old clipboard gives just the selection, with no leading break.
  if (oldClipboard.empty()) return std::string(selected);
  std::string result(oldClipboard);
  result += lineBreak;
  result += selected;
  return result;
}

const std::vector<std::string>& HtmlElementList() {
  // The list is built once on first use and returned by reference.
  static const std::vector<std::string> list{
      "a", "abbr", "acronym", "address", "applet", "area", "b", "bdo", "big", "blink", "blockquote", "body", "br",
      "button", "button[type=\"submit\"]", "button[type=\"reset\"]", "button[type=\"button\"]", "caption", "center",
      "cite", "code", "col", "colgroup", "dd", "del", "dfn", "dir", "div", "dl", "dt", "em", "embed", "fieldset",
      "font", "form", "h1", "h2", "h3", "h4", "h5", "h6", "hr", "i", "img", "input", "input[type=\"image\"]",
      "input[type=\"button\"]", "input[type=\"submit\"]", "input[type=\"reset\"]", "input[type=\"hidden\"]",
      "input[type=\"text\"]", "input[type=\"password\"]", "input[type=\"checkbox\"]", "input[type=\"radio\"]",
      "input[type=\"file\"]", "ins", "kbd", "label", "legend", "li", "listing", "map", "marquee", "menu", "meta",
      "nextid", "nobr", "object", "ol", "option", "p", "param", "plaintext", "pre", "q", "s", "samp", "select",
      "small", "span", "strike", "strong", "sub", "sup", "table", "tbody", "td", "textarea", "tfoot", "th", "tr",
      "tt", "u", "ul"};
  return list;
}

std::string ElementSelectorText(std::string_view element, int kind, std::string_view suffix) {
  std::string selector(element);
  // Kind 1 appends an id ("#suffix") and kind 2 a class (".suffix"); any other kind leaves the
  // element as it is. For example, "div", 2 and "note" give "div.note".
  if (kind == 1) selector += "#" + std::string(suffix);
  else if (kind == 2) selector += "." + std::string(suffix);
  return selector;
}

}  // namespace stylewick
