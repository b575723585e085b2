/*
 * Describes the selected node for the window's labels according to its kind, and finds the rule id
 * the inspector shows. Both look only at the node and its parent.
 */
#include "editor/core/selected_component.h"

#include "engine/document.h"

namespace stylewick {

ComponentDescription DescribeComponent(const TCSSNode* node) {
  ComponentDescription d;
  if (!node) return d;
  switch (node->Kind()) {
    case NodeKind::Media: d = {" - @media rule", "Delete @media", true}; break;
    case NodeKind::Import: d = {" - @import rule", "Delete @import", true}; break;
    case NodeKind::Charset: d = {" - @charset rule", "Delete @charset", true}; break;
    case NodeKind::Unknown: d = {" - Unknown", "Delete unknown node", false}; break;
    case NodeKind::DeepBlock: d = {" - Nested too deep", "Delete block", false}; break;
    // A comment and a rule keep AtRule false and change only their captions.
    case NodeKind::Comment: d.DeleteCaption = "Delete comment"; break;
    case NodeKind::Rule:
      d.DeleteCaption = "Delete selector";
      // rfind from position 0 is a starts-with test, so "@page :first" gets " - @page rule".
      d.TitleSuffix = node->Text.rfind("@page", 0) == 0 ? " - @page rule" : " - Selector";
      break;
    case NodeKind::Property:  // the inspector shows its rule
      d.TitleSuffix = IsExactRule(node->Parent) ? " - Selector" : "";
      break;
    default: break;
  }
  return d;
}

int InspectedRule(const TCssRoot& document, int id) {
  const TCSSNode* node = document.NodeById(id);
  if (!node) return -1;
  // A declaration whose parent is the document itself belongs to no rule, so it gives -1.
  if (IsProperty(node)) return node->Parent && node->Parent != &document ? node->Parent->Id : -1;
  return IsExactRule(node) ? node->Id : -1;
}

}  // namespace stylewick
