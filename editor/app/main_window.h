#pragma once
// The editor's main window. It owns one object per feature area and wires
// their signals together; the features do the work.

#include <QMainWindow>
#include <QStringList>
#include <memory>

class QComboBox;
class QDockWidget;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QTabWidget;
class QToolBar;

namespace stylewick {

class AnalysisCycle;
class AtRuleEditor;
class ConfigurationStore;
class CssEditor;
class DialogService;
class DocumentList;
class DocumentStatusBar;
class DocumentTabs;
class FileCommands;
class LevelTable;
class MainActions;
class MessagesPage;
class MessagesPanel;
class NavigatorPanel;
class QuickJumpBox;
class StatusSummary;
class TextCommands;

class UrlCommands;

class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  // store holds the loaded configuration; dialogs answers every question.
  TForm1(ConfigurationStore& store, DialogService& dialogs, QWidget* parent = nullptr);
  ~TForm1() override;

  // Files named on the command line, opened when the window is first shown.
  void SetStartFiles(const QStringList& files) { startFiles_ = files; }
  // Writes the recent lists, the file states and the window layout.
  void SaveSession();

  MainActions& Actions() const { return *actions_; }
  FileCommands& Files() const { return *files_; }
  UrlCommands& Urls() const { return *urls_; }
  AnalysisCycle& Cycle() const { return *cycle_; }
  DocumentList& Documents() const { return *documents_; }
  CssEditor& Editor() const { return *editor_; }
  DocumentTabs& Tabs() const { return *tabs_; }
  MessagesPanel& Messages() const { return *messages_; }
  NavigatorPanel& Navigator() const { return *navigator_; }
  QuickJumpBox& QuickJump() const { return *quickJump_; }
  QComboBox& SpecificationCombo() const { return *specCombo_; }
  // Status panels 0, 1 and 3 (null for 2, the summary of the last analysis).
  QLabel* StatusPanel(int index) const;
  StatusSummary& Summary() const { return *summary_; }
  DocumentStatusBar& DocumentStatus() const { return *documentStatus_; }
  MessagesPage& MessagesTab() const { return *messagesPage_; }
  TextCommands& Text() const { return *text_; }
  QDockWidget& InfoDock() const { return *infoDock_; }

protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;

private:
  void BuildCentre();
  void BuildDocks();
  void BuildToolbars();
  void BuildStatusBar();
  void WireActions();
  void FillSpecificationCombo();
  void ShowDocumentSpecification();
  void ShowOutputLevel(int outputLevel);
  void UpdateActionStates();
  void RestoreLayout();
  void SaveLayout();

  ConfigurationStore& store_;
  DialogService& dialogs_;
  std::unique_ptr<DocumentList> documents_;
  MainActions* actions_ = nullptr;
  CssEditor* editor_ = nullptr;
  DocumentTabs* tabs_ = nullptr;
  MessagesPanel* messages_ = nullptr;
  MessagesPage* messagesPage_ = nullptr;
  StatusSummary* summary_ = nullptr;
  DocumentStatusBar* documentStatus_ = nullptr;
  TextCommands* text_ = nullptr;
  NavigatorPanel* navigator_ = nullptr;
  QuickJumpBox* quickJump_ = nullptr;
  AtRuleEditor* atRules_ = nullptr;
  QStackedWidget* propertyPages_ = nullptr;
  QWidget* inspectorPage_ = nullptr;
  QPlainTextEdit* statusLog_ = nullptr;
  QTabWidget* infoPages_ = nullptr;
  QDockWidget* navigatorDock_ = nullptr;
  QDockWidget* propertyDock_ = nullptr;
  QDockWidget* selectorPreviewDock_ = nullptr;
  QDockWidget* propertyInfoDock_ = nullptr;
  QDockWidget* infoDock_ = nullptr;
  QToolBar* specToolbar_ = nullptr;
  QToolBar* jumpToolbar_ = nullptr;
  QComboBox* specCombo_ = nullptr;
  QList<QLabel*> statusPanels_;
  AnalysisCycle* cycle_ = nullptr;
  FileCommands* files_ = nullptr;
  UrlCommands* urls_ = nullptr;
  QStringList startFiles_;
  bool shownOnce_ = false;
  bool closing_ = false;
};

}  // namespace stylewick
