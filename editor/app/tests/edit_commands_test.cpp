// The Edit menu's own commands in the main window: appending to the
// clipboard, pasting as a comment, deleting and indenting a block.

#include <QApplication>
#include <QClipboard>

#include "editor/app/analysis_cycle.h"
#include "editor/app/main_actions.h"
#include "editor/app/tests/main_window_fixture.h"

namespace stylewick {
namespace {

class EditCommandsTest : public MainWindowTest {
protected:
  // Looks commands up by object name in the window's action set.
  QAction* Action(const char* name) const { return window->Actions().Action(name); }
  std::string Text() const { return Editor().Utf8Text(); }
  // Settles after selecting so the commands' enabled state follows the new selection before one is
  // triggered.
  void Select(int start, int end) {
    Editor().SelectRange(start, end);
    Settle();
  }
};

TEST_F(EditCommandsTest, AppendCopyTwiceJoinsTheSelectionsWithOneLineBreak) {
  // With this option on, each append is joined to the clipboard by a line break. With it off, it
  // is appended directly, so copying "b" again gives "bb".
  store.Values.Internal.UseClipboardCLRF = true;
  QApplication::clipboard()->setText("first");
  Type("a { color: red }\nb { margin: 0 }\n");
  Select(0, 1);
  Action("actAppendCopy")->trigger();
  // The first line, "a { color: red }\n", is 17 characters, so offset 17 is the 'b' that starts
  // the second line.
  Select(17, 18);
  Action("actAppendCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "first\na\nb");
  store.Values.Internal.UseClipboardCLRF = false;
  Action("actAppendCopy")->trigger();
  EXPECT_EQ(QApplication::clipboard()->text(), "first\na\nbb");
}

TEST_F(EditCommandsTest, AppendCutMovesTheSelectionToTheClipboardAndKeepsTheCaretThere) {
  QApplication::clipboard()->setText("x");
  Type("a { color: red }\nb { margin: 0 }\n");
  // 17 to 32 is "b { margin: 0 }", 15 characters, without its line break. That break stays behind,
  // and the caret stays at 17.
  Select(17, 32);
  Action("actAppendCut")->trigger();
  Settle();
  EXPECT_EQ(QApplication::clipboard()->text(), "x\nb { margin: 0 }");
  EXPECT_EQ(Text(), "a { color: red }\n\n");
  EXPECT_EQ(Editor().CaretOffset(), 17);
}

TEST_F(EditCommandsTest, PasteCommentedWrapsTheTrimmedTextAndGuardsACommentEnd) {
  Type("a { }\n");
  // Offset 6 is just after "a { }\n", at the start of an empty line.
  Editor().SetCaretOffset(6);
  QApplication::clipboard()->setText("  b { color: red } */ c { }  \n");
  ASSERT_TRUE(Action("actPasteCommented")->isEnabled());
  Action("actPasteCommented")->trigger();
  Settle();
  const QString wrapped = "/* b { color: red } * / c { } */";
  EXPECT_EQ(QApplication::clipboard()->text(), wrapped);
  EXPECT_EQ(Text(), "a { }\n" + wrapped.toStdString());
  EXPECT_EQ(Editor().CaretOffset(), int(Text().size()));
  // The pasted comment is parsed as a second top-level node after the rule.
  ASSERT_EQ(Current().Children.size(), 2u);
  EXPECT_EQ(Current().Children[1]->Kind(), NodeKind::Comment);
}

TEST_F(EditCommandsTest, DeleteRemovesTheSelectionAndLeavesTheCaretWhereItWas) {
  Type("a { }\nb { }\nc { }\n");
  // 6 to 12 is the whole line "b { }\n". Afterwards nothing is selected, so Delete is disabled.
  Select(6, 12);
  ASSERT_TRUE(Action("actDelete")->isEnabled());
  Action("actDelete")->trigger();
  Settle();
  EXPECT_EQ(Text(), "a { }\nc { }\n");
  EXPECT_EQ(Editor().CaretOffset(), 6);
  EXPECT_FALSE(Action("actDelete")->isEnabled());
}

TEST_F(EditCommandsTest, IndentAndUnindentBlockAreOneUndoStepEach) {
  const std::string original = "a {\ncolor: red;\nmargin: 0;\n}\n";
  Type(original);
  // 4 to 26 runs from the start of "color: red;" into the "margin: 0;" line, so both lines are
  // indented.
  Select(4, 26);
  Action("actIndentBlock")->trigger();
  Settle();
  // One indent step is indentationWidth spaces, or tabWidth when indentationWidth is 0.
  const std::string step(size_t(Editor().indentationWidth() ? Editor().indentationWidth() : Editor().tabWidth()), ' ');
  const std::string indented = "a {\n" + step + "color: red;\n" + step + "margin: 0;\n}\n";
  EXPECT_EQ(Text(), indented);
  Action("actUnindentblock")->trigger();
  Settle();
  EXPECT_EQ(Text(), original);
  // A single undo reverses the whole unindent and brings back the indented text.
  Editor().undo();
  Settle();
  EXPECT_EQ(Text(), indented);
}

}  // namespace
}  // namespace stylewick
