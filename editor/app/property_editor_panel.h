#pragma once
// The "Property editor" panel: the property inspector's page for rules and
// declarations, the at-rule editor for @media, @import and @charset. It
// follows the selected node and names it in the panel's title and in the
// caption of "Delete component".

#include <QStackedWidget>

namespace stylewick {

class AtRuleEditor;
class ConfigPaths;
class DialogService;
class TCssRoot;

class PropertyEditorPanel : public QStackedWidget {
  Q_OBJECT
public:
  // The at-rule editor offers the character sets named in the data folder;
  // inspectorPage shows rules and declarations.
  PropertyEditorPanel(DialogService& dialogs, const ConfigPaths& paths, QWidget* inspectorPage,
                      QWidget* parent = nullptr);

  AtRuleEditor& AtRules() const { return *atRules_; }
  QWidget& InspectorPage() const { return *inspectorPage_; }

  // The shown document; the editors let go of the old one.
  void ShowDocument(const TCssRoot* document);
  // The selected node, -1 for none.
  void ShowNode(int id);

signals:
  // "Property editor" and what is selected: " - @media rule", ...
  void titleChanged(const QString& title);
  // What "Delete component" would delete: "Delete selector", ...
  void componentNamed(const QString& deleteCaption);
  // The at-rule editor's change of the text, as a range and its new text.
  void replaceRequested(int start, int end, const QString& text, int nodeId);

private:
  DialogService& dialogs_;
  AtRuleEditor* atRules_;
  QWidget* inspectorPage_;
  const TCssRoot* document_ = nullptr;
};

}  // namespace stylewick
