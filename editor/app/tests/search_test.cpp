// Search, replace and go to line in the main window, driven by real keys;
// the dialogs are worked by script.

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QRadioButton>

#include "editor/app/analysis_cycle.h"
#include "editor/app/search_commands.h"
#include "editor/app/search_dialog.h"
#include "editor/app/tests/main_window_fixture.h"

namespace stylewick {
namespace {

using Base = QsciScintillaBase;

// Adds to the main window fixture a key helper, a dialog script for search answers, and readers
// for the selection, the status text and the search state.
class SearchTest : public MainWindowTest {
protected:
  // Focus goes to the editor first so the key and its shortcut land there; Settle() runs after
  // every key, before any check reads the result.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Editor().setFocus();
    QTest::keyClick(&Editor(), key, modifiers);
    Settle();
  }
  // The next dialog is answered with these texts and options.
  void Answer(const QString& search, SearchOptions options = {}, const QString& replace = {}) {
    // The lambda copies search, options and replace, because it runs later, when the next dialog
    // opens, after this call has returned.
    dialogs.script = [=](QDialog& dialog) {
      // A dialog of any other type makes this reference cast throw std::bad_cast.
      auto& d = dynamic_cast<SearchDialog&>(dialog);
      d.SearchBox().setEditText(search);
      // A dialog without a replace box gets only the search text, so one script serves both Ctrl+F
      // and Ctrl+H.
      if (d.ReplaceBox()) d.ReplaceBox()->setEditText(replace);
      d.CaseSensitive().setChecked(options.CaseSensitive);
      d.WholeWords().setChecked(options.WholeWords);
      d.FromCaret().setChecked(options.FromCaret);
      d.SelectedOnly().setChecked(options.SelectedOnly);
      d.RegularExpression().setChecked(options.RegularExpression);
      (options.Backward ? d.Backward() : d.Forward()).setChecked(true);
      // Returning true accepts the dialog, so the search runs with the values set above.
      return true;
    };
  }
  // Start and end of the selection as Scintilla reports them; equal values mean a bare caret, as
  // in the not-found test.
  std::pair<int, int> Selection() const {
    return {int(Editor().SendScintilla(Base::SCI_GETSELECTIONSTART)),
            int(Editor().SendScintilla(Base::SCI_GETSELECTIONEND))};
  }
  QString Status() const { return window->StatusPanel(0)->text(); }
  SearchState& State() const { return window->Search().State(); }
};

TEST_F(SearchTest, CtrlFFindsTheFirstMatchF3TheNextAndShiftF3GoesBack) {
  // The first ".navbar" starts at offset 8, so "navbar" spans 9 to 15; the next two lines start at
  // 20 and 34, which gives matches at 21–27 and 35–41.
  Type("a.b { }\n.navbar { }\n.navbar-x { }\n.navbar-y { }\n");
  Editor().SetCaretOffset(30);  // "Search from caret" is off: the search starts at the top
  Answer("navbar");
  Press(Qt::Key_F, Qt::ControlModifier);
  EXPECT_EQ(dialogs.runs, 1);
  EXPECT_EQ(Selection(), std::make_pair(9, 15));
  // The searched text is kept in the history once the dialog is accepted.
  EXPECT_EQ(State().SearchHistory, std::vector<std::string>{"navbar"});
  Press(Qt::Key_F3);  // continues after the match
  EXPECT_EQ(Selection(), std::make_pair(21, 27));
  Press(Qt::Key_F3);
  EXPECT_EQ(Selection(), std::make_pair(35, 41));
  // Shift+F3 searches backward from the selection and reaches the second match again.
  Press(Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(Selection(), std::make_pair(21, 27));
  // Ctrl+F3 also searches backward and reaches the first match.
  Press(Qt::Key_F3, Qt::ControlModifier);
  EXPECT_EQ(Selection(), std::make_pair(9, 15));
  // The dialog still ran only once: F3 and its variants reuse the kept search.
  EXPECT_EQ(dialogs.runs, 1);
  Paint();
}

TEST_F(SearchTest, SearchForwardBeforeAnySearchOpensTheSearchDialog) {
  Type("p { }");
  // With no search kept, F3 opens the dialog instead of searching.
  Press(Qt::Key_F3);
  EXPECT_EQ(dialogs.runs, 1);
  Press(Qt::Key_F3, Qt::ShiftModifier);
  // The count reaching 2 shows that the first dialog left no search behind, so Shift+F3 opens the
  // dialog as well.
  EXPECT_EQ(dialogs.runs, 2);
}

TEST_F(SearchTest, NoMatchTellsTheTextAndCollapsesTheSelectionInTheSearchDirection) {
  Type("p { color: red; }");
  Answer("zzz");
  Editor().SelectRange(4, 9);
  // Ctrl+Alt+F opens the dialog and searches forward; with no match, the selection 4–9 collapses
  // to its end.
  Press(Qt::Key_F, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Status(), "Text zzz not found");
  EXPECT_EQ(Selection(), std::make_pair(9, 9));
  Editor().SelectRange(4, 9);
  Press(Qt::Key_F3, Qt::ControlModifier);
  // A backward search for the same text collapses the same selection to its start instead.
  EXPECT_EQ(Selection(), std::make_pair(4, 4));
}

TEST_F(SearchTest, AnInvalidExpressionIsToldWithItsReasonAndChangesNothing) {
  Type("p { color: red; }");
  Editor().SelectRange(2, 5);
  SearchOptions regex;
  regex.RegularExpression = true;
  // "col(or" has an unclosed group, so the expression fails before any replacement is made.
  Answer("col(or", regex, "x");
  Press(Qt::Key_H, Qt::ControlModifier);
  EXPECT_TRUE(Status().startsWith("Invalid regular expression: ")) << Status().toStdString();
  EXPECT_TRUE(Status().contains("parenthesis")) << Status().toStdString();
  EXPECT_EQ(Editor().Utf8Text(), "p { color: red; }");
  EXPECT_EQ(Selection(), std::make_pair(2, 5));
}

TEST_F(SearchTest, ReplaceReplacesEveryMatchWithoutAskingAsOneUndoStepAnalysedOnce) {
  const std::string text = "a { color: red; }\nb { color: red; }\nc { border-color: red; }\n";
  Type(text);
  const int analyses = window->Cycle().AnalysisCount();
  Answer("red", {}, "blue");
  Press(Qt::Key_H, Qt::ControlModifier);
  // All three "red" values are replaced, including the one inside border-color.
  EXPECT_EQ(Editor().Utf8Text(), "a { color: blue; }\nb { color: blue; }\nc { border-color: blue; }\n");
  EXPECT_TRUE(dialogs.questions.isEmpty());
  // The whole replacement leads to a single analysis, not one per match.
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 1);
  // In the new text the third line starts at 38 and its "blue" at 56, so find from 50 gives 56 and
  // the caret ends at 60, just after the last replacement.
  EXPECT_EQ(Editor().CaretOffset(), int(Editor().Utf8Text().find("blue; }\n", 50)) + 4);
  EXPECT_TRUE(Current().Modified());
  Press(Qt::Key_Z, Qt::ControlModifier);
  // One Ctrl+Z restores the original text, so all the replacements form one undo step.
  EXPECT_EQ(Editor().Utf8Text(), text);
}

// One row of the replace table: the text, the search and the replacement, the regex and
// selected-only flags, and the text expected afterwards.
struct ReplaceCase {
  const char* Name;
  const char* Text;
  const char* Search;
  const char* Replace;
  bool Regex;
  bool SelectedOnly;
  const char* Expected;
};

class ReplaceTable : public SearchTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplaceTable, ReplacesInTheSearchedRange) {
  const ReplaceCase& c = GetParam();
  Type(c.Text);
  // Every case selects 4–12, which matters only for SelectedTextOnly, where it covers exactly the
  // eight a's between the braces.
  Editor().SelectRange(4, 12);
  SearchOptions options;
  options.RegularExpression = c.Regex;
  options.SelectedOnly = c.SelectedOnly;
  Answer(c.Search, options, c.Replace);
  Press(Qt::Key_H, Qt::ControlModifier);
  EXPECT_EQ(Editor().Utf8Text(), c.Expected);
}

// "x*" matches empty text at offsets 0, 1 and 2 of "ab", which gives three dashes. "^" prefixes
// each line but not the empty end after the last newline. "$2: $1" swaps the two groups, and a
// plain search inserts "$1" as it is. The lambda names each case by its Name.
INSTANTIATE_TEST_SUITE_P(
    SearchTest, ReplaceTable,
    ::testing::Values(
        // An expression that matches empty text ends: after an empty match the search moves on.
        ReplaceCase{"EmptyMatchesEnd", "ab", "x*", "-", true, false, "-a-b-"},
        ReplaceCase{"LineStarts", "a\nb\n", "^", "> ", true, false, "> a\n> b\n"},
        ReplaceCase{"Groups", "a { color: red; }", "(\\w+): (\\w+)", "$2: $1", true, false, "a { red: color; }"},
        ReplaceCase{"PlainTakesDollarsAsTheyAre", "a { b: c; }", "c", "$1", false, false, "a { b: $1; }"},
        ReplaceCase{"SelectedTextOnly", "aa {aaaaaaaa} aa", "a", "b", false, true, "aa {bbbbbbbb} aa"}),
    [](const auto& info) { return std::string(info.param.Name); });

// ---- Go to line ----

class GoToLineTest : public SearchTest {
protected:
  // Answers the prompt with text and records what it showed.
  void AnswerPrompt(const QString& text) {
    // Captures this so that the prompt's title, label and prefilled value end up in the fixture
    // members for later checks.
    dialogs.script = [this, text](QDialog& dialog) {
      auto& prompt = dynamic_cast<QInputDialog&>(dialog);
      title = prompt.windowTitle();
      label = prompt.labelText();
      prefill = prompt.textValue();
      prompt.setTextValue(text);
      return true;
    };
  }
  int CaretLine() const { return int(Editor().SendScintilla(Base::SCI_LINEFROMPOSITION, Editor().CaretOffset())); }
  QString title, label, prefill;
};

TEST_F(GoToLineTest, CtrlGGoesToColumnOneOfTheLineWithTheLineBeforeOnTop) {
  std::string text;
  for (int k = 1; k <= 800; ++k) text += ".r" + std::to_string(k) + " { color: red; }\n";
  Type(text);  // 801 lines, the last one empty
  Editor().SetCaretOffset(int(text.find(".r7 ")) + 3);
  AnswerPrompt("500");
  Press(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(title, "Go to line");
  // The range counts all 801 lines, the empty last one included.
  EXPECT_EQ(label, "Range 1 - 801");
  EXPECT_EQ(prefill, "7");
  EXPECT_EQ(CaretLine(), 499);
  EXPECT_EQ(Editor().CaretOffset(), int(text.find(".r500 ")));
  EXPECT_EQ(Editor().firstVisibleLine(), 498);
  // Focus goes back to the editor after the prompt closes.
  EXPECT_EQ(QApplication::focusWidget(), &Editor());
}

TEST_F(GoToLineTest, NumbersOutsideGoToTheNearestLineAndOtherTextKeepsTheLine) {
  Type("a\nb\nc\nd\n");
  Editor().SetCaretOffset(4);
  const std::pair<const char*, int> cases[] = {{"abc", 2}, {"", 2}, {"0", 0}, {"-4", 0}, {"99999999999999", 4}, {" 2 ", 1}};
  for (const auto& [answer, line] : cases) {
    // The caret is reset in each round because any accepted answer may move it.
    Editor().SetCaretOffset(4);
    AnswerPrompt(answer);
    Press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(CaretLine(), line) << answer;
  }
  dialogs.script = nullptr;  // cancelled: nothing moves
  Editor().SetCaretOffset(4);
  Press(Qt::Key_G, Qt::ControlModifier);
  EXPECT_EQ(Editor().CaretOffset(), 4);
}

}  // namespace
}  // namespace stylewick
