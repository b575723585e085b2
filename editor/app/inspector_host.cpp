/*
 * Hosts the property grid and its toolbar, and ties it to the analysis cycle and the main actions.
 * Selection flows from the cycle's nodeSelected into FollowNode and Fill, which snapshot the rule
 * into the grid's rows. An accepted grid value goes back through CSSPropEditor1Change and
 * PlanWriteBack to Apply, which replaces text through the cycle and reselects the changed node.
 * internalUpdate_ is set for the length of Apply, so the selection Apply causes only refreshes the
 * snapshot instead of refilling the grid. shownRule_ holds the id of the rule the rows show, or -1
 * for none.
 */
#include "editor/app/inspector_host.h"

#include <QAction>
#include <QIcon>
#include <QLineEdit>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/node_at_caret.h"
#include "editor/core/selected_component.h"
#include "engine/dictionary.h"
#include "engine/document.h"
#include "inspector/core/property_info.h"
#include "inspector/core/rule_snapshot.h"
#include "inspector/core/write_back.h"
#include "inspector/property_grid.h"
#include "inspector/property_info_panel.h"
#include "inspector/value_dialog_runner.h"

namespace stylewick {

namespace {

// A null document gives a null dictionary, which callers pass on to the rows and to the property
// description.
const TAttributesList* DictionaryOf(const TCssRoot* document) {
  return document ? &document->Dictionary().Dictionary() : nullptr;
}

// Only nodes that IsExactRule accepts count; any other node, or an unknown id, yields null.
TCssSelectorNode* RuleNode(const TCssRoot& document, int id) {
  TCSSNode* node = document.NodeById(id);
  return IsExactRule(node) ? static_cast<TCssSelectorNode*>(node) : nullptr;
}

// The level's name as the documents' specification choice shows it.
std::string SpecificationName(const TCssRoot* document) {
  if (!document || document->DictionaryFileName.empty()) return "the selected specification";
  // stem drops both the folder and the extension, so "/spec/css2.lex" gives "css2".
  return std::filesystem::path(document->DictionaryFileName).stem().string();
}

// Font sizes are stored as the grid's points; the default 8 stands for its 13-pixel font.
int PixelSize(int points) { return std::max(6, (points * 13 + 4) / 8); }

}  // namespace

InspectorHost::InspectorHost(const Parts& parts, QObject* parent) : QObject(parent), parts_(parts) {
  browsers_.Load(parts_.Store->Files().Paths().DataFolder() + "/data/css/browsers.all");
  // The order matters: BuildPage creates grid_, the toolbar actions and info_, which ConnectCycle,
  // ConnectActions and ApplySettings then use.
  BuildPage();
  ConnectCycle();
  ConnectActions();
  ApplySettings();
  // shownInfo_ starts null, so this first call always gets past the early return in ShowInfo and
  // fills the information panel.
  ShowInfo(QString());
}

InspectorHost::~InspectorHost() = default;

void InspectorHost::SetDialogRunner(ValueDialogRunner* runner) {
  // Null falls back to pendingDialogs_, so runner_ is not null once BuildPage has run. The grid
  // always gets the same runner as the host.
  runner_ = runner ? runner : pendingDialogs_.get();
  grid_->SetDialogRunner(runner_);
}

void InspectorHost::BuildPage() {
  page_ = new QWidget;
  page_->setObjectName("PropertyInspectorPage");
  auto* layout = new QVBoxLayout(page_);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  toolbar_ = new QToolBar(tr("Property inspector"), page_);
  toolbar_->setObjectName("InspectorToolbar");
  toolbar_->setIconSize(QSize(16, 16));
  grid_ = new TCSSPropEditor(page_);
  grid_->SetDialogService(parts_.Dialogs);
  pendingDialogs_ = std::make_unique<PendingValueDialogs>(*parts_.Dialogs);
  // pendingDialogs_ must exist before this call, because null falls back to it.
  SetDialogRunner(nullptr);
  info_ = new PropertyInfoPanel;

  useGroups_ = toolbar_->addAction(QIcon::fromTheme("view-list-tree"), tr("Use groups"));
  useGroups_->setObjectName("actUseGroups");
  useGroups_->setCheckable(true);
  // Checked before the toggled handler is connected, so this initial state causes no refill.
  useGroups_->setChecked(true);
  customGroup_ = toolbar_->addAction(QIcon::fromTheme("bookmark-new"), tr("Display custom group"));
  customGroup_->setObjectName("actDisplayCustomGroup");
  customGroup_->setCheckable(true);
  QAction* expand = toolbar_->addAction(QIcon::fromTheme("list-add"), tr("Expand property inspector"));
  expand->setObjectName("actExpandInspector");
  QAction* collapse = toolbar_->addAction(QIcon::fromTheme("list-remove"), tr("Collapse property inspector"));
  collapse->setObjectName("actCollapseInspector");
  toolbar_->addSeparator();
  // These are the main window's shared actions, so the toolbar buttons follow the enabled state
  // that UpdateDeclarationActions sets.
  toolbar_->addAction(parts_.Actions->Action("actSwithcImportant"));
  toolbar_->addAction(parts_.Actions->Action("actDeleteProperty"));
  filter_ = new QLineEdit;
  filter_->setObjectName("InspectorFilter");
  filter_->setPlaceholderText(tr("Filter properties"));
  filter_->setAccessibleName(tr("Filter properties"));
  filter_->setClearButtonEnabled(true);
  // A row of its own: the toolbar leaves it too little room in a narrow panel.
  layout->addWidget(toolbar_);
  layout->addWidget(filter_);
  layout->addWidget(grid_, 1);

  connect(useGroups_, &QAction::toggled, this, [this](bool on) {
    grid_->Rows().UseClassification = on;
    Refill();
  });
  connect(customGroup_, &QAction::toggled, this, [this](bool on) {
    grid_->Rows().CustomGroup = on;
    // Only the custom-group choice is written to the configuration; the grouping toggle is not
    // stored.
    parts_.Store->Values.Inspector.PIUseCustomGroup = on;
    Refill();
  });
  connect(expand, &QAction::triggered, grid_, &TCSSPropEditor::ExpandAllRows);
  connect(collapse, &QAction::triggered, grid_, &TCSSPropEditor::CollapseAllRows);
  connect(filter_, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Surrounding spaces are dropped, so "  color " filters as "color"; every change rebuilds the
    // rows.
    grid_->Rows().Filter = ToUtf8(text.trimmed());
    Refill();
  });

  connect(grid_, &TCSSPropEditor::changed, this, &InspectorHost::CSSPropEditor1Change);
  connect(grid_, &TCSSPropEditor::editorSet, this, &InspectorHost::CSSPropEditor1SetEditor);
  connect(grid_, &TCSSPropEditor::moreInfoRequested, this, &InspectorHost::MoreInfo);
  // The panel's request carries no name, so the current property is used; MoreInfo ignores an
  // empty one.
  connect(info_, &PropertyInfoPanel::moreInfoRequested, this, [this] { MoreInfo(currentProperty_); });
}

void InspectorHost::ConnectCycle() {
  AnalysisCycle* cycle = parts_.Cycle;
  connect(cycle, &AnalysisCycle::documentShown, this, [this](const TCssRoot*) {
    // A new document makes the shown rule id meaningless.
    shownRule_ = -1;
    // What was typed for the last document went in when it was left.
    grid_->Rows().DropEdit();
    grid_->HideEditor();
    grid_->Rows().ClearRule();
    // The dictionary goes with its document.
    grid_->Rows().SetDictionary(nullptr);
    UpdateDeclarationActions();
  });
  // After an analysis the node ids can differ, so the next FollowNode fills the grid even for the
  // same id.
  connect(cycle, &AnalysisCycle::analysed, this, [this] { shownRule_ = -1; });
  connect(cycle, &AnalysisCycle::nodeSelected, this, &InspectorHost::FollowNode);
  connect(cycle, &AnalysisCycle::declarationSelected, this, &InspectorHost::SelectDeclaration);
  // Gives the cycle a way to commit a value still being edited in the grid.
  cycle->SetPendingEditCommitter([this] { grid_->Rows().CommitPendingEdit(); });
}

void InspectorHost::ConnectActions() {
  MainActions& actions = *parts_.Actions;
  connect(actions.Use("actGoToProperty"), &QAction::triggered, this, &InspectorHost::EditProperty);
  connect(actions.Use("actSwithcImportant"), &QAction::triggered, this, &InspectorHost::SwitchImportant);
  connect(actions.Use("actDeleteProperty"), &QAction::triggered, this, &InspectorHost::DeleteProperty);
  connect(parts_.Editor, &CssEditor::caretMoved, this, &InspectorHost::UpdateDeclarationActions);
  connect(parts_.Cycle, &AnalysisCycle::analysed, this, &InspectorHost::UpdateDeclarationActions);
  // Sets the initial enabled state before any caret move or analysis happens.
  UpdateDeclarationActions();
}

void InspectorHost::ApplySettings() {
  const InspectorSettings& s = parts_.Store->Values.Inspector;
  InspectorRows& rows = grid_->Rows();
  rows.AllRevetrable = s.PIMakeAllRevertable;
  rows.CustomGroup = s.PIUseCustomGroup;
  rows.CustomGroupName = s.PICustomGroupName;
  rows.UseDoubleClicks = s.PIEnableDoubleClicks;
  rows.EnableCursorpainting = s.PICursorPainting;
  rows.EnableBorderPainting = s.PIBorderPainting;
  TPropFonts fonts;
  for (int k = 0; k < kPropFontSlotCount; ++k)
    fonts.Slots[size_t(k)] = {TPropFontType(std::clamp(s.Fonts[size_t(k)].Style, 0, 3)), s.Fonts[size_t(k)].Color};
  grid_->SetPropertyFonts(fonts);
  grid_->SetGridFont(FromUtf8(s.PIFontName), PixelSize(s.PIFontSize));
  grid_->SetRowHeight(s.PIRowHeight);
  // Blocks toggled, so restoring the stored choice neither refills the rows nor writes the
  // configuration back.
  const QSignalBlocker blocker(customGroup_);
  customGroup_->setChecked(s.PIUseCustomGroup);
}

// --- Following the selection

void InspectorHost::FollowNode(int id) {
  const TCssRoot* document = parts_.Cycle->Document();
  const TCSSNode* node = document ? document->NodeById(id) : nullptr;
  // A missing document or an unknown id gives -1, which clears the grid.
  const int rule = node ? InspectedRule(*document, id) : -1;
  // Moving within the rule already shown does nothing unless a write-back is selecting. -1 never
  // returns here, so clearing always goes through.
  if (rule >= 0 && rule == shownRule_ && !internalUpdate_) return;
  SelectorChanges(rule);
  // A property node also moves the information panel to its trimmed name; during a write-back the
  // panel is left as it is.
  if (IsProperty(node) && !internalUpdate_) ShowInfo(FromUtf8(Trim(static_cast<const TCssPropertyNode*>(node)->Name)));
}

void InspectorHost::SelectorChanges(int ruleId) {
  if (internalUpdate_) {
    // The write-back's own selection: the rows already show the change.
    const TCssRoot* document = parts_.Cycle->Document();
    if (const TCssSelectorNode* rule = document ? RuleNode(*document, ruleId) : nullptr)
      grid_->Rows().SetRule(SnapshotOf(*rule));
    shownRule_ = ruleId;
    return;
  }
  // Not a rebuild, so Fill may keep the rows and only refresh them.
  Fill(ruleId, false);
}

void InspectorHost::Refill() { Fill(shownRule_, true); }

void InspectorHost::Fill(int ruleId, bool rebuild) {
  const TCssRoot* document = parts_.Cycle->Document();
  const TCssSelectorNode* rule = document ? RuleNode(*document, ruleId) : nullptr;
  InspectorRows& rows = grid_->Rows();
  // An id that is not a rule, or a missing document, sets shownRule_ to -1 and empties the rows.
  shownRule_ = rule ? ruleId : -1;
  if (!rule) {
    rows.ClearRule();
    return;
  }
  RuleSnapshot snapshot = SnapshotOf(*rule);
  const TAttributesList* dictionary = DictionaryOf(document);
  // After a keystroke in a value the rows there are show the rule.
  if (!rebuild && rows.Dictionary() == dictionary && rows.Refresh(snapshot)) return;
  // Reached on a forced rebuild, a changed dictionary or a failed Refresh: dictionary and rule are
  // set anew and the grid is rebuilt.
  rows.SetDictionary(dictionary);
  rows.SetRule(std::move(snapshot));
  grid_->Rebuild();
}

void InspectorHost::SelectDeclaration(int id) {
  // Ignored while Apply selects the changed node.
  if (internalUpdate_) return;
  const TCssRoot* document = parts_.Cycle->Document();
  const TCSSNode* node = document ? document->NodeById(id) : nullptr;
  if (!IsProperty(node)) return;
  const auto& declaration = static_cast<const TCssPropertyNode&>(*node);
  // The occurrence tells repeated declarations of the same name apart.
  grid_->SelectPropertyRow(FromUtf8(Trim(declaration.Name)), DeclarationOccurrence(declaration));
  UpdateDeclarationActions();
}

// --- Writing a value back

void InspectorHost::CSSPropEditor1Change(const QString& name, const QString& value, int occurrence, bool selector) {
  TCssRoot* document = parts_.Cycle->Document();
  InspectorRows& rows = grid_->Rows();
  // Without a document or a shown rule, the change is dropped with no message.
  if (!document || !rows.HasRule()) return;
  // Typing the document has not parsed yet moves every offset after it.
  parts_.Cycle->SyncDocument();
  // The shown rule is looked up again in the synced document; if it is gone, the value is rejected
  // with a status message.
  TCssSelectorNode* rule = FindRuleAgain(*document, rows.Rule());
  if (!rule) {
    const QString text = tr("The rule \"%1\" is no longer in the text; the value was not written.")
                             .arg(FromUtf8(rows.Rule().Selector));
    rows.RejectChange(ToUtf8(text));
    emit statusMessage(text);
    return;
  }
  PropertyChange change{ToUtf8(name), ToUtf8(value), occurrence, selector};
  const WriteBackPlan plan = PlanWriteBack(*rule, change, LayoutFor(*document, *rule));
  if (!plan.Ok) {
    // A plan that fails without a problem text is dropped quietly. With one, the rows reject the
    // value and the status line shows why.
    if (!plan.Problem.empty()) {
      rows.RejectChange(plan.Problem);
      emit statusMessage(FromUtf8(plan.Problem));
    }
    return;
  }
  Apply(plan, rule->Id);
}

// Replaces the text as one undo step; the navigator then selects what changed.
bool InspectorHost::Apply(const WriteBackPlan& plan, int ruleId) {
  TCssRoot* document = parts_.Cycle->Document();
  // An empty line clears any earlier rejection message.
  emit statusMessage(QString());
  internalUpdate_ = true;
  // internalUpdate_ stays set across both the replacement and the selection. Meanwhile
  // SelectorChanges only refreshes the snapshot and SelectDeclaration does nothing.
  parts_.Cycle->ReplaceRange(plan.Edit.Start, plan.Edit.End, plan.Edit.Text);
  // Nodes before the rule are as they were, so the rule keeps its number.
  const TCssSelectorNode* rule = RuleNode(*document, ruleId);
  int target = ruleId;
  // With a name to select, the matching declaration is the target; otherwise, or if it is not
  // found, the rule itself is.
  if (rule && !plan.SelectName.empty())
    if (const TCssPropertyNode* declaration = FindDeclaration(*rule, plan.SelectName, plan.SelectOccurrence))
      target = declaration->Id;
  if (rule) parts_.Cycle->SelectNode(target);
  internalUpdate_ = false;
  UpdateDeclarationActions();
  // False when the id no longer names a rule after the edit, and then callers skip
  // SelectorChanges.
  return rule != nullptr;
}

// --- The information panel

void InspectorHost::CSSPropEditor1SetEditor(const QString& rowName, int kind) {
  // Only name rows move the information panel; value rows leave it as it is.
  if (kind == prkPropName || kind == prkUnknownPropName || kind == prkSubpropName) ShowInfo(rowName);
}

void InspectorHost::ShowInfo(const QString& name) {
  currentProperty_ = name;
  const TCssRoot* document = parts_.Cycle->Document();
  // The key pairs the name with the dictionary file, e.g. "color\n/spec/css2.lex", so the same
  // property is described again under another specification.
  const QString key = name + '\n' + (document ? FromUtf8(document->DictionaryFileName) : QString());
  // The picture is redrawn only for another property.
  if (key == shownInfo_ && !shownInfo_.isNull()) return;
  shownInfo_ = key;
  info_->ShowProperty(DescribeProperty(ToUtf8(name), DictionaryOf(document), browsers_, SpecificationName(document)));
}

void InspectorHost::MoreInfo(const QString& name) {
  if (!name.isEmpty()) emit propertyHelpRequested(name);
}

// --- Commands on the declaration at the caret

const TCSSNode* InspectorHost::DeclarationAtCaret() const {
  const TCssRoot* document = parts_.Cycle->Document();
  // When the editor's length differs from the parsed source, the offsets cannot be trusted, so no
  // declaration is offered.
  if (!document || parts_.Editor->TextLength() != int(document->Source.size())) return nullptr;
  const TCSSNode* node = document->NodeById(NodeHoldingOffset(*document, parts_.Editor->CaretOffset()));
  // Falls back on the cycle's node at the caret when the offset lies in no property.
  if (!IsProperty(node)) node = document->NodeById(parts_.Cycle->NodeAtCaret());
  // Only declarations whose parent is an exact rule count.
  return IsProperty(node) && IsExactRule(node->Parent) ? node : nullptr;
}

void InspectorHost::UpdateDeclarationActions() {
  const bool declaration = DeclarationAtCaret() != nullptr;
  parts_.Actions->Action("actSwithcImportant")->setEnabled(declaration);
  parts_.Actions->Action("actDeleteProperty")->setEnabled(declaration);
  parts_.Actions->Action("actGoToProperty")->setEnabled(declaration);
}

void InspectorHost::EditProperty() {
  const TCSSNode* node = DeclarationAtCaret();
  if (!node) return;
  // Selecting the rule first makes the grid show it, so its row can then be selected.
  parts_.Cycle->SelectNode(node->Parent->Id);
  // The editor takes the keyboard when it is placed while the grid has it.
  grid_->setFocus();
  SelectDeclaration(node->Id);
}

void InspectorHost::SwitchImportant() {
  // A pending grid value or typing not parsed yet would move every offset.
  parts_.Cycle->SyncDocument();
  const TCSSNode* node = DeclarationAtCaret();
  if (!node) return;
  const auto& declaration = static_cast<const TCssPropertyNode&>(*node);
  const WriteBackPlan plan = PlanImportantSwitch(declaration);
  const int ruleId = declaration.Parent->Id;
  // After a successful edit the grid is filled for the rule with internalUpdate_ cleared; during
  // Apply it only refreshed the snapshot.
  if (Apply(plan, ruleId)) SelectorChanges(ruleId);
}

void InspectorHost::DeleteProperty() {
  // A pending grid value or typing not parsed yet would move every offset.
  parts_.Cycle->SyncDocument();
  const TCSSNode* node = DeclarationAtCaret();
  if (!node) return;
  const auto& declaration = static_cast<const TCssPropertyNode&>(*node);
  const TCssRoot* document = parts_.Cycle->Document();
  // Deletion is planned as writing an empty value to this occurrence of the name.
  const PropertyChange change{Trim(declaration.Name), "", DeclarationOccurrence(declaration), false};
  const TCssSelectorNode& rule = *declaration.Parent;
  const WriteBackPlan plan = PlanWriteBack(rule, change, LayoutFor(*document, rule));
  const int ruleId = rule.Id;
  // A failed plan leaves the text and the grid unchanged, with no message.
  if (plan.Ok && Apply(plan, ruleId)) SelectorChanges(ruleId);
}

}  // namespace stylewick
