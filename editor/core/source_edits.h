#pragma once
// The editing commands of the "Rules" and "Edit" menus as text edits: each
// command looks at the parsed document and says which range of its text to
// replace with what, which node to select once the new text is parsed, and
// where the caret goes. The window only applies the edit, parses and selects,
// so every command is one undo step and is tested here on plain documents.
// Every text a command inserts uses the document's own line break.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text_edit.h"
#include "engine/text_format.h"

namespace stylewick {

class TCSSNode;
class TCustomCssRoot;

// Which node to select after the edited text has been parsed.
struct NodeTarget {
  enum class Kind {
    None,           // select nothing (the views are cleared)
    Keep,           // leave the selection to the caret handling
    Id,             // the node with index Value; the last node when the list is shorter
    Last,           // the last node of the flat node list
    AtCaret,        // the node under the caret after the edit (NodeAtCaret)
    TopLevelChild,  // the document's child number Value
  };
  Kind What = Kind::Keep;
  int32_t Value = 0;
  bool operator==(const NodeTarget&) const = default;
};

// One command's change of the text.
struct SourceEdit {
  TextEdit Edit;           // the bytes Start to End of the old text become Text
  NodeTarget Select;       // resolved against the new tree
  int32_t Caret = -1;      // offset in the new text; -1 leaves it where the edit puts it (after Text)
  bool JumpToNode = false; // select with the node mark at the node's start and the caret there
};

// The node a target names in the tree parsed from the edited text (caret is
// the caret offset in that text); -1 for none.
int32_t ResolveTarget(const TCustomCssRoot& edited, const NodeTarget& target, int32_t caret);

// The text with the edit made.
std::string Applied(std::string_view text, const TextEdit& edit);

// The one edit that turns oldText into newText: the span between their common
// start and common end, never splitting a UTF-8 character; nothing when the
// texts are equal. Lets a whole-document tool keep caret, top line and
// bookmarks wherever nothing changed.
std::optional<TextEdit> ChangedSpan(std::string_view oldText, std::string_view newText);

// text (which holds no line break of its own, or "\n" ones) at the end of the
// document: after the last top-level node (at its StopPos; offset 0 when there
// is none), preceded by a line break when that offset is above 0. The last
// node is selected.
SourceEdit InsertAtEnd(const TCustomCssRoot& document, std::string_view text);

// A new rule named name ("." + "new1", "#new2", "h1.new3" ...) with an empty
// block. mediaRuleId is the current @media rule (-1 for none): the rule goes
// after its last child (or right after its "{") indented by indent blanks and
// the @media rule is selected; without one it goes to the end (InsertAtEnd).
// The caret goes on the empty line inside the new block.
SourceEdit AddSelector(const TCustomCssRoot& document, std::string_view name, int32_t mediaRuleId, int indent);

// "@media all {" with an empty block at the end; the caret goes into its
// keyword so that the node under it is the new rule.
SourceEdit AddMediaRule(const TCustomCssRoot& document);
// '@import "foo.css" all;' at the start, or after a leading @charset rule
// (an @import before it would void it); the caret stands on the address.
SourceEdit AddImportRule(const TCustomCssRoot& document);
// The name a @charset rule gives for a document read and written in format
// and codePage: "UTF-8", "UTF-16", or the code page's name ("windows-1252").
std::string CharsetRuleEncoding(FileFormat format, int codePage);
// '@charset "<encoding>";' at the start; the caret stands on the name.
SourceEdit AddCharsetRule(const TCustomCssRoot& document, std::string_view encoding);
// "/*  */" after the current node (its StopPos) or, without one, after the
// last top-level node, on a line of its own; the caret between the blanks.
SourceEdit AddComment(const TCustomCssRoot& document, int32_t currentId);
// The node's text from its start to its StopPos removed; the node before it
// is selected (node 0 when it was the first; nothing when none is left).
// Nothing for a node that does not exist.
std::optional<SourceEdit> DeleteComponent(const TCustomCssRoot& document, int32_t id);

// The neighbour a node changes places with: for a declaration the nearest
// declaration before (after) it in its rule, comments in between staying
// where they are; for a direct child of the document the previous (next)
// child. Null for anything else and at either end.
const TCSSNode* MoveNeighbour(const TCustomCssRoot& document, int32_t id, bool up);
// Exchanges the node's text with its neighbour's, the text between them
// kept; a declaration that comes to stand first gets a ";" when its text does
// not end with one. The moved node is selected at its new place with the
// caret at its start. Nothing without a neighbour.
std::optional<SourceEdit> MoveNode(const TCustomCssRoot& document, int32_t id, bool up);

// The rule's text (start to StopPos) replaced by its formatted text (RuleText);
// the rule selected again. Nothing for a node that is not a rule.
std::optional<SourceEdit> FormatRule(TCustomCssRoot& document, int32_t ruleId);

// Whole texts of the Tools menu: text wrapped as "<![CDATA[" ... "]]>" or as
// "<!--" ... "-->", each wrapper token on a line of its own.
std::string EnclosedInCData(std::string_view text);
std::string EnclosedInHtmlComment(std::string_view text);

// "Paste commented": the clipboard text trimmed, made safe inside a comment
// and wrapped as "/* " ... " */".
std::string CommentedText(std::string_view clipboard);
// "Append copy": the old clipboard text, a line break when lineBreak is not
// empty and the old text is not, and the selected text.
std::string AppendedClipboard(std::string_view oldClipboard, std::string_view selected, std::string_view lineBreak);

// The HTML elements "Add Element selector" offers, in order.
const std::vector<std::string>& HtmlElementList();
// The selector "Add Element selector" inserts: the element alone (kind 0),
// element + "#" + suffix (1) or element + "." + suffix (2).
std::string ElementSelectorText(std::string_view element, int kind, std::string_view suffix);

}  // namespace stylewick
