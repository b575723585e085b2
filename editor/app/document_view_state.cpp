/*
 * Moves view state between the editor and two stores: the DocumentList's DocumentEditorState per
 * document, used when switching documents, and a FileMemory over the config files, keyed by file
 * name, that outlasts the session. Keep and Remember read the editor, Remember falling back to the
 * kept state when the document is not shown; Restore and RestoreRemembered write back and clamp
 * positions to the current text. Keep reads whatever the editor displays, so it has to run while
 * its document is still shown.
 */
#include "editor/app/document_view_state.h"

#include <algorithm>

#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/core/config/config_file_memory.h"
#include "editor/core/document_editor_state.h"
#include "editor/core/document_list.h"
#include "engine/document.h"

namespace stylewick {

DocumentViewState::DocumentViewState(CssEditor& editor, AnalysisCycle& cycle, DocumentList& documents,
                                     ConfigFiles& files)
    : editor_(editor), cycle_(cycle), documents_(documents), memory_(std::make_unique<FileMemory>(files)) {}

DocumentViewState::~DocumentViewState() = default;

void DocumentViewState::Keep() {
  const int shown = documents_.IndexOf(cycle_.Document());
  // A shown document that is not in the list has nowhere to keep its state.
  if (shown < 0) return;
  // Pending changes reach the text before its offsets are read.
  cycle_.SyncDocument();
  DocumentEditorState& state = documents_.EditorState(shown);
  state.CaretPos = editor_.CaretOffset();
  state.SelStart = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
  // Length is end minus start, so it is never negative.
  state.SelLength = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND)) - state.SelStart;
  state.TopLine = editor_.firstVisibleLine();
  state.Bookmarks = editor_.Bookmarks();
}

void DocumentViewState::Restore(const DocumentEditorState& state) {
  const int selectionEnd = state.SelStart + std::max(0, state.SelLength);
  // The anchor is the selection's far end from the caret: SelStart 10, SelLength 5 and caret 10
  // give anchor 15, a selection from 15 back to 10; caret 15 gives anchor 10; no selection gives a
  // plain caret.
  const int anchor = state.SelLength <= 0 ? state.CaretPos : state.CaretPos == state.SelStart ? selectionEnd : state.SelStart;
  editor_.SelectRange(anchor, state.CaretPos);
  // The top line stays within 0 and the last line, and is 0 for an empty editor.
  editor_.setFirstVisibleLine(std::clamp(state.TopLine, 0, std::max(0, editor_.lines() - 1)));
  editor_.SetBookmarks(state.Bookmarks);
}

void DocumentViewState::RestoreRemembered(TCssRoot& document) {
  RememberedFileState state;
  if (!memory_->ReadDocumentState(document.FileName, state)) return;
  // Stored positions may come from an older text: each is kept inside this one.
  const int lines = std::max(1, editor_.lines());
  const int line = std::clamp(state.CaretY, 0, lines - 1);
  const int lineStart = int(editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  const int lineEnd = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETLINEENDPOSITION, line));
  // A column past the line's end stops at it: a stored column 40 on a 12-character line puts the
  // caret at the line's end.
  const int caret = std::clamp(lineStart + std::max(0, state.CaretX), lineStart, lineEnd);
  // A stored selection wins over the stored caret.
  if (state.SelEnd > state.SelStart) editor_.SelectRange(state.SelStart, state.SelEnd);
  else editor_.SetCaretOffset(caret);
  editor_.setFirstVisibleLine(std::clamp(state.TopLine, 0, lines - 1));
  editor_.SetBookmarks(state.Bookmarks);
  // A remembered URL only fills an empty base URL, never replacing one already set.
  if (!state.URL.empty() && document.BaseURL.empty()) document.BaseURL = state.URL;
}

void DocumentViewState::Remember(int index) {
  if (index < 0 || index >= documents_.Count()) return;
  TCssRoot& document = documents_.Document(index);
  // Without a file name there is no key to remember the state under.
  if (document.FileName.empty()) return;
  RememberedFileState state;
  state.URL = document.BaseURL;
  if (&document == cycle_.Document()) {
    int line = 0, column = 0;
    editor_.getCursorPosition(&line, &column);
    state.CaretY = line;
    // The column is the caret's offset from its line's start.
    state.CaretX = editor_.CaretOffset() - int(editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
    state.TopLine = editor_.firstVisibleLine();
    state.SelStart = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
    state.SelEnd = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
    state.Bookmarks = editor_.Bookmarks();
  } else {
    const DocumentEditorState& kept = documents_.EditorState(index);
    const std::string& text = document.Source;
    // The kept caret is clamped into the source: negative to 0, past the end to its size.
    const size_t caret = std::min(size_t(std::max(0, kept.CaretPos)), text.size());
    const size_t lineStart = caret == 0 ? 0 : text.rfind('\n', caret - 1) + 1;  // npos + 1 is 0
    state.CaretY = int(std::count(text.begin(), text.begin() + std::ptrdiff_t(caret), '\n'));
    state.CaretX = int(caret - lineStart);
    state.TopLine = kept.TopLine;
    state.SelStart = kept.SelStart;
    state.SelEnd = kept.SelStart + kept.SelLength;
    state.Bookmarks = kept.Bookmarks;
  }
  memory_->WriteDocumentState(document.FileName, state);
}

// States older than lifetimeDays are dropped by FileMemory.
void DocumentViewState::Purge(int lifetimeDays) { memory_->PurgeDocumentStates(lifetimeDays); }

}  // namespace stylewick
