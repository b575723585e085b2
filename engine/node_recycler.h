#pragma once
// The nodes of a root's last tree, kept for its next parse: a document is
// parsed again after every keystroke into a tree of nearly the same shape,
// and a node taken back with its strings' room still allocated spares most
// of the allocations (and frees) a parse would otherwise make.

#include <memory>
#include <vector>

#include "engine/node_tree.h"

namespace stylewick {

class NodeRecycler {
public:
  // Takes nodes and everything below them, without recursion; nodes is left empty.
  void Keep(std::vector<std::unique_ptr<TCSSNode>>& nodes);
  // A node as new, for root.
  std::unique_ptr<TCssPropertyNode> Declaration(TCustomCssRoot* root);
  std::unique_ptr<TCssSelectorNode> Rule(TCustomCssRoot* root);
  std::unique_ptr<TCssCommentNode> Comment(TCustomCssRoot* root);
  // Frees what the last parse did not take back, so a tree that shrank leaves no spare nodes.
  void Release();

private:
  std::vector<std::unique_ptr<TCssPropertyNode>> declarations_;
  std::vector<std::unique_ptr<TCssSelectorNode>> rules_;
  std::vector<std::unique_ptr<TCssCommentNode>> comments_;
};

}  // namespace stylewick
