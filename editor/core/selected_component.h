#pragma once
// What the window says about the selected node: the property editor's title
// suffix, the caption of "Delete component", whether the at-rule editor
// shows it, and the rule the inspector shows for it.

#include <string>

namespace stylewick {

class TCSSNode;
class TCssRoot;

struct ComponentDescription {
  std::string TitleSuffix;                        // " - @media rule", ...
  std::string DeleteCaption = "Delete component";  // "Delete selector", ...
  bool AtRule = false;                             // @media, @import, @charset
};

// A null node (nothing selected) is described as no component.
ComponentDescription DescribeComponent(const TCSSNode* node);

// The rule a node belongs to for the inspector: itself, or a declaration's
// rule; -1 for anything else.
int InspectedRule(const TCssRoot& document, int id);

}  // namespace stylewick
