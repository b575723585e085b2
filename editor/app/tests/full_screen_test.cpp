// The document area in a full-screen window of its own and back: the same
// widgets moved, the main window's shortcuts at hand, Escape to leave.

#include "editor/app/full_screen_view.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QMainWindow>
#include <QSignalSpy>
#include <QTest>
#include <QToolBar>

#include "editor/app/main_actions.h"
#include "editor/app/tests/main_window_fixture.h"

namespace stylewick {
namespace {

// Fixture over the main-window fixture. Each helper looks its object up again on every call: the
// full-screen view, its own QMainWindow, the toggle action, and the toolbar found by object name.
class FullScreenTest : public MainWindowTest {
protected:
  FullScreenView& View() const { return window->FullScreen(); }
  QMainWindow& Full() const { return View().Window(); }
  QAction* Toggle() const { return window->Actions().Action("actFullscreen"); }
  QToolBar* Toolbar() const { return Full().findChild<QToolBar*>("FullScreenToolbar"); }

  // Triggers the toggle, waits until the full-screen window is the active window, then settles
  // pending events. An ASSERT inside a void helper only returns from the helper, so the calling
  // test keeps running after a failure here.
  void Enter() {
    Toggle()->trigger();
    ASSERT_TRUE(View().Active());
    ASSERT_TRUE(QTest::qWaitForWindowActive(&Full()));
    Settle();
  }
  // Checks every sign of having left: the view is inactive, the original area is the main window's
  // central widget again, the editor is shown, the full-screen window is hidden, the toggle is
  // unchecked, and focus is on the editor in the active main window.
  void ExpectBack(QWidget* area) {
    EXPECT_FALSE(View().Active());
    EXPECT_EQ(window->centralWidget(), area);
    EXPECT_TRUE(Editor().isVisible());
    EXPECT_FALSE(Full().isVisible());
    EXPECT_FALSE(Toggle()->isChecked());
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(QApplication::focusWidget(), &Editor());
  }
};

TEST_F(FullScreenTest, MovesTheDocumentAreaThereAndBackAgain) {
  QWidget* area = window->centralWidget();
  ASSERT_TRUE(area->isAncestorOf(&Editor()));
  // The size is taken before entering, so the later check can show the area regains the room it
  // had in the main window.
  const QSize areaSize = area->size();
  // One enter and one leave give the two activeChanged emissions checked further down.
  QSignalSpy changes(&View(), &FullScreenView::activeChanged);
  Enter();
  EXPECT_EQ(Full().objectName(), "FullScreenWindow");
  EXPECT_EQ(Full().centralWidget(), area);
  // A stand-in keeps the centre's place meanwhile.
  ASSERT_NE(window->centralWidget(), nullptr);
  EXPECT_NE(window->centralWidget(), area);
  EXPECT_TRUE(Full().isFullScreen());
  EXPECT_TRUE(Editor().isVisible());
  EXPECT_TRUE(Toggle()->isChecked());
  EXPECT_EQ(QApplication::focusWidget(), &Editor());
  // Renders the full-screen window into a pixmap, so painting of the moved area runs while it is
  // away from the main window.
  Full().grab();

  ASSERT_TRUE(Toolbar());
  // value(0) yields nullptr instead of failing when the toolbar has no actions, so the ASSERT
  // below reports that case.
  QAction* close = Toolbar()->actions().value(0);
  ASSERT_TRUE(close);
  EXPECT_EQ(close->text(), "Close fullscreen view");
  close->trigger();
  ExpectBack(area);
  // The size is compared only after another Settle, so layout work queued by leaving has been
  // applied.
  Settle();
  EXPECT_EQ(area->size(), areaSize) << areaSize.width() << "x" << areaSize.height() << " now " << area->width() << "x" << area->height();  // back in the room it left
  // The count is checked before re-entering, so the later round trips don't add to it.
  EXPECT_EQ(changes.count(), 2);

  // The menu action leaves as well, and so does closing the window.
  Enter();
  // Triggering the toggle again while it is checked leaves full screen.
  Toggle()->trigger();
  ExpectBack(area);
  Enter();
  // Closing the full-screen window leaves full screen the same way as the toolbar button and the
  // menu action.
  Full().close();
  ExpectBack(area);
}

TEST_F(FullScreenTest, TheMainWindowsShortcutsWorkThere) {
  Type("a { color: red }");  // an empty untitled sheet would be reused for the new one
  Enter();
  // The spy on actNew proves that Ctrl+N, pressed in the full-screen editor, reached the main
  // window's action. The tab count rising by one shows that a document was really created.
  QSignalSpy created(window->Actions().Action("actNew"), &QAction::triggered);
  const int tabs = window->Tabs().count();
  QTest::keyClick(&Editor(), Qt::Key_N, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(created.count(), 1);
  EXPECT_EQ(window->Tabs().count(), tabs + 1);
}

TEST_F(FullScreenTest, EscapeLeavesOnlyWhenNothingElseTakesIt) {
  QWidget* area = window->centralWidget();
  Enter();
  // A length of 0 opens an autocompletion list of the three space-separated words, so the first
  // Escape has something to close.
  Editor().SendScintilla(QsciScintillaBase::SCI_AUTOCSHOW, 0UL, "alpha beta gamma");
  ASSERT_TRUE(Editor().isListActive());
  QTest::keyClick(&Editor(), Qt::Key_Escape);
  Settle();
  EXPECT_FALSE(Editor().isListActive());
  // The list consumed the first Escape, so full screen is still active.
  EXPECT_TRUE(View().Active());

  // With no list open, the second Escape reaches the view and leaves full screen.
  QTest::keyClick(&Editor(), Qt::Key_Escape);
  Settle();
  ExpectBack(area);
}

TEST_F(FullScreenTest, KeepsItsToolbarLayout) {
  // Counts the platform sections named "FullScreen_Layout" in the fixture's store.
  const auto sections = [&] {
    return std::count_if(store.Window.PlatformSections.begin(), store.Window.PlatformSections.end(),
                         [](const PlatformSection& s) { return s.Name == "FullScreen_Layout"; });
  };
  Full().addToolBar(Qt::BottomToolBarArea, Toolbar());
  // After two saves exactly one section is expected, so a save replaces the stored layout instead
  // of adding a second copy.
  View().SaveLayout();
  View().SaveLayout();
  EXPECT_EQ(sections(), 1);
  // Moving the toolbar to the top after saving gives RestoreLayout something to undo; it is
  // expected to put the toolbar back at the bottom.
  Full().addToolBar(Qt::TopToolBarArea, Toolbar());
  View().RestoreLayout();
  EXPECT_EQ(Full().toolBarArea(Toolbar()), Qt::BottomToolBarArea);
}

TEST_F(FullScreenTest, ClosingTheWindowWhileThereLosesNothing) {
  Enter();
  // Destroys the main window while full screen is active. The test passes if the destruction and
  // the following event processing complete without a crash.
  window.reset();
  Settle();
}

}  // namespace
}  // namespace stylewick
