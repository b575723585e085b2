/*
 * Coordinates the open documents with the tab bar, the single CssEditor and the analysis cycle.
 * DocumentList holds one TCssRoot for each tab at the same index, while the editor shows one
 * document at a time, recorded in shown_. Switching tabs goes through OnTabChanged: it keeps the
 * outgoing view, loads the new document's source into the editor and restores its caret, selection
 * and bookmarks. The constructor wires the new, open, save and close actions, and stateChanged
 * refreshes the enabled state of Save and Close and the shown text format. A last remaining
 * document is reset to an empty Noname instead of being removed.
 */
#include "editor/app/document_manager.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QWidget>
#include <filesystem>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_files.h"
#include "editor/app/document_tabs.h"
#include "editor/app/document_view_state.h"
#include "editor/app/html_embedding.h"
#include "editor/app/main_actions.h"
#include "editor/app/new_from_dialog.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/document_captions.h"
#include "editor/core/document_list.h"
#include "editor/core/templates.h"
#include "engine/document.h"
#include "services/file_io.h"

namespace stylewick {

namespace {

// Pairs of label and pattern, all separated by bars.
const char* const kOpenFilter =
    "CSS file (*.css)|*.css|Lexer file (*.lex)|*.lex|Include file(*.inc)|*.inc|Any file (*.*)|*.*";
const char* const kSaveFilter = "Cascading stylesheet (*.css)|*.css|Any file (*.*)|*.*";

// A bare file name has no parent, so it gives an empty folder.
std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

DocumentManager::DocumentManager(const Parts& parts, QObject* parent)
    : QObject(parent),
      parts_(parts),
      io_(std::make_unique<DocumentFiles>(*parts.Dialogs, parts.Window)),
      viewState_(std::make_unique<DocumentViewState>(*parts.Editor, *parts.Cycle, *parts.Documents,
                                                     parts.Store->Files())) {
  // Tab changes are what switch the editor to another document.
  connect(parts_.Tabs, &QTabBar::currentChanged, this, &DocumentManager::OnTabChanged);
  connect(parts_.Tabs, &DocumentTabs::closeRequested, this, [this] { CloseDocument(Current()); });
  connect(this, &DocumentManager::stateChanged, this, &DocumentManager::OnStateChanged);
  // Each finished analysis refreshes the enabled state of Save and Close.
  connect(parts_.Cycle, &AnalysisCycle::analysed, this, &DocumentManager::UpdateStates);

  MainActions& a = *parts_.Actions;
  // Lambdas, so the default arguments of NewDocument and Open apply.
  connect(a.Use("actNew"), &QAction::triggered, this, [this] { NewDocument(); });
  connect(a.Use("actNewFrom"), &QAction::triggered, this, &DocumentManager::NewFromTemplate);
  connect(a.Use("actOpen"), &QAction::triggered, this, [this] { Open(); });
  connect(a.Use("actSave"), &QAction::triggered, this, [this] { SaveDocument(Current()); });
  connect(a.Use("actSaveAs"), &QAction::triggered, this, [this] { SaveDocumentAs(Current()); });
  connect(a.Use("actClose"), &QAction::triggered, this, [this] { CloseDocument(Current()); });
  connect(a.Use("actCloseAll"), &QAction::triggered, this, &DocumentManager::CloseAllDocuments);
}

DocumentManager::~DocumentManager() = default;

// The tab index doubles as the document index, since tabs and list are kept in the same order.
int DocumentManager::Current() const { return parts_.Tabs->currentIndex(); }
TCssRoot& DocumentManager::CurrentDocument() { return parts_.Documents->Document(Current()); }

void DocumentManager::UpdateStates() {
  if (Current() < 0) return;
  MainActions& a = *parts_.Actions;
  a.Action("actSave")->setEnabled(CurrentDocument().Modified());
  // A lone blank document cannot be closed, because closing it would only reset it to the same
  // state.
  const bool closable = parts_.Documents->Count() > 1 || !IsBlankText(EditorText(*parts_.Editor));
  a.Action("actClose")->setEnabled(closable);
  parts_.Tabs->SetCloseEnabled(closable);
}

void DocumentManager::OnStateChanged() {
  if (Current() < 0) return;
  UpdateStates();
  emit formatShown(TextFormatOf(CurrentDocument()));
}

// ---- Documents and tabs ----

void DocumentManager::Start() {
  // Starts with one Noname document; AppendTab also shows it in the editor.
  recent_.Load(parts_.Store->Files());
  AddDocument(parts_.Documents->NextNonameCaption());
  AppendTab(parts_.Documents->Caption(0));
}

void DocumentManager::Finish() {
  // The current view is kept before every document is remembered, so the shown document's latest
  // caret and bookmarks are included.
  viewState_->Keep();
  for (int k = 0; k < parts_.Documents->Count(); ++k) viewState_->Remember(k);
  viewState_->Purge(parts_.Store->Values.Internal.LivetimeEntry);
  recent_.Save(parts_.Store->Files());
}

TCssRoot& DocumentManager::AddDocument(const std::string& caption) {
  TCssRoot& document = parts_.Documents->Add(caption);
  ConnectDocument(document);
  parts_.Store->ApplyDocumentSettings(document);
  return document;
}

void DocumentManager::ConnectDocument(TCssRoot& document) {
  parts_.Cycle->ConnectDocument(document);
  // The index is looked up on each call, because closing tabs shifts the indices.
  document.OnModified = [this](TCssRoot& sender) {
    parts_.Tabs->SetModified(parts_.Documents->IndexOf(&sender), sender.Modified());
    emit stateChanged();
  };
}

void DocumentManager::AppendTab(const std::string& caption) {
  const int index = parts_.Tabs->addTab(FromUtf8(caption));
  parts_.Tabs->SetCaption(index, FromUtf8(caption));
  ShowDocument(index);
}

void DocumentManager::ShowDocument(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return;
  // Nothing happens when the document is already shown in the current tab.
  if (index == shown_ && index == parts_.Tabs->currentIndex()) return;
  // setCurrentIndex emits currentChanged only when the index differs, so the handler is called
  // directly otherwise. This happens, for example, after RemoveDocument has set shown_ to -1 while
  // tab 0 stays current.
  if (parts_.Tabs->currentIndex() != index) parts_.Tabs->setCurrentIndex(index);  // runs OnTabChanged
  else OnTabChanged(index);
}

void DocumentManager::OnTabChanged(int index) {
  // switching_ blocks re-entry, for example from removeTab during RemoveDocument, which must not
  // load a document that is about to be freed.
  if (switching_ || index < 0 || index >= parts_.Documents->Count()) return;
  switching_ = true;
  // Runs while the editor still shows the outgoing document, before shown_ and the text change.
  viewState_->Keep();
  TCssRoot& document = parts_.Documents->Document(index);
  shown_ = index;
  // Each document comes back with its own caret, selection, top line and
  // bookmarks; a new one starts at the top. Putting the text in moves the
  // caret, which the document would take for its own: the state is read first.
  DocumentEditorState& kept = parts_.Documents->EditorState(index);
  const DocumentEditorState state = kept;
  parts_.Cycle->SetDocument(&document, &kept);
  parts_.Editor->SetUtf8Text(document.Source);
  viewState_->Restore(state);
  parts_.Editor->SetSpellingEnabled(parts_.Store->Values.Parser.SpellingEnabled);
  UpdateCaption();
  parts_.Cycle->ReloadAnalysis();
  // The node at the restored caret is selected only after the analysis has been reloaded for the
  // new text.
  parts_.Cycle->SelectNodeAtCaret(CaretMove::Key);
  parts_.Editor->setFocus();
  switching_ = false;
  emit stateChanged();
}

void DocumentManager::UpdateCaption() {
  const int index = Current();
  if (index < 0) return;
  parts_.Tabs->SetCaption(index, FromUtf8(parts_.Documents->Caption(index)));
  parts_.Tabs->setTabToolTip(index, FromUtf8(parts_.Documents->Document(index).FileName));
  parts_.Window->setWindowTitle(FromUtf8(parts_.Documents->WindowCaption(index)));
}

TCssRoot& DocumentManager::NewDocument(const std::string& text, const std::string& htmlFileName) {
  DocumentList& list = *parts_.Documents;
  // The current document is reused instead of adding a tab when DocumentList judges the editor
  // text disposable.
  if (list.ReusableForNew(parts_.Editor->Utf8Text())) {
    TCssRoot& document = CurrentDocument();
    if (!htmlFileName.empty()) list.SetCaption(Current(), EmbeddedCaption(htmlFileName));
    parts_.Cycle->PutText(text);
    UpdateCaption();
    emit stateChanged();
    return document;
  }
  TCssRoot& document = AddDocument(htmlFileName.empty() ? list.NextNonameCaption() : EmbeddedCaption(htmlFileName));
  document.PositionOffset = 0;
  document.Parse(text);
  // The new tab shows the document, loading the Source that Parse just produced into the editor.
  AppendTab(list.Caption(list.Count() - 1));
  return document;
}

void DocumentManager::NewNamedDocument(const std::string& rawPath) {
  // As editors on Linux do: a file named to be made starts empty under its
  // name, and the first save creates it.
  const std::string path = ComparablePath(rawPath);
  DocumentList& list = *parts_.Documents;
  TCssRoot& document = NewDocument();
  const int index = list.IndexOf(&document);
  document.FileName = path;
  document.FileChecksum = -1;
  SetTextFormat(document, TextFormat{FileFormat::Utf8, kSystemCodePage, kSystemCharset, true});
  list.SetCaption(index, FileCaption(path));
  // The caption is refreshed only for the current tab; other tabs keep their captions until shown.
  if (index == Current()) UpdateCaption();
  emit stateChanged();
}

bool DocumentManager::OpenDocument(const std::string& path) {
  // An already open file is switched to instead of being opened a second time.
  if (const int open = parts_.Documents->FindDocumentByFileName(path); open >= 0) {
    ShowDocument(open);
    return true;
  }
  if (!FileExists(path)) {
    io_->Tell(DialogService::Kind::Error, FromUtf8("Cannot read \"" + path + "\": No such file or directory"));
    return false;
  }
  return OpenDocumentWith(path, DetectTextFormat(path));
}

bool DocumentManager::OpenDocumentWith(const std::string& rawPath, const TextFormat& format) {
  // The open-file check is repeated with the normalised path, since callers may pass a raw path.
  const std::string path = ComparablePath(rawPath);
  DocumentList& list = *parts_.Documents;
  if (const int open = list.FindDocumentByFileName(path); open >= 0) {
    ShowDocument(open);
    return true;
  }
  if (list.ReusableForOpen(parts_.Editor->Utf8Text())) {
    TCssRoot& document = CurrentDocument();
    if (!io_->Read(document, path, format)) return false;
    list.SetCaption(Current(), FileCaption(path));
    // The reused document starts with an empty editor state, so no caret or bookmarks carry over
    // from the earlier text.
    list.EditorState(Current()) = {};
    parts_.Editor->SetUtf8Text(document.Source);
    viewState_->Restore({});
    parts_.Cycle->ReloadAnalysis();
    // Cleared after the text is loaded and the analysis reloaded, so a file just read counts as
    // unmodified.
    document.SetModified(false);
    UpdateCaption();
    recent_.Directories.Add(FolderOf(path));
  } else {
    TCssRoot& document = AddDocument(FileCaption(path));
    if (!io_->Read(document, path, format)) {
      // No tab was appended yet, so removing the list entry keeps tabs and documents aligned.
      list.Remove(list.Count() - 1);
      return false;
    }
    AppendTab(list.Caption(list.Count() - 1));
  }
  recent_.Files.Add(path);
  // Applied after the document is shown, so a remembered caret and bookmarks land in the editor.
  viewState_->RestoreRemembered(CurrentDocument());
  parts_.Cycle->SelectNodeAtCaret(CaretMove::Key);
  emit stateChanged();
  return true;
}

void DocumentManager::OpenTextAsDocument(const std::string& url, const std::string& text, const TextFormat& format) {
  DocumentList& list = *parts_.Documents;
  if (const int open = list.FindDocumentByURL(url); open >= 0) {
    ShowDocument(open);
    return;
  }
  TCssRoot* document = nullptr;
  if (list.ReusableForOpen(parts_.Editor->Utf8Text())) {
    document = &CurrentDocument();
    list.SetCaption(Current(), UrlCaption(url));
  } else {
    document = &AddDocument(UrlCaption(url));
  }
  document->BaseURL = url;
  SetTextFormat(*document, format);
  document->PositionOffset = 0;
  document->Parse(text);
  // A reused current document gets the text through the cycle; a new one gets its own tab.
  if (list.IndexOf(document) == Current()) {
    parts_.Cycle->PutText(text);
    UpdateCaption();
  } else {
    AppendTab(list.Caption(list.Count() - 1));
  }
  recent_.Urls.Add(url);
  emit stateChanged();
}

void DocumentManager::NewFromTemplate() {
  TemplateSources sources;
  sources.ShippedFolder = ShippedTemplateFolder(parts_.Store->Files().Paths());
  sources.UserFolder = UserTemplateFolder();
  sources.ProgramFolder = ToUtf8(QCoreApplication::applicationDirPath());
  const std::optional<TemplateChoice> choice = NewFromDialog::Choose(*parts_.Dialogs, sources, parts_.Window);
  if (!choice) return;
  if (choice->Target == TemplateTarget::NewFile) {
    // Marked modified, so a document made from a template asks to be saved.
    NewDocument(choice->Text).SetModified(true);
  } else {
    const int caret = parts_.Editor->CaretOffset();
    // The template is inserted at the caret through the cycle, preceded by a line end.
    parts_.Cycle->ReplaceRange(caret, caret, "\n" + choice->Text);
  }
  emit stateChanged();
}

void DocumentManager::OpenFromHTML(const std::string& page, const std::string& address) {
  if (pages_) pages_->OpenFromHTML(page, address);
}

void DocumentManager::Open(const QString& folder) {
  QString start = folder;
  // The start folder is the one given, else the most recent directory, else the home folder.
  if (start.isEmpty() && !recent_.Directories.Items().empty()) start = FromUtf8(recent_.Directories.Items().front());
  if (start.isEmpty()) start = QDir::homePath();
  const QStringList names = parts_.Dialogs->OpenFileNames(parts_.Window, tr("Open"), start, kOpenFilter);
  // The dialog offers no encoding: each file is read as DetectTextFormat finds it.
  for (const QString& name : names) OpenDocument(ToUtf8(name));
}

bool DocumentManager::ReloadDocument(int index) {
  TCssRoot& document = parts_.Documents->Document(index);
  if (!io_->Read(document, document.FileName, TextFormatOf(document))) return false;
  // Only the shown document's editor text is replaced; other documents show their Source when
  // switched to.
  if (index == shown_) parts_.Cycle->PutText(document.Source);
  return true;
}

// ---- Saving and closing ----

bool DocumentManager::SaveDocument(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return false;
  TCssRoot& document = parts_.Documents->Document(index);
  // Hosted documents are saved through the HTML pages instead of as stylesheet files.
  if (pages_ && pages_->Hosted(index)) return SaveHosted(index, false);
  if (document.FileName.empty()) return SaveDocumentAs(index);
  // The editor text is synced into the document before writing, but only when this document is the
  // one shown.
  if (index == shown_) parts_.Cycle->SyncDocument();
  if (!io_->Write(document, document.FileName)) return false;
  document.SetModified(false);
  viewState_->Remember(index);
  emit stateChanged();
  return true;
}

bool DocumentManager::SaveDocumentAs(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return false;
  if (pages_ && pages_->Hosted(index)) return SaveHosted(index, true);
  return SaveStylesheetAs(index);
}

bool DocumentManager::SaveHosted(int index, bool asNew) {
  if (index == shown_) parts_.Cycle->SyncDocument();
  if (!(asNew ? pages_->SaveAs(index) : pages_->Save(index))) return false;
  viewState_->Remember(index);
  emit stateChanged();
  return true;
}

void DocumentManager::SetDocumentCaption(int index, const std::string& caption) {
  parts_.Documents->SetCaption(index, caption);
  if (index == Current()) UpdateCaption();
  else parts_.Tabs->SetCaption(index, FromUtf8(caption));
}

bool DocumentManager::SaveStylesheetAs(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return false;
  DocumentList& list = *parts_.Documents;
  TCssRoot& document = list.Document(index);
  // An unnamed document proposes its caption as the file name.
  const std::string proposal = document.FileName.empty() ? list.Caption(index) : document.FileName;
  QString chosen = parts_.Dialogs->SaveFileName(parts_.Window, tr("Save stylesheet"), FromUtf8(proposal), kSaveFilter);
  if (chosen.isEmpty()) return false;
  // A name without a suffix gets ".css": "styles" becomes "styles.css", while "a.txt" stays as it
  // is.
  if (QFileInfo(chosen).suffix().isEmpty()) chosen += ".css";
  const std::string path = ComparablePath(ToUtf8(chosen));
  // Saving over the document's own file is allowed; saving over a file open in another tab is
  // refused.
  if (const int other = list.FindDocumentByFileName(path); other >= 0 && other != index) {
    io_->Tell(DialogService::Kind::Warning, FromUtf8(OpenInAnotherTabMessage(path)));
    return false;
  }
  if (index == shown_) parts_.Cycle->SyncDocument();
  if (!io_->Write(document, path)) return false;
  recent_.Files.Add(path);
  SetDocumentCaption(index, FileCaption(path));
  document.SetModified(false);
  viewState_->Remember(index);
  emit stateChanged();
  return true;
}

void DocumentManager::ResetDocument() {
  TCssRoot& document = CurrentDocument();
  document.Parse("");
  document.FileName.clear();
  document.BaseURL.clear();
  parts_.Documents->Detach(Current());
  document.FileChecksum = -1;
  parts_.Documents->EditorState(Current()) = {};
  parts_.Documents->SetCaption(Current(), "Noname");
  parts_.Editor->SetUtf8Text("");
  parts_.Editor->ClearBookmarks();
  document.SetModified(false);
  UpdateCaption();
  parts_.Cycle->ReloadAnalysis();
}

void DocumentManager::RemoveDocument(int index) {
  // Receivers hear of the closing before the document is reset or freed.
  emit documentClosed(&parts_.Documents->Document(index));
  viewState_->Remember(index);
  if (parts_.Documents->Count() == 1) {
    ResetDocument();
    return;
  }
  // The views let go of the document before it is freed.
  if (index == shown_) {
    // The cycle is detached before Remove frees the document it points to.
    parts_.Cycle->SetDocument(nullptr, nullptr);
    shown_ = -1;
  }
  // switching_ suppresses OnTabChanged while removeTab moves the current index.
  switching_ = true;
  parts_.Tabs->removeTab(index);
  parts_.Documents->Remove(index);
  switching_ = false;
  // Indices after the removed one shift down: with 3 shown and 1 removed, shown_ becomes 2.
  if (shown_ > index) --shown_;
  ShowDocument(0);
}

bool DocumentManager::CloseDocument(int index) {
  // Syncing first makes unsynced editor edits count in the Modified check.
  parts_.Cycle->SyncDocument();
  DocumentList& list = *parts_.Documents;
  if (index < 0 || index >= list.Count()) return false;
  if (list.Document(index).Modified() && !AskToSave(index)) return false;
  RemoveDocument(index);
  emit stateChanged();
  return true;
}

bool DocumentManager::AskToSave(int index) {
  switch (io_->Ask(FromUtf8(parts_.Documents->SaveQuestion(index)), true)) {
    // Cancel stops the close; Yes closes only if the save succeeds; No closes without saving.
    case DialogService::Answer::Cancel: return false;
    case DialogService::Answer::Yes:
      ShowDocument(index);
      return SaveDocument(index);
    case DialogService::Answer::No: break;
  }
  return true;
}

bool DocumentManager::CloseAllDocuments() {
  // Back to front, so the indices of documents not yet closed stay valid. Any refusal stops the
  // loop, and the final document is reset instead of removed.
  for (int k = parts_.Documents->Count() - 1; k >= 0; --k) {
    ShowDocument(k);
    if (!CloseDocument(k)) return false;
  }
  parts_.Cycle->ReloadAnalysis();
  return true;
}

bool DocumentManager::QueryClose() {
  parts_.Cycle->SyncDocument();
  // Asks about each modified document without closing any; one Cancel or failed save keeps the
  // application open.
  for (int index : parts_.Documents->ModifiedDocuments())
    if (!AskToSave(index)) return false;
  return true;
}

}  // namespace stylewick
