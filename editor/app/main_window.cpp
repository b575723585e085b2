#include "editor/app/main_window.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QStyle>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <filesystem>

#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/at_rule_editor.h"
#include "editor/app/charset_menu.h"
#include "editor/app/css_editor.h"
#include "desktop/dialog_service.h"
#include "editor/app/document_status_bar.h"
#include "editor/app/document_tabs.h"
#include "editor/app/file_commands.h"
#include "editor/app/main_actions.h"
#include "editor/app/messages_page.h"
#include "editor/app/messages_panel.h"
#include "editor/app/navigator_panel.h"
#include "editor/app/quick_jump_box.h"
#include "editor/app/status_summary.h"
#include "editor/app/text_commands.h"
#include "editor/app/theme_icons.h"
#include "editor/app/url_commands.h"
#include "editor/core/at_rule_rows.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/document_list.h"
#include "engine/document.h"
#include "engine/messages.h"

namespace stylewick {

namespace {

const char* const kNoLexer = "(no lexer)";
const char* const kLayoutSection = "ToolBars_Layout";

// A panel whose feature is not built yet.
QWidget* Placeholder(const QString& what) {
  auto* label = new QLabel(what + " is not available yet.");
  label->setAlignment(Qt::AlignCenter);
  label->setWordWrap(true);
  label->setEnabled(false);
  label->setMinimumSize(120, 60);
  return label;
}

QDockWidget* Dock(const QString& title, const QString& name, QWidget* content, QMainWindow* window) {
  auto* dock = new QDockWidget(title, window);
  dock->setObjectName(name);
  dock->setWidget(content);
  return dock;
}

}  // namespace

TForm1::TForm1(ConfigurationStore& store, DialogService& dialogs, QWidget* parent)
    : QMainWindow(parent), store_(store), dialogs_(dialogs), documents_(std::make_unique<DocumentList>()) {
  setObjectName("Form1");
  setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
  InstallFallbackIcons(FromUtf8(store_.Files().Paths().DataFolder()));
  actions_ = new MainActions(this);
  BuildCentre();
  BuildDocks();
  BuildToolbars();
  BuildStatusBar();

  AnalysisCycle::Views views;
  views.Editor = editor_;
  views.Messages = messages_;
  views.Navigator = navigator_;
  views.QuickJump = quickJump_;
  views.AtRules = atRules_;
  views.PropertyPages = propertyPages_;
  views.InspectorPage = inspectorPage_;
  views.PropertyDock = propertyDock_;
  views.Summary = summary_;
  views.StatusLog = statusLog_;
  views.DeleteComponent = actions_->Action("actDeleteSelector");
  cycle_ = new AnalysisCycle(views, SharedLevelTable(), this);

  FileCommands::Parts parts;
  parts.Window = this;
  parts.Documents = documents_.get();
  parts.Tabs = tabs_;
  parts.Editor = editor_;
  parts.Cycle = cycle_;
  parts.Dialogs = &dialogs_;
  parts.Store = &store_;
  parts.RecentFiles = actions_->Menu("Recent files");
  parts.RecentDirectories = actions_->Menu("Recent directories");
  files_ = new FileCommands(parts, this);
  urls_ = new UrlCommands(*files_, dialogs_, this, actions_->Menu("Recent URLs"), this);

  // The configured editor, highlighter and views before the first document.
  const ConfigurationValues& values = store_.Values;
  editor_->ApplyEditorSettings(store_.EditorControlSettings());
  editor_->SetSpellingEnabled(values.Parser.SpellingEnabled);
  cycle_->LoadHighlighter(store_.HighlighterFile());
  if (editor_->Highlighter() == nullptr)
    cycle_->LoadHighlighter(store_.Files().Paths().SpecificationFile("CSS Level 2.hgl"));
  messagesPage_->SetOutputLevel(values.Lexer.OutputLevel);
  messages_->SetArrangement(values.Parser.OutputSorting);
  navigator_->SetSettings(values.Parser.Navigator, values.Parser.HideEmptyCategories);
  cycle_->SetFocusEditor(values.Parser.FocusEditor);
  QStringList charsetNames;
  for (const std::string& name : LoadCharsetNames(store_.Files().Paths())) charsetNames << FromUtf8(name);
  atRules_->SetCharsetNames(charsetNames);

  FillSpecificationCombo();
  WireActions();
  files_->Start();
  UpdateActionStates();
}

TForm1::~TForm1() {
  // The views let go of the documents, and nothing that reaches the documents
  // outlives this body: the list is freed before the widgets are.
  cycle_->SetDocument(nullptr);
  delete urls_;
  delete files_;
  delete cycle_;
}

QLabel* TForm1::StatusPanel(int index) const { return statusPanels_.value(index, nullptr); }

void TForm1::BuildCentre() {
  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new DocumentTabs(centre);
  tabs_->setObjectName("DocumentTabs");
  editor_ = new CssEditor(centre);
  editor_->setObjectName("SynEdit1");
  layout->addWidget(tabs_);
  layout->addWidget(editor_, 1);
  setCentralWidget(centre);
}

void TForm1::BuildDocks() {
  navigator_ = new NavigatorPanel;
  navigator_->setObjectName("NaviTree");
  auto* navigatorPage = new QWidget;
  auto* navigatorLayout = new QVBoxLayout(navigatorPage);
  navigatorLayout->setContentsMargins(0, 0, 0, 0);
  navigatorLayout->setSpacing(0);
  auto* navigatorTools = new QToolBar(navigatorPage);
  navigatorTools->setIconSize(QSize(14, 14));
  navigatorTools->addAction(navigator_->ExpandAllAction());
  navigatorTools->addAction(navigator_->CollapseAllAction());
  navigatorLayout->addWidget(navigatorTools);
  navigatorLayout->addWidget(navigator_, 1);
  navigatorDock_ = Dock("Navigator", "NavigatorDock", navigatorPage, this);

  propertyPages_ = new QStackedWidget;
  inspectorPage_ = Placeholder("The property inspector");
  atRules_ = new AtRuleEditor;
  atRules_->setObjectName("AtRuleEditor");
  propertyPages_->addWidget(inspectorPage_);
  propertyPages_->addWidget(atRules_);
  propertyDock_ = Dock("Property editor", "PropertyEditorDock", propertyPages_, this);

  selectorPreviewDock_ = Dock("Selector preview", "SelectorPreviewDock", Placeholder("The selector preview"), this);
  propertyInfoDock_ = Dock("Property info", "PropertyInfoDock", Placeholder("Property information"), this);

  messages_ = new MessagesPanel(dialogs_);
  messages_->setObjectName("MessagesPanel");
  statusLog_ = new QPlainTextEdit;
  statusLog_->setReadOnly(true);
  statusLog_->setObjectName("StatusInfo");
  infoPages_ = new QTabWidget;
  infoPages_->setDocumentMode(true);
  infoPages_->setTabPosition(QTabWidget::South);
  messagesPage_ = new MessagesPage(messages_);
  infoPages_->addTab(messagesPage_, "Messages");
  infoPages_->addTab(statusLog_, "Status info");
  infoPages_->addTab(Placeholder("The full preview"), "Full preview");
  infoPages_->setTabVisible(1, false);
  infoPages_->setTabEnabled(2, false);
  infoDock_ = Dock("Info", "InfoDock", infoPages_, this);

  addDockWidget(Qt::LeftDockWidgetArea, navigatorDock_);
  addDockWidget(Qt::LeftDockWidgetArea, propertyDock_);
  splitDockWidget(navigatorDock_, propertyDock_, Qt::Vertical);
  addDockWidget(Qt::RightDockWidgetArea, selectorPreviewDock_);
  addDockWidget(Qt::RightDockWidgetArea, propertyInfoDock_);
  splitDockWidget(selectorPreviewDock_, propertyInfoDock_, Qt::Vertical);
  addDockWidget(Qt::BottomDockWidgetArea, infoDock_);
  setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
}

void TForm1::BuildToolbars() {
  specToolbar_ = addToolBar("CSS Specification");
  specToolbar_->setObjectName("CssSpecificationToolbar");
  specToolbar_->addWidget(new QLabel(" Specification: "));
  specCombo_ = new QComboBox;
  specCombo_->setObjectName("LexerCombo");
  specCombo_->setToolTip("Select a lexer for current file");
  specCombo_->setMinimumContentsLength(14);
  specToolbar_->addWidget(specCombo_);

  jumpToolbar_ = addToolBar("Quick jump");
  jumpToolbar_->setObjectName("QuickJumpToolbar");
  quickJump_ = new QuickJumpBox;
  quickJump_->setMinimumWidth(260);
  jumpToolbar_->addWidget(quickJump_);
}

void TForm1::BuildStatusBar() {
  const int widths[] = {250, 200, 450, 50};
  for (int k = 0; k < 4; ++k) {
    if (k == 2) {
      summary_ = new StatusSummary;
      summary_->setObjectName("StatusPanel2");
      summary_->setMinimumWidth(widths[k] / 2);
      statusBar()->addWidget(summary_, 1);
      statusPanels_ << nullptr;
      continue;
    }
    auto* panel = new QLabel;
    panel->setObjectName(QString("StatusPanel%1").arg(k));
    panel->setMinimumWidth(widths[k] / 2);
    statusBar()->addWidget(panel);
    statusPanels_ << panel;
  }
  documentStatus_ = new DocumentStatusBar(*statusBar(), *editor_);
}

void TForm1::FillSpecificationCombo() {
  specCombo_->clear();
  specCombo_->addItem(kNoLexer);
  const QString folder = FromUtf8(store_.Files().Paths().SpecificationFolder());
  for (const QString& name : QDir(folder).entryList({"*.lex"}, QDir::Files, QDir::Name))
    specCombo_->addItem(name.left(name.size() - 4));
}

void TForm1::ShowDocumentSpecification() {
  const std::string& file = files_->CurrentDocument().DictionaryFileName;
  const QString name = FromUtf8(std::filesystem::path(file).stem().string());
  const int index = file.empty() ? 0 : specCombo_->findText(name);
  QSignalBlocker block(specCombo_);
  specCombo_->setCurrentIndex(std::max(0, index));
}

void TForm1::WireActions() {
  MainActions& a = *actions_;
  auto on = [this, &a](const char* name, auto slot) { connect(a.Action(name), &QAction::triggered, this, slot); };

  on("actNew", [this] { files_->NewDocument(); });
  on("actNewFrom", [this] { files_->NewFromTemplate(); });
  on("actOpen", [this] { files_->Open(); });
  on("actOpenURL", [this] { urls_->OpenUrl(); });
  on("actSave", [this] { files_->SaveDocument(files_->Current()); });
  on("actSaveAs", [this] { files_->SaveDocumentAs(files_->Current()); });
  on("actClose", [this] { files_->CloseDocument(files_->Current()); });
  on("actCloseAll", [this] { files_->CloseAllDocuments(); });
  on("actExit", [this] { close(); });
  on("actUndo", [this] { editor_->undo(); });
  on("actRedo", [this] { editor_->redo(); });
  on("actCut", [this] { editor_->cut(); });
  on("actCopy", [this] { editor_->copy(); });
  on("actPaste", [this] { editor_->paste(); });
  on("actDelete", [this] { editor_->removeSelectedText(); });
  on("actSelectAll", [this] { editor_->selectAll(); });
  on("actShowErrorInfo", [this] { messages_->ShowBalloon(); });
  on("actCheckSyntax", [this] {
    infoDock_->show();
    infoPages_->setCurrentWidget(messagesPage_);
    cycle_->SyncDocument();
    cycle_->ReloadAnalysis();
  });

  auto* arrangements = new QActionGroup(this);
  const char* modes[] = {"actMessagesPlainList", "actMessagesBySource", "actMessagesByLevel", "actMessagesByType"};
  for (int mode = 0; mode < 4; ++mode) {
    QAction* action = a.Action(modes[mode]);
    arrangements->addAction(action);
    a.Menu("Messages")->addAction(action);
    action->setChecked(mode == store_.Values.Parser.OutputSorting);
    connect(action, &QAction::triggered, this, [this, mode] {
      store_.Values.Parser.OutputSorting = mode;
      messages_->SetArrangement(mode);
    });
  }

  // View menu items that are not actions.
  QMenu* view = a.Menu("View");
  a.Menu("Parser tree")->addMenu(navigator_->VisibleNodesMenu());
  a.Menu("Parser tree")->addMenu(navigator_->GroupingMenu());
  QAction* spelling = new QAction("Enable spell check", this);
  spelling->setObjectName("EnableSpellCheck");
  spelling->setCheckable(true);
  spelling->setChecked(store_.Values.Parser.SpellingEnabled);
  connect(spelling, &QAction::toggled, this, [this](bool on) {
    store_.Values.Parser.SpellingEnabled = on;
    editor_->SetSpellingEnabled(on);
  });
  QAction* lineNumbers = new QAction("Line numbers", this);
  lineNumbers->setCheckable(true);
  lineNumbers->setChecked(true);
  connect(lineNumbers, &QAction::toggled, editor_, &CssEditor::SetLineNumbersVisible);
  QAction* ruler = new QAction("Horizontal ruler", this);
  MainActions::MarkUnavailable(ruler);
  view->insertActions(a.Action("actSwitchLineal"), {spelling, lineNumbers, ruler});
  auto* charsets = new CharsetMenu(dialogs_, this);
  charsets->setTitle("Charset");
  charsets->SetCurrentSource([this] { return files_->CurrentDocument().Charset; });
  connect(charsets, &CharsetMenu::charsetChosen, files_, &FileCommands::SetCharset);
  view->insertMenu(a.Action("actSwitchLineal"), charsets);
  QMenu* panels = a.Menu("Panels");
  panels->addAction(specToolbar_->toggleViewAction());
  panels->addAction(jumpToolbar_->toggleViewAction());
  panels->addSeparator();
  panels->addAction(selectorPreviewDock_->toggleViewAction());
  QAction* messagesToggle = infoDock_->toggleViewAction();
  messagesToggle->setText("Messages panel");
  panels->addAction(messagesToggle);
  panels->addAction(propertyDock_->toggleViewAction());
  panels->addAction(propertyInfoDock_->toggleViewAction());
  panels->addAction(navigatorDock_->toggleViewAction());

  connect(navigator_, &NavigatorPanel::settingsChanged, this, [this](int visibility, int grouping) {
    store_.Values.Parser.Navigator.Visibility = visibility;
    store_.Values.Parser.Navigator.Grouping = grouping;
  });
  connect(atRules_, &AtRuleEditor::urlEditorRequested, this, [this] {
    dialogs_.Notify(this, DialogService::Kind::Information, "The URL editor is not available yet.");
  });
  connect(specCombo_, &QComboBox::activated, this, [this](int index) {
    const std::string name = specCombo_->itemText(index).toStdString() + ".lex";
    files_->ChangeSpecification(store_.Files().Paths().SpecificationFile(name));
    editor_->setFocus();
  });

  // The editor's own menu: the commands that apply to the text under the mouse.
  editor_->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(editor_, &QWidget::customContextMenuRequested, this, [this](const QPoint& at) {
    MainActions& a = *actions_;
    QMenu menu(this);
    menu.setToolTipsVisible(true);
    menu.addAction(a.Action("actGoToProperty"));
    menu.addAction(a.Action("actDeleteProperty"));
    QMenu* components = menu.addMenu("Components");
    components->setToolTipsVisible(true);
    for (const char* name : {"actAddSelector", "actAddIDSelector", "actAddElementSelector", "actSelectorAssistant",
                             "actAddImportRule", "actAddmediaRule"})
      components->addAction(a.Action(name));
    menu.addAction(a.Action("actDeleteSelector"));
    menu.addSeparator();
    menu.addAction(a.Action("actClose"));
    menu.addAction(a.Action("actCloseAll"));
    menu.addSeparator();
    for (const char* name : {"actCut", "actCopy", "actPaste", "actDelete"}) menu.addAction(a.Action(name));
    menu.addSeparator();
    menu.addAction(a.Action("actSave"));
    menu.exec(editor_->mapToGlobal(at));
  });

  text_ = new TextCommands(*editor_, *this);
  text_->AddToMenus(*a.Menu("Edit"), *view);
  view->addActions({tabs_->NextTabAction(), tabs_->PreviousTabAction()});

  connect(messagesPage_, &MessagesPage::outputLevelChanged, this,
          [this](int level) { store_.Values.Lexer.OutputLevel = level; });
  connect(summary_, &StatusSummary::levelChosen, this, &TForm1::ShowOutputLevel);
  auto showFormat = [this] {
    if (files_->Current() >= 0) documentStatus_->ShowDocument(TextFormatOf(files_->CurrentDocument()));
  };
  connect(files_, &FileCommands::documentShown, this, showFormat);
  connect(files_, &FileCommands::stateChanged, this, showFormat);
  connect(files_, &FileCommands::documentShown, this, &TForm1::ShowDocumentSpecification);
  connect(files_, &FileCommands::stateChanged, this, &TForm1::UpdateActionStates);
  connect(cycle_, &AnalysisCycle::analysed, this, &TForm1::UpdateActionStates);
  connect(editor_, &QsciScintilla::selectionChanged, this, &TForm1::UpdateActionStates);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TForm1::UpdateActionStates);
  connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    if (state == Qt::ApplicationActive && shownOnce_ && !closing_) files_->CheckFilesChanged();
  });
}

void TForm1::ShowOutputLevel(int outputLevel) {
  messagesPage_->SetOutputLevel(outputLevel);
  infoDock_->show();
  infoPages_->setCurrentWidget(messagesPage_);
}

void TForm1::UpdateActionStates() {
  MainActions& a = *actions_;
  const bool selection = editor_->hasSelectedText();
  const bool text = editor_->TextLength() > 0;
  a.Action("actUndo")->setEnabled(editor_->isUndoAvailable());
  a.Action("actRedo")->setEnabled(editor_->isRedoAvailable());
  for (const char* name : {"actCut", "actCopy", "actDelete"}) a.Action(name)->setEnabled(selection);
  a.Action("actSelectAll")->setEnabled(text);
  a.Action("actPaste")->setEnabled(!QApplication::clipboard()->text().isEmpty());
  if (files_->Current() < 0) return;
  a.Action("actSave")->setEnabled(files_->CurrentDocument().Modified());
  const bool closable = documents_->Count() > 1 || !IsBlankText(EditorText(*editor_));
  a.Action("actClose")->setEnabled(closable);
  tabs_->SetCloseEnabled(closable);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  if (shownOnce_) return;
  shownOnce_ = true;
  RestoreLayout();
  const QStringList files = startFiles_;
  startFiles_.clear();
  if (!files.isEmpty())
    QMetaObject::invokeMethod(this, [this, files] { files_->OpenArguments(files); }, Qt::QueuedConnection);
}

void TForm1::RestoreLayout() {
  store_.LoadWindowSettings();
  const WindowSettings& w = store_.Window;
  QRect wanted(w.Left, w.Top, w.Width, w.Height);
  if (QScreen* screen = this->screen()) {
    // A layout from a larger screen is brought onto this one.
    const QRect available = screen->availableGeometry();
    wanted.setSize(wanted.size().boundedTo(available.size()));
    if (!available.intersects(wanted)) wanted.moveTopLeft(available.topLeft());
  }
  if (wanted.width() > 200 && wanted.height() > 150) setGeometry(wanted);
  bool restored = false;
  for (const PlatformSection& section : w.PlatformSections) {
    if (section.Name != kLayoutSection) continue;
    for (const auto& [key, value] : section.Entries)
      if (key == "State") restored = restoreState(QByteArray::fromBase64(QByteArray::fromStdString(value)));
  }
  if (restored) {
    messages_->setColumnWidth(0, w.MessageColumnWidth);
  } else {
    // First start: most of the screen, and most of that for the text. Panels
    // whose features are still to come stay hidden until asked for.
    if (QScreen* screen = this->screen(); screen && !w.Maximized && !w.GeometryStored) {
      const QRect available = screen->availableGeometry();
      setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, available.size() * 0.8, available));
    }
    selectorPreviewDock_->hide();
    propertyInfoDock_->hide();
    resizeDocks({navigatorDock_}, {width() / 5}, Qt::Horizontal);
    resizeDocks({infoDock_}, {height() / 4}, Qt::Vertical);
    messages_->setColumnWidth(0, 300);
  }
  messages_->setColumnWidth(1, 70);
  atRules_->setColumnWidth(0, 140);
  if (w.Maximized) showMaximized();
}

void TForm1::SaveLayout() {
  WindowSettings& w = store_.Window;
  w.Maximized = isMaximized();
  if (!w.Maximized) {
    w.Left = geometry().left();
    w.Top = geometry().top();
    w.Width = geometry().width();
    w.Height = geometry().height();
  }
  w.MessageColumnWidth = messages_->columnWidth(0);
  std::erase_if(w.PlatformSections, [](const PlatformSection& s) { return s.Name == kLayoutSection; });
  w.PlatformSections.push_back({kLayoutSection, {{"State", saveState().toBase64().toStdString()}}});
  store_.SaveWindowSettings();
}

void TForm1::SaveSession() {
  files_->Finish();
  if (shownOnce_) SaveLayout();
}

void TForm1::closeEvent(QCloseEvent* event) {
  if (!files_->QueryClose()) {
    event->ignore();
    return;
  }
  closing_ = true;
  event->accept();
}

}  // namespace stylewick
