/*
 * Connects the rule menu's actions to handlers that each bring the analysed document up to date
 * (Prepared), compute a SourceEdit with the free functions of the same names and hand it to Apply.
 * Apply passes the edit to the analysis cycle, gives focus back to the editor and refreshes which
 * actions are enabled. mediaRule_ remembers the last @media node selected so new selectors land
 * inside it; it is cleared when another document is shown or a node of another kind is selected.
 * UpdateStates is rerun on node or declaration selection, caret moves and document changes, so the
 * menu follows both the tree and the caret.
 */
#include "editor/app/rule_commands.h"

#include <QAction>
#include <QDockWidget>
#include <optional>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/at_rule_editor.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/element_selector_dialog.h"
#include "editor/app/main_actions.h"
#include "editor/core/document_list.h"
#include "editor/core/source_edits.h"
#include "engine/document.h"

namespace stylewick {

RuleCommands::RuleCommands(const Parts& parts, QObject* parent) : QObject(parent), parts_(parts) {
  MainActions& a = *parts_.Actions;
  connect(a.Use("actAddSelector"), &QAction::triggered, this, &RuleCommands::AddClassSelector);
  connect(a.Use("actAddIDSelector"), &QAction::triggered, this, &RuleCommands::AddIdSelector);
  connect(a.Use("actAddElementSelector"), &QAction::triggered, this, &RuleCommands::AddElementSelector);
  connect(a.Use("actAddmediaRule"), &QAction::triggered, this, &RuleCommands::AddMediaRule);
  connect(a.Use("actAddImportRule"), &QAction::triggered, this, &RuleCommands::AddImportRule);
  connect(a.Use("actAddCharset"), &QAction::triggered, this, &RuleCommands::AddCharsetRule);
  connect(a.Use("actAddComment"), &QAction::triggered, this, &RuleCommands::AddComment);
  connect(a.Use("actDeleteSelector"), &QAction::triggered, this, &RuleCommands::DeleteComponent);
  connect(a.Use("actNodeUp"), &QAction::triggered, this, &RuleCommands::MoveUp);
  connect(a.Use("actNodeDown"), &QAction::triggered, this, &RuleCommands::MoveDown);
  connect(parts_.Cycle, &AnalysisCycle::nodeSelected, this, &RuleCommands::OnNodeSelected);
  connect(parts_.Cycle, &AnalysisCycle::declarationSelected, this, &RuleCommands::UpdateStates);
  connect(parts_.Cycle, &AnalysisCycle::documentShown, this, [this] {
    mediaRule_ = -1;
    UpdateStates();
  });
  connect(parts_.Editor, &CssEditor::caretMoved, this, &RuleCommands::UpdateStates);
  // Called once here so the actions start in the right state before any signal arrives.
  UpdateStates();
}

void RuleCommands::OnNodeSelected(int id) {
  // The @media rule stays current until a node of another kind is selected.
  if (const TCssRoot* document = parts_.Cycle->Document()) {
    const TCSSNode* node = document->NodeById(id);
    if (node && node->Kind() == NodeKind::Media) mediaRule_ = id;
    else if (node) mediaRule_ = -1;
  }
  UpdateStates();
}

// For example, with the caret inside a declaration while the tree selects its rule, the
// declaration's id is returned; with the caret elsewhere, the tree's selection.
int RuleCommands::CurrentNode() const {
  const TCssRoot* document = parts_.Cycle->Document();
  if (!document) return -1;
  const int atCaret = parts_.Cycle->NodeAtCaret();
  if (IsProperty(document->NodeById(atCaret))) return atCaret;
  return parts_.Cycle->SelectedNode();
}

void RuleCommands::UpdateStates() {
  MainActions& a = *parts_.Actions;
  const TCssRoot* document = parts_.Cycle->Document();
  // The adding actions need only a document; they do not depend on any node.
  for (const char* name : {"actAddSelector", "actAddIDSelector", "actAddElementSelector", "actAddmediaRule",
                           "actAddImportRule", "actAddCharset", "actAddComment"})
    a.Action(name)->setEnabled(document != nullptr);
  const int id = document ? CurrentNode() : -1;
  const TCSSNode* node = document ? document->NodeById(id) : nullptr;
  const int selected = document ? parts_.Cycle->SelectedNode() : -1;
  const TCSSNode* selectedNode = document ? document->NodeById(selected) : nullptr;
  // Delete looks at the tree's selected node, as DeleteComponent does, and is disabled for
  // declarations; Move looks at CurrentNode and is enabled only when MoveNeighbour finds a
  // neighbour in that direction.
  a.Action("actDeleteSelector")->setEnabled(selectedNode && !IsProperty(selectedNode));
  a.Action("actNodeUp")->setEnabled(node && MoveNeighbour(*document, id, true));
  a.Action("actNodeDown")->setEnabled(node && MoveNeighbour(*document, id, false));
}

// SyncDocument runs first so edits are computed against the editor's current text; false when no
// analysed document results, and then every command does nothing.
bool RuleCommands::Prepared() {
  parts_.Cycle->SyncDocument();
  return parts_.Cycle->Document() != nullptr;
}

void RuleCommands::Apply(const SourceEdit& edit) {
  parts_.Cycle->ApplySourceEdit(edit);
  parts_.Editor->setFocus();
  UpdateStates();
}

void RuleCommands::AddClassSelector() {
  if (!Prepared()) return;
  // The "." prefix makes a class name and "#" below an ID name, each unique in the document.
  InsertSelector(parts_.Cycle->Document()->UniqueSelectorName("."));
}

void RuleCommands::AddIdSelector() {
  if (!Prepared()) return;
  InsertSelector(parts_.Cycle->Document()->UniqueSelectorName("#"));
}

void RuleCommands::AddElementSelector() {
  if (!Prepared()) return;
  // The dialog opens with a unique element name; cancelling or clearing the text inserts nothing.
  ElementSelectorDialog dialog(FromUtf8(parts_.Cycle->Document()->UniqueSelectorName("")), parts_.Window);
  if (!parts_.Dialogs->Run(dialog)) return;
  const QString selector = dialog.Selector();
  if (!selector.isEmpty()) InsertSelector(ToUtf8(selector));
}

// The public entry point brings the document up to date itself; InsertSelector assumes a caller
// has already done so.
void RuleCommands::AddSelector(const std::string& name) {
  if (Prepared()) InsertSelector(name);
}

void RuleCommands::InsertSelector(const std::string& name) {
  // The document is read after Prepared, and the new selector goes into mediaRule_ (-1 for top
  // level) with the formatter's indent.
  const TCssRoot& document = *parts_.Cycle->Document();
  Apply(stylewick::AddSelector(document, name, mediaRule_, document.Formatter.Indent));
}

void RuleCommands::AddMediaRule() {
  if (!Prepared()) return;
  Apply(stylewick::AddMediaRule(*parts_.Cycle->Document()));
  if (parts_.PropertyInfo) parts_.PropertyInfo->show();
}

void RuleCommands::AddImportRule() {
  if (!Prepared()) return;
  Apply(stylewick::AddImportRule(*parts_.Cycle->Document()));
  if (parts_.PropertyInfo) parts_.PropertyInfo->show();
  // The address is what one changes first.
  AtRuleEditor* atRules = parts_.AtRules;
  // This runs after Apply, so the at-rule editor is examined once the new rule's edit has gone
  // through; when it is hidden or disabled, the address is not opened.
  if (atRules && atRules->isVisible() && atRules->isEnabled()) {
    if (QTreeWidgetItem* url = atRules->ItemOf(AtRuleRowKind::Url)) {
      atRules->setCurrentItem(url);
      atRules->OpenEditor(url);
    }
  }
}

void RuleCommands::AddCharsetRule() {
  if (!Prepared()) return;
  const TCssRoot& document = *parts_.Cycle->Document();
  DocumentManager& files = *parts_.Files;
  const std::string& caption = files.Documents().Caption(files.Current());
  // A caption containing "[embedded]" and an existing @charset rule each raise their own question;
  // both may be asked, and any answer but Yes cancels the insert.
  if (caption.find("[embedded]") != std::string::npos &&
      parts_.Dialogs->Ask(parts_.Window,
                          tr("A @charset rule must not appear in an embedded style sheet. Insert anyway?"),
                          false) != DialogService::Answer::Yes)
    return;
  if (document.HasCharsetRule() &&
      parts_.Dialogs->Ask(parts_.Window, tr("At most one @charset rule may appear in a style sheet. Insert anyway?"),
                          false) != DialogService::Answer::Yes)
    return;
  // The encoding written into the rule comes from the document's format and code page.
  Apply(stylewick::AddCharsetRule(document, CharsetRuleEncoding(document.Format, document.CodePage)));
  if (parts_.PropertyInfo) parts_.PropertyInfo->show();
}

void RuleCommands::AddComment() {
  if (!Prepared()) return;
  // The comment is placed relative to the tree's selected node.
  Apply(stylewick::AddComment(*parts_.Cycle->Document(), parts_.Cycle->SelectedNode()));
}

void RuleCommands::DeleteComponent() {
  if (!Prepared()) return;
  const TCssRoot& document = *parts_.Cycle->Document();
  const int id = parts_.Cycle->SelectedNode();
  // Declarations cannot be deleted this way; an empty optional from DeleteComponent also leaves
  // the text unchanged.
  if (IsProperty(document.NodeById(id))) return;
  if (const std::optional<SourceEdit> edit = stylewick::DeleteComponent(document, id)) Apply(*edit);
}

void RuleCommands::MoveUp() { Move(true); }

void RuleCommands::MoveDown() { Move(false); }

void RuleCommands::Move(bool up) {
  if (!Prepared()) return;
  // The moved node is CurrentNode, so a declaration at the caret is moved ahead of the tree's
  // selection.
  if (const std::optional<SourceEdit> edit = MoveNode(*parts_.Cycle->Document(), CurrentNode(), up)) Apply(*edit);
}

}  // namespace stylewick
