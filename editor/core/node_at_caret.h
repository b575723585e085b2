#pragma once
// Which node the caret is on, which rule becomes current after an analysis,
// and what a caret movement selects: the decisions of the main window's
// caret handling, taken from the tree and plain inputs only.

#include <cstdint>

namespace stylewick {

class TCustomCssRoot;

// The Id of the first node of the flat node list whose range holds offset
// (start <= offset <= end); else of the innermost rule whose block holds it
// (from its "{" up to, not including, its "}"; to the end of an unclosed
// block); -1 when none.
int32_t NodeAtCaret(const TCustomCssRoot& root, int32_t offset);

// The Id of the first node with start <= offset < end; -1 when none.
int32_t NodeHoldingOffset(const TCustomCssRoot& root, int32_t offset);

// The rule that becomes current after an analysis, or -1 for no change.
// currentNodeId is the document's current node in the new tree; nothing
// changes while it is a comment or neither a rule nor a declaration. A caret
// just after a ";" counts as inside the declaration that ";" ends.
int32_t CurrentRuleAfterAnalysis(const TCustomCssRoot& root, int32_t currentNodeId, int32_t caretOffset);

enum class CaretMove { Key, Mouse };

// What a caret movement selects. With NodeId -1 and SelectNode set, the views
// are cleared. SelectInspectorRow selects the declaration's row in the inspector.
struct CaretSelection {
  int32_t NodeId = -1;
  bool SelectNode = false;
  bool SelectInspectorRow = false;

  bool operator==(const CaretSelection&) const = default;
};

// nodeId is the node at the caret (NodeAtCaret), inspectorRuleId the Id of the
// rule the inspector shows (-1 for none).
CaretSelection SelectionAfterCaretMove(const TCustomCssRoot& root, int32_t nodeId, int32_t inspectorRuleId,
                                       CaretMove move);

}  // namespace stylewick
