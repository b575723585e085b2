/*
 * Assembles the editor's main window: the central editor and previews, docked panels, toolbars and
 * status bar, then each feature object. These are wired to one another mostly through the
 * AnalysisCycle's signals. The constructor order matters because later steps use pointers set by
 * earlier ones: the editor must exist before the cycle, and the cycle before the docks, toolbars
 * and features. SharedParts hands out whatever pointers are set at the moment it is called.
 * showEvent restores the saved layout once and then opens start-up files; SaveSession stores the
 * layout only if that restore ran, and closeEvent lets the document manager veto closing.
 */
#include "editor/app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QSplitter>
#include <QToolBar>
#include <QVBoxLayout>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/at_rule_editor.h"
#include "editor/app/charset_commands.h"
#include "editor/app/search_commands.h"
#include "editor/app/print_commands.h"
#include "editor/app/full_preview_panel.h"
#include "editor/app/full_screen_view.h"
#include "editor/app/html_embedding.h"
#include "editor/app/code_completion.h"
#include "editor/app/column_ruler.h"
#include "editor/app/bookmark_commands.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/document_status_bar.h"
#include "editor/app/document_tabs.h"
#include "editor/app/edit_commands.h"
#include "editor/app/editor_context_menu.h"
#include "editor/app/file_watcher.h"
#include "editor/app/info_panel.h"
#include "editor/app/inspector_host.h"
#include "inspector/property_grid.h"
#include "inspector/property_info_panel.h"
#include "editor/app/main_actions.h"
#include "editor/app/messages_page.h"
#include "editor/app/messages_panel.h"
#include "editor/app/navigator_page.h"
#include "editor/app/navigator_panel.h"
#include "editor/app/outside_files.h"
#include "editor/app/page_tabs.h"
#include "editor/app/preview_controller.h"
#include "editor/app/help_links.h"
#include "editor/app/transfer_commands.h"
#include "editor/app/validator_commands.h"
#include "editor/app/property_editor_panel.h"
#include "editor/app/quick_jump_box.h"
#include "editor/app/recent_menus.h"
#include "editor/app/rule_commands.h"
#include "editor/app/selector_preview.h"
#include "editor/app/lexer_choice.h"
#include "editor/app/status_summary.h"
#include "editor/app/stylesheet_tools.h"
#include "editor/app/text_commands.h"
#include "editor/app/theme_icons.h"
#include "editor/app/url_commands.h"
#include "editor/app/view_commands.h"
#include "editor/app/window_layout.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/document_list.h"
#include "engine/document.h"
#include "engine/messages.h"

namespace stylewick {

namespace {

// QMainWindow's saveState and restoreState tell docks apart by object name, so each name given
// here must be unique and stay stable.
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
  // Nested and tabbed docks allow the vertical splits made in BuildDocks.
  setDockOptions(AnimatedDocks | AllowNestedDocks | AllowTabbedDocks);
  InstallFallbackIcons(FromUtf8(store_.Files().Paths().DataFolder()));
  // Created before any Build step because BuildToolbars, FollowAnalysis and the features look up
  // menus and actions in it.
  actions_ = new MainActions(this);
  BuildCentre();
  // Needs editor_ from BuildCentre. It must also precede BuildDocks, whose SharedParts() call
  // passes cycle_ to the inspector.
  cycle_ = new AnalysisCycle(*editor_, SharedLevelTable(), this);
  BuildDocks();
  BuildToolbars();
  BuildStatusBar();
  FollowAnalysis();

  // The configured editor and highlighter before the first document.
  editor_->ApplyEditorSettings(store_.EditorControlSettings());
  editor_->SetSpellingEnabled(store_.Values.Parser.SpellingEnabled);
  cycle_->LoadHighlighter(store_.HighlighterFile());
  // If the configured highlighter file left the editor without one, the CSS Level 2 specification
  // file is loaded instead.
  if (editor_->Highlighter() == nullptr)
    cycle_->LoadHighlighter(store_.Files().Paths().SpecificationFile("CSS Level 2.hgl"));

  BuildFeatures();
  // Start runs only after every feature has been built and connected to the document manager.
  files_->Start();
  // Sets the text commands' states before any analysis has emitted analysed, which later drives
  // the same call.
  text_->UpdateStates();
}

TForm1::~TForm1() {
  // The views let go of the documents, and nothing that reaches the documents
  // outlives this body: the list is freed before the widgets are.
  cycle_->SetDocument(nullptr, nullptr);
  delete previews_;
  delete urls_;
  delete pages_;
  delete files_;
  delete cycle_;
}

MessagesPanel& TForm1::Messages() const { return info_->Messages(); }
MessagesPage& TForm1::MessagesTab() const { return info_->Page(); }
NavigatorPanel& TForm1::Navigator() const { return navigator_->Tree(); }
QComboBox& TForm1::SpecificationCombo() const { return lexerChoice_->Combo(); }
// Index 2, or any index outside 0 to 3, gives null; see BuildStatusBar.
QLabel* TForm1::StatusPanel(int index) const { return statusPanels_.value(index, nullptr); }

void TForm1::BuildCentre() {
  auto* centre = new QWidget(this);
  auto* layout = new QVBoxLayout(centre);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  tabs_ = new DocumentTabs(centre);
  tabs_->setObjectName("DocumentTabs");
  // The editor's pane (the ruler joins it) shares a splitter with the
  // previews; the page tabs under it choose the arrangement.
  pageSplitter_ = new QSplitter(Qt::Vertical, centre);
  pageSplitter_->setObjectName("PageSplitter");
  // Keeps either pane from being dragged to zero height.
  pageSplitter_->setChildrenCollapsible(false);
  editorPane_ = new QWidget(pageSplitter_);
  auto* paneLayout = new QVBoxLayout(editorPane_);
  paneLayout->setContentsMargins(0, 0, 0, 0);
  paneLayout->setSpacing(0);
  editor_ = new CssEditor(editorPane_);
  editor_->setObjectName("SynEdit1");
  paneLayout->addWidget(editor_, 1);
  pageSplitter_->addWidget(editorPane_);
  pageTabs_ = new PageTabs(centre);
  // Made without a parent; pageTabs_->Arrange places it later, in BuildFeatures.
  fullPreview_ = new FullPreviewPanel;
  layout->addWidget(tabs_);
  // Only the splitter stretches; the document tabs above and the page tabs below keep their
  // natural height.
  layout->addWidget(pageSplitter_, 1);
  layout->addWidget(pageTabs_);
  // Kept so ColumnRuler can place the ruler in the editor's pane.
  centreLayout_ = paneLayout;
  setCentralWidget(centre);
}

void TForm1::BuildDocks() {
  navigator_ = new NavigatorPage(store_.Values);
  navigatorDock_ = Dock(tr("Navigator"), "NavigatorDock", navigator_, this);
  inspector_ = new InspectorHost(SharedParts(), this);
  propertyEditor_ = new PropertyEditorPanel(dialogs_, store_.Files().Paths(), inspector_->Page());
  propertyDock_ = Dock(tr("Property editor"), "PropertyEditorDock", propertyEditor_, this);
  selectorPreview_ = new SelectorPreview;
  selectorPreviewDock_ = Dock(tr("Selector preview"), "SelectorPreviewDock", selectorPreview_, this);
  propertyInfoDock_ = Dock(tr("Property info"), "PropertyInfoDock", inspector_->InfoPanel(), this);
  info_ = new InfoPanel(dialogs_, store_.Values);
  infoDock_ = Dock(tr("Info"), "InfoDock", info_, this);

  addDockWidget(Qt::LeftDockWidgetArea, navigatorDock_);
  addDockWidget(Qt::LeftDockWidgetArea, propertyDock_);
  // Puts the property editor under the navigator in the left area; the right area gets the same
  // split, with selector preview over property info.
  splitDockWidget(navigatorDock_, propertyDock_, Qt::Vertical);
  addDockWidget(Qt::RightDockWidgetArea, selectorPreviewDock_);
  addDockWidget(Qt::RightDockWidgetArea, propertyInfoDock_);
  splitDockWidget(selectorPreviewDock_, propertyInfoDock_, Qt::Vertical);
  addDockWidget(Qt::BottomDockWidgetArea, infoDock_);
  // Giving the bottom corners to the side areas keeps the left and right docks at full height,
  // with the Info dock only between them.
  setCorner(Qt::BottomLeftCorner, Qt::LeftDockWidgetArea);
  setCorner(Qt::BottomRightCorner, Qt::RightDockWidgetArea);
  // Receives the four docks and the panels whose state it keeps; SaveSession and showEvent call
  // its Save and Restore.
  layout_ = std::make_unique<WindowLayout>(
      *this, store_, WindowLayout::Docks{navigatorDock_, infoDock_, selectorPreviewDock_, propertyInfoDock_},
      info_->Messages(), propertyEditor_->AtRules(), inspector_->Grid());
}

void TForm1::BuildToolbars() {
  QToolBar* specToolbar = addToolBar(tr("CSS Specification"));
  specToolbar->setObjectName("CssSpecificationToolbar");
  // Takes cycle_, which is why the cycle is built before BuildToolbars.
  lexerChoice_ = new LexerChoice(store_.Files().Paths().SpecificationFolder(), *editor_, *cycle_);
  specToolbar->addWidget(lexerChoice_);

  QToolBar* jumpToolbar = addToolBar(tr("Quick jump"));
  jumpToolbar->setObjectName("QuickJumpToolbar");
  quickJump_ = new QuickJumpBox;
  quickJump_->setMinimumWidth(260);
  jumpToolbar->addWidget(quickJump_);

  // The "+Panels" submenu of the View menu; each toggle added here shows or hides one toolbar or
  // dock.
  QMenu* panels = actions_->Menu("Panels");
  panels->addAction(specToolbar->toggleViewAction());
  panels->addAction(jumpToolbar->toggleViewAction());
  panels->addSeparator();
  panels->addAction(selectorPreviewDock_->toggleViewAction());
  QAction* messagesToggle = infoDock_->toggleViewAction();
  // Renamed because the dock's own title, "Info", would otherwise be the toggle's text.
  messagesToggle->setText(tr("Messages panel"));
  panels->addAction(messagesToggle);
  panels->addAction(propertyDock_->toggleViewAction());
  panels->addAction(propertyInfoDock_->toggleViewAction());
  panels->addAction(navigatorDock_->toggleViewAction());
}

void TForm1::BuildStatusBar() {
  // Each panel's minimum width is half its entry; for example, 250 gives 125 pixels for panel 0.
  const int widths[] = {250, 200, 450, 50};
  for (int k = 0; k < 4; ++k) {
    // Slot 2 holds the StatusSummary, the only panel with stretch 1. A null is pushed so that
    // StatusPanel(3) still reaches the fourth label.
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

// Every view follows the analysis cycle; none reaches into another.
void TForm1::FollowAnalysis() {
  // InfoPanel and NavigatorPage connect themselves to the actions and the cycle inside TakeOver.
  info_->TakeOver(*actions_, *cycle_);
  navigator_->TakeOver(*actions_, *cycle_);
  connect(cycle_, &AnalysisCycle::documentShown, quickJump_, &QuickJumpBox::Show);
  connect(cycle_, &AnalysisCycle::analysed, quickJump_, &QuickJumpBox::Show);
  connect(cycle_, &AnalysisCycle::ruleSelected, quickJump_, &QuickJumpBox::SelectNode);
  // A node chosen in the quick-jump box goes through the cycle rather than straight to the editor.
  connect(quickJump_, &QuickJumpBox::nodeChosen, cycle_, &AnalysisCycle::ChooseNodeAndFocus);
  connect(cycle_, &AnalysisCycle::documentShown, propertyEditor_, &PropertyEditorPanel::ShowDocument);
  connect(cycle_, &AnalysisCycle::nodeSelected, propertyEditor_, &PropertyEditorPanel::ShowNode);
  connect(propertyEditor_, &PropertyEditorPanel::replaceRequested, cycle_, &AnalysisCycle::ReplaceNodeText);
  connect(propertyEditor_, &PropertyEditorPanel::titleChanged, propertyDock_, &QWidget::setWindowTitle);
  // The delete action's caption follows the kind of component the property editor names.
  connect(propertyEditor_, &PropertyEditorPanel::componentNamed, actions_->Action("actDeleteSelector"),
          &QAction::setText);
  connect(cycle_, &AnalysisCycle::analysed, summary_, &StatusSummary::ShowAnalysis);
  // On messagesChanged the summary is redrawn with the last analysis time and true as its third
  // argument; analysed reaches the same method directly.
  connect(cycle_, &AnalysisCycle::messagesChanged, summary_,
          [this](const TCssRoot* document) { summary_->ShowAnalysis(document, cycle_->LastMilliseconds(), true); });
  connect(summary_, &StatusSummary::levelChosen, info_, &InfoPanel::ShowOutputLevel);
  // StatusPanel(0) must exist here, so BuildStatusBar has to run before FollowAnalysis.
  connect(inspector_, &InspectorHost::statusMessage, StatusPanel(0), &QLabel::setText);
}

// The pointers are copied at the call, so a part built before a member is assigned receives that
// member's earlier value.
FeatureParts TForm1::SharedParts() {
  return {this, actions_, cycle_, editor_, &dialogs_, &store_, files_};
}

void TForm1::BuildFeatures() {
  files_ = new DocumentManager({SharedParts(), documents_.get(), tabs_}, this);
  pages_ = new HtmlEmbedding({SharedParts(), documents_.get()}, this);
  watcher_ = new FileWatcher(*files_, this);
  outside_ = new OutsideFiles(*files_, *editor_);
  new RecentMenus(*actions_, *files_);
  urls_ = new UrlCommands(*actions_, *files_, dialogs_, this);
  new ViewCommands(*actions_, *editor_, store_.Values, this);
  charsets_ = new CharsetCommands(*actions_, *cycle_, *editor_, dialogs_, this);
  text_ = new TextCommands(*actions_, *editor_, *this);
  new EditorContextMenu(*actions_, *editor_);
  search_ = new SearchCommands(*actions_, *editor_, dialogs_, this, this);
  bookmarks_ = new BookmarkCommands(*actions_, *editor_, this);
  printing_ = new PrintCommands(*actions_, *editor_, *cycle_, store_.Values.Print, dialogs_, this, this);
  ruler_ = new ColumnRuler(*actions_, *editor_, *centreLayout_, store_.Window, centralWidget());
  fullScreen_ = new FullScreenView(*actions_, *this, *editor_, store_.Window, this);
  // Receives StatusPanel(3), the narrowest label.
  completion_ = new CodeCompletion({SharedParts(), inspector_, StatusPanel(3)}, this);
  edits_ = new EditCommands(*actions_, *editor_, *cycle_, store_, this);
  tools_ = new StylesheetTools({SharedParts(), lexerChoice_}, this);
  RuleCommands::Parts rules{SharedParts(), propertyInfoDock_, &propertyEditor_->AtRules()};
  rules_ = new RuleCommands(rules, this);
  // Hands the splitter, editor pane, full preview and info panel to the page tabs before the
  // preview controller, which also receives pageTabs_, is built.
  pageTabs_->Arrange({pageSplitter_, editorPane_, fullPreview_, info_});
  PreviewController::Parts previews{SharedParts(), documents_.get(), info_, infoDock_, selectorPreviewDock_,
                                    selectorPreview_, fullPreview_, pageTabs_, pages_};
  previews_ = new PreviewController(previews, this);
  validator_ = new ValidatorCommands({SharedParts(), info_}, this);
  transfers_ = new TransferCommands(SharedParts(), this);
  help_ = new HelpLinks({SharedParts(), inspector_}, this);
  connect(&info_->Messages(), &MessagesPanel::positionChosen, pageTabs_, &PageTabs::ShowEditorForMessage);
  // Appends the tab bar's next-tab and previous-tab actions to the end of the View menu.
  actions_->Menu("View")->addActions({tabs_->NextTabAction(), tabs_->PreviousTabAction()});
  // Exit closes the window, so it passes through closeEvent and QueryClose like any other close.
  connect(actions_->Use("actExit"), &QAction::triggered, this, &QWidget::close);

  connect(cycle_, &AnalysisCycle::analysed, text_, &TextCommands::UpdateStates);
  connect(charsets_, &CharsetCommands::charsetChanged, files_, &DocumentManager::stateChanged);
  connect(files_, &DocumentManager::formatShown, documentStatus_, &DocumentStatusBar::ShowDocument);
  connect(search_, &SearchCommands::statusMessage, StatusPanel(0), &QLabel::setText);
  connect(cycle_, &AnalysisCycle::documentShown, bookmarks_, &BookmarkCommands::UpdateAction);
}

void TForm1::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Only the first show restores the layout; later shows leave it alone.
  if (shownOnce_) return;
  shownOnce_ = true;
  layout_->Restore();
  ruler_->ApplySettings();
  fullScreen_->RestoreLayout();
  // The list is copied and cleared so the files open once. The open is queued, so it runs from the
  // event loop after this show event returns.
  const QStringList files = startFiles_;
  startFiles_.clear();
  if (!files.isEmpty())
    QMetaObject::invokeMethod(this, [this, files] { outside_->OpenArguments(files); }, Qt::QueuedConnection);
}

void TForm1::SaveSession() {
  // Runs even for a window that was never shown. The layout is saved only after showEvent has
  // restored it, so an unshown window leaves the stored layout as it was.
  files_->Finish();
  if (!shownOnce_) return;
  // Full screen is left before its layout is saved.
  fullScreen_->Leave();
  fullScreen_->SaveLayout();
  layout_->Save();
}

void TForm1::closeEvent(QCloseEvent* event) {
  // A false from QueryClose ignores the event, and the window stays open.
  if (!files_->QueryClose()) {
    event->ignore();
    return;
  }
  event->accept();
}

}  // namespace stylewick
