/*
 * The main window ties a browser view to the navigation dock, the toolbars and the status bar. The
 * constructor loads the content files, builds the dock and toolbars, then reads the settings; read
 * problems are collected and shown as notices at the end. The view's load signals drive the status
 * bar and toolbar, and LoadFinished runs PageLoaded. PageLoaded updates the location, history,
 * links tab and any pending full-text highlight. Requests from the command line, from later starts
 * and from the local channel all go through CarryOut. On close the full-text search is stopped and
 * the settings and content are written.
 */
#include "helpviewer/app/help_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QResizeEvent>
#include <QShortcut>
#include <QTimer>
#include <filesystem>

#include "desktop/dialog_service.h"
#include "helpviewer/app/address_toolbar.h"
#include "helpviewer/app/custom_links_toolbar.h"
#include "desktop/local_channel_server.h"
#include "desktop/utf8_text.h"
#include "desktop/window_activation.h"
#include "helpviewer/app/help_page_view.h"
#include "helpviewer/app/bookmarks_tab.h"
#include "helpviewer/app/content_tab.h"
#include "helpviewer/app/help_status_bar.h"
#include "helpviewer/app/fulltext_tab.h"
#include "helpviewer/app/highlight_script.h"
#include "helpviewer/app/history_tab.h"
#include "helpviewer/app/index_tab.h"
#include "helpviewer/app/links_tab.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/navigation_toolbar.h"
#include "helpviewer/app/page_printer.h"
#include "helpviewer/core/help_address.h"
#include "helpviewer/core/index_search.h"
#include "services/file_io.h"
#include "services/html/html_launch.h"
#include "services/ini_file.h"

namespace stylewick {

// ownDialogs_ is declared before dialogs_, so it already exists when dialogs_ falls back to it.
HelpWindow::HelpWindow(HelpPaths paths, std::unique_ptr<HelpPageView> view, DialogService* dialogs, QWidget* parent)
    : QMainWindow(parent),
      ownDialogs_(dialogs ? nullptr : std::make_unique<QtDialogService>()),
      dialogs_(dialogs ? dialogs : ownDialogs_.get()),
      content_(std::move(paths)),
      view_(std::move(view)),
      status_(new HelpStatusBar(this)) {
  setWindowTitle(kHelpViewerCaption);
  setObjectName("HelpWindow");
  // Layout before the settings apply.
  resize(800, 600);
  setCentralWidget(view_->Widget());
  // The browser takes every key the page might want, Escape too: within the page it closes the window.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), view_->Widget(), nullptr, nullptr,
                               Qt::WidgetWithChildrenShortcut);
  // The shortcut is scoped to the view widget and its children, so Escape closes the window from
  // inside the page as well.
  connect(escape, &QShortcut::activated, this, &QWidget::close);
  setStatusBar(status_);
  // Content must be loaded before the dock is built, because the dock's tabs read it.
  std::vector<std::string> problems = content_.LoadContent();
  dock_ = new NavigationDock(content_, history_, settings_.MaxListLength, this);
  addDockWidget(Qt::LeftDockWidgetArea, dock_);
  ConnectTabs();
  printer_ = new PagePrinter(*view_, *dialogs_, this);
  connect(printer_, &PagePrinter::Finished, this, [this](bool success) {
    if (!success) status_->ShowNotice("The page could not be printed.");
  });
  address_ = new AddressToolbar(*this);
  customLinks_ = new CustomLinksToolbar(*this);
  toolbar_ = new NavigationToolbar(*this);
  addToolBar(toolbar_);
  addToolBarBreak();
  addToolBar(address_);
  addToolBar(customLinks_);
  // Must come after the dock and all three toolbars exist, because it sets their visibility,
  // buttons and layout.
  ReadSettings(problems);

  connect(view_.get(), &HelpPageView::LoadStarted, this, [this] {
    status_->ShowProgress(0, 100);
    toolbar_->UpdateState(true);
  });
  connect(view_.get(), &HelpPageView::LoadProgress, this, [this](int percent) { status_->ShowProgress(percent, 100); });
  connect(view_.get(), &HelpPageView::LoadFinished, this, &HelpWindow::PageLoaded);
  // Collected problems are shown only now, when the status bar and all settings are in place.
  for (const std::string& problem : problems) status_->ShowNotice(FromUtf8(problem));
}

HelpWindow::~HelpWindow() {
  // The view's widget belongs to the window; the view object must not outlive it.
  delete server_;
}

std::string HelpWindow::StartPage() const {
  if (settings_.DefaultPage.empty()) return "about:blank";
  const std::string resolved = ResolveHelpAddress(content_.Paths().HelpRoot(), settings_.DefaultPage);
  // Web addresses are taken as they are; any other address must resolve to an existing regular
  // file.
  if (IsWebAddress(resolved)) return resolved;
  const std::string file = LocationFile(resolved);
  std::error_code ec;
  // The error_code overload keeps a filesystem error from throwing; such an error also yields
  // "about:blank".
  return !file.empty() && std::filesystem::is_regular_file(file, ec) ? resolved : "about:blank";
}

void HelpWindow::ShowAddress(const std::string& address) {
  view_->Navigate(HelpUrl(ResolveHelpAddress(content_.Paths().HelpRoot(), address)));
}

void HelpWindow::IndexSearch(const std::string& query) {
  // The command line's search is the "Index" tab's, with its options.
  const IndexSearchOptions options = dock_->Index().Options();
  // The query is remembered and the drop-down refilled before searching, so it stays in the
  // history even if the search fails.
  HelpContent::Remember(content_.SearchHistory, query);
  dock_->Index().RefillHistory();
  try {
    const auto addresses = SearchIndexLines(content_.Index.Lines(), query, options);
    view_->Navigate(HelpUrl(content_.ShowSearchResults(query, addresses, settings_.WebSearch)));
  } catch (const FileError& error) {
    // On a file error nothing is navigated, and the error text appears as a notice.
    status_->ShowNotice(FromUtf8(error.what()));
  }
}

void HelpWindow::WebSearch(const std::string& query) {
  view_->Navigate(HelpUrl(WebSearchAddress(settings_.WebSearch, query)));
}

bool HelpWindow::Act(const HelpRequest& request) {
  if (!CarryOut(request)) return false;
  // A Close request is carried out without bringing the window forward.
  if (request.kind != HelpRequestKind::Close) BringWindowForward(*this);
  return true;
}

bool HelpWindow::CarryOut(const HelpRequest& request) {
  if (request.Refused()) {
    // A refused request changes nothing but the status bar.
    status_->ShowNotice(FromUtf8(request.refusal));
    return false;
  }
  switch (request.kind) {
    case HelpRequestKind::ShowPage: ShowAddress(request.text); break;
    case HelpRequestKind::IndexSearch: IndexSearch(request.text); break;
    case HelpRequestKind::StartPage: view_->Navigate(HelpUrl(StartPage())); break;
    case HelpRequestKind::WebSearch: WebSearch(request.text); break;
    case HelpRequestKind::Close:
      // After the answer has gone back.
      QTimer::singleShot(0, this, &QWidget::close);
      break;
  }
  return true;
}

bool HelpWindow::ActOnArguments(const std::vector<std::string>& arguments) {
  return Act(RequestFromArguments(arguments));
}

bool HelpWindow::ActOnForward(const InstanceMessage& message) {
  // Forward with the token the desktop gave the start that asked, refused
  // requests too, so their notice is seen.
  BringWindowForward(*this, message.activationToken);
  // Element 0 is the program path; with no arguments at all, nothing is skipped.
  const size_t skipped = message.arguments.empty() ? 0 : 1;  // the program path
  // CarryOut, not Act: the window has already come forward above with the starting program's
  // token.
  return CarryOut(RequestFromArguments({message.arguments.begin() + skipped, message.arguments.end()}));
}

bool HelpWindow::ListenForRequests() {
  // The server is made and wired only once; later calls only retry Listen when it is not already
  // listening.
  if (!server_) {
    server_ = new LocalChannelServer(kHelpViewerCaption);
    connect(server_, &LocalChannelServer::Problem, status_, &HelpStatusBar::ShowNotice);
    server_->SetHandler([this](uint32_t kind, const QByteArray& utf8) {
      // The handler's return value is Act's result, so a refused message answers false.
      return Act(RequestFromMessage(kind, std::string_view(utf8.constData(), size_t(utf8.size()))));
    });
  }
  return server_->IsListening() || server_->Listen();
}

void HelpWindow::ConnectTabs() {
  // Every tab's open request goes through ShowAddress, which resolves the address against the help
  // root.
  const auto open = [this](const QString& address) { ShowAddress(ToUtf8(address)); };
  connect(&dock_->Content(), &ContentTab::OpenAddress, this, open);
  connect(&dock_->Content(), &ContentTab::Problem, status_, &HelpStatusBar::ShowNotice);
  connect(&dock_->Bookmarks(), &BookmarksTab::OpenAddress, this, open);
  connect(&dock_->History(), &HistoryTab::OpenAddress, this, open);
  connect(&dock_->Links(), &LinksTab::OpenAddress, this, open);
  FulltextTab& fulltext = dock_->Fulltext();
  connect(&fulltext, &FulltextTab::CurrentFile, status_, &HelpStatusBar::ShowLocation);
  connect(&fulltext, &FulltextTab::Totals, status_, &HelpStatusBar::ShowSearch);
  connect(&fulltext, &FulltextTab::Problem, status_, &HelpStatusBar::ShowNotice);
  connect(&fulltext, &FulltextTab::OpenHit, this, &HelpWindow::OpenHit);
  connect(&dock_->Index(), &IndexTab::LocalSearch, this, [this](const QString& query) { IndexSearch(ToUtf8(query)); });
  connect(&dock_->Index(), &IndexTab::WebSearch, this, [this](const QString& query) { WebSearch(ToUtf8(query)); });
}

void HelpWindow::OpenHit(const QString& file, const QString& phrase, const FulltextOptions& options) {
  // Recorded before navigating, so PageLoaded can recognise the hit's page when it finishes
  // loading.
  highlight_ = PendingHighlight{file, phrase, options};
  view_->Navigate(QUrl::fromLocalFile(file));
}

void HelpWindow::PageLoaded() {
  const QUrl url = view_->Location();
  const std::string location = LocationText(url);
  status_->LoadEnded();
  toolbar_->UpdateState(false);
  status_->ShowLocation(FromUtf8(location));
  address_->ShowLocation(url.toDisplayString());
  status_->ShowFileType(url.isLocalFile() ? url.toLocalFile() : QString());
  // The content tree follows the page only while its tab is the active one.
  if (dock_->IsActive(&dock_->Content())) dock_->Content().SelectLocation(location);
  const size_t before = history_.Items().size();
  history_.Visit(location, ToUtf8(view_->Title()));
  // Visit adds an item only for a new location; a changed count means refill the tab and announce
  // it, and otherwise the existing item is selected when that tab is active.
  if (history_.Items().size() != before) {
    dock_->History().Refill();
    emit HistoryChanged();
  } else if (dock_->IsActive(&dock_->History())) {
    dock_->History().Select(location);
  }
  // Marks the phrase only when the page that loaded is the hit's file. The pending highlight is
  // dropped after every load, so it applies at most to the next one.
  if (highlight_ && url.isLocalFile() && url.toLocalFile() == highlight_->file)
    view_->RunScript(HighlightScript(highlight_->phrase, highlight_->options), nullptr);
  highlight_.reset();
  view_->RequestLinks([this, shown = url](std::vector<PageLink> links) {
    // The answer comes later; links are dropped if another page has been shown in the meantime.
    if (view_->Location() == shown) dock_->Links().Fill(links);
  });
  emit PageShown();
}

void HelpWindow::ReadSettings(std::vector<std::string>& problems) {
  IniFile ini;
  try {
    ini.LoadFromFile(content_.Paths().ConfigFile(helpfile::Settings));
  } catch (const FileError& error) {
    // A settings file that cannot be read is reported, but the settings are still read from
    // whatever the ini object holds.
    problems.push_back(error.what());
  }
  settings_.Read(ini);
  dock_->Fulltext().ApplySettings(settings_);
  dock_->ShowTabs(settings_);
  toolbar_->ShowButtons(settings_);
  // The normal geometry is set first, so un-maximizing later returns to the stored size.
  setGeometry(settings_.Left, settings_.Top, settings_.Width, settings_.Height);
  const QByteArray layout =
      QByteArray::fromBase64(QByteArray::fromStdString(ini.ReadString(kLayoutSection, kLayoutKey, "")));
  if (!layout.isEmpty()) restoreState(layout);
  // The stored toggles win over the stored layout.
  dock_->setVisible(settings_.NavigationPanel);
  address_->setVisible(settings_.AddressBar);
  // Re-applies the custom-links bar's own wanted state after the restored layout may have changed
  // it.
  customLinks_->SetWanted(customLinks_->Wanted());
  ApplyToolbarLook();
  if (settings_.Maximized) setWindowState(windowState() | Qt::WindowMaximized);
}

void HelpWindow::ApplyToolbarLook() {
  // Large images give 32-pixel icons, otherwise 16, on all three toolbars.
  const int side = settings_.LargeImages ? 32 : 16;
  for (QToolBar* bar : {static_cast<QToolBar*>(toolbar_), static_cast<QToolBar*>(address_),
                        static_cast<QToolBar*>(customLinks_)}) {
    bar->setIconSize(QSize(side, side));
    bar->setToolButtonStyle(settings_.ImageCaptions ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonFollowStyle);
  }
}

void HelpWindow::WriteSettings() {
  const std::string path = content_.Paths().ConfigFile(helpfile::Settings);
  // With no configuration path, nothing is written.
  if (path.empty()) return;
  IniFile ini;
  try {
    ini.LoadFromFile(path);
  } catch (const FileError&) {
    // Never written over when it could not be read.
    return;
  }
  // Geometry is stored only when the window is not maximized, so the normal size and place survive
  // a maximized close.
  settings_.Maximized = isMaximized();
  if (!settings_.Maximized) {
    const QRect place = geometry();
    settings_.Left = place.x();
    settings_.Top = place.y();
    settings_.Width = place.width();
    settings_.Height = place.height();
  }
  dock_->Fulltext().StoreSettings(settings_);
  settings_.NavigationPanel = !dock_->isHidden();
  settings_.AddressBar = !address_->isHidden();
  settings_.Write(ini);
  // Written after settings_.Write, so the layout key sits in the same ini that is saved.
  ini.WriteString(kLayoutSection, kLayoutKey, saveState().toBase64().toStdString());
  try {
    std::filesystem::create_directories(content_.Paths().ConfigFolder());
    // The folder is created first because the file may be the first one in it. Any std::exception
    // here, a filesystem error included, becomes a notice.
    ini.SaveToFile(path);
  } catch (const std::exception& error) {
    status_->ShowNotice(FromUtf8(error.what()));
  }
}

void HelpWindow::SaveState() {
  WriteSettings();
  for (const std::string& problem : content_.SaveContent()) status_->ShowNotice(FromUtf8(problem));
}

void HelpWindow::closeEvent(QCloseEvent* event) {
  // The full-text search is stopped before its settings are stored and the window goes.
  dock_->Fulltext().Stop();
  SaveState();
  event->accept();
}

void HelpWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The base class handles the event first; then the address bar is fitted to the new width.
  address_->FitTo(event->size().width());
}

void HelpWindow::keyPressEvent(QKeyEvent* event) {
  // Reaches the window only when no child (rename box, find box, popup) took it.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
    close();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace stylewick
