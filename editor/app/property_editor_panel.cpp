/*
 * Keeps two pages in a stack, the inspector page given by the caller and an at-rule editor built
 * here, and shows the one that fits the node given to ShowNode. ShowDocument must come first,
 * because ShowNode looks the id up in the stored document. Text changes from the at-rule editor
 * leave through replaceRequested, tagged with its node id.
 */
#include "editor/app/property_editor_panel.h"

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/at_rule_editor.h"
#include "editor/core/at_rule_rows.h"
#include "editor/core/selected_component.h"
#include "engine/document.h"

namespace stylewick {

PropertyEditorPanel::PropertyEditorPanel(DialogService& dialogs, const ConfigPaths& paths, QWidget* inspectorPage,
                                         QWidget* parent)
    : QStackedWidget(parent), dialogs_(dialogs), inspectorPage_(inspectorPage) {
  atRules_ = new AtRuleEditor;
  atRules_->setObjectName("AtRuleEditor");
  QStringList charsetNames;
  for (const std::string& name : LoadCharsetNames(paths)) charsetNames << FromUtf8(name);
  atRules_->SetCharsetNames(charsetNames);
  addWidget(inspectorPage_);
  addWidget(atRules_);
  setCurrentWidget(inspectorPage_);
  // The node id is read when the edit is sent, so it is the node the editor shows at that moment.
  connect(atRules_, &AtRuleEditor::replaceRequested, this, [this](int start, int end, const QString& text) {
    emit replaceRequested(start, end, text, atRules_->NodeId());
  });
  connect(atRules_, &AtRuleEditor::urlEditorRequested, this, [this] {
    dialogs_.Notify(window(), DialogService::Kind::Information, tr("The URL editor is not available yet."));
  });
}

void PropertyEditorPanel::ShowDocument(const TCssRoot* document) {
  document_ = document;
  // The at-rule editor is emptied, so it keeps no node of the old document.
  atRules_->ShowNode(nullptr, -1);
}

void PropertyEditorPanel::ShowNode(int id) {
  // Without a document or a node of that id, such as -1, the description is of nothing and the
  // inspector page is shown.
  const TCSSNode* node = document_ ? document_->NodeById(id) : nullptr;
  const ComponentDescription d = DescribeComponent(node);
  emit componentNamed(FromUtf8(d.DeleteCaption));
  if (d.AtRule) atRules_->ShowNode(document_, id);
  else atRules_->ShowNode(nullptr, -1);
  QWidget* page = d.AtRule ? static_cast<QWidget*>(atRules_) : inspectorPage_;
  if (currentWidget() != page) setCurrentWidget(page);
  emit titleChanged(tr("Property editor") + FromUtf8(d.TitleSuffix));
}

}  // namespace stylewick
