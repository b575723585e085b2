/*
 * Keeps the nodes of a dropped tree in three spare lists, one per kind, so a parse takes property,
 * rule and comment nodes back instead of allocating them. Keep empties a tree into the lists
 * without recursion, the three getters pop a spare or make a new node, and Release frees the
 * spares a parse left unused.
 */
#include "engine/node_recycler.h"

#include <utility>

namespace stylewick {

namespace {

template <typename Node>
std::unique_ptr<Node> Take(std::vector<std::unique_ptr<Node>>& spare, TCustomCssRoot* root) {
  if (spare.empty()) return std::make_unique<Node>(root);
  std::unique_ptr<Node> node = std::move(spare.back());
  spare.pop_back();
  // A spare may have served another root, and ResetForReuse leaves Root alone, so it is set here.
  node->Root = root;
  return node;
}

template <typename Node>
void Store(std::vector<std::unique_ptr<Node>>& spare, std::unique_ptr<TCSSNode>& node) {
  // The cast is exact because Keep passes only nodes whose Kind matches Node. It matters because
  // ResetForReuse is not virtual, so this call runs Node's own reset.
  auto* exact = static_cast<Node*>(node.release());
  exact->ResetForReuse();
  spare.emplace_back(exact);
}

}  // namespace

void NodeRecycler::Keep(std::vector<std::unique_ptr<TCSSNode>>& nodes) {
  // Blocks wait here until their children are taken out, so no destructor meets a child.
  std::vector<std::vector<std::unique_ptr<TCSSNode>>> pending;
  pending.push_back(std::move(nodes));
  nodes.clear();
  while (!pending.empty()) {
    std::vector<std::unique_ptr<TCSSNode>> level = std::move(pending.back());
    pending.pop_back();
    for (std::unique_ptr<TCSSNode>& node : level) {
      if (IsSelectorNode(node.get())) {
        auto& block = static_cast<TCssSelectorNode&>(*node);
        // Children leave before Store, so the reset of a kept rule finds no children and frees
        // nothing below it.
        if (!block.Children.empty()) pending.push_back(std::move(block.Children));
        block.Children.clear();
      }
      switch (node->Kind()) {
        case NodeKind::Property: Store(declarations_, node); break;
        case NodeKind::Rule: Store(rules_, node); break;
        case NodeKind::Comment: Store(comments_, node); break;
        default: node.reset(); break;  // rare kinds are made anew
      }
    }
  }
}

std::unique_ptr<TCssPropertyNode> NodeRecycler::Declaration(TCustomCssRoot* root) { return Take(declarations_, root); }
std::unique_ptr<TCssSelectorNode> NodeRecycler::Rule(TCustomCssRoot* root) { return Take(rules_, root); }
std::unique_ptr<TCssCommentNode> NodeRecycler::Comment(TCustomCssRoot* root) { return Take(comments_, root); }

void NodeRecycler::Release() {
  declarations_.clear();
  rules_.clear();
  comments_.clear();
}

}  // namespace stylewick
