/*
 * Draws the last analysis onto the Scintilla editor as indicators and keeps a marked position that
 * the editor reads back through MarkedPosition. The constructor defines five indicator looks and
 * ties mouse-dwell notifications to a tooltip of message texts. Each Fill method clears its
 * indicators over the whole text and refills them from a stored list, so spelling can be switched
 * without a new analysis. Message marks are filled after bad words because each message range is
 * tested against the underlines already in the editor.
 */
#include "editor/app/analysis_marks.h"

#include <QStringList>
#include <QToolTip>
#include <algorithm>
#include <initializer_list>

#include "editor/core/character_offset.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

const QColor kBadValueColor(255, 0, 0);  // ColorValue 255
const QColor kBadNameColor(128, 0, 0);   // ColorValue 128
const QColor kMessageErrorColor(210, 0, 0);
const QColor kMessageWarningColor(230, 140, 0);
const QColor kMessageInfoColor(40, 110, 200);
constexpr int kDwellMilliseconds = 500;
// ShowMessageMarks keeps only the first this many marks of a longer list, in the order given.
constexpr size_t kMostMessageMarks = 10000;  // beyond that, marks cost more than they tell

// Takes every one of the indicators off the whole text.
void ClearIndicators(CssEditor& editor, std::initializer_list<int> indicators) {
  const int length = editor.TextLength();
  for (int indicator : indicators) {
    editor.SendScintilla(Base::SCI_SETINDICATORCURRENT, indicator);
    editor.SendScintilla(Base::SCI_INDICATORCLEARRANGE, 0, length);
  }
}

// Levels 2 and below map to the error indicator, 3 to warning, and anything higher to info: level
// 1 gives error, while 4 or 7 gives info.
int MessageIndicator(int level) {
  if (level <= 2) return CssEditor::kMessageErrorIndicator;
  if (level == 3) return CssEditor::kMessageWarningIndicator;
  return CssEditor::kMessageInfoIndicator;
}

}  // namespace

AnalysisMarks::AnalysisMarks(CssEditor& editor) : editor_(editor) {
  struct IndicatorLook {
    int Indicator;
    QsciScintilla::IndicatorStyle Style;
    QColor Color;
  };
  const IndicatorLook looks[] = {
      {CssEditor::kBadValueIndicator, QsciScintilla::SquiggleIndicator, kBadValueColor},
      {CssEditor::kBadNameIndicator, QsciScintilla::SquiggleIndicator, kBadNameColor},
      {CssEditor::kMessageErrorIndicator, QsciScintilla::SquiggleLowIndicator, kMessageErrorColor},
      {CssEditor::kMessageWarningIndicator, QsciScintilla::SquiggleLowIndicator, kMessageWarningColor},
      {CssEditor::kMessageInfoIndicator, QsciScintilla::DotsIndicator, kMessageInfoColor},
  };
  for (const IndicatorLook& look : looks) {
    editor_.indicatorDefine(look.Style, look.Indicator);
    editor_.setIndicatorForegroundColor(look.Color, look.Indicator);
  }

  QObject::connect(&editor_, &Base::SCN_DWELLSTART, &editor_,
                   [this](int position, int x, int y) { ShowMessageTip(position, x, y); });
  QObject::connect(&editor_, &Base::SCN_DWELLEND, &editor_, [](int, int, int) { QToolTip::hideText(); });
  // Scintilla sends dwell notifications only once a dwell time is set, so without this call no
  // tooltip would appear.
  editor_.SendScintilla(Base::SCI_SETMOUSEDWELLTIME, kDwellMilliseconds);
}

void AnalysisMarks::Forget() {
  badWords_.clear();
  messageMarks_.clear();
  markedPosition_ = -1;
}

// ---- Bad words ----

void AnalysisMarks::ShowBadWords(const TBadWords& words) {
  badWords_ = words;
  FillBadWords();
}

// Order matters: message marks are tested against the underlines that this first call leaves.
void AnalysisMarks::SetSpellingEnabled(bool enabled) {
  spellingEnabled_ = enabled;
  FillBadWords();
  FillMessageMarks();
}

void AnalysisMarks::FillBadWords() {
  ClearIndicators(editor_, {CssEditor::kBadValueIndicator, CssEditor::kBadNameIndicator});
  if (!spellingEnabled_) return;
  const std::string_view text = EditorText(editor_);
  for (const TBadWord& word : badWords_) {
    // Both ends go through ClampToCharacter against the current text; a range that ends up empty
    // or reversed is skipped.
    const int start = ClampToCharacter(text, word.StartPos);
    const int end = ClampToCharacter(text, word.EndPos);
    if (end <= start) continue;
    // Kind 0 takes the name underline; every other kind takes the value underline.
    editor_.SendScintilla(Base::SCI_SETINDICATORCURRENT,
                          word.Kind == 0 ? CssEditor::kBadNameIndicator : CssEditor::kBadValueIndicator);
    editor_.SendScintilla(Base::SCI_INDICATORFILLRANGE, start, end - start);
  }
}

// ---- Message marks ----

void AnalysisMarks::ShowMessageMarks(std::vector<CssEditor::MessageMark> marks) {
  if (marks.size() > kMostMessageMarks) marks.resize(kMostMessageMarks);
  messageMarks_ = std::move(marks);
  FillMessageMarks();
}

void AnalysisMarks::FillMessageMarks() {
  ClearIndicators(editor_,
                  {CssEditor::kMessageErrorIndicator, CssEditor::kMessageWarningIndicator, CssEditor::kMessageInfoIndicator});
  const std::string_view text = EditorText(editor_);
  for (const CssEditor::MessageMark& mark : messageMarks_) {
    const int start = ClampToCharacter(text, mark.Start);
    const int end = ClampToCharacter(text, mark.End);
    if (end <= start) continue;
    if (BadWordUnderlined(start, end)) continue;  // the underline already says it there
    editor_.SendScintilla(Base::SCI_SETINDICATORCURRENT, MessageIndicator(mark.Level));
    editor_.SendScintilla(Base::SCI_INDICATORFILLRANGE, start, end - start);
  }
}

bool AnalysisMarks::BadWordUnderlined(int start, int end) const {
  // The underlines were just filled (and are empty with spelling off): a
  // range meets one when it starts in one, or when the empty run it starts
  // in ends inside it. Without any underline Scintilla gives 0 for the run's end.
  for (int indicator : {CssEditor::kBadValueIndicator, CssEditor::kBadNameIndicator}) {
    // For example, with an underline on 10..15, a message on 8..12 starts in an empty run ending
    // at 10, and 8 < 10 < 12, so it is skipped; one on 8..10 is drawn.
    if (editor_.SendScintilla(Base::SCI_INDICATORVALUEAT, indicator, start) != 0) return true;
    const int runEnd = int(editor_.SendScintilla(Base::SCI_INDICATOREND, indicator, start));
    if (runEnd > start && runEnd < end) return true;
  }
  return false;
}

QString AnalysisMarks::MessageTextAt(int offset) const {
  QStringList texts;
  for (const CssEditor::MessageMark& mark : messageMarks_)
    if (mark.Start <= offset && offset < std::max(mark.End, mark.Start + 1)) texts << mark.Text;
  return texts.join('\n');
}

void AnalysisMarks::ShowMessageTip(int position, int x, int y) {
  if (position < 0) return;
  const QString text = MessageTextAt(position);
  if (!text.isEmpty())
    QToolTip::showText(editor_.viewport()->mapToGlobal(QPoint(x, y)), text, editor_.viewport());
}

// ---- The position mark ----

void AnalysisMarks::MarkPosition(int offset, bool error) {
  // The mark is not an indicator but is painted by the editor, hence the viewport repaint.
  markedPosition_ = ClampToCharacter(EditorText(editor_), offset);
  markIsError_ = error;
  editor_.viewport()->update();
}

void AnalysisMarks::ClearMark() {
  if (markedPosition_ < 0) return;
  markedPosition_ = -1;
  markIsError_ = false;
  editor_.viewport()->update();
}

void AnalysisMarks::FollowEdit(int position, int length, bool inserted) {
  // Edits after the mark leave it alone. Otherwise an insert of 3 at 10 moves a mark at 10 to 13,
  // and a delete of 5 at 8 moves a mark at 20 to 15 and one at 10 to 8.
  if (markedPosition_ < 0 || position > markedPosition_) return;
  if (inserted) markedPosition_ += length;
  else markedPosition_ = std::max(position, markedPosition_ - length);
}

}  // namespace stylewick
