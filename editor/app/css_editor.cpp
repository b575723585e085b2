#include "editor/app/css_editor.h"

#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <Qsci/qscicommand.h>
#include <Qsci/qscicommandset.h>

#include <QPainter>
#include <QToolTip>
#include <algorithm>

#include "editor/app/hgl_lexer.h"
#include "editor/core/line_ends.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

constexpr int kNumberMargin = 0;
constexpr int kSymbolMargin = 1;
constexpr int kFoldMargin = 2;
constexpr int kSymbolMarginWidth = 16;
constexpr int kMarkerMask = (1 << 12) - 1;  // bookmarks 0-9, error and node markers

const QColor kBadValueColor(255, 0, 0);  // ColorValue 255
const QColor kBadNameColor(128, 0, 0);   // ColorValue 128
const QColor kErrorMarkColor(220, 0, 0);
const QColor kNodeMarkColor(0, 90, 200);
const QColor kMessageErrorColor(210, 0, 0);
const QColor kMessageWarningColor(230, 140, 0);
const QColor kMessageInfoColor(40, 110, 200);
const QColor kCaretLineColor(232, 242, 254);
constexpr int kDwellMilliseconds = 500;
constexpr size_t kMostMessageMarks = 10000;  // beyond that, marks cost more than they tell

int MessageIndicator(int level) {
  if (level <= 2) return CssEditor::kMessageErrorIndicator;
  if (level == 3) return CssEditor::kMessageWarningIndicator;
  return CssEditor::kMessageInfoIndicator;
}

// A bookmark's gutter picture: its number on a small tag.
QImage BookmarkImage(int slot) {
  QImage image(13, 13, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QColor(120, 90, 0));
  painter.setBrush(QColor(255, 232, 130));
  painter.drawRoundedRect(QRectF(0.5, 0.5, 12, 12), 2, 2);
  QFont font;
  font.setPixelSize(10);
  font.setBold(true);
  painter.setFont(font);
  painter.setPen(Qt::black);
  painter.drawText(QRect(0, 0, 13, 13), Qt::AlignCenter, QString::number(slot));
  return image;
}

}  // namespace

CssEditor::CssEditor(QWidget* parent) : QsciScintilla(parent) {
  bookmarkHandles_.fill(-1);
  bookmarkColumns_.fill(0);
  setUtf8(true);
  setMarginType(kNumberMargin, NumberMargin);
  setMarginType(kSymbolMargin, SymbolMargin);
  setMarginMarkerMask(kNumberMargin, 0);
  setMarginMarkerMask(kSymbolMargin, kMarkerMask);
  setMarginWidth(kSymbolMargin, kSymbolMarginWidth);
  setMarginWidth(kFoldMargin, 0);
  DefineMarks();
  connect(this, &Base::SCN_MODIFIED, this, &CssEditor::OnModified);
  connect(this, &Base::SCN_UPDATEUI, this, [this](int) { CheckCaret(); });
  connect(this, &QsciScintilla::linesChanged, this, &CssEditor::UpdateLineNumberWidth);
  connect(this, &Base::SCN_CHARADDED, this, &CssEditor::OnCharacterAdded);
  connect(this, &Base::SCN_DWELLSTART, this, &CssEditor::ShowMessageTip);
  connect(this, &Base::SCN_DWELLEND, this, [](int, int, int) { QToolTip::hideText(); });
  SendScintilla(SCI_SETMOUSEDWELLTIME, kDwellMilliseconds);
  // Ctrl+/ toggles a comment here (a window action), not a move by word part.
  if (QsciCommand* command = standardCommands()->boundTo(int(Qt::Key_Slash) | int(Qt::CTRL))) command->setKey(0);
  setCaretLineVisible(true);
  setCaretLineBackgroundColor(kCaretLineColor);
  setIndentationGuides(true);
  setAccessibleName(tr("Stylesheet text"));
  ApplyEditorSettings(EditorConfiguration{});
}

CssEditor::~CssEditor() {
  setLexer(nullptr);
}

void CssEditor::DefineMarks() {
  for (int slot = 0; slot < kBookmarkCount; ++slot) markerDefine(BookmarkImage(slot), slot);
  markerDefine(RightArrow, kErrorMarker);
  setMarkerBackgroundColor(kErrorMarkColor, kErrorMarker);
  setMarkerForegroundColor(kErrorMarkColor.darker(), kErrorMarker);
  markerDefine(RightArrow, kNodeMarker);
  setMarkerBackgroundColor(kNodeMarkColor, kNodeMarker);
  setMarkerForegroundColor(kNodeMarkColor.darker(), kNodeMarker);

  indicatorDefine(SquiggleIndicator, kBadValueIndicator);
  setIndicatorForegroundColor(kBadValueColor, kBadValueIndicator);
  indicatorDefine(SquiggleIndicator, kBadNameIndicator);
  setIndicatorForegroundColor(kBadNameColor, kBadNameIndicator);
  indicatorDefine(DotBoxIndicator, kErrorMarkIndicator);
  setIndicatorForegroundColor(kErrorMarkColor, kErrorMarkIndicator);
  indicatorDefine(DotBoxIndicator, kNodeMarkIndicator);
  setIndicatorForegroundColor(kNodeMarkColor, kNodeMarkIndicator);
  for (int indicator : {kErrorMarkIndicator, kNodeMarkIndicator}) {
    SendScintilla(SCI_INDICSETALPHA, indicator, 40);
    SendScintilla(SCI_INDICSETOUTLINEALPHA, indicator, 255);
  }
  indicatorDefine(SquiggleLowIndicator, kMessageErrorIndicator);
  setIndicatorForegroundColor(kMessageErrorColor, kMessageErrorIndicator);
  indicatorDefine(SquiggleLowIndicator, kMessageWarningIndicator);
  setIndicatorForegroundColor(kMessageWarningColor, kMessageWarningIndicator);
  indicatorDefine(DotsIndicator, kMessageInfoIndicator);
  setIndicatorForegroundColor(kMessageInfoColor, kMessageInfoIndicator);
}

// ---- Text and offsets ----

std::string_view EditorText(const CssEditor& editor) {
  const int length = editor.TextLength();
  if (length <= 0) return {};
  const auto* bytes = reinterpret_cast<const char*>(editor.SendScintilla(Base::SCI_GETCHARACTERPOINTER));
  return bytes ? std::string_view(bytes, size_t(length)) : std::string_view();
}

std::string CssEditor::Utf8Text() const { return std::string(EditorText(*this)); }

int CssEditor::TextLength() const { return int(SendScintilla(SCI_GETLENGTH)); }

int CssEditor::Clamp(int offset) const {
  const int length = TextLength();
  offset = std::clamp(offset, 0, length);
  // Back to the lead byte of a UTF-8 sequence (at most three steps).
  for (int step = 0; step < 3 && offset > 0 && offset < length; ++step) {
    const int byte = int(SendScintilla(SCI_GETCHARAT, offset)) & 0xFF;
    if ((byte & 0xC0) != 0x80) break;
    --offset;
  }
  return offset;
}

void CssEditor::SetUtf8Text(const std::string& text) {
  const int caret = CaretOffset();
  const int anchor = int(SendScintilla(SCI_GETANCHOR));
  const int topLine = firstVisibleLine();
  badWords_.clear();
  messageMarks_.clear();
  markedPosition_ = -1;
  bookmarkHandles_.fill(-1);
  // Markers on the first line outlive the text they were set on.
  for (int marker = 0; marker <= kNodeMarker; ++marker) markerDeleteAll(marker);
  SendScintilla(SCI_SETUNDOCOLLECTION, 0UL);
  SendScintilla(SCI_CLEARALL);
  SendScintilla(SCI_ADDTEXT, static_cast<unsigned long>(text.size()), text.data());
  SendScintilla(SCI_SETUNDOCOLLECTION, 1UL);
  SendScintilla(SCI_EMPTYUNDOBUFFER);
  SendScintilla(SCI_SETSAVEPOINT);
  // Enter inserts the line end the text already uses; existing ends keep their bytes.
  switch (DominantLineEnd(text)) {
    case LineEnd::CrLf: setEolMode(EolWindows); break;
    case LineEnd::Cr: setEolMode(EolMac); break;
    case LineEnd::Lf: setEolMode(EolUnix); break;
  }
  SendScintilla(SCI_SETANCHOR, Clamp(anchor));
  SendScintilla(SCI_SETCURRENTPOS, Clamp(caret));
  setFirstVisibleLine(std::min(topLine, std::max(0, lines() - 1)));
  CheckCaret();
}

int CssEditor::CaretOffset() const { return int(SendScintilla(SCI_GETCURRENTPOS)); }

void CssEditor::SetCaretOffset(int offset) {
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
  if (end < start) std::swap(start, end);
  SendScintilla(SCI_BEGINUNDOACTION);
  SendScintilla(SCI_SETTARGETRANGE, start, end);
  SendScintilla(SCI_REPLACETARGET, static_cast<unsigned long>(text.size()), text.data());
  SendScintilla(SCI_ENDUNDOACTION);
  CheckCaret();
}

void CssEditor::OnModified(int, int type, const char*, int, int, int, int, int, int, int) {
  if (!(type & (SC_MOD_INSERTTEXT | SC_MOD_DELETETEXT)) || changePending_) return;
  changePending_ = true;
  QMetaObject::invokeMethod(
      this,
      [this] {
        changePending_ = false;
        emit contentChanged();
      },
      Qt::QueuedConnection);
}

void CssEditor::CheckCaret() {
  const int caret = CaretOffset();
  if (caret == lastCaret_) return;
  lastCaret_ = caret;
  emit caretMoved(caret);
}

// ---- Highlighting ----

bool CssEditor::LoadHighlighter(const QString& hglPath) {
  HighlightDefinition definition;
  std::string error;
  if (!LoadHighlightDefinition(QFile::encodeName(hglPath).toStdString(), definition, error)) {
    highlighterError_ = QString::fromStdString(error);
    return false;
  }
  highlighterError_.clear();
  SetHighlighter(definition);
  return true;
}

void CssEditor::SetHighlighter(const HighlightDefinition& definition) {
  auto lexer = std::make_unique<HglLexer>(definition);
  lexer->SetBaseFont(font_);
  InstallLexer(std::move(lexer));
}

void CssEditor::ClearHighlighter() { InstallLexer(nullptr); }

void CssEditor::InstallLexer(std::unique_ptr<HglLexer> lexer) {
  setLexer(lexer.get());
  lexer_ = std::move(lexer);
  if (!lexer_) QsciScintilla::setFont(font_);
  // Installing a lexer resets the margin style.
  setMarginsFont(font_);
  UpdateLineNumberWidth();
  SendScintilla(SCI_CLEARDOCUMENTSTYLE);
  // The whole text in the new colours at once, not only after the next edit.
  recolor();
}

const HighlightDefinition* CssEditor::Highlighter() const { return lexer_ ? &lexer_->Definition() : nullptr; }

// ---- Bad words and the position mark ----

void CssEditor::ShowBadWords(const TBadWords& words) {
  badWords_ = words;
  FillBadWords();
}

void CssEditor::SetSpellingEnabled(bool enabled) {
  spellingEnabled_ = enabled;
  FillBadWords();
  FillMessageMarks();
}

void CssEditor::FillBadWords() {
  const int length = TextLength();
  for (int indicator : {kBadValueIndicator, kBadNameIndicator}) {
    SendScintilla(SCI_SETINDICATORCURRENT, indicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, length);
  }
  if (!spellingEnabled_) return;
  for (const TBadWord& word : badWords_) {
    const int start = Clamp(word.StartPos);
    const int end = Clamp(word.EndPos);
    if (end <= start) continue;
    SendScintilla(SCI_SETINDICATORCURRENT, word.Kind == 0 ? kBadNameIndicator : kBadValueIndicator);
    SendScintilla(SCI_INDICATORFILLRANGE, start, end - start);
  }
}

void CssEditor::MarkPosition(int offset, bool error) {
  ClearMark();
  offset = Clamp(offset);
  markedPosition_ = offset;
  markIsError_ = error;
  const int after = int(SendScintilla(SCI_POSITIONAFTER, offset));
  if (after > offset) {
    SendScintilla(SCI_SETINDICATORCURRENT, error ? kErrorMarkIndicator : kNodeMarkIndicator);
    SendScintilla(SCI_INDICATORFILLRANGE, offset, after - offset);
  }
  markerAdd(int(SendScintilla(SCI_LINEFROMPOSITION, offset)), error ? kErrorMarker : kNodeMarker);
}

void CssEditor::ClearMark() {
  const int length = TextLength();
  for (int indicator : {kErrorMarkIndicator, kNodeMarkIndicator}) {
    SendScintilla(SCI_SETINDICATORCURRENT, indicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, length);
  }
  markerDeleteAll(kErrorMarker);
  markerDeleteAll(kNodeMarker);
  markedPosition_ = -1;
  markIsError_ = false;
}

// ---- Bookmarks ----

void CssEditor::SetBookmark(int slot, int line, int column) {
  if (slot < 0 || slot >= kBookmarkCount) return;
  ClearBookmark(slot);
  line = std::clamp(line, 0, std::max(0, lines() - 1));
  bookmarkHandles_[size_t(slot)] = markerAdd(line, slot);
  bookmarkColumns_[size_t(slot)] = std::max(0, column);
}

void CssEditor::SetBookmarkAtCaret(int slot) {
  const int caret = CaretOffset();
  const int line = int(SendScintilla(SCI_LINEFROMPOSITION, caret));
  SetBookmark(slot, line, caret - int(SendScintilla(SCI_POSITIONFROMLINE, line)));
}

void CssEditor::ClearBookmark(int slot) {
  if (slot < 0 || slot >= kBookmarkCount) return;
  int& handle = bookmarkHandles_[size_t(slot)];
  if (handle >= 0) markerDeleteHandle(handle);
  handle = -1;
}

void CssEditor::ClearBookmarks() {
  for (int slot = 0; slot < kBookmarkCount; ++slot) ClearBookmark(slot);
}

CssEditor::Bookmark CssEditor::BookmarkAt(int slot) const {
  if (slot < 0 || slot >= kBookmarkCount || bookmarkHandles_[size_t(slot)] < 0) return {};
  const int line = markerLine(bookmarkHandles_[size_t(slot)]);
  if (line < 0) return {};
  return {true, line, bookmarkColumns_[size_t(slot)]};
}

bool CssEditor::GotoBookmark(int slot) {
  const Bookmark bookmark = BookmarkAt(slot);
  if (!bookmark.Set) return false;
  const int start = int(SendScintilla(SCI_POSITIONFROMLINE, bookmark.Line));
  const int end = int(SendScintilla(SCI_GETLINEENDPOSITION, bookmark.Line));
  SetCaretOffset(std::min(start + bookmark.Column, end));
  return true;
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
  const int digits = std::max(3, int(QString::number(lines()).size()));
  setMarginWidth(kNumberMargin, QString(digits + 1, '9'));
}

void CssEditor::ApplyEditorSettings(const EditorConfiguration& settings) {
  font_ = QFont(QString::fromStdString(settings.EditorFontName), std::max(1, settings.EditorFontSize));
  font_.setStyleHint(QFont::TypeWriter);
  font_.setFixedPitch(true);
  if (lexer_) lexer_->SetBaseFont(font_);
  else QsciScintilla::setFont(font_);
  setMarginsFont(font_);
  setMarginsBackgroundColor(ToQColor(settings.GutterColor));
  const int extra = std::max(0, settings.ExtraLines);
  setExtraAscent(extra / 2);
  setExtraDescent(extra - extra / 2);
  setTabWidth(std::clamp(settings.TabWidth, 1, 64));
  setWrapMode(settings.EditorWordWrap ? WrapWord : WrapNone);
  setBraceMatching(settings.EditorMatchBrackets ? SloppyBraceMatch : NoBraceMatch);

  const EditorOptionFlags& o = settings.Options;
  setAutoIndent(o.oAutoIndent);
  viewport()->setAcceptDrops(o.oDragAndDropEditing);
  setCaretWidth(o.oNoCaret ? 0 : 1);
  wantTabs_ = o.oWantTabs;
  setTabIndents(o.oSmartTabs);
  setBackspaceUnindents(o.oSmartTabDelete);
  setIndentationsUseTabs(!o.oTabsToSpaces);
  SendScintilla(SCI_SETENDATLASTLINE, o.oScrollPastEOF ? 0UL : 1UL);
  // A click past the end of a line puts the caret at its end: virtual space
  // would pad blanks into the file on typing, which no one asked for.
  SendScintilla(SCI_SETVIRTUALSPACEOPTIONS, SCVS_NONE);
  setWhitespaceVisibility(o.oShowSpecialChars ? WsVisible : WsInvisible);
  setEolVisibility(o.oShowSpecialChars);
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
    if (tab && !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier))) {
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
  if (held && !event->text().isEmpty() &&
      !standardCommands()->boundTo(event->key() | int(event->modifiers() & ~Qt::KeypadModifier))) {
    event->ignore();
    return;
  }
  QsciScintilla::keyPressEvent(event);
}

void CssEditor::OnCharacterAdded(int character) {
  if (!autoIndent()) return;
  const int caret = CaretOffset();
  const int line = int(SendScintilla(SCI_LINEFROMPOSITION, caret));
  if ((character == '\n' || character == '\r') && line > 0) {
    // Scintilla kept the previous line's indentation; after an opening brace one level more.
    const int previous = line - 1;
    const int end = int(SendScintilla(SCI_GETLINEENDPOSITION, previous));
    int last = end - 1;
    const int start = int(SendScintilla(SCI_POSITIONFROMLINE, previous));
    while (last >= start && (SendScintilla(SCI_GETCHARAT, last) == ' ' || SendScintilla(SCI_GETCHARAT, last) == '\t'))
      --last;
    if (last >= start && SendScintilla(SCI_GETCHARAT, last) == '{')
      IndentLine(line, indentation(previous) + IndentUnit());
  } else if (character == '}') {
    // A closing brace typed first on its line goes back to its block's indentation.
    const int start = int(SendScintilla(SCI_POSITIONFROMLINE, line));
    const int indentEnd = int(SendScintilla(SCI_GETLINEINDENTPOSITION, line));
    if (indentEnd != caret - 1 || indentEnd == start) return;
    const int open = MatchingOpenBrace(caret - 1);
    if (open < 0) return;
    IndentLine(line, indentation(int(SendScintilla(SCI_LINEFROMPOSITION, open))));
  }
}

int CssEditor::MatchingOpenBrace(int closing) const {
  // Counted by hand: Scintilla's own match wants styled text, and the brace
  // just typed is not styled yet.
  const std::string_view text = EditorText(*this);
  int depth = 0;
  for (int at = closing; at >= 0; --at) {
    if (text[size_t(at)] == '}') ++depth;
    else if (text[size_t(at)] == '{' && --depth == 0) return at;
  }
  return -1;
}

void CssEditor::IndentLine(int line, int width) {
  const int before = indentation(line);
  if (before == width) return;
  const int caret = CaretOffset();
  const int indentEnd = int(SendScintilla(SCI_GETLINEINDENTPOSITION, line));
  setIndentation(line, std::max(0, width));
  // The caret stays after the indentation it stood in or behind.
  const int moved = int(SendScintilla(SCI_GETLINEINDENTPOSITION, line)) - indentEnd;
  SetCaretOffset(caret + moved);
}

int CssEditor::IndentUnit() const {
  const int width = indentationWidth();
  return width > 0 ? width : tabWidth();
}

// ---- Message marks ----

void CssEditor::ShowMessageMarks(std::vector<MessageMark> marks) {
  if (marks.size() > kMostMessageMarks) marks.resize(kMostMessageMarks);
  messageMarks_ = std::move(marks);
  FillMessageMarks();
}

void CssEditor::FillMessageMarks() {
  const int length = TextLength();
  for (int indicator : {kMessageErrorIndicator, kMessageWarningIndicator, kMessageInfoIndicator}) {
    SendScintilla(SCI_SETINDICATORCURRENT, indicator);
    SendScintilla(SCI_INDICATORCLEARRANGE, 0, length);
  }
  for (const MessageMark& mark : messageMarks_) {
    const int start = Clamp(mark.Start);
    const int end = Clamp(mark.End);
    if (end <= start) continue;
    if (BadWordUnderlined(start, end)) continue;  // the underline already says it there
    SendScintilla(SCI_SETINDICATORCURRENT, MessageIndicator(mark.Level));
    SendScintilla(SCI_INDICATORFILLRANGE, start, end - start);
  }
}

bool CssEditor::BadWordUnderlined(int start, int end) const {
  // The underlines were just filled (and are empty with spelling off): a
  // range meets one when it starts in one, or when the empty run it starts
  // in ends inside it. Without any underline Scintilla gives 0 for the run's end.
  for (int indicator : {kBadValueIndicator, kBadNameIndicator}) {
    if (SendScintilla(SCI_INDICATORVALUEAT, indicator, start) != 0) return true;
    const int runEnd = int(SendScintilla(SCI_INDICATOREND, indicator, start));
    if (runEnd > start && runEnd < end) return true;
  }
  return false;
}

QString CssEditor::MessageTextAt(int offset) const {
  QStringList texts;
  for (const MessageMark& mark : messageMarks_)
    if (mark.Start <= offset && offset < std::max(mark.End, mark.Start + 1)) texts << mark.Text;
  return texts.join('\n');
}

void CssEditor::ShowMessageTip(int position, int x, int y) {
  if (position < 0) return;
  const QString text = MessageTextAt(position);
  if (!text.isEmpty()) QToolTip::showText(viewport()->mapToGlobal(QPoint(x, y)), text, viewport());
}

QString CssEditor::LineEndName() const {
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
  if (!paintHook_) return;
  QPainter painter(viewport());
  paintHook_(painter, *this);
}

void CssEditor::SetPaintHook(PaintHook hook) {
  paintHook_ = std::move(hook);
  viewport()->update();
}

QRect CssEditor::CharacterRect(int offset) const {
  offset = Clamp(offset);
  const int x = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, long(offset)));
  const int y = int(SendScintilla(SCI_POINTYFROMPOSITION, 0UL, long(offset)));
  const int line = int(SendScintilla(SCI_LINEFROMPOSITION, offset));
  const int height = int(SendScintilla(SCI_TEXTHEIGHT, line));
  const int after = int(SendScintilla(SCI_POSITIONAFTER, offset));
  int width = 0;
  if (after > offset && int(SendScintilla(SCI_LINEFROMPOSITION, after)) == line)
    width = int(SendScintilla(SCI_POINTXFROMPOSITION, 0UL, long(after))) - x;
  if (width <= 0) width = int(SendScintilla(SCI_TEXTWIDTH, STYLE_DEFAULT, "0"));
  return QRect(x, y, std::max(1, width), height);
}

}  // namespace stylewick
