#include "editor/core/node_at_caret.h"

#include <algorithm>

#include "engine/css_root.h"
#include "engine/node_tree.h"

namespace stylewick {

namespace {

// The character of the parsed text at a document offset; 0 outside it.
char CharAt(const TCustomCssRoot& root, int32_t offset) {
  int64_t local = int64_t(offset) - root.PositionOffset;
  if (local < 0 || local >= int64_t(root.Source.size())) return 0;
  return root.Source[size_t(local)];
}

bool BlockHolds(const TCustomCssRoot& root, const TCssSelectorNode& rule, int32_t offset) {
  const int32_t opening = rule.BlockStart - 1;
  if (rule.BlockEnd < rule.BlockStart || offset < opening) return false;
  const bool closed = rule.BlockEnd > rule.BlockStart && CharAt(root, rule.BlockEnd - 1) == '}';
  return closed ? offset < rule.BlockEnd - 1 : offset <= rule.BlockEnd;
}

// The rule of a node: the node itself for a rule, the parent for a declaration.
const TCSSNode* RuleOf(const TCSSNode* node) {
  if (!node) return nullptr;
  if (IsProperty(node)) node = node->Parent;
  if (!node || node->Kind() == NodeKind::Root || !IsSelectorNode(node)) return nullptr;
  return node;
}

}  // namespace

int32_t NodeAtCaret(const TCustomCssRoot& root, int32_t offset) {
  for (const TCSSNode* node : root.Nodes)
    if (node->StartPos <= offset && offset <= node->EndPos) return node->Id;
  // Blocks nest, and a nested block starts after the block around it: the
  // innermost block holding the offset is the one that starts last.
  const TCssSelectorNode* inner = nullptr;
  for (const TCSSNode* node : root.Nodes) {
    if (!IsSelectorNode(node) || node->Kind() == NodeKind::Root) continue;
    const auto* rule = static_cast<const TCssSelectorNode*>(node);
    if (BlockHolds(root, *rule, offset) && (!inner || rule->BlockStart > inner->BlockStart)) inner = rule;
  }
  return inner ? inner->Id : -1;
}

int32_t NodeHoldingOffset(const TCustomCssRoot& root, int32_t offset) {
  for (const TCSSNode* node : root.Nodes)
    if (node->StartPos <= offset && offset < node->EndPos) return node->Id;
  return -1;
}

int32_t CurrentRuleAfterAnalysis(const TCustomCssRoot& root, int32_t currentNodeId, int32_t caretOffset) {
  const TCSSNode* current = root.NodeById(currentNodeId);
  if (!current || IsCommentNode(current) || !RuleOf(current)) return -1;
  int32_t p = caretOffset;
  // The ";" itself ends the declaration's range, so the character before it counts.
  if (p > 2 && CharAt(root, p - 1) == ';') p -= 2;
  const TCSSNode* rule = RuleOf(root.NodeById(NodeHoldingOffset(root, p)));
  return rule ? rule->Id : -1;
}

CaretSelection SelectionAfterCaretMove(const TCustomCssRoot& root, int32_t nodeId, int32_t inspectorRuleId,
                                       CaretMove move) {
  const TCSSNode* node = root.NodeById(nodeId);
  if (!node) return {-1, true, false};
  if (IsProperty(node)) {
    const TCSSNode* rule = RuleOf(node);
    if (rule && rule->Id == inspectorRuleId) return {nodeId, false, true};
    return {nodeId, true, move == CaretMove::Mouse};
  }
  if (nodeId == inspectorRuleId) return {nodeId, false, false};
  return {nodeId, true, false};
}

}  // namespace stylewick
