/*
 * Runs the Find, Replace, search-again and Go to line commands against the CSS editor, keeping the
 * search text, options and history in state_. Find and Replace run a SearchDialog, store its
 * result with Accept and then call RunSearch; SearchAgain reuses the stored text. RunSearch builds
 * a TextSearch, picks the range and starting point from the selection and options, and either
 * selects the next match or applies every replacement as one list of edits. Results go out as
 * statusMessage; failure beeps.
 */
#include "editor/app/search_commands.h"

#include <QAction>
#include <QApplication>
#include <QInputDialog>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/app/search_dialog.h"
#include "editor/core/go_to_line.h"
#include "editor/core/text_search.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

// Where the caret ends after edits applied left to right: behind the last one.
int EndOfLastEdit(const std::vector<TextEdit>& edits) {
  // Edits must be non-empty, ordered and in original-text offsets. For edits (2,5,"ab") and
  // (10,12,"xyz"): shift = 2 - 3 = -1, so the caret goes to 10 - 1 + 3 = 12.
  long long shift = 0;
  for (size_t k = 0; k + 1 < edits.size(); ++k)
    shift += (long long)edits[k].Text.size() - (long long)(edits[k].End - edits[k].Start);
  return int((long long)edits.back().Start + shift + (long long)edits.back().Text.size());
}

}  // namespace

SearchCommands::SearchCommands(MainActions& actions, CssEditor& editor, DialogService& dialogs, QWidget* window,
                               QObject* parent)
    : QObject(parent), editor_(editor), dialogs_(dialogs), window_(window) {
  connect(actions.Use("actFind"), &QAction::triggered, this, &SearchCommands::Find);
  connect(actions.Use("actReplace"), &QAction::triggered, this, &SearchCommands::Replace);
  connect(actions.Use("actSearchForward"), &QAction::triggered, this, [this] { SearchAgain(false); });
  connect(actions.Use("actSearchBackward"), &QAction::triggered, this, [this] { SearchAgain(true); });
  connect(actions.Use("actGotoLine"), &QAction::triggered, this, &SearchCommands::GoToLine);
}

void SearchCommands::Find() {
  SearchDialog dialog(state_, SearchDialog::Mode::Search, window_);
  if (!dialogs_.Run(dialog)) return;
  // No replacement text is passed for a plain search; with an empty search text nothing runs and
  // SearchRan is not called.
  state_.Accept(dialog.SearchText(), nullptr, dialog.Options());
  if (state_.SearchText.empty()) return;
  RunSearch(state_.Options.Backward, false);
  state_.SearchRan();
}

void SearchCommands::Replace() {
  SearchDialog dialog(state_, SearchDialog::Mode::Replace, window_);
  if (!dialogs_.Run(dialog)) return;
  const std::string replacement = dialog.ReplaceText();
  state_.Accept(dialog.SearchText(), &replacement, dialog.Options());
  if (state_.SearchText.empty()) return;
  RunSearch(state_.Options.Backward, true);
  state_.SearchRan();
}

// The direction here comes from the command, not from the stored Backward option.
void SearchCommands::SearchAgain(bool backward) {
  if (state_.SearchText.empty()) {
    Find();
    return;
  }
  RunSearch(backward, false);
}

bool SearchCommands::RunSearch(bool backward, bool replace) {
  const TextSearch search(state_.SearchText, state_.Options);
  // An invalid search with no error text returns false silently, without a beep or message.
  if (!search.Valid()) {
    // A broken expression is the user's to mend, not a text that is missing.
    if (!search.Error().empty())
      emit statusMessage(tr("Invalid regular expression: %1").arg(FromUtf8(search.Error())));
    return false;
  }
  const std::string_view text = EditorText(editor_);
  const size_t selStart = size_t(editor_.SendScintilla(Base::SCI_GETSELECTIONSTART));
  const size_t selEnd = size_t(editor_.SendScintilla(Base::SCI_GETSELECTIONEND));
  TextRange range{0, text.size()};
  // An empty selection searches the whole text even with Selected text only checked.
  const bool inSelection = state_.Options.SelectedOnly && selEnd > selStart;
  if (inSelection) range = {selStart, selEnd};
  // Starting from the caret follows state_.Continue and never applies inside a selection range.
  const bool fromCaret = state_.Continue && !inSelection;

  if (replace) {
    // Replacing from the caret cuts the range at the selection: backward keeps the text before
    // selStart, forward the text after selEnd.
    if (fromCaret) (backward ? range.End : range.Start) = backward ? selStart : selEnd;
    const std::vector<TextEdit> edits = search.ReplaceAll(text, state_.ReplaceText, range);
    if (!edits.empty()) {
      // Backward leaves the caret at the first replacement's start; forward, behind the last one,
      // measured after the text has shifted.
      const int caret = backward ? edits.front().Start : EndOfLastEdit(edits);
      editor_.ApplyEdits(edits);
      editor_.SetCaretOffset(caret);
      emit statusMessage(tr("%n replacement(s)", nullptr, int(edits.size())));
      return true;
    }
  } else {
    size_t from = backward ? (fromCaret ? selStart : range.End) : (fromCaret ? selEnd : range.Start);
    std::optional<TextMatch> match = backward ? search.FindBackward(text, from, range) : search.FindForward(text, from, range);
    // An empty match at the caret is the one found last time: look one character on.
    if (fromCaret && match && match->Start == match->End && match->Start == from) {
      const auto step = backward ? Base::SCI_POSITIONBEFORE : Base::SCI_POSITIONAFTER;
      const size_t next = size_t(editor_.SendScintilla(step, long(from)));
      match.reset();
      if (next != from)
        match = backward ? search.FindBackward(text, next, range) : search.FindForward(text, next, range);
    }
    if (match) {
      editor_.SelectRange(int(match->Start), int(match->End));
      emit statusMessage({});
      return true;
    }
  }
  QApplication::beep();
  emit statusMessage(tr("Text %1 not found").arg(FromUtf8(state_.SearchText)));
  // The caret collapses to the selection's start or end, which also clears the selection.
  editor_.SetCaretOffset(int(backward ? selStart : selEnd));
  return false;
}

void SearchCommands::GoToLine() {
  // An empty document still counts as one line; caretLine is one-based.
  const int lineCount = std::max(1, editor_.lines());
  const int caretLine = int(editor_.SendScintilla(Base::SCI_LINEFROMPOSITION, editor_.CaretOffset())) + 1;
  QInputDialog prompt(window_);
  prompt.setObjectName("GoToLinePrompt");
  prompt.setWindowTitle(tr("Go to line"));
  prompt.setInputMode(QInputDialog::TextInput);
  prompt.setLabelText(FromUtf8(GoToLinePrompt(lineCount)));
  prompt.setTextValue(QString::number(caretLine));
  if (!dialogs_.Run(prompt)) return;
  // GoToLineTarget turns the typed text into a one-based line using the caret line and line count;
  // Scintilla takes zero-based lines, hence line - 1.
  const int line = GoToLineTarget(ToUtf8(prompt.textValue()), caretLine, lineCount);
  editor_.SetCaretOffset(int(editor_.SendScintilla(Base::SCI_POSITIONFROMLINE, line - 1)));
  editor_.setFirstVisibleLine(GoToLineTopLine(line));
  editor_.setFocus();
}

}  // namespace stylewick
