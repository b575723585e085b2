/*
 * Declares the window that owns the editor's feature objects and lends each one out by reference
 * through its own accessor, so other code reaches any feature through the window. The
 * configuration store and dialog service are held by reference. The document list and window
 * layout are owned through unique pointers. The remaining features are raw pointers that start
 * null. The accessors dereference these pointers without a check, so each may be called only after
 * its pointer has been set. The start file list and the shownOnce_ flag connect the first
 * showEvent to opening the files named on the command line.
 */
#pragma once
// The editor's main window. It creates one object per feature, places their
// widgets and hands them the action table and the shared services (documents,
// dialogs, configuration); the features connect their own actions, keep their
// state and talk through signals. No command is carried out here.

#include <QMainWindow>
#include <QStringList>
#include <memory>

#include "editor/app/feature_parts.h"

class QComboBox;
class QDockWidget;
class QLabel;
class QSplitter;
class QVBoxLayout;

namespace stylewick {

// Only declared here: the header holds these types by pointer or reference, so their full
// definitions are needed only where their members are used.
class AnalysisCycle;
class BookmarkCommands;
class CodeCompletion;
class ColumnRuler;
class EditCommands;
class RuleCommands;
class StylesheetTools;
class FullScreenView;
class PrintCommands;
class SearchCommands;
class CharsetCommands;
class ConfigurationStore;
class CssEditor;
class DialogService;
class DocumentList;
class DocumentManager;
class DocumentStatusBar;
class DocumentTabs;
class FileWatcher;
class FullPreviewPanel;
class HtmlEmbedding;
class InfoPanel;
class InspectorHost;
class MainActions;
class MessagesPage;
class MessagesPanel;
class NavigatorPage;
class NavigatorPanel;
class OutsideFiles;
class PageTabs;
class PreviewController;
class HelpLinks;
class TransferCommands;
class ValidatorCommands;
class PropertyEditorPanel;
class QuickJumpBox;
class SelectorPreview;
class LexerChoice;
class StatusSummary;
class TextCommands;
class UrlCommands;
class WindowLayout;

// The accessors are const yet return non-const references, so a const window still lets callers
// change its features.
class TForm1 : public QMainWindow {
  Q_OBJECT
public:
  // store holds the loaded configuration; dialogs answers every question.
  TForm1(ConfigurationStore& store, DialogService& dialogs, QWidget* parent = nullptr);
  // Defined out of line because documents_ and layout_ are unique pointers to types that are
  // incomplete here; their deleters need the complete types at the destructor's definition.
  ~TForm1() override;

  // Files named on the command line, opened when the window is first shown.
  void SetStartFiles(const QStringList& files) { startFiles_ = files; }
  // Writes the recent lists, the file states and the window layout.
  void SaveSession();

  // Each accessor dereferences its pointer unchecked, so calling it while the pointer is still
  // null is undefined behaviour.
  MainActions& Actions() const { return *actions_; }
  DocumentManager& Files() const { return *files_; }
  FileWatcher& Watcher() const { return *watcher_; }
  OutsideFiles& Outside() const { return *outside_; }
  CharsetCommands& Charsets() const { return *charsets_; }
  UrlCommands& Urls() const { return *urls_; }
  HtmlEmbedding& Pages() const { return *pages_; }
  AnalysisCycle& Cycle() const { return *cycle_; }
  DocumentList& Documents() const { return *documents_; }
  CssEditor& Editor() const { return *editor_; }
  DocumentTabs& Tabs() const { return *tabs_; }
  MessagesPanel& Messages() const;
  MessagesPage& MessagesTab() const;
  NavigatorPanel& Navigator() const;
  QuickJumpBox& QuickJump() const { return *quickJump_; }
  QComboBox& SpecificationCombo() const;
  // Status panels 0, 1 and 3 (null for 2, the summary of the last analysis).
  QLabel* StatusPanel(int index) const;
  StatusSummary& Summary() const { return *summary_; }
  DocumentStatusBar& DocumentStatus() const { return *documentStatus_; }
  TextCommands& Text() const { return *text_; }
  QDockWidget& InfoDock() const { return *infoDock_; }
  QDockWidget& PropertyInfoDock() const { return *propertyInfoDock_; }
  InspectorHost& Inspector() const { return *inspector_; }
  SearchCommands& Search() const { return *search_; }
  BookmarkCommands& Bookmarks() const { return *bookmarks_; }
  PrintCommands& Printing() const { return *printing_; }
  FullScreenView& FullScreen() const { return *fullScreen_; }
  ColumnRuler& Ruler() const { return *ruler_; }
  CodeCompletion& Completion() const { return *completion_; }
  EditCommands& Edits() const { return *edits_; }
  StylesheetTools& Tools() const { return *tools_; }
  RuleCommands& Rules() const { return *rules_; }
  PreviewController& Previews() const { return *previews_; }
  ValidatorCommands& Validator() const { return *validator_; }
  TransferCommands& Transfers() const { return *transfers_; }
  HelpLinks& Help() const { return *help_; }
  PageTabs& EditorPages() const { return *pageTabs_; }
  FullPreviewPanel& FullPreview() const { return *fullPreview_; }
  SelectorPreview& RulePreview() const { return *selectorPreview_; }
  QDockWidget& SelectorPreviewDock() const { return *selectorPreviewDock_; }

protected:
  // Overridden so the window can act when it closes; SaveSession exists for the recent lists, file
  // states and layout.
  void closeEvent(QCloseEvent* event) override;
  // The first show is the point at which startFiles_ are opened; shownOnce_ keeps later shows from
  // opening them again.
  void showEvent(QShowEvent* event) override;

private:
  void BuildCentre();
  void BuildDocks();
  void BuildToolbars();
  void BuildStatusBar();
  void BuildFeatures();
  void FollowAnalysis();
  // What every feature is handed; the documents once they exist.
  FeatureParts SharedParts();

  // Both are references, so the store and the dialog service must outlive the window.
  ConfigurationStore& store_;
  DialogService& dialogs_;
  // Owned by the window and destroyed with it; every other feature below is held by a raw pointer
  // instead.
  std::unique_ptr<DocumentList> documents_;
  // Null until set; the unchecked accessors above rely on it being set before they are used.
  MainActions* actions_ = nullptr;
  CssEditor* editor_ = nullptr;
  DocumentTabs* tabs_ = nullptr;
  AnalysisCycle* cycle_ = nullptr;
  NavigatorPage* navigator_ = nullptr;
  PropertyEditorPanel* propertyEditor_ = nullptr;
  InspectorHost* inspector_ = nullptr;
  InfoPanel* info_ = nullptr;
  QuickJumpBox* quickJump_ = nullptr;
  LexerChoice* lexerChoice_ = nullptr;
  StatusSummary* summary_ = nullptr;
  DocumentStatusBar* documentStatus_ = nullptr;
  // Indexed by StatusPanel; entry 2 has no label, since that slot holds the analysis summary.
  QList<QLabel*> statusPanels_;
  QDockWidget* navigatorDock_ = nullptr;
  QDockWidget* propertyDock_ = nullptr;
  QDockWidget* selectorPreviewDock_ = nullptr;
  QDockWidget* propertyInfoDock_ = nullptr;
  QDockWidget* infoDock_ = nullptr;
  DocumentManager* files_ = nullptr;
  FileWatcher* watcher_ = nullptr;
  OutsideFiles* outside_ = nullptr;
  CharsetCommands* charsets_ = nullptr;
  UrlCommands* urls_ = nullptr;
  HtmlEmbedding* pages_ = nullptr;
  TextCommands* text_ = nullptr;
  SearchCommands* search_ = nullptr;
  BookmarkCommands* bookmarks_ = nullptr;
  PrintCommands* printing_ = nullptr;
  FullScreenView* fullScreen_ = nullptr;
  ColumnRuler* ruler_ = nullptr;
  CodeCompletion* completion_ = nullptr;
  EditCommands* edits_ = nullptr;
  StylesheetTools* tools_ = nullptr;
  RuleCommands* rules_ = nullptr;
  PreviewController* previews_ = nullptr;
  ValidatorCommands* validator_ = nullptr;
  TransferCommands* transfers_ = nullptr;
  HelpLinks* help_ = nullptr;
  PageTabs* pageTabs_ = nullptr;
  QSplitter* pageSplitter_ = nullptr;
  QWidget* editorPane_ = nullptr;
  FullPreviewPanel* fullPreview_ = nullptr;
  SelectorPreview* selectorPreview_ = nullptr;
  QVBoxLayout* centreLayout_ = nullptr;
  // The second object the window owns directly, besides documents_.
  std::unique_ptr<WindowLayout> layout_;
  // Filled by SetStartFiles before the window is shown and used on the first show.
  QStringList startFiles_;
  // Set on the first showEvent, so the start files open once even if the window is hidden and
  // shown again.
  bool shownOnce_ = false;
};

}  // namespace stylewick
