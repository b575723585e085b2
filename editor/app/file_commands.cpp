/*
 * Carries out the editor's document commands: new, open, save, close, encoding changes, drops,
 * command-line files, recent lists and reloads after outside changes. Documents live in a
 * DocumentList whose indices match the tab bar's. shown_ is the index whose text is in the single
 * shared editor. Tab changes go through OnTabChanged, which saves the leaving document's view
 * state into it and loads the next one's. The analysis cycle holds the shown document, and
 * SyncDocument is called on it before its text is read or written. Caret, selection and bookmarks
 * per file are kept across sessions in FileMemory, written on save, removal and Finish.
 */
#include "editor/app/file_commands.h"

#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QWidget>
#include <algorithm>
#include <filesystem>

#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "desktop/dialog_service.h"
#include "editor/app/document_tabs.h"
#include "editor/app/new_from_dialog.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/document_captions.h"
#include "editor/core/document_list.h"
#include "editor/core/dropped_files.h"
#include "editor/core/templates.h"
#include "engine/crc32.h"
#include "engine/document.h"
#include "engine/spec_file.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

// Pairs of caption and pattern separated by '|', handed as they are to the dialog service.
const char* const kOpenFilter =
    "CSS file (*.css)|*.css|Lexer file (*.lex)|*.lex|Include file(*.inc)|*.inc|Any file (*.*)|*.*";
const char* const kSaveFilter = "Cascading stylesheet (*.css)|*.css|Any file (*.*)|*.*";

// Parent folder of a path: "/a/b/c.css" gives "/a/b"; used for the recent-directories list.
std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

// The four fields that decide how a document's bytes are read and written, copied out so a failed
// load or save can put them back.
TextFormat TextFormatOf(const TCssRoot& document) {
  return {document.Format, document.CodePage, document.Charset, document.NoByteOrderMark};
}

void SetTextFormat(TCssRoot& document, const TextFormat& format) {
  document.Format = format.Format;
  document.CodePage = format.CodePage;
  document.Charset = format.Charset;
  document.NoByteOrderMark = format.NoByteOrderMark;
}

// The recent menus are optional; each is refilled just before it opens, so it shows the lists as
// they are at that moment.
FileCommands::FileCommands(const Parts& parts, QObject* parent)
    : QObject(parent),
      parts_(parts),
      memory_(std::make_unique<FileMemory>(parts.Store->Files())) {
  if (parts_.RecentFiles) connect(parts_.RecentFiles, &QMenu::aboutToShow, this, &FileCommands::FillRecentFiles);
  if (parts_.RecentDirectories)
    connect(parts_.RecentDirectories, &QMenu::aboutToShow, this, &FileCommands::FillRecentDirectories);
  connect(parts_.Tabs, &QTabBar::currentChanged, this, &FileCommands::OnTabChanged);
  connect(parts_.Tabs, &DocumentTabs::closeRequested, this, [this] { CloseDocument(Current()); });
  connect(parts_.Cycle, &AnalysisCycle::textEdited, this, &FileCommands::stateChanged);
  parts_.Editor->setAcceptDrops(true);
  // Drops arrive at the scroll area's viewport, not at the editor widget, so the filter sits there
  // and eventFilter handles them.
  parts_.Editor->viewport()->installEventFilter(this);
}

FileCommands::~FileCommands() = default;

int FileCommands::Current() const { return parts_.Tabs->currentIndex(); }
TCssRoot& FileCommands::CurrentDocument() { return parts_.Documents->Document(Current()); }

void FileCommands::Tell(int kind, const QString& text) {
  parts_.Dialogs->Notify(parts_.Window, static_cast<DialogService::Kind>(kind), text);
}

// ---- Documents and tabs ----

void FileCommands::Start() {
  // Must run before the other commands: it loads the recent lists and creates the first untitled
  // document and its tab. RemoveDocument keeps at least one document by resetting the last one.
  recent_.Load(parts_.Store->Files());
  TCssRoot& document = parts_.Documents->Add(parts_.Documents->NextNonameCaption());
  ConnectDocument(document);
  parts_.Store->ApplyDocumentSettings(document);
  AppendTab(parts_.Documents->Caption(0));
}

void FileCommands::Finish() {
  // The shown document's view is saved into it first; the per-file entries are then purged by the
  // configured LivetimeEntry before the recent lists are written.
  SaveViewState();
  for (int k = 0; k < parts_.Documents->Count(); ++k) StoreState(k);
  memory_->PurgeDocumentStates(parts_.Store->Values.Internal.LivetimeEntry);
  recent_.Save(parts_.Store->Files());
}

void FileCommands::ConnectDocument(TCssRoot& document) {
  parts_.Cycle->ConnectDocument(document);
  document.OnModified = [this](TCssRoot& sender) {
    // The index is looked up on each call, because a document's index changes when tabs before it
    // close.
    parts_.Tabs->SetModified(parts_.Documents->IndexOf(&sender), sender.Modified());
    emit stateChanged();
  };
}

void FileCommands::AppendTab(const std::string& caption) {
  const int index = parts_.Tabs->addTab(FromUtf8(caption));
  parts_.Tabs->SetCaption(index, FromUtf8(caption));
  ShowDocument(index);
}

void FileCommands::ShowDocument(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return;
  // Nothing to do when the document is already shown in the current tab.
  if (index == shown_ && index == parts_.Tabs->currentIndex()) return;
  // When the tab is already current but its document is not shown, as after a removal,
  // OnTabChanged is called directly.
  if (parts_.Tabs->currentIndex() != index) parts_.Tabs->setCurrentIndex(index);  // runs OnTabChanged
  else OnTabChanged(index);
}

void FileCommands::SaveViewState() {
  TCssRoot* shown = parts_.Cycle->Document();
  if (!shown) return;
  CssEditor& editor = *parts_.Editor;
  parts_.Cycle->SyncDocument();
  DocumentEditorState& state = shown->EditorState;
  state.CaretPos = editor.CaretOffset();
  state.SelStart = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
  // Kept as start and length: a selection from 10 to 25 gives SelStart 10 and SelLength 15.
  state.SelLength = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)) - state.SelStart;
  state.TopLine = editor.firstVisibleLine();
  state.Bookmarks.assign(CssEditor::kBookmarkCount, -1);
  for (int slot = 0; slot < CssEditor::kBookmarkCount; ++slot)
    if (editor.BookmarkAt(slot).Set) state.Bookmarks[slot] = editor.BookmarkAt(slot).Line;
}

void FileCommands::RestoreViewState(const DocumentEditorState& state) {
  CssEditor& editor = *parts_.Editor;
  const int selectionEnd = state.SelStart + std::max(0, state.SelLength);
  // Recovers the end the caret was on. With SelStart 10, SelLength 15 and caret 10, the anchor is
  // 25; with caret 25 it is 10. With no selection the anchor is the caret.
  const int anchor = state.SelLength <= 0 ? state.CaretPos : state.CaretPos == state.SelStart ? selectionEnd : state.SelStart;
  editor.SelectRange(anchor, state.CaretPos);
  // TopLine may lie past the end of a shorter text, so it is clamped to the last line.
  editor.setFirstVisibleLine(std::clamp(state.TopLine, 0, std::max(0, editor.lines() - 1)));
  editor.ClearBookmarks();
  const auto& marks = state.Bookmarks;
  for (int slot = 0; slot < int(marks.size()) && slot < CssEditor::kBookmarkCount; ++slot)
    if (marks[slot] >= 0 && marks[slot] < editor.lines()) editor.SetBookmark(slot, marks[slot], 0);
}

void FileCommands::OnTabChanged(int index) {
  // switching_ blocks re-entry, including the currentChanged that removeTab fires during
  // RemoveDocument.
  if (switching_ || index < 0 || index >= parts_.Documents->Count()) return;
  switching_ = true;
  SaveViewState();
  TCssRoot& document = parts_.Documents->Document(index);
  shown_ = index;
  // Each document comes back with its own caret, selection, top line and
  // bookmarks; a new one starts at the top. Putting the text in moves the
  // caret, which the document would take for its own: the state is read first.
  const DocumentEditorState state = document.EditorState;
  parts_.Cycle->SetDocument(&document);
  parts_.Editor->SetUtf8Text(document.Source);
  RestoreViewState(state);
  // Spelling follows the global setting each time a document is shown.
  parts_.Editor->SetSpellingEnabled(parts_.Store->Values.Parser.SpellingEnabled);
  UpdateCaption();
  parts_.Cycle->ReloadAnalysis();
  parts_.Cycle->SelectNodeAtCaret(CaretMove::Key);
  parts_.Editor->setFocus();
  switching_ = false;
  emit documentShown();
  emit stateChanged();
}

void FileCommands::UpdateCaption() {
  const int index = Current();
  if (index < 0) return;
  parts_.Tabs->SetCaption(index, FromUtf8(parts_.Documents->Caption(index)));
  parts_.Tabs->setTabToolTip(index, FromUtf8(parts_.Documents->Document(index).FileName));
  parts_.Window->setWindowTitle(FromUtf8(parts_.Documents->WindowCaption(index)));
}

TCssRoot& FileCommands::NewDocument(const std::string& text, const std::string& htmlFileName) {
  DocumentList& list = *parts_.Documents;
  // When ReusableForNew accepts the current text, the current document takes the new text instead
  // of a new tab being added.
  if (list.ReusableForNew(parts_.Editor->Utf8Text())) {
    TCssRoot& document = CurrentDocument();
    // Only a document made from an HTML file is renamed here; otherwise the caption stays.
    if (!htmlFileName.empty()) list.SetCaption(Current(), EmbeddedCaption(htmlFileName));
    parts_.Editor->SetUtf8Text(text);
    parts_.Cycle->ReloadAnalysis();
    UpdateCaption();
    emit stateChanged();
    return document;
  }
  TCssRoot& document = list.Add(htmlFileName.empty() ? list.NextNonameCaption() : EmbeddedCaption(htmlFileName));
  ConnectDocument(document);
  parts_.Store->ApplyDocumentSettings(document);
  document.PositionOffset = 0;
  document.Parse(text);
  AppendTab(list.Caption(list.Count() - 1));
  return document;
}

bool FileCommands::ReadInto(TCssRoot& document, const std::string& path, const TextFormat& format) {
  // The document reads with its own format fields; a failed read gives the old ones back.
  const TextFormat old = TextFormatOf(document);
  SetTextFormat(document, format);
  try {
    document.LoadFromFile(path);
    return true;
  } catch (const std::exception& e) {
    SetTextFormat(document, old);
    Tell(int(DialogService::Kind::Error), FromUtf8(e.what()));
    return false;
  }
}

bool FileCommands::OpenDocument(const std::string& path) {
  // An open file is only brought to the front, not read again.
  if (const int open = parts_.Documents->FindDocumentByFileName(path); open >= 0) {
    ShowDocument(open);
    return true;
  }
  if (!FileExists(path)) {
    Tell(int(DialogService::Kind::Error), FromUtf8("Cannot read \"" + path + "\": No such file or directory"));
    return false;
  }
  return OpenDocumentWith(path, DetectTextFormat(path));
}

bool FileCommands::OpenDocumentWith(const std::string& rawPath, const TextFormat& format) {
  // Paths go through ComparablePath before the lookup, as in SaveDocumentAs and NewNamedDocument,
  // so the same form is compared and stored.
  const std::string path = ComparablePath(rawPath);
  DocumentList& list = *parts_.Documents;
  if (const int open = list.FindDocumentByFileName(path); open >= 0) {
    ShowDocument(open);
    return true;
  }
  const bool reuse = list.ReusableForOpen(parts_.Editor->Utf8Text());
  if (reuse) {
    TCssRoot& document = CurrentDocument();
    // On failure ReadInto has already reported the error and restored the old format.
    if (!ReadInto(document, path, format)) return false;
    list.SetCaption(Current(), FileCaption(path));
    // The reused document starts from an empty view state; remembered per-file state is applied
    // below by RestoreState.
    document.EditorState = {};
    parts_.Editor->SetUtf8Text(document.Source);
    RestoreViewState({});
    parts_.Cycle->ReloadAnalysis();
    // A freshly loaded file counts as unmodified.
    document.SetModified(false);
    UpdateCaption();
    recent_.Directories.Add(FolderOf(path));
  } else {
    TCssRoot& document = list.Add(FileCaption(path));
    ConnectDocument(document);
    parts_.Store->ApplyDocumentSettings(document);
    if (!ReadInto(document, path, format)) {
      // The new document is the last one and has no tab yet, so removing it undoes the Add.
      list.Remove(list.Count() - 1);
      return false;
    }
    AppendTab(list.Caption(list.Count() - 1));
  }
  recent_.Files.Add(path);
  // In both branches the editor now holds this document, which RestoreState works on.
  RestoreState(CurrentDocument());
  parts_.Cycle->SelectNodeAtCaret(CaretMove::Key);
  emit stateChanged();
  return true;
}

void FileCommands::OpenTextAsDocument(const std::string& url, const std::string& text, const TextFormat& format) {
  DocumentList& list = *parts_.Documents;
  // Documents from an address are matched by URL, not by file name.
  if (const int open = list.FindDocumentByURL(url); open >= 0) {
    ShowDocument(open);
    return;
  }
  TCssRoot* document = nullptr;
  if (list.ReusableForOpen(parts_.Editor->Utf8Text())) {
    document = &CurrentDocument();
    list.SetCaption(Current(), UrlCaption(url));
  } else {
    document = &list.Add(UrlCaption(url));
    ConnectDocument(*document);
    parts_.Store->ApplyDocumentSettings(*document);
  }
  document->BaseURL = url;
  SetTextFormat(*document, format);
  document->PositionOffset = 0;
  document->Parse(text);
  // A reused document is already in the editor, so only its text is swapped; a new one is shown by
  // adding its tab.
  if (list.IndexOf(document) == Current()) {
    parts_.Editor->SetUtf8Text(text);
    parts_.Cycle->ReloadAnalysis();
    UpdateCaption();
  } else {
    AppendTab(list.Caption(list.Count() - 1));
  }
  recent_.Urls.Add(url);
  emit stateChanged();
}

void FileCommands::NewFromTemplate() {
  TemplateSources sources;
  sources.ShippedFolder = ShippedTemplateFolder(parts_.Store->Files().Paths());
  sources.UserFolder = UserTemplateFolder();
  sources.ProgramFolder = ToUtf8(QCoreApplication::applicationDirPath());
  const std::optional<TemplateChoice> choice = NewFromDialog::Choose(*parts_.Dialogs, sources, parts_.Window);
  if (!choice) return;
  if (choice->Target == TemplateTarget::NewFile) {
    // A document made from a template counts as modified, so closing it asks to save.
    NewDocument(choice->Text).SetModified(true);
  } else {
    const int caret = parts_.Editor->CaretOffset();
    // Equal ends make ReplaceRange a pure insertion: the template goes in at the caret after a
    // line break.
    parts_.Cycle->ReplaceRange(caret, caret, "\n" + choice->Text);
  }
  emit stateChanged();
}

void FileCommands::SetCharset(int charset, int codePage) {
  TCssRoot& document = CurrentDocument();
  if (document.Charset == charset && document.CodePage == codePage) return;
  if (document.Format == FileFormat::EightBit && codePage != document.CodePage) {
    // The bytes of an 8-bit text stay what they are; the new code page reads
    // them as other characters, and writes the same bytes back.
    parts_.Cycle->SyncDocument();
    std::string text;
    try {
      const std::string bytes = EncodeFileText(document.Source, document.Format, document.CodePage, true);
      text = DecodeFileText(bytes, document.Format, codePage);
    } catch (const std::exception& e) {
      Tell(int(DialogService::Kind::Error), FromUtf8(e.what()));
      return;
    }
    document.Charset = charset;
    document.CodePage = codePage;
    if (text != document.Source) {
      // A modified document gets the change as one undoable edit; an unmodified one is reloaded
      // without an undo step.
      if (document.Modified()) {
        parts_.Cycle->ReplaceRange(0, parts_.Editor->TextLength(), text);  // one undo step
      } else {
        parts_.Editor->SetUtf8Text(text);
        parts_.Cycle->ReloadAnalysis();
      }
    }
  } else {
    // Other formats, or an unchanged code page, only record the new values; the text is left
    // alone.
    document.Charset = charset;
    document.CodePage = codePage;
  }
  emit stateChanged();
}

void FileCommands::Open(const QString& folder) {
  QString start = folder;
  // With no folder given, the most recent directory is used, then the home folder.
  if (start.isEmpty() && !recent_.Directories.Items().empty()) start = FromUtf8(recent_.Directories.Items().front());
  if (start.isEmpty()) start = QDir::homePath();
  const QStringList names = parts_.Dialogs->OpenFileNames(parts_.Window, tr("Open"), start, kOpenFilter);
  // The dialog offers no encoding: each file is read as DetectTextFormat finds it.
  for (const QString& name : names) OpenDocument(ToUtf8(name));
}

// ---- Saving and closing ----

bool FileCommands::WriteDocument(TCssRoot& document, const std::string& path) {
  try {
    document.SaveToFile(path);
    return true;
  } catch (const FileError& e) {
    Tell(int(DialogService::Kind::Error), FromUtf8(e.what()));
    return false;
  } catch (const EncodingError& e) {
    const std::string reason = "Cannot write \"" + path + "\": " + e.what();
    // Outside the 8-bit format an encoding error ends the save.
    if (document.Format != FileFormat::EightBit) {
      Tell(int(DialogService::Kind::Error), FromUtf8(reason));
      return false;
    }
    // Not a dead end: UTF-8 holds every character.
    if (parts_.Dialogs->Ask(parts_.Window, FromUtf8(reason + ".\nSave it as UTF-8 instead?"), false) !=
        DialogService::Answer::Yes)
      return false;
    const TextFormat old = TextFormatOf(document);
    document.Format = FileFormat::Utf8;
    document.NoByteOrderMark = true;
    // The retry writes UTF-8 without a byte order mark. If it also fails, the old format comes
    // back, so a failed conversion leaves the document as it was.
    if (WriteDocument(document, path)) return true;
    SetTextFormat(document, old);
    return false;
  } catch (const std::exception& e) {
    Tell(int(DialogService::Kind::Error), FromUtf8("Cannot write \"" + path + "\": " + e.what()));
    return false;
  }
}

bool FileCommands::SaveDocument(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return false;
  TCssRoot& document = parts_.Documents->Document(index);
  // A document without a file name is saved through Save As.
  if (document.FileName.empty()) return SaveDocumentAs(index);
  // Only the shown document has editor text to sync before writing.
  if (index == shown_) parts_.Cycle->SyncDocument();
  if (!WriteDocument(document, document.FileName)) return false;
  document.SetModified(false);
  StoreState(index);
  emit stateChanged();
  return true;
}

bool FileCommands::SaveDocumentAs(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return false;
  DocumentList& list = *parts_.Documents;
  TCssRoot& document = list.Document(index);
  // The dialog proposes the current file name, or the tab caption for an untitled document.
  const std::string proposal = document.FileName.empty() ? list.Caption(index) : document.FileName;
  QString chosen = parts_.Dialogs->SaveFileName(parts_.Window, tr("Save stylesheet"), FromUtf8(proposal), kSaveFilter);
  if (chosen.isEmpty()) return false;
  // A name without an extension gets ".css": "site" becomes "site.css".
  if (QFileInfo(chosen).suffix().isEmpty()) chosen += ".css";
  const std::string path = ComparablePath(ToUtf8(chosen));
  if (const int other = list.FindDocumentByFileName(path); other >= 0 && other != index) {
    // Two documents of one file would overwrite each other's saves.
    Tell(int(DialogService::Kind::Warning),
         FromUtf8("File " + path + " is open in another tab. Close it before saving over it."));
    return false;
  }
  if (index == shown_) parts_.Cycle->SyncDocument();
  if (!WriteDocument(document, path)) return false;
  recent_.Files.Add(path);
  list.SetCaption(index, FileCaption(path));
  document.SetModified(false);
  if (index == Current()) UpdateCaption();
  else parts_.Tabs->SetCaption(index, FromUtf8(list.Caption(index)));
  StoreState(index);
  emit stateChanged();
  return true;
}

void FileCommands::ResetDocument() {
  TCssRoot& document = CurrentDocument();
  // The last document is cleared instead of removed, so one tab remains. It returns to an untitled
  // state with no file, URL, host or checksum.
  document.Parse("");
  document.FileName.clear();
  document.BaseURL.clear();
  document.HtmlHost = nullptr;
  document.FileChecksum = -1;
  document.EditorState = {};
  parts_.Documents->SetCaption(Current(), "Noname");
  parts_.Editor->SetUtf8Text("");
  parts_.Editor->ClearBookmarks();
  document.SetModified(false);
  UpdateCaption();
  parts_.Cycle->ReloadAnalysis();
}

void FileCommands::RemoveDocument(int index) {
  // State is stored while the document and, if shown, the editor still hold it.
  StoreState(index);
  if (parts_.Documents->Count() == 1) {
    ResetDocument();
    return;
  }
  // The views let go of the document before it is freed.
  if (index == shown_) {
    parts_.Cycle->SetDocument(nullptr);
    shown_ = -1;
  }
  // While switching_ is set, the currentChanged from removeTab does not reach OnTabChanged while
  // the list and the tab bar disagree.
  switching_ = true;
  parts_.Tabs->removeTab(index);
  parts_.Documents->Remove(index);
  switching_ = false;
  // shown_ is -1 if the removed document was shown; otherwise it shifts down with its document,
  // from 3 to 2 after removing index 1.
  if (shown_ > index) --shown_;
  ShowDocument(0);
}

bool FileCommands::CloseDocument(int index) {
  parts_.Cycle->SyncDocument();
  DocumentList& list = *parts_.Documents;
  if (index < 0 || index >= list.Count()) return false;
  // A cancel or a failed save stops the close.
  if (list.Document(index).Modified() && !AskToSave(index)) return false;
  RemoveDocument(index);
  emit stateChanged();
  return true;
}

bool FileCommands::AskToSave(int index) {
  switch (parts_.Dialogs->Ask(parts_.Window, FromUtf8(parts_.Documents->SaveQuestion(index)), true)) {
    case DialogService::Answer::Cancel: return false;
    case DialogService::Answer::Yes:
      // Yes saves, and a failed save stops the close like Cancel; No closes without saving.
      ShowDocument(index);
      return SaveDocument(index);
    case DialogService::Answer::No: break;
  }
  return true;
}

bool FileCommands::CloseAllDocuments() {
  // Closing from the last tab down keeps the indices still to visit valid. The first refusal stops
  // the loop and leaves the rest open.
  for (int k = parts_.Documents->Count() - 1; k >= 0; --k) {
    ShowDocument(k);
    if (!CloseDocument(k)) return false;
  }
  parts_.Cycle->ReloadAnalysis();
  return true;
}

bool FileCommands::QueryClose() {
  parts_.Cycle->SyncDocument();
  DocumentList& list = *parts_.Documents;
  // Each modified document is asked in turn; Cancel or a failed save stops the quit.
  for (int index : list.ModifiedDocuments())
    if (!AskToSave(index)) return false;
  return true;
}

void FileCommands::ChangeSpecification(const std::string& lexFile) {
  TCssRoot& document = CurrentDocument();
  parts_.Cycle->SyncDocument();
  // Caret, anchor and top line are taken before the reload and put back after it, so the view
  // stays where it was.
  const int caret = parts_.Editor->CaretOffset();
  const int anchor = int(parts_.Editor->SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
  const int top = parts_.Editor->firstVisibleLine();
  try {
    LoadDictionary(document, lexFile);
  } catch (const std::exception&) {
    // "(no lexer)" names no file: the document keeps an empty dictionary.
    document.DictionaryFileName = lexFile;
  }
  parts_.Cycle->ReloadAnalysis();
  parts_.Editor->SelectRange(anchor, caret);
  parts_.Editor->setFirstVisibleLine(top);
  parts_.Cycle->SelectNodeAtCaret(CaretMove::Key);
}

// ---- Remembered file states ----

void FileCommands::RestoreState(TCssRoot& document) {
  RememberedFileState state;
  if (!memory_->ReadDocumentState(document.FileName, state)) return;
  CssEditor& editor = *parts_.Editor;
  // Stored positions may come from an older text: each is kept inside this one.
  const int lines = std::max(1, editor.lines());
  const int line = std::clamp(state.CaretY, 0, lines - 1);
  const int lineStart = int(editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  const int lineEnd = int(editor.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line));
  // The column is kept within the line: a stored column of 80 on a 30-character line puts the
  // caret at its end.
  const int caret = std::clamp(lineStart + std::max(0, state.CaretX), lineStart, lineEnd);
  // A stored selection is restored in place of the caret position.
  if (state.SelEnd > state.SelStart) editor.SelectRange(state.SelStart, state.SelEnd);
  else editor.SetCaretOffset(caret);
  editor.setFirstVisibleLine(std::clamp(state.TopLine, 0, lines - 1));
  for (int slot = 0; slot < kBookmarkSlots; ++slot) {
    const BookmarkPosition& mark = state.Bookmarks[size_t(slot)];
    if (mark.IsSet() && mark.Line < lines) editor.SetBookmark(slot, mark.Line, mark.Column);
  }
  // A remembered URL is used only when the document has none.
  if (!state.URL.empty() && document.BaseURL.empty()) document.BaseURL = state.URL;
}

void FileCommands::StoreState(int index) {
  if (index < 0 || index >= parts_.Documents->Count()) return;
  TCssRoot& document = parts_.Documents->Document(index);
  // Untitled documents are not remembered.
  if (document.FileName.empty()) return;
  RememberedFileState state;
  state.URL = document.BaseURL;
  // The shown document is read from the editor; the others from the view state they kept when they
  // were left.
  if (index == shown_) {
    CssEditor& editor = *parts_.Editor;
    int line = 0, column = 0;
    editor.getCursorPosition(&line, &column);
    state.CaretY = line;
    // Column as the offset from the line start in editor positions, not the column
    // getCursorPosition reports.
    state.CaretX = editor.CaretOffset() - int(editor.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    state.TopLine = editor.firstVisibleLine();
    state.SelStart = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    state.SelEnd = int(editor.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
    for (int slot = 0; slot < kBookmarkSlots; ++slot) {
      const CssEditor::Bookmark mark = editor.BookmarkAt(slot);
      if (mark.Set) state.Bookmarks[size_t(slot)] = {mark.Line, mark.Column};
    }
  } else {
    const DocumentEditorState& kept = document.EditorState;
    const std::string& text = document.Source;
    const size_t caret = std::min(size_t(std::max(0, kept.CaretPos)), text.size());
    const size_t lineStart = caret == 0 ? 0 : text.rfind('\n', caret - 1) + 1;  // npos + 1 is 0
    // Worked case: for the text "a{\n  b" with caret 5, lineStart is 3, CaretY is 1 and CaretX is
    // 2.
    state.CaretY = int(std::count(text.begin(), text.begin() + std::ptrdiff_t(caret), '\n'));
    state.CaretX = int(caret - lineStart);
    state.TopLine = kept.TopLine;
    state.SelStart = kept.SelStart;
    state.SelEnd = kept.SelStart + kept.SelLength;
    // Bookmarks kept in the document carry no column, so 0 is stored.
    for (int slot = 0; slot < kBookmarkSlots && slot < int(kept.Bookmarks.size()); ++slot)
      if (kept.Bookmarks[size_t(slot)] >= 0) state.Bookmarks[size_t(slot)] = {kept.Bookmarks[size_t(slot)], 0};
  }
  memory_->WriteDocumentState(document.FileName, state);
}

// ---- Drops, command line, pages ----

void FileCommands::OpenPage(const std::string& path) {
  Tell(int(DialogService::Kind::Information),
       FromUtf8("Opening stylesheets from HTML files is not available yet: " + path));
}

void FileCommands::OpenDropped(const QStringList& paths) {
  std::vector<std::string> names;
  for (const QString& p : paths) names.push_back(ToUtf8(p));
  // Stylesheets open before pages.
  const DroppedFiles dropped = SortDroppedFiles(names);
  for (const std::string& path : dropped.Stylesheets) OpenDocument(path);
  for (const std::string& path : dropped.Pages) OpenPage(path);
}

void FileCommands::OpenArguments(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    const std::string path = ToUtf8(argument);
    // Non-stylesheet arguments go to OpenPage. A stylesheet that exists or is already open is
    // opened, and any other becomes a new document under that name.
    if (!IsStylesheetArgument(path)) OpenPage(path);
    else if (FileExists(path) || parts_.Documents->FindDocumentByFileName(ComparablePath(path)) >= 0) OpenDocument(path);
    else NewNamedDocument(path);
  }
}

void FileCommands::NewNamedDocument(const std::string& rawPath) {
  // As editors on Linux do: a file named to be made starts empty under its
  // name, and the first save creates it.
  const std::string path = ComparablePath(rawPath);
  DocumentList& list = *parts_.Documents;
  // NewDocument may reuse the current document instead of adding one, so the index is looked up
  // afterwards.
  TCssRoot& document = NewDocument();
  const int index = list.IndexOf(&document);
  document.FileName = path;
  // -1 is the same checksum that ResetDocument and a deleted file get.
  document.FileChecksum = -1;
  // A new file is UTF-8 without a byte order mark, with the system code page and charset.
  SetTextFormat(document, TextFormat{FileFormat::Utf8, kSystemCodePage, kSystemCharset, true});
  list.SetCaption(index, FileCaption(path));
  if (index == Current()) UpdateCaption();
  emit stateChanged();
}

bool FileCommands::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    // QDragEnterEvent derives from QDragMoveEvent, so one cast serves both.
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (drag->mimeData()->hasUrls()) {
      drag->acceptProposedAction();
      // Only drags carrying URLs are taken; others, such as dragged text, go on to the editor.
      return true;
    }
  } else if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->mimeData()->hasUrls()) {
      QStringList paths;
      for (const QUrl& url : drop->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
      drop->acceptProposedAction();
      // Opening shows dialogs; the drop must end first.
      QMetaObject::invokeMethod(this, [this, paths] { OpenDropped(paths); }, Qt::QueuedConnection);
      return true;
    }
  }
  return QObject::eventFilter(watched, event);
}

// ---- Files changed by other programs ----

void FileCommands::CheckFilesChanged() {
  // A question deactivates and activates the application again: no second round meanwhile.
  if (checking_) return;
  checking_ = true;
  DocumentList& list = *parts_.Documents;
  for (int k = 0; k < list.Count(); ++k) {
    TCssRoot& document = list.Document(k);
    bool deleted = false;
    // Unchanged files are skipped; deleted tells whether the change was a removal.
    if (!document.HasFileChanged(deleted)) continue;
    const std::string path = document.FileName;
    if (deleted) {
      // Told once: the document no longer matches any file until it is saved.
      document.FileChecksum = -1;
      // Marked modified, so closing asks to save the file that is now missing.
      document.SetModified(true);
      Tell(int(DialogService::Kind::Information), FromUtf8("File " + path + " was deleted"));
      continue;
    }
    // Asked once per change: whatever the answer, this content counts as seen.
    const int32_t now = FileCRC(path);
    const QString question = FromUtf8("File " + path + " is modified from another application. Do you want reload it?");
    if (parts_.Dialogs->Ask(parts_.Window, question, false) == DialogService::Answer::Yes) {
      // A reload keeps the document's current format.
      if (ReadInto(document, path, TextFormatOf(document))) {
        if (k == shown_) {
          parts_.Editor->SetUtf8Text(document.Source);
          parts_.Cycle->ReloadAnalysis();
        }
        document.SetModified(false);
        continue;
      }
    }
    // After a declined or failed reload, the new checksum counts as seen. The document is marked
    // modified, since its text no longer matches the file.
    document.FileChecksum = now;
    document.SetModified(true);
  }
  checking_ = false;
  emit stateChanged();
}

// ---- Recent lists ----

void FileCommands::FillRecentFiles() {
  parts_.RecentFiles->clear();
  for (const std::string& file : recent_.Files.Items()) {
    const QString path = FromUtf8(file);
    // Each action captures its own path; the menu is rebuilt on every opening.
    connect(parts_.RecentFiles->addAction(path), &QAction::triggered, this, [this, path] { OpenRecentFile(path, false); });
  }
  // Page entries follow the stylesheets after a separator.
  if (!recent_.HtmlFiles.Items().empty()) parts_.RecentFiles->addSeparator();
  for (const std::string& file : recent_.HtmlFiles.Items()) {
    const QString path = FromUtf8(file);
    connect(parts_.RecentFiles->addAction(path), &QAction::triggered, this, [this, path] { OpenRecentFile(path, true); });
  }
  // An empty menu gets a disabled placeholder.
  if (parts_.RecentFiles->isEmpty()) parts_.RecentFiles->addAction(tr("(empty)"))->setEnabled(false);
}

void FileCommands::FillRecentDirectories() {
  parts_.RecentDirectories->clear();
  for (const std::string& folder : recent_.Directories.Items()) {
    const QString path = FromUtf8(folder);
    connect(parts_.RecentDirectories->addAction(path), &QAction::triggered, this,
            [this, path] { OpenRecentDirectory(path); });
  }
  if (parts_.RecentDirectories->isEmpty()) parts_.RecentDirectories->addAction(tr("(empty)"))->setEnabled(false);
}

void FileCommands::OpenRecentFile(const QString& path, bool page) {
  const std::string file = ToUtf8(path);
  // An entry whose file is gone is removed from its list and reported instead of opened.
  if (!QFileInfo(path).isFile()) {
    (page ? recent_.HtmlFiles : recent_.Files).Remove(file);
    Tell(int(DialogService::Kind::Information), "File " + path + " not found.");
    return;
  }
  if (page) OpenPage(file);
  else OpenDocument(file);
}

void FileCommands::OpenRecentDirectory(const QString& folder) {
  if (!QFileInfo(folder).isDir()) {
    recent_.Directories.Remove(ToUtf8(folder));
    Tell(int(DialogService::Kind::Information), "Directory " + folder + " not found");
    return;
  }
  // An existing folder opens the Open dialog there.
  Open(folder);
}

}  // namespace stylewick
