/*
 * Produces HTML previews of the current stylesheet and shows them in three in-app views or an
 * outside program. Signals from the window, the analysis cycle, the tabs, the docks and the
 * document manager only mark pages due in dirty_ and start a zero-delay timer. RefreshDue then
 * writes and loads each due page whose view is visible and idle, and leaves the others due. Pages
 * are written through PreviewFiles under a document pointer as key; written_ keeps those keys so
 * the files of closed documents can be forgotten. Nothing refreshes before the window first shows.
 */
#include "editor/app/preview_controller.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QDockWidget>
#include <QEvent>
#include <QTimer>
#include <QUrl>
#include <filesystem>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/dialog_html_messages.h"
#include "editor/app/document_manager.h"
#include "editor/app/full_preview_panel.h"
#include "editor/app/html_embedding.h"
#include "editor/app/info_panel.h"
#include "editor/app/main_actions.h"
#include "editor/app/page_tabs.h"
#include "editor/app/preview_menu.h"
#include "editor/app/preview_shell.h"
#include "editor/app/preview_view.h"
#include "editor/app/selector_preview.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/document_list.h"
#include "editor/core/html_host_link.h"
#include "editor/core/internal_goto_index.h"
#include "editor/core/preview_files.h"
#include "editor/core/preview_pages.h"
#include "editor/core/preview_targets.h"
#include "engine/document.h"
#include "engine/rewrite.h"
#include "services/file_io.h"
#include "services/html/html_file_reader.h"

namespace stylewick {

namespace {

namespace fs = std::filesystem;

const char* const kPageFilter = "HTML files (*.htm; *.html)|*.htm;*.html|All files (*.*)|*.*";

std::string FolderOf(const std::string& path) { return fs::path(path).parent_path().string(); }

// Pages the user does not watch need no messages on every keystroke.
class QuietMessages : public HtmlMessages {
public:
  // Warnings and errors are dropped, so automatic refreshes never raise dialogs; previews the user
  // asks for use messages_.
  void ShowWarning(const std::string&) override {}
  void ShowError(const std::string&) override {}
};

std::string RuntimeFolder() {
  const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
  // Falls back to the temporary folder when XDG_RUNTIME_DIR is unset or names no existing folder.
  return ToUtf8(!runtime.isEmpty() && QDir(runtime).exists() ? runtime : QDir::tempPath());
}

}  // namespace

PreviewController::PreviewController(const Parts& parts, QObject* parent)
    : QObject(parent),
      parts_(parts),
      files_(std::make_unique<PreviewFiles>(RuntimeFolder())),
      messages_(std::make_unique<DialogHtmlMessages>(*parts.Dialogs, parts.Window)),
      shell_(std::make_unique<QtShellAccess>()),
      menu_(new PreviewMenu(*parts.Actions, *parts.Store, this)),
      refresh_(new QTimer(this)) {
  refresh_->setSingleShot(true);
  // Single-shot with zero delay: many Schedule calls within one pass of the event loop lead to a
  // single RefreshDue afterwards.
  refresh_->setInterval(0);
  connect(refresh_, &QTimer::timeout, this, &PreviewController::RefreshDue);
  parts_.Panel->SetTasksMenu(menu_->Menu());
  ConnectActions();
  FollowWindow();
  ShowFileList();
}

PreviewController::~PreviewController() = default;

void PreviewController::ConnectActions() {
  MainActions& actions = *parts_.Actions;
  connect(actions.Use("actPreview"), &QAction::triggered, this, &PreviewController::Preview);
  connect(actions.Use("actPreviewWith"), &QAction::triggered, this, [this] { SelectPreviewFile(false); });
  connect(actions.Use("actInternalPreview"), &QAction::triggered, this, &PreviewController::RefreshInternalPreview);
  QAction* live = actions.Use("actLivePreview");
  live->setCheckable(true);
  // Live preview starts on. Switching it back on catches up all three pages; switching it off only
  // stops analyses from scheduling, while other signals still do.
  live->setChecked(true);
  connect(live, &QAction::toggled, this, [this](bool on) {
    live_ = on;
    if (on) Schedule(FullPage | HostPage | RulePage);
  });
  // A new doc type forces a generated internal preview and does not reveal the panel.
  connect(menu_, &PreviewMenu::docTypeChosen, this, [this] { ShowPreview({TargetKind::Internal, {}}, true, false); });
}

void PreviewController::FollowWindow() {
  parts_.Window->installEventFilter(this);
  AnalysisCycle* cycle = parts_.Cycle;
  connect(cycle, &AnalysisCycle::analysed, this, [this] {
    if (live_) Schedule(FullPage | HostPage | RulePage);
  });
  connect(cycle, &AnalysisCycle::documentShown, this, [this] {
    ShowFileList();
    FollowHost();
    Schedule(FullPage | HostPage | RulePage);
  });
  connect(cycle, &AnalysisCycle::ruleSelected, this, [this](int id) {
    // The highlight names the rule as id_ plus its node id, for example id_12; a negative id
    // clears it.
    parts_.Panel->View().SetHighlight(id >= 0 ? QString("id_%1").arg(id) : QString());
    Schedule(RulePage);
  });
  connect(parts_.Info, &InfoPanel::fullPreviewChosen, this, [this] { Schedule(FullPage); });
  connect(parts_.InfoDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible) Schedule(FullPage);
  });
  connect(parts_.SelectorDock, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible) Schedule(RulePage);
  });
  connect(parts_.Tabs, &PageTabs::pageChosen, this, [this](int page) {
    if (parts_.Tabs->PanelInCentre()) Schedule(FullPage);
    if (page == PageTabs::OriginalHtml) Schedule(HostPage);
  });
  connect(parts_.Pages, &HtmlEmbedding::hostChanged, this, [this] {
    FollowHost();
    Schedule(HostPage);
  });
  connect(parts_.Files, &DocumentManager::stateChanged, this, [this] {
    ForgetClosedDocuments();
    FollowHost();
  });
  connect(parts_.Panel, &FullPreviewPanel::fileEntryChosen, this, [this](int entry) {
    // Entry 0 of the panel's list means generate on the fly; any other entry means use the preview
    // file.
    parts_.Store->Values.PreviewGenerator.PreviewOnTheFly = entry == 0;
    ShowFileList();
    ShowPreview({TargetKind::Internal, {}}, true, false);
  });
  connect(&parts_.Panel->View(), &PreviewView::internalLinkClicked, this, &PreviewController::OpenLink);
  for (PreviewView* view : {&parts_.Panel->View(), &parts_.Tabs->OriginalView(), &parts_.Selector->View()})
    connect(view, &PreviewView::loaded, this, [this] {
      // Loading ends in any of the three views start another pass for pages that stayed due while
      // a view was busy.
      if (dirty_) refresh_->start();
    });
}

bool PreviewController::eventFilter(QObject* watched, QEvent* event) {
  // Views are made only once the window shows, and only for pages on screen.
  if (watched == parts_.Window && event->type() == QEvent::Show && !shown_) {
    // shown_ makes this run once, and from now on lets Schedule start the timer.
    shown_ = true;
    menu_->AskHandler();
    Schedule(FullPage | HostPage | RulePage);
  }
  return QObject::eventFilter(watched, event);
}

void PreviewController::Preview() {
  BrowserList browsers;
  browsers.Load(parts_.Store->Files());
  // The configured default target chooses the internal view, the desktop's program or a listed
  // browser; the panel is revealed and generation is not forced.
  ShowPreview(TargetOf(parts_.Store->Values.PreviewGenerator.DefaultTarget, browsers.Browsers), false, true);
}

void PreviewController::RefreshInternalPreview() {
  if (!parts_.Tabs->PanelInCentre()) parts_.Info->ShowFullPreview();
  ShowPreview({TargetKind::Internal, {}}, true, false);
}

bool PreviewController::SelectPreviewFile(bool thenPreview) {
  // Syncing first makes the folder and state belong to the current text.
  parts_.Cycle->SyncDocument();
  const int index = parts_.Files->Current();
  const QString start = FromUtf8(DocumentFolder(index));
  const QStringList names = parts_.Dialogs->OpenFileNames(parts_.Window, tr("Select preview file"), start, kPageFilter);
  // On cancel the preview file and the on-the-fly setting stay as they were.
  if (names.isEmpty()) return false;
  parts_.Documents->EditorState(index).PreviewFile = ToUtf8(names.front());
  // A chosen file switches on-the-fly generation off, so that file is used from now on.
  parts_.Store->Values.PreviewGenerator.PreviewOnTheFly = false;
  ShowFileList();
  if (thenPreview) Preview();
  else Schedule(FullPage);
  return true;
}

void PreviewController::ShowPreview(const PreviewTarget& target, bool forceGenerate, bool reveal) {
  parts_.Cycle->SyncDocument();
  const int index = parts_.Files->Current();
  const PreviewGeneratorSettings& settings = parts_.Store->Values.PreviewGenerator;
  // Without on-the-fly generation or forcing, a missing preview file makes the user pick one;
  // cancelling, or still having no file, ends the preview.
  if (!settings.PreviewOnTheFly && !forceGenerate && !FileExists(parts_.Documents->EditorState(index).PreviewFile)) {
    if (!SelectPreviewFile(false)) return;
    if (!FileExists(parts_.Documents->EditorState(index).PreviewFile)) return;
  }
  const bool external = target.Kind != TargetKind::Internal;
  const QString path = WriteFullPage(parts_.Files->CurrentDocument(), index, external, forceGenerate, *messages_);
  // An empty path means writing failed and the failure was already reported.
  if (path.isEmpty()) return;
  switch (target.Kind) {
    case TargetKind::Internal:
      if (reveal && !parts_.Tabs->PanelInCentre()) parts_.Info->ShowFullPreview();
      parts_.Panel->View().Load(path);
      break;
    case TargetKind::Default:
      if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
        parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error,
                               tr("Cannot show %1: the desktop has no program for HTML pages.").arg(path));
      break;
    case TargetKind::Browser:
      LaunchDocument(*shell_, *messages_, target.Executable, ToUtf8(path), FolderOf(ToUtf8(path)));
      break;
  }
}

QString PreviewController::WriteFullPage(TCssRoot& document, int index, bool external, bool forceGenerate,
                                         HtmlMessages& messages) {
  const PreviewGeneratorSettings& settings = parts_.Store->Values.PreviewGenerator;
  const std::string previewFile = parts_.Documents->EditorState(index).PreviewFile;
  const bool fileExists = FileExists(previewFile);
  // Generates on the fly, or when forced and no preview file exists. With on the fly off, forcing
  // and an existing file, the user's file is still used.
  if (settings.PreviewOnTheFly || (!fileExists && forceGenerate)) {
    GeneratorOptions options;
    options.DocType = settings.PreviewDocType;
    options.RemovePositioning = settings.RemovePositioning;
    options.CreateSampleLists = settings.CreateSampleLists;
    options.CreateSampleTables = settings.CreateSampleTables;
    options.UseDivTags = settings.UseDivTags;
    options.DataFolder = parts_.Store->Files().Paths().DataFolder();
    options.BaseFolder = DocumentFolder(index);
    return Write(&document, PreviewPageKind::Generated, options.BaseFolder, external,
                 GeneratedPage(document, options));
  }
  if (!fileExists) return {};
  PreviewFileRequest request;
  request.PreviewFile = previewFile;
  // The stylesheet is linked only when StyleInsertMethod is 1 and the document is saved on disk;
  // otherwise its text is put into the page.
  request.Link = settings.StyleInsertMethod == 1 && FileExists(document.FileName);
  request.StylesheetFile = document.FileName;
  if (!request.Link) request.Text = PreviewText(document);
  request.BaseFolder = FolderOf(previewFile);
  std::optional<std::string> page;
  try {
    page = PreviewFilePage(messages, request);
  } catch (const FileError& error) {
    // File errors go to the messages passed in, so quiet refreshes drop them as well.
    messages.ShowError(error.what());
  }
  if (!page) return {};
  return Write(&document, PreviewPageKind::PreviewFile, request.BaseFolder, external, *page);
}

QString PreviewController::Write(const void* document, PreviewPageKind kind, const std::string& beside, bool external,
                                 const std::string& page) {
  try {
    // The key is recorded before writing, so it stays in written_ even when the write throws.
    written_.insert(document);
    return FromUtf8(files_->Write(document, kind, beside, external, page));
  } catch (const FileError& error) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error, FromUtf8(error.what()));
    return {};
  }
}

void PreviewController::Schedule(int what) {
  // Bits OR together, so several requests before the timer fires are served in one pass; before
  // the window shows they only pile up.
  dirty_ |= what;
  if (shown_) refresh_->start();
}

void PreviewController::RefreshDue() {
  // All due bits are cleared first; TakeDue puts back those whose view is busy.
  const int due = std::exchange(dirty_, 0);
  if (TakeDue(due, FullPage, FullVisible(), parts_.Panel->View())) RefreshFull();
  if (TakeDue(due, HostPage, HostVisible(), parts_.Tabs->OriginalView())) RefreshHost();
  if (TakeDue(due, RulePage, RuleVisible(), parts_.Selector->View())) RefreshRule();
}

// A page due for a view that still loads stays due; the load's end starts
// the refresh again.
bool PreviewController::TakeDue(int due, int page, bool visible, const PreviewView& view) {
  // A hidden page is dropped, not kept; showing its dock, tab or Info preview schedules it again.
  if (!(due & page) || !visible) return false;
  if (!view.Busy()) return true;
  dirty_ |= page;
  return false;
}

bool PreviewController::FullVisible() const {
  return parts_.Tabs->PanelInCentre() || (parts_.InfoDock->isVisible() && parts_.Info->FullPreviewVisible());
}

bool PreviewController::HostVisible() const { return parts_.Tabs->Current() == PageTabs::OriginalHtml; }

bool PreviewController::RuleVisible() const { return parts_.SelectorDock->isVisible(); }

void PreviewController::RefreshFull() {
  const int index = parts_.Files->Current();
  if (index < 0) return;
  QuietMessages quiet;
  // Always forced and quiet: a background refresh generates a page when no preview file exists and
  // never opens dialogs.
  const QString path = WriteFullPage(parts_.Files->CurrentDocument(), index, false, true, quiet);
  if (!path.isEmpty()) parts_.Panel->View().Load(path);
}

void PreviewController::RefreshHost() {
  const int index = parts_.Files->Current();
  const HtmlHostLink* link = index >= 0 ? parts_.Documents->Host(index) : nullptr;
  if (!link) return;
  DocumentList& documents = *parts_.Documents;
  // The callback gives the current text of each stylesheet record that is open as a document, and
  // nullopt for records that are not open.
  const std::string page = OriginalHtmlPage(link->Reader(), [&documents](const TStyleRec& record) {
    const int at = documents.IndexOfStyle(&record);
    return at < 0 ? std::nullopt : std::optional<std::string>(PreviewText(documents.Document(at)));
  });
  const QString path =
      Write(&link->Document(), PreviewPageKind::OriginalHtml, link->Reader().PageFolder(), false, page);
  if (!path.isEmpty()) parts_.Tabs->OriginalView().Load(path);
}

void PreviewController::RefreshRule() {
  const TCssRoot* document = parts_.Cycle->Document();
  const int id = parts_.Cycle->SelectedNode();
  // Node ids that are negative or out of range show nothing.
  if (!document || id < 0 || id >= int(document->Nodes.size())) return;
  const TCSSNode* node = document->Nodes[size_t(id)];
  // A selected property previews its owning rule; anything that is not an exact rule leaves the
  // view as it is.
  if (IsProperty(node)) node = node->Parent;
  if (!IsExactRule(node)) return;
  const int index = parts_.Files->Current();
  const std::string folder = DocumentFolder(index);
  const QString path = Write(document, PreviewPageKind::Selector, folder, false,
                             SelectorPreviewPage(static_cast<const TCssSelectorNode&>(*node), folder));
  if (!path.isEmpty()) parts_.Selector->View().Load(path);
}

void PreviewController::ShowFileList() {
  const int index = parts_.Files->Current();
  const std::string file = index >= 0 ? parts_.Documents->EditorState(index).PreviewFile : std::string();
  // The panel names the preview file only while it exists on disk.
  parts_.Panel->ShowFileList(FileExists(file) ? FromUtf8(file) : QString(),
                             parts_.Store->Values.PreviewGenerator.PreviewOnTheFly);
}

void PreviewController::FollowHost() {
  const int index = parts_.Files->Current();
  // The tab shows only for a valid index whose document has a host page.
  parts_.Tabs->SetOriginalHtmlShown(index >= 0 && index < parts_.Documents->Count() &&
                                    parts_.Documents->Host(index) != nullptr);
}

void PreviewController::OpenLink(const QString& address) {
  const TCssRoot* document = parts_.Cycle->Document();
  if (!document) return;
  // Only addresses that InternalGotoIndex resolves to a node move the editor; others are ignored.
  if (const std::optional<int> node = InternalGotoIndex(ToUtf8(address), *document))
    parts_.Cycle->ChooseNodeAndFocus(*node);
}

void PreviewController::ForgetClosedDocuments() {
  for (auto it = written_.begin(); it != written_.end();) {
    if (parts_.Documents->IndexOf(static_cast<const TCssRoot*>(*it)) >= 0) {
      ++it;
      continue;
    }
    // Documents still in the list keep their files; erase returns the next iterator, so the loop
    // goes on without skipping.
    files_->Forget(*it);
    it = written_.erase(it);
  }
}

std::string PreviewController::DocumentFolder(int index) const {
  if (index < 0 || index >= parts_.Documents->Count()) return {};
  const TCssRoot& document = parts_.Documents->Document(index);
  // A saved stylesheet uses its own folder; an unsaved one that belongs to a page uses the page's
  // folder; otherwise the result is empty.
  if (FileExists(document.FileName)) return FolderOf(document.FileName);
  if (const HtmlHostLink* link = parts_.Documents->Host(index)) return link->Reader().PageFolder();
  return {};
}

}  // namespace stylewick
