/*
 * Shows the rows AtRuleRows builds for a node's at-rule target in a two-column tree, each item
 * holding its row kind and medium in data roles. A click on a value cell opens that row's editor:
 * a medium row toggles at once, a URL row gets a line edit and a "..." button, and a charset row
 * gets a combo. Each change is emitted as replaceRequested after its row key and node Id are
 * saved, so the next ShowNode can select that row again.
 */
#include "editor/app/at_rule_editor.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLineEdit>
#include <QToolButton>
#include <QTreeWidgetItemIterator>

#include "desktop/utf8_text.h"
#include "engine/document.h"

namespace stylewick {

namespace {

constexpr int kKindRole = Qt::UserRole;
constexpr int kMediumRole = Qt::UserRole + 1;
constexpr int kValueColumn = 1;


AtRuleRowKind KindOf(const QTreeWidgetItem* item) { return AtRuleRowKind(item->data(0, kKindRole).toInt()); }

QTreeWidgetItem* MakeItem(const AtRuleRow& row) {
  auto* item = new QTreeWidgetItem(QStringList{FromUtf8(row.Caption), FromUtf8(row.Value)});
  item->setData(0, kKindRole, int(row.Kind));
  item->setData(0, kMediumRole, row.Medium);
  for (const AtRuleRow& child : row.Children) item->addChild(MakeItem(child));
  return item;
}

}  // namespace

AtRuleEditor::AtRuleEditor(QWidget* parent) : QTreeWidget(parent) {
  setColumnCount(2);
  setHeaderLabels({"Name", "Value"});
  setSelectionMode(QAbstractItemView::SingleSelection);
  header()->setStretchLastSection(true);
  connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int column) {
    if (column == kValueColumn) OpenEditor(item);
  });
}

AtRuleEditor::~AtRuleEditor() = default;

void AtRuleEditor::ShowNode(const TCssRoot* document, int nodeId) {
  // Reset first, so a null document leaves the tree empty after Fill.
  target_.reset();
  if (document) {
    target_ = AtRuleTargetOf(document->NodeById(nodeId));
    // An unsaved document has no file name, so the application's folder, with a trailing slash, is
    // the base handed out with urlEditorRequested.
    base_ = !document->FileName.empty() ? FromUtf8(document->FileName)
                                        : QCoreApplication::applicationDirPath() + QLatin1Char('/');
  }
  Fill();

  // After its own change: the same row again, with its editor open.
  std::optional<RowKey> reopen = reopen_;
  // Cleared before the checks, so a saved row is tried on this one ShowNode only.
  reopen_.reset();
  if (!reopen || !target_ || target_->NodeId != reopenNode_) return;
  if (QTreeWidgetItem* item = ItemOf(reopen->kind, reopen->medium)) {
    setCurrentItem(item);
    // A medium row is only selected, because opening its editor would toggle the medium again.
    if (reopen->kind == AtRuleRowKind::Url || reopen->kind == AtRuleRowKind::Charset) OpenEditor(item);
  }
}

void AtRuleEditor::Fill() {
  // Closed before clear(), which deletes the items that editedItem_ points at.
  HideEditors();
  clear();
  if (!target_) return;
  addTopLevelItem(MakeItem(AtRuleRows(*target_)));
  expandAll();
}

QTreeWidgetItem* AtRuleEditor::ItemOf(AtRuleRowKind kind, int medium) const {
  for (QTreeWidgetItemIterator it(const_cast<AtRuleEditor*>(this)); *it; ++it)
    if (KindOf(*it) == kind && (*it)->data(0, kMediumRole).toInt() == medium) return *it;
  return nullptr;
}

void AtRuleEditor::HideEditors() {
  if (openEditor_ && editedItem_) removeItemWidget(editedItem_, kValueColumn);  // deleted later, never under a handler
  openEditor_ = nullptr;
  editedItem_ = nullptr;
}

void AtRuleEditor::OpenEditor(QTreeWidgetItem* item) {
  if (!item || !target_) return;
  HideEditors();
  const RowKey key{KindOf(item), item->data(0, kMediumRole).toInt()};
  switch (key.kind) {
    // A medium gets no widget: the toggle is applied at once and nothing stays open.
    case AtRuleRowKind::Medium: Apply(ToggleMedium(*target_, key.medium), key); return;
    case AtRuleRowKind::Url: openEditor_ = UrlEditor(item->text(kValueColumn)); break;
    case AtRuleRowKind::Charset: openEditor_ = CharsetEditor(item->text(kValueColumn)); break;
    default: return;
  }
  editedItem_ = item;
  setItemWidget(item, kValueColumn, openEditor_);
  openEditor_->setFocus();
}

QWidget* AtRuleEditor::UrlEditor(const QString& url) {
  auto* box = new QWidget;
  auto* layout = new QHBoxLayout(box);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* field = new QLineEdit(url, box);
  auto* button = new QToolButton(box);
  button->setText("...");
  layout->addWidget(field, 1);
  layout->addWidget(button);
  box->setFocusProxy(field);
  connect(field, &QLineEdit::returnPressed, this, [this, field] { ApplyUrl(field->text()); });
  // The button does not apply anything: the main window runs its dialog with the typed text and
  // base_, then calls ApplyUrl.
  connect(button, &QToolButton::clicked, this, [this, field] { emit urlEditorRequested(field->text(), base_); });
  return box;
}

QWidget* AtRuleEditor::CharsetEditor(const QString& current) {
  auto* combo = new QComboBox;
  std::vector<std::string> names;
  for (const QString& name : charsetNames_) names.push_back(ToUtf8(name));
  // The configured names plus the rule's current one go through CharsetChoices, so the combo can
  // open on the current name.
  for (const std::string& name : CharsetChoices(std::move(names), ToUtf8(current))) combo->addItem(FromUtf8(name));
  combo->setCurrentIndex(combo->findText(current));
  connect(combo, &QComboBox::activated, this, [this, combo](int index) {
    if (target_) Apply(SetCharset(*target_, ToUtf8(combo->itemText(index))), {AtRuleRowKind::Charset, -1});
  });
  return combo;
}

void AtRuleEditor::ApplyUrl(const QString& url) {
  if (target_) Apply(SetImportUrl(*target_, ToUtf8(url)), {AtRuleRowKind::Url, -1});
}

void AtRuleEditor::Apply(const std::optional<AtRuleEdit>& edit, RowKey key) {
  if (!edit || !target_) return;
  // The full-text row shows the new text at once: a charset rule keeps it in its NodeText row, and
  // other rules in FullText.
  QTreeWidgetItem* full = ItemOf(target_->Kind == NodeKind::Charset ? AtRuleRowKind::NodeText : AtRuleRowKind::FullText);
  if (full) full->setText(kValueColumn, FromUtf8(edit->NodeText));
  // The editor is closed and the key saved before the emit, since a ShowNode run inside it refills
  // the tree and reads reopen_.
  HideEditors();
  reopen_ = key;
  reopenNode_ = target_->NodeId;
  // The main window may analyse again and show the rule anew before this returns.
  emit replaceRequested(edit->StartPos, edit->EndPos, FromUtf8(edit->Text));
}

}  // namespace stylewick
