#pragma once
// The "Rules" menu: adding class, ID and element selectors (into the current
// @media rule when one is selected), @media, @import and @charset rules and
// comments, deleting a component and moving a rule or declaration past its
// neighbour. The edits come from editor/core/source_edits.h; each is one
// undo step followed by the analysis and the selection it names.

#include <QObject>
#include <string>

#include "editor/app/feature_parts.h"

class QDockWidget;

namespace stylewick {

class AtRuleEditor;
struct SourceEdit;

class RuleCommands : public QObject {
  Q_OBJECT
public:
  struct Parts : FeatureParts {
    QDockWidget* PropertyInfo = nullptr;  // made visible by the at-rule commands
    AtRuleEditor* AtRules = nullptr;      // opens a new import's address for editing
  };
  explicit RuleCommands(const Parts& parts, QObject* parent = nullptr);

  void AddClassSelector();
  void AddIdSelector();
  void AddElementSelector();
  // Inserts a selector as "Add Class selector" does.
  void AddSelector(const std::string& name);
  void AddMediaRule();
  void AddImportRule();
  void AddCharsetRule();
  void AddComment();
  void DeleteComponent();
  void MoveUp();
  void MoveDown();

  // The @media rule new selectors go into; -1 for none.
  int CurrentMediaRule() const { return mediaRule_; }
  // Delete component and Move up / down, enabled as the selected node allows.
  void UpdateStates();

private:
  void OnNodeSelected(int id);
  // The node Move and Delete work on: the declaration at the caret, else the selected node.
  int CurrentNode() const;
  void Move(bool up);
  void Apply(const SourceEdit& edit);
  // AddSelector on a document already brought up to date.
  void InsertSelector(const std::string& name);
  bool Prepared();

  Parts parts_;
  int mediaRule_ = -1;
};

}  // namespace stylewick
