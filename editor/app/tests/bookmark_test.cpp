// The ten numbered bookmarks through the Search menu, the gutter and the
// keyboard, kept per document and across sessions.

#include <QMenu>

#include "editor/app/bookmark_commands.h"
#include "editor/app/main_actions.h"
#include "editor/app/tests/main_window_fixture.h"

namespace stylewick {
namespace {

using Base = QsciScintillaBase;

// Drives bookmarks through the full main window: keys go to the focused editor, and each step
// settles so that actions and menus reflect the caret.
class BookmarkTest : public MainWindowTest {
protected:
  // Focus is set first so the shortcut reaches the editor, then Settle lets the window update its
  // actions.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Editor().setFocus();
    QTest::keyClick(&Editor(), key, modifiers);
    Settle();
  }
  void CaretToLine(int line) {
    Editor().SetCaretOffset(int(Editor().SendScintilla(Base::SCI_POSITIONFROMLINE, line)));
    Settle();
  }
  QAction& SetAction() const { return *window->Actions().Action("actAddBookmark"); }
  // "Go to bookmark" as it shows when opened.
  QStringList GoToRows() const {
    QMenu* menu = window->Bookmarks().GoToMenu();
    // Emitting aboutToShow rebuilds the menu as opening it does, so the rows are read as a user
    // would see them.
    emit menu->aboutToShow();
    QStringList rows;
    for (QAction* action : menu->actions()) rows << action->text() + (action->isEnabled() ? "" : " (disabled)");
    return rows;
  }
  std::string Lines(int count) {
    std::string text;
    // Line k is a short rule starting ".rk"; twenty lines leave room for ten bookmarks and more.
    for (int k = 0; k < count; ++k) text += ".r" + std::to_string(k) + " { color: red; }\n";
    return text;
  }
};

TEST_F(BookmarkTest, CtrlAltBSetsAndDeletesOnTheCaretLineAndTheActionFollowsTheCaret) {
  Type(Lines(20));
  EXPECT_EQ(GoToRows(), QStringList{"** No bookmarks available ** (disabled)"});
  CaretToLine(4);
  Editor().SetCaretOffset(Editor().CaretOffset() + 3);
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(Editor().BookmarkAt(0).Line, 4);
  EXPECT_EQ(Editor().BookmarkAt(0).Column, 3);
  EXPECT_EQ(SetAction().text(), "Delete bookmark");
  EXPECT_EQ(SetAction().toolTip(), "Delete bookmark at cursor position");
  CaretToLine(9);
  EXPECT_EQ(SetAction().text(), "Set bookmark");
  EXPECT_EQ(SetAction().toolTip(), "Set bookmark at cursor position");
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(GoToRows(), (QStringList{"Bookmark 0 - Line 5", "Bookmark 1 - Line 10"}));
  Paint();

  // Choosing a row moves the caret there.
  CaretToLine(0);
  QMenu* menu = window->Bookmarks().GoToMenu();
  emit menu->aboutToShow();
  menu->actions().at(1)->trigger();
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_LINEFROMPOSITION, Editor().CaretOffset())), 9);

  // The caret is on bookmark 1's line, so the key deletes that bookmark.
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(Editor().BookmarkAt(1).Set);
  window->Actions().Action("actClearBookmarks")->trigger();
  EXPECT_FALSE(Editor().BookmarkAt(0).Set);
}

TEST_F(BookmarkTest, TheEleventhIsRefusedAndTheActionDisabledOnALineWithoutBookmark) {
  Type(Lines(20));
  for (int line = 0; line < 10; ++line) {
    CaretToLine(line);
    Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  }
  CaretToLine(12);
  // With all ten numbers used, the action is disabled on a line without a bookmark and its tooltip
  // names the limit.
  EXPECT_FALSE(SetAction().isEnabled());
  EXPECT_EQ(SetAction().toolTip(), "Max bookmark count (10) reached");
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  // Neither the key nor triggering the disabled action moves or adds a bookmark.
  SetAction().trigger();
  for (int slot = 0; slot < 10; ++slot) EXPECT_EQ(Editor().BookmarkAt(slot).Line, slot);
  CaretToLine(3);  // on a line with one it deletes
  EXPECT_TRUE(SetAction().isEnabled());
  EXPECT_EQ(SetAction().text(), "Delete bookmark");
}

TEST_F(BookmarkTest, AFreedNumberIsTakenAgainAndTheRowsFollowTheLines) {
  Type(Lines(20));
  CaretToLine(2);
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);  // 0
  CaretToLine(5);
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);  // 1
  CaretToLine(2);
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);  // 0 deleted
  CaretToLine(9);
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);  // 0 again
  EXPECT_EQ(GoToRows(), (QStringList{"Bookmark 1 - Line 6", "Bookmark 0 - Line 10"}));
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_FALSE(Editor().BookmarkAt(0).Set);
  EXPECT_TRUE(Editor().BookmarkAt(1).Set);
}

TEST_F(BookmarkTest, CtrlShiftDigitTogglesThatNumberAndCtrlDigitGoesThere) {
  Type(Lines(30));
  CaretToLine(7);
  // Ctrl+Shift+digit sets that exact number; Ctrl+digit jumps to it.
  Press(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Editor().BookmarkAt(3).Line, 7);
  CaretToLine(20);
  Press(Qt::Key_3, Qt::ControlModifier);
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_LINEFROMPOSITION, Editor().CaretOffset())), 7);
  Press(Qt::Key_3, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_FALSE(Editor().BookmarkAt(3).Set);
  Press(Qt::Key_0, Qt::ControlModifier);  // not set: nothing happens
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_LINEFROMPOSITION, Editor().CaretOffset())), 7);
}

TEST_F(BookmarkTest, AClickInTheGutterSetsAndDeletesThatLinesBookmark) {
  Type(Lines(20));
  Settle();
  const int y = int(Editor().SendScintilla(Base::SCI_POINTYFROMPOSITION, 0UL,
                                           Editor().SendScintilla(Base::SCI_POSITIONFROMLINE, 3))) + 4;
  QTest::mouseClick(Editor().viewport(), Qt::LeftButton, {}, QPoint(4, y));
  Settle();
  EXPECT_EQ(Editor().BookmarkAt(0).Line, 3);
  QTest::mouseClick(Editor().viewport(), Qt::LeftButton, {}, QPoint(4, y));
  Settle();
  EXPECT_FALSE(Editor().BookmarkAt(0).Set);
}

TEST_F(BookmarkTest, BookmarksComeBackAfterATabSwitchAndARestartWithTheirColumns) {
  const std::string path = File("a.css", Lines(40));
  ASSERT_TRUE(Files().OpenDocument(path));
  Settle();
  CaretToLine(10);
  Editor().SetCaretOffset(Editor().CaretOffset() + 4);
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  CaretToLine(30);
  Press(Qt::Key_B, Qt::ControlModifier | Qt::AltModifier);
  // Lines typed above move them; the document keeps where they moved to.
  CaretToLine(0);
  Type("/* new */\n/* lines */\n");
  Files().NewDocument("b { }");
  Settle();
  // The new document has its own empty set; switching back restores the moved bookmarks.
  EXPECT_FALSE(Editor().BookmarkAt(0).Set);
  Files().ShowDocument(0);
  Settle();
  EXPECT_EQ(Editor().BookmarkAt(0).Line, 12);
  EXPECT_EQ(Editor().BookmarkAt(0).Column, 4);
  EXPECT_EQ(Editor().BookmarkAt(1).Line, 32);
  ASSERT_TRUE(Files().SaveDocument(0));

  window->SaveSession();
  // The window is destroyed and rebuilt on the same store and dialogs, so after reopening only
  // what SaveSession wrote can bring the bookmarks back.
  window.reset();
  window = std::make_unique<TForm1>(store, dialogs);
  window->show();
  Settle();
  ASSERT_TRUE(Files().OpenDocument(path));
  Settle();
  EXPECT_EQ(Editor().BookmarkAt(0).Line, 12);
  EXPECT_EQ(Editor().BookmarkAt(0).Column, 4);
  EXPECT_EQ(Editor().BookmarkAt(1).Line, 32);
  EXPECT_EQ(GoToRows(), (QStringList{"Bookmark 0 - Line 13", "Bookmark 1 - Line 33"}));
}

}  // namespace
}  // namespace stylewick
