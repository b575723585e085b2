#pragma once
// The property inspector in the main window: fills the grid for the rule the
// analysis cycle selects, writes an accepted value back into the text as one
// undo step, keeps the property information panel on the current property,
// and carries the inspector's toolbar and the commands "Edit property",
// "Switch Important" and "Delete property".

#include <QObject>
#include <QString>
#include <memory>
#include <string>

#include "editor/app/feature_parts.h"
#include "engine/browser_support.h"

class QAction;
class QLineEdit;
class QToolBar;
class QWidget;

namespace stylewick {

class PropertyInfoPanel;
class TCSSPropEditor;
class ValueDialogRunner;
class TCSSNode;
class TCssRoot;
class TCssSelectorNode;
struct WriteBackPlan;

class InspectorHost : public QObject {
  Q_OBJECT
public:
  using Parts = FeatureParts;
  explicit InspectorHost(const Parts& parts, QObject* parent = nullptr);
  ~InspectorHost() override;

  // The inspector's page (its toolbar over the grid) and the information panel.
  QWidget* Page() const { return page_; }
  PropertyInfoPanel* InfoPanel() const { return info_; }
  TCSSPropEditor& Grid() const { return *grid_; }
  QLineEdit& FilterField() const { return *filter_; }

  // Section "Inspector" of the configuration: settings and row fonts.
  void ApplySettings();
  // The value dialogs of the rows and of the editor's completion; tests put
  // a scripted runner in (null: the default again).
  ValueDialogRunner& DialogRunner() const { return *runner_; }
  void SetDialogRunner(ValueDialogRunner* runner);

  // The property the information panel shows.
  const QString& CurrentProperty() const { return currentProperty_; }

  // Fills the grid for a rule (-1: none).
  void SelectorChanges(int ruleId);
  // Writes an accepted value into the text.
  void CSSPropEditor1Change(const QString& name, const QString& value, int occurrence, bool selector);
  // The in-place editor is placed on a row.
  void CSSPropEditor1SetEditor(const QString& rowName, int kind);
  // "More info" on a property: asks for its help.
  void MoreInfo(const QString& name);

signals:
  // The help of a property was asked for ("More info", a double click on the information).
  void propertyHelpRequested(const QString& name);
  // A line for status panel 0 (why a value was not written).
  void statusMessage(const QString& text);

private:
  void BuildPage();
  void ConnectCycle();
  void ConnectActions();
  void FollowNode(int id);
  void SelectDeclaration(int id);
  // Shows a rule (-1: none); rebuild: new rows even when the rows there are could show it.
  void Fill(int ruleId, bool rebuild);
  // Builds the rows of the shown rule again (a toggle or the filter changed).
  void Refill();
  void ShowInfo(const QString& name);
  bool Apply(const WriteBackPlan& plan, int ruleId);
  // The declaration at the caret, null when the caret is not in one.
  const TCSSNode* DeclarationAtCaret() const;
  void UpdateDeclarationActions();
  void EditProperty();
  void SwitchImportant();
  void DeleteProperty();

  Parts parts_;
  QWidget* page_ = nullptr;
  QToolBar* toolbar_ = nullptr;
  TCSSPropEditor* grid_ = nullptr;
  PropertyInfoPanel* info_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QAction* useGroups_ = nullptr;
  QAction* customGroup_ = nullptr;
  TBrowserList browsers_;
  std::unique_ptr<ValueDialogRunner> pendingDialogs_;
  ValueDialogRunner* runner_ = nullptr;
  QString currentProperty_;
  QString shownInfo_;
  int shownRule_ = -1;
  bool internalUpdate_ = false;  // a write-back's own selection does not refill the grid
};

}  // namespace stylewick
