/*
 * Wraps a QScintilla control in UTF-8 mode, so Scintilla's byte positions are the engine's offsets
 * unchanged. The constructor sets up margins, the caret line and key bindings, creates the
 * bookmark and analysis-mark helpers, and wires Scintilla notifications. Each text insert or
 * delete reaches OnModified, which moves the analysis marks and queues one contentChanged for each
 * turn of the event loop. Caret moves are reported only when the offset differs from the last one
 * reported. Whole-text loads and batched edits skip the per-change path and do its work once
 * themselves; the control owns the lexer and detaches it before destruction.
 */
#include "editor/app/css_editor.h"

#include <QFile>
#include <QKeyEvent>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QPainter>
#include <algorithm>

#include "editor/app/analysis_marks.h"
#include "editor/app/editor_bookmarks.h"
#include "editor/app/hgl_lexer.h"
#include "editor/app/position_marker_painter.h"
#include "editor/app/typed_indent.h"
#include "editor/core/character_offset.h"
#include "editor/core/line_ends.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

constexpr int kNumberMargin = 0;
constexpr int kSymbolMargin = 1;
constexpr int kFoldMargin = 2;
constexpr int kSymbolMarginWidth = 16;
// One bit per bookmark marker: with kBookmarkCount 10 this is 0x3FF, so markers 0 to 9 show in the
// symbol margin and nowhere else.
constexpr int kMarkerMask = (1 << CssEditor::kBookmarkCount) - 1;  // the bookmarks

const QColor kCaretLineColor(232, 242, 254);

}  // namespace

CssEditor::CssEditor(QWidget* parent) : QsciScintilla(parent) {
  setUtf8(true);
  setMarginType(kNumberMargin, NumberMargin);
  setMarginType(kSymbolMargin, SymbolMargin);
  // The number margin shows no markers; only the symbol margin carries the bookmark bits.
  setMarginMarkerMask(kNumberMargin, 0);
  setMarginMarkerMask(kSymbolMargin, kMarkerMask);
  setMarginWidth(kSymbolMargin, kSymbolMarginWidth);
  // A width of 0 hides the fold margin.
  setMarginWidth(kFoldMargin, 0);
  bookmarks_ = std::make_unique<EditorBookmarks>(*this);
  marks_ = std::make_unique<AnalysisMarks>(*this);
  // Inserts and deletes from typing, paste, undo or the API all arrive here, unless the event mask
  // is cleared as ApplyEdits does.
  connect(this, &Base::SCN_MODIFIED, this, &CssEditor::OnModified);
  // Update notifications also follow mouse and key caret moves; CheckCaret drops the ones where
  // the offset did not change.
  connect(this, &Base::SCN_UPDATEUI, this, [this](int) { CheckCaret(); });
  // A change in the line count can add a digit to the line numbers, so the margin is measured
  // again.
  connect(this, &QsciScintilla::linesChanged, this, &CssEditor::UpdateLineNumberWidth);
  connect(this, &Base::SCN_CHARADDED, this, [this](int character) { IndentAfterTyping(*this, character); });
  // Ctrl+/ toggles a comment here (a window action), not a move by word part.
  if (QsciCommand* command = standardCommands()->boundTo(int(Qt::Key_Slash) | int(Qt::CTRL))) command->setKey(0);
  setCaretLineVisible(true);
  setCaretLineBackgroundColor(kCaretLineColor);
  setIndentationGuides(true);
  setAccessibleName(tr("Stylesheet text"));
  // The defaults set font_ before any lexer is installed, because InstallLexer and SetHighlighter
  // read it.
  ApplyEditorSettings(EditorConfiguration{});
}

CssEditor::~CssEditor() {
  // Members are destroyed after this body, so the base control is detached from the lexer while
  // lexer_ still owns it and never points at a freed lexer.
  setLexer(nullptr);
}

// ---- Text and offsets ----

std::string_view EditorText(const CssEditor& editor) {
  // An empty text returns an empty view without asking for the character pointer. Asking for it
  // makes Scintilla's buffer contiguous, and the view then reads that buffer directly.
  const int length = editor.TextLength();
  if (length <= 0) return {};
  const auto* bytes = reinterpret_cast<const char*>(editor.SendScintilla(Base::SCI_GETCHARACTERPOINTER));
  return bytes ? std::string_view(bytes, size_t(length)) : std::string_view();
}

std::string CssEditor::Utf8Text() const { return std::string(EditorText(*this)); }

int CssEditor::TextLength() const { return int(SendScintilla(SCI_GETLENGTH)); }

// Used by every setter here, so any offset from outside is first kept within the text and moved
// back to the start of a character.
int CssEditor::Clamp(int offset) const { return ClampToCharacter(EditorText(*this), offset); }

void CssEditor::SetUtf8Text(const std::string& text) {
  // Caret, anchor and top line are saved before the text is cleared, since clearing resets all
  // three.
  const int caret = CaretOffset();
  const int anchor = int(SendScintilla(SCI_GETANCHOR));
  const int topLine = firstVisibleLine();
  // Marks and bookmarks belong to the old text and are dropped before it goes.
  marks_->Forget();
  bookmarks_->Forget();
  // Markers on the first line outlive the text they were set on.
  for (int marker = 0; marker < kBookmarkCount; ++marker) markerDeleteAll(marker);
  // Undo collection is off for the clear and the insert, then back on with the buffer emptied and
  // the save point set, so the load cannot be undone and the new text counts as unmodified.
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  SendScintilla(SCI_CLEARALL);
  SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(text.size()), text.data());
  // Styled whole at once: the caret placement below lays out a long line with
  // its final styles, so the first paint reuses that layout instead of
  // measuring the line again (a megabyte on one line takes a second each time).
  SendScintilla(SCI_COLOURISE, 0UL, -1L);
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETSAVEPOINT);
  // Enter inserts the line end the text already uses; existing ends keep their bytes.
  switch (DominantLineEnd(text)) {
    case LineEnd::CrLf: setEolMode(EolWindows); break;
    case LineEnd::Cr: setEolMode(EolMac); break;
    case LineEnd::Lf: setEolMode(EolUnix); break;
  }
  // The anchor goes first because setting the current position leaves the anchor in place;
  // together they restore the selection, clamped to the new text.
  SendScintilla(SCI_SETANCHOR, Clamp(anchor));
  SendScintilla(SCI_SETCURRENTPOS, Clamp(caret));
  // The old top line is bounded by the new last line: a top line of 500 on a 20-line text becomes
  // 19, and an empty text gives 0.
  setFirstVisibleLine(std::min(topLine, std::max(0, lines() - 1)));
  CheckCaret();
}

int CssEditor::CaretOffset() const { return int(SendScintilla(SCI_GETCURRENTPOS)); }

void CssEditor::SetCaretOffset(int offset) {
  // Going to the position also scrolls the caret into view and collapses any selection.
  SendScintilla(SCI_GOTOPOS, Clamp(offset));
  CheckCaret();
}

void CssEditor::SelectRange(int start, int end) {
  SendScintilla(SCI_SETSEL, Clamp(start), Clamp(end));
  CheckCaret();
}

void CssEditor::ReplaceRange(int start, int end, const std::string& text) {
  start = Clamp(start);
  end = Clamp(end);
  // A reversed range is accepted: 40 to 10 is treated as 10 to 40.
  if (end < start) std::swap(start, end);
  // The delete and insert inside the target replacement are grouped into one undo step.
  SendScintilla(SCI_BEGINUNDOACTION);
  SendScintilla(SCI_SETTARGETRANGE, start, end);
  SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
  SendScintilla(SCI_ENDUNDOACTION);
  // The replacement can move the caret before any update notification arrives, so the move is
  // reported here.
  CheckCaret();
}

void CssEditor::ApplyEdits(const std::vector<TextEdit>& edits) {
  if (edits.empty()) return;
  // Every change notification costs the control about a millisecond on a
  // large text, so a replace-all of a thousand matches goes without them and
  // does their work once afterwards: the mark follows, the text has changed.
  const int linesBefore = lines();
  // The previous mask is kept and restored afterwards, so the batch leaves the notification
  // settings as it found them.
  const auto mask = static_cast<unsigned long>(SendScintilla(SCI_GETMODEVENTMASK));
  SendScintilla(SCI_SETMODEVENTMASK, 0UL);
  SendScintilla(SCI_BEGINUNDOACTION);
  // From the back, so the offsets of the edits still to come stay true.
  for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
    const int start = Clamp(edit->Start);
    const int end = Clamp(edit->End);
    SendScintilla(SCI_SETTARGETRANGE, start, end);
    SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(edit->Text.size()), edit->Text.data());
    // OnModified does not run while the mask is 0, so the marks are moved here by hand: first the
    // removed bytes, then the inserted ones, both at start. Replacing 10..14 with "abcdef" calls
    // FollowEdit(10, 4, false) and then FollowEdit(10, 6, true).
    marks_->FollowEdit(start, end - start, false);
    marks_->FollowEdit(start, int(edit->Text.size()), true);
  }
  SendScintilla(SCI_ENDUNDOACTION);
  SendScintilla(SCI_SETMODEVENTMASK, mask);
  // These signals normally come from the suppressed notifications. linesChanged is sent only when
  // the count differs, and it drives UpdateLineNumberWidth.
  if (lines() != linesBefore) emit linesChanged();
  emit textChanged();
  // One queued contentChanged stands for the whole batch.
  ContentChangedLater();
  CheckCaret();
}

void CssEditor::OnModified(int position, int type, const char*, int length, int, int, int, int, int, int) {
  // Styling, marker and other modification types are ignored; only insertions and deletions move
  // marks and count as content changes.
  if (!(type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT))) return;
  marks_->FollowEdit(position, length, (type & SC_MOD_INSERTTEXT) != 0);
  ContentChangedLater();
}

void CssEditor::ContentChangedLater() {
  // Changes before the queued call runs add nothing, so a burst of edits gives one signal.
  if (changePending_) return;
  changePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        // The flag is cleared before emitting, so a receiver that edits the text queues a fresh
        // signal instead of having it swallowed.
        changePending_ = false;
        emit contentChanged();
      },
      Qt::QueuedConnection);
}

void CssEditor::CheckCaret() {
  const int caret = CaretOffset();
  // lastCaret_ starts at -1, so the first check always emits.
  if (caret == lastCaret_) return;
  lastCaret_ = caret;
  emit caretMoved(caret);
}

// ---- Highlighting ----

bool CssEditor::LoadHighlighter(const QString& hglPath) {
  HighlightDefinition definition;
  std::string error;
  // The path is converted to the local file-name encoding before it is handed to the loader.
  if (!LoadHighlightDefinition(QFile::encodeName(hglPath).toStdString(), definition, error)) {
    // On failure the current lexer stays installed, and only the error text is kept.
    highlighterError_ = QString::fromStdString(error);
    return false;
  }
  highlighterError_.clear();
  SetHighlighter(definition);
  return true;
}

void CssEditor::SetHighlighter(const HighlightDefinition& definition) {
  auto lexer = std::make_unique<HglLexer>(definition);
  // The base font goes to the lexer before installation, so the first recolour already uses it.
  lexer->SetBaseFont(font_);
  InstallLexer(std::move(lexer));
}

void CssEditor::ClearHighlighter() { InstallLexer(nullptr); }

void CssEditor::InstallLexer(std::unique_ptr<HglLexer> lexer) {
  // The control points at the new lexer, or at none, before the move assignment frees the old one.
  setLexer(lexer.get());
  lexer_ = std::move(lexer);
  // Without a lexer the control carries the font itself; with one, the lexer carries it through
  // SetBaseFont.
  if (!lexer_) QsciScintilla::setFont(font_);
  // Installing a lexer resets the margin style.
  setMarginsFont(font_);
  // The margin font may have changed size, so the line-number width is measured again.
  UpdateLineNumberWidth();
  // Styles left by the previous lexer are dropped before the full recolour.
  SendScintilla(SCI_CLEARDOCUMENTSTYLE);
  // The whole text in the new colours at once, not only after the next edit.
  recolor();
}

const HighlightDefinition* CssEditor::Highlighter() const { return lexer_ ? &lexer_->Definition() : nullptr; }

// ---- Analysis marks and bookmarks, parts of their own ----

void CssEditor::ShowBadWords(const TBadWords& words) { marks_->ShowBadWords(words); }
// These calls only forward; AnalysisMarks and EditorBookmarks hold all the state.
void CssEditor::SetSpellingEnabled(bool enabled) { marks_->SetSpellingEnabled(enabled); }
bool CssEditor::SpellingEnabled() const { return marks_->SpellingEnabled(); }
void CssEditor::ShowMessageMarks(std::vector<MessageMark> marks) { marks_->ShowMessageMarks(std::move(marks)); }
const std::vector<CssEditor::MessageMark>& CssEditor::MessageMarks() const { return marks_->MessageMarks(); }
QString CssEditor::MessageTextAt(int offset) const { return marks_->MessageTextAt(offset); }
void CssEditor::MarkPosition(int offset, bool error) { marks_->MarkPosition(offset, error); }
void CssEditor::ClearMark() { marks_->ClearMark(); }
int CssEditor::MarkedPosition() const { return marks_->MarkedPosition(); }
bool CssEditor::MarkIsError() const { return marks_->MarkIsError(); }

void CssEditor::SetBookmark(int slot, int line, int column) { bookmarks_->Set(slot, line, column); }
void CssEditor::SetBookmarkAtCaret(int slot) { bookmarks_->SetAtCaret(slot); }
void CssEditor::ClearBookmark(int slot) { bookmarks_->Clear(slot); }
void CssEditor::ClearBookmarks() { bookmarks_->ClearAll(); }
bool CssEditor::GotoBookmark(int slot) { return bookmarks_->Goto(slot); }
CssEditor::Bookmark CssEditor::BookmarkAt(int slot) const { return bookmarks_->At(slot); }

BookmarkArray CssEditor::Bookmarks() const {
  BookmarkArray all;
  for (int slot = 0; slot < kBookmarkCount; ++slot)
    if (const Bookmark mark = BookmarkAt(slot); mark.Set) all[size_t(slot)] = {mark.Line, mark.Column};
  return all;
}

void CssEditor::SetBookmarks(const BookmarkArray& bookmarks) {
  // Everything is cleared first, so slots that are unset in the array end up cleared too.
  ClearBookmarks();
  for (int slot = 0; slot < kBookmarkCount; ++slot) {
    const BookmarkPosition& mark = bookmarks[size_t(slot)];
    if (mark.IsSet() && mark.Line < lines()) SetBookmark(slot, mark.Line, mark.Column);
  }
}

// ---- Gutter and settings ----

void CssEditor::SetLineNumbersVisible(bool visible) {
  lineNumbersVisible_ = visible;
  UpdateLineNumberWidth();
}

void CssEditor::UpdateLineNumberWidth() {
  if (!lineNumbersVisible_) {
    setMarginWidth(kNumberMargin, 0);
    return;
  }
  // At least three digits, plus one spare, measured as a run of nines: 1234 lines gives "99999"
  // and 7 lines gives "9999".
  const int digits = std::max(3, int(QString::number(lines()).size()));
  setMarginWidth(kNumberMargin, QString(digits + 1, '9'));
}

void CssEditor::ApplyEditorSettings(const EditorConfiguration& settings) {
  // The font size is at least 1, so a zero or negative setting still gives a usable font.
  font_ = QFont(QString::fromStdString(settings.EditorFontName), std::max(1, settings.EditorFontSize));
  font_.setStyleHint(QFont::TypeWriter);
  font_.setFixedPitch(true);
  if (lexer_) lexer_->SetBaseFont(font_);
  else QsciScintilla::setFont(font_);
  setMarginsFont(font_);
  setMarginsBackgroundColor(ToQColor(settings.GutterColor));
  // Extra line spacing is split with the odd pixel below: 5 gives an ascent of 2 and a descent of
  // 3, and a negative value counts as 0.
  const int extra = std::max(0, settings.ExtraLines);
  setExtraAscent(extra / 2);
  setExtraDescent(extra - extra / 2);
  // The tab width is kept between 1 and 64.
  setTabWidth(std::clamp(settings.TabWidth, 1, 64));
  setWrapMode(settings.EditorWordWrap ? WrapWord : WrapNone);
  setBraceMatching(settings.EditorMatchBrackets ? SloppyBraceMatch : NoBraceMatch);

  const EditorOptionFlags& o = settings.Options;
  setAutoIndent(o.oAutoIndent);
  viewport()->setAcceptDrops(o.oDragAndDropEditing);
  // A caret width of 0 hides the caret.
  setCaretWidth(o.oNoCaret ? 0 : 1);
  // Read by event() for each Tab key press.
  wantTabs_ = o.oWantTabs;
  setTabIndents(o.oSmartTabs);
  setBackspaceUnindents(o.oSmartTabDelete);
  setIndentationsUseTabs(!o.oTabsToSpaces);
  // A value of 1 stops scrolling at the last line; 0 lets the view scroll past the end.
  SendScintilla(SCI_SETENDATLASTLINE, o.oScrollPastEOF ? 0UL : 1UL);
  // A click past the end of a line puts the caret at its end: virtual space
  // would pad blanks into the file on typing, which no one asked for.
  SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_NONE);
  setWhitespaceVisibility(o.oShowSpecialChars ? WsVisible : WsInvisible);
  setEolVisibility(o.oShowSpecialChars);
  // Scintilla key codes put the key in the low 16 bits and the modifiers above them. VCHOME first
  // goes to the first non-blank character of the line, then to its start.
  const unsigned long home = SCK_HOME;
  const unsigned long shiftHome = SCK_HOME | (SCMOD_SHIFT << 16);
  SendScintilla(SCI_ASSIGNCMDKEY, home, o.oEnhanceHomeKey ? SCI_VCHOME : SCI_HOME);
  SendScintilla(SCI_ASSIGNCMDKEY, shiftHome, o.oEnhanceHomeKey ? SCI_VCHOMEEXTEND : SCI_HOMEEXTEND);
  UpdateLineNumberWidth();
}

// ---- Events ----

bool CssEditor::event(QEvent* event) {
  // Without "oWantTabs" the Tab key moves the focus, as in a dialog.
  if (event->type() == QEvent::KeyPress && !wantTabs_ && !isListActive()) {
    auto* key = static_cast<QKeyEvent*>(event);
    const bool tab = key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab;
    // Ctrl+Tab and Alt+Tab are passed on unchanged.
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
      // Tab without Shift moves forward; Backtab or Shift+Tab moves backward. Returning true
      // consumes the event.
      QWidget::focusNextPrevChild(key->key() == Qt::Key_Tab && !(key->modifiers() & Qt::ShiftModifier));
      return true;
    }
  }
  return QsciScintilla::event(event);
}

void CssEditor::keyPressEvent(QKeyEvent* event) {
  // A shortcut with Ctrl, Alt or Meta that no editor command takes belongs to
  // the window (menus, actions); it never types its character into the text.
  const Qt::KeyboardModifiers held = event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
  // An empty text excludes modifier presses and keys without a character. The keypad flag is
  // removed before the lookup. Ctrl+S has no command and is ignored, so it reaches the window;
  // Ctrl+Z is bound and goes to the control.
  if (held && !event->text().isEmpty() &&
      !standardCommands()->boundTo(event->key() | int(event->modifiers() & ~Qt::KeypadModifier))) {
    event->ignore();
    return;
  }
  QsciScintilla::keyPressEvent(event);
}

// ---- Line ends, scrolling and drawing over the text ----

QString CssEditor::LineEndName() const {
  // Any mode other than Windows or Mac is reported as LF.
  switch (eolMode()) {
    case EolWindows: return stylewick::LineEndName(LineEnd::CrLf);
    case EolMac: return stylewick::LineEndName(LineEnd::Cr);
    default: return stylewick::LineEndName(LineEnd::Lf);
  }
}

void CssEditor::CentreLineOf(int offset) {
  const int line = int(SendScintilla(SCI_LINEFROMPOSITION, Clamp(offset)));
  const int visible = int(SendScintilla(SCI_LINESONSCREEN));
  setFirstVisibleLine(std::max(0, line - visible / 2));
}

void CssEditor::paintEvent(QPaintEvent* event) {
  QsciScintilla::paintEvent(event);
  // When there is neither a mark nor a hook, no painter is opened.
  if (MarkedPosition() < 0 && !paintHook_) return;
  // The painter works on the viewport, where the text itself is drawn.
  QPainter painter(viewport());
  if (MarkedPosition() >= 0) PaintEditorMarker(painter, *this, MarkedPosition(), MarkIsError());
  if (paintHook_) paintHook_(painter, *this);
}

void CssEditor::SetPaintHook(PaintHook hook) {
  paintHook_ = std::move(hook);
  // Repaints at once, so the hook's drawing appears, or a removed hook's drawing goes away.
  viewport()->update();
}

QRect CssEditor::CharacterRect(int offset) const {
  offset = Clamp(offset);
  const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, long(offset)));
  const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, long(offset)));
  const int line = int(SendScintilla(SCI_LINEFROMPOSITION, offset));
  const int height = int(SendScintilla(SCI_TEXTHEIGHT, line));
  // The position after the offset skips a whole UTF-8 character, so the width is the distance to
  // the next character on the same line.
  const int after = int(SendScintilla(SCI_POSITIONAFTER, offset));
  int width = 0;
  if (after > offset && int(SendScintilla(SCI_LINEFROMPOSITION, after)) == line)
    width = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, long(after))) - x;
  // At a line end or the text end, the cell gets the width of a "0" in the default style.
  if (width <= 0) width = int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "0"));
  return QRect(x, y, std::max(1, width), height);
}

}  // namespace stylewick
