#pragma once
// The at-rule editor: the rows of a media, import or charset rule with
// in-place editors for its media, its address and its charset. A change is
// asked of the main window as the text range to replace; after the next
// analysis shows the same rule again, the changed row is selected and its
// editor opened again.

#include <QPointer>
#include <QStringList>
#include <QTreeWidget>
#include <optional>

#include "editor/core/at_rule_rows.h"

namespace stylewick {

class TCssRoot;

class AtRuleEditor : public QTreeWidget {
  Q_OBJECT
public:
  explicit AtRuleEditor(QWidget* parent = nullptr);
  ~AtRuleEditor() override;

  // Shows the document's node; a node the editor does not edit, or a null
  // document, empties it.
  void ShowNode(const TCssRoot* document, int nodeId);
  // The names the charset row offers (the rule's own name is added when missing).
  void SetCharsetNames(const QStringList& names) { charsetNames_ = names; }
  // Closes an open in-place editor without applying it.
  void HideEditors();
  // Sets the import's address, as the URL editor dialog returns it.
  void ApplyUrl(const QString& url);

  // The Id of the rule shown, -1 for none.
  int NodeId() const { return target_ ? target_->NodeId : -1; }
  QTreeWidgetItem* ItemOf(AtRuleRowKind kind, int medium = -1) const;
  // Opens the in-place editor of a value row, as a click on its value does.
  void OpenEditor(QTreeWidgetItem* item);
  QWidget* OpenEditorWidget() const { return openEditor_; }

signals:
  // Replace the text from start up to end by text.
  void replaceRequested(int start, int end, const QString& text);
  // The "..." button of the address: the main window runs the URL editor
  // dialog from base and hands its result to ApplyUrl.
  void urlEditorRequested(const QString& url, const QString& base);

private:
  struct RowKey {
    AtRuleRowKind kind;
    int medium;
  };

  void Fill();
  void Apply(const std::optional<AtRuleEdit>& edit, RowKey key);
  QWidget* UrlEditor(const QString& url);
  QWidget* CharsetEditor(const QString& current);

  std::optional<AtRuleTarget> target_;
  QString base_;
  QStringList charsetNames_;
  QPointer<QWidget> openEditor_;
  QTreeWidgetItem* editedItem_ = nullptr;
  // The row of the change the main window is applying, to select again.
  std::optional<RowKey> reopen_;
  int reopenNode_ = -1;
};

}  // namespace stylewick
