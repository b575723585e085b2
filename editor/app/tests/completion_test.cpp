// Completion in the main window, driven by real key events: the list opens
// on its commands and after ":", filters as one types (the keys reaching the
// text), inserts the chosen entry with its suffix as one undo step, and runs
// the value dialog of a special entry.

#include <QAction>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QListView>
#include <QSizeGrip>
#include <optional>

#include "editor/app/code_completion.h"
#include "editor/app/completion_popup.h"
#include "editor/app/inspector_host.h"
#include "editor/app/main_actions.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/core/completion_markup.h"
#include "inspector/value_dialog_runner.h"

namespace stylewick {
namespace {

// Answers every value dialog with one value (or nothing) and keeps the requests.
class ScriptedValueDialogs : public ValueDialogRunner {
public:
  std::optional<QString> Run(const Request& request) override {
    requests.push_back(request);
    return answer;
  }
  std::optional<QString> answer;
  std::vector<Request> requests;
};

class CompletionWindow : public MainWindowTest {
protected:
  CompletionWindow() { Completion().SetOpenDelay(0); }
  void TearDown() override { window->Inspector().SetDialogRunner(nullptr); }

  // The text with the caret where "|" stands, the editor focused.
  void Start(std::string text) {
    const size_t caret = text.find('|');
    text.erase(caret, 1);
    Type(text);
    Editor().setFocus();
    Editor().SetCaretOffset(int(caret));
    Settle();
  }
  // A key as a person presses it: to the open list, else to the editor.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    Settle();
  }
  void Write(const QString& text) {
    for (QChar c : text) {
      QTest::keyClicks(static_cast<QWidget*>(nullptr), QString(c));
      Settle();
    }
  }
  // Moves down the list to the entry that inserts insert, and presses Enter.
  void Choose(const std::string& insert) {
    ASSERT_TRUE(Completion().IsOpen());
    for (int k = 0; k < Popup().ShownCount() && CurrentInsert() != insert; ++k) Press(Qt::Key_Down);
    ASSERT_EQ(CurrentInsert(), insert);
    Press(Qt::Key_Return);
  }
  std::string CurrentInsert() const {
    const int row = Popup().CurrentRow();
    return row < 0 ? std::string() : Completion().Model().Rows()[size_t(row)].Insert;
  }
  std::vector<std::string> ShownInserts() const {
    std::vector<std::string> inserts;
    for (int row : Popup().ShownRows()) inserts.push_back(Completion().Model().Rows()[size_t(row)].Insert);
    return inserts;
  }
  // The list must show on screen and paint without fault.
  QImage ExposedList() const {
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&Popup()));
    return Popup().grab().toImage();
  }
  QString ModeText() const { return window->StatusPanel(3)->text(); }
  CodeCompletion& Completion() const { return window->Completion(); }
  CompletionPopup& Popup() const { return Completion().Popup(); }
};

// Start puts the caret on the blank line inside the block, so the status panel already reports
// property mode before any key is pressed.
TEST_F(CompletionWindow, ListMembersFiltersAndAChosenPropertyOpensItsValuesThenEnterEndsTheDeclaration) {
  Start("a {\n  |\n}\n");
  EXPECT_EQ(ModeText(), "Property mode");
  Write("backg");
  Press(Qt::Key_Space, Qt::ControlModifier);
  ASSERT_TRUE(Completion().IsOpen());
  EXPECT_EQ(Popup().TitleLabel().text(), "CSS");
  EXPECT_EQ(Popup().width(), CompletionPopup::kWidth);
  EXPECT_TRUE(Popup().Grip().isVisible());  // "AllowResizingAutocomplete"
  const std::vector<std::string> shown = ShownInserts();
  ASSERT_FALSE(shown.empty());
  for (const std::string& insert : shown) EXPECT_TRUE(insert.starts_with("backg")) << insert;
  EXPECT_NE(std::find(shown.begin(), shown.end(), "background-color"), shown.end());
  // Screen readers read the row's text without its markup.
  const QModelIndex first = Popup().List().model()->index(0, 0);
  const QString spoken = first.data(Qt::AccessibleTextRole).toString();
  EXPECT_EQ(spoken, QString::fromStdString(PlainRowText(Completion().Model().Rows()[size_t(Popup().ShownRows()[0])].Display)));
  EXPECT_TRUE(spoken.contains("background")) << spoken.toStdString();
  EXPECT_EQ(Popup().accessibleName(), "Completion list");
  EXPECT_FALSE(ExposedList().isNull());

  // Choosing a property inserts its name with the ": " suffix in one go, and the value list for
  // that property opens at once with a title that names it.
  Choose("background-color");
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  background-color: \n}\n");
  ASSERT_TRUE(Completion().IsOpen());  // the values follow at once
  EXPECT_EQ(Popup().TitleLabel().text(), "CSS: background-color");
  EXPECT_EQ(ModeText(), "Value mode for: background-color");
  ExposedList();

  Write("red");  // the keys reach the text while the list filters
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  background-color: red\n}\n");
  ASSERT_TRUE(Completion().IsOpen());
  for (const std::string& insert : ShownInserts()) EXPECT_TRUE(insert.starts_with("red")) << insert;
  // Return on a value appends the ";" that ends the declaration and closes the list. The caret
  // lands just after that semicolon.
  Press(Qt::Key_Return);
  const std::string done = "a {\n  background-color: red;\n}\n";
  EXPECT_EQ(Editor().Utf8Text(), done);
  EXPECT_FALSE(Completion().IsOpen());
  EXPECT_EQ(Editor().CaretOffset(), int(done.find(';')) + 1);
  EXPECT_EQ(Current().Source, done);  // analysed
  // A single Ctrl+Z removes the ";" again but keeps the typed "red". This shows that the chosen
  // entry went in as one undo step, apart from the typed keys.
  Press(Qt::Key_Z, Qt::ControlModifier);  // the insertion was one step
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  background-color: red\n}\n");
}

// Start places the caret at byte 4, between the braces of "a {  }".
TEST_F(CompletionWindow, TypingFiltersBackspaceWidensAndNoMatchClosesWithTheTextKept) {
  Start("a { | }");
  Write("bo");
  Press(Qt::Key_Space, Qt::ControlModifier);
  ASSERT_TRUE(Completion().IsOpen());
  // This count is saved so that the list after Backspace can be shown to match it exactly.
  const int wide = Popup().ShownCount();
  Write("r");
  ASSERT_TRUE(Completion().IsOpen());
  EXPECT_LT(Popup().ShownCount(), wide);
  for (const std::string& insert : ShownInserts()) EXPECT_TRUE(insert.starts_with("bor")) << insert;
  // Removing the "r" restores the prefix "bo", and the list shows the same number of rows as it
  // did for that prefix before.
  Press(Qt::Key_Backspace);
  ASSERT_TRUE(Completion().IsOpen());
  EXPECT_EQ(Popup().ShownCount(), wide);
  // When no entry starts with "bozq", the list closes, but both keys still reach the text.
  Write("zq");
  EXPECT_FALSE(Completion().IsOpen());
  EXPECT_EQ(Editor().Utf8Text(), "a { bozq }");
}

TEST_F(CompletionWindow, ColonOpensTheValuesByItselfAndEscInsertsNothing) {
  Start("a { color| }");
  // Typing a colon after a property name opens that property's value list without Ctrl+Space.
  Write(":");
  ASSERT_TRUE(Completion().IsOpen());
  EXPECT_EQ(Popup().TitleLabel().text(), "CSS: color");
  // Escape closes the list and inserts nothing, but the colon typed before stays in the text.
  Press(Qt::Key_Escape);
  EXPECT_FALSE(Completion().IsOpen());
  EXPECT_EQ(Editor().Utf8Text(), "a { color: }");
  // A click elsewhere closes it too.
  Press(Qt::Key_Space, Qt::ControlModifier);
  ASSERT_TRUE(Completion().IsOpen());
  // The click lands in the middle of the first character, which is outside the popup and inside
  // the editor's viewport.
  QTest::mouseClick(Editor().viewport(), Qt::LeftButton, Qt::NoModifier, Editor().CharacterRect(0).center());
  Settle();
  EXPECT_FALSE(Completion().IsOpen());
  EXPECT_EQ(Editor().Utf8Text(), "a { color: }");
}

TEST_F(CompletionWindow, CompleteWordTakesTheOnlyMatchAndAutoSemicolonSkipsASecondOne) {
  Start("a { background-attachm|; }");
  // Ctrl+J completes "background-attachm" at once because it has only one match. It adds the ": "
  // suffix in front of the ";" that is already there, and the value list opens.
  Press(Qt::Key_J, Qt::ControlModifier);
  EXPECT_EQ(Editor().Utf8Text(), "a { background-attachment: ; }");
  ASSERT_TRUE(Completion().IsOpen());
  Write("fix");
  // Tab accepts "fixed". Because a ";" already follows the caret, no second one is added.
  Press(Qt::Key_Tab);
  EXPECT_EQ(Editor().Utf8Text(), "a { background-attachment: fixed; }");
}

// This struct holds what the scripted dialog answers and the text the editor must hold afterwards.
struct DialogCase {
  std::optional<QString> answer;
  std::string text;
};

class CompletionDialog : public CompletionWindow, public ::testing::WithParamInterface<DialogCase> {};

TEST_P(CompletionDialog, TheColourEntryRunsTheColourDialogAndInsertsWhatItGives) {
  // The runner lives on the stack of this test, which is why TearDown removes it from the
  // inspector again.
  ScriptedValueDialogs runner;
  runner.answer = GetParam().answer;
  window->Inspector().SetDialogRunner(&runner);
  Start("a {\n  color: |\n}\n");
  Press(Qt::Key_Space, Qt::ControlModifier);
  // The "@color" entry inserts no text of its own. Choosing it runs exactly one Color dialog
  // through the runner.
  Choose("@color");
  ASSERT_EQ(runner.requests.size(), 1u);
  EXPECT_EQ(runner.requests[0].Dialog, ValueDialog::Color);
  EXPECT_EQ(Editor().Utf8Text(), GetParam().text);
  EXPECT_FALSE(Completion().IsOpen());
}

// With the answer "#112233", the value and its ";" are inserted. With no answer, the text stays as
// it was after "color: ", and in both cases the list closes.
INSTANTIATE_TEST_SUITE_P(CompletionAnswers, CompletionDialog,
                         ::testing::Values(DialogCase{QString("#112233"), "a {\n  color: #112233;\n}\n"},
                                           DialogCase{std::nullopt, "a {\n  color: \n}\n"}));

TEST_F(CompletionWindow, TheColourValuesShowTheirSwatches) {
  Start("a {\n  color: |\n}\n");
  Press(Qt::Key_Space, Qt::ControlModifier);
  ASSERT_TRUE(Completion().IsOpen());
  // Filtering on "r" brings "red" into the rows that fit on screen, so its swatch gets painted.
  Write("r");  // "red" among the first rows
  const QImage list = ExposedList();
  bool red = false;
  // The scan looks for one pixel of pure red, and it stops at the first one it finds.
  for (int y = 0; y < list.height() && !red; ++y)
    for (int x = 0; x < list.width() && !red; ++x) red = list.pixelColor(x, y) == QColor(255, 0, 0);
  EXPECT_TRUE(red) << "no swatch of red painted";
  // Only when this environment variable names a folder, a screenshot of the full value list is
  // written into that folder.
  const QByteArray shots = qgetenv("STYLEWICK_SHOTS");
  if (!shots.isEmpty()) {
    Press(Qt::Key_Backspace);  // the whole list for the picture
    QDir().mkpath(QString::fromLocal8Bit(shots));
    EXPECT_TRUE(ExposedList().save(QString::fromLocal8Bit(shots) + "/completion-color.png"));
  }
}

// The setting is changed in the store and then applied, so both menu actions turn disabled before
// anything is typed.
TEST_F(CompletionWindow, DisabledCompletionDisablesBothCommandsAndNeverOpens) {
  store.Values.Inspector.AutocompleteDisabled = true;
  Completion().ApplySettings();
  EXPECT_FALSE(window->Actions().Action("actGetMembersList")->isEnabled());
  EXPECT_FALSE(window->Actions().Action("actDoAutocomplete")->isEnabled());
  Start("a { color| }");
  Press(Qt::Key_Space, Qt::ControlModifier);
  Write(":");
  // Calling ShowList directly does not open the list either, so the setting blocks the code path
  // as well as the keys.
  Completion().ShowList(false);
  Settle();
  EXPECT_FALSE(Completion().IsOpen());
  EXPECT_EQ(Editor().Utf8Text(), "a { color: }");
}

TEST_F(CompletionWindow, WithNoLexerChosenThereIsNothingToList) {
  QComboBox& lexers = window->SpecificationCombo();
  lexers.setCurrentIndex(0);
  // setCurrentIndex does not emit activated, which is only sent for user choices. The signal is
  // emitted by hand so that the window reacts as it would to a click.
  emit lexers.activated(0);  // "(no lexer)"
  ASSERT_TRUE(Current().DictionaryFileName.empty());
  Start("a { c| }");
  Press(Qt::Key_Space, Qt::ControlModifier);
  EXPECT_FALSE(Completion().IsOpen());
  EXPECT_TRUE(Completion().Model().Empty());
  // At offset 0 the caret is outside any block, so the mode panel is cleared.
  Editor().SetCaretOffset(0);
  Settle();
  EXPECT_EQ(ModeText(), "");  // outside any block
}

}  // namespace
}  // namespace stylewick
