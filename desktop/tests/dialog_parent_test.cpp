// A dialog asked for while a full-screen window is in front opens over it,
// not hidden behind it with the window it was asked for.

#include <gtest/gtest.h>

#include <QTest>
#include <QWidget>

#include "desktop/dialog_service.h"

namespace stylewick {
namespace {

class DialogParentTest : public ::testing::Test {
protected:
  DialogParentTest() : insideFull(&full), insideMain(&main) {
    main.show();
    full.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&full));
  }
  void Activate(QWidget& window) {
    window.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&window));
  }

  QWidget main, full;
  QWidget insideFull, insideMain;
};

TEST_F(DialogParentTest, TheActiveFullScreenWindowTakesDialogsOfOtherWindows) {
  full.showFullScreen();
  Activate(full);
  EXPECT_EQ(DialogParent(&insideMain), &full);
  EXPECT_EQ(DialogParent(&main), &full);
  EXPECT_EQ(DialogParent(nullptr), &full);
  // Its own widgets keep their dialogs.
  EXPECT_EQ(DialogParent(&insideFull), &insideFull);
}

TEST_F(DialogParentTest, OtherwiseTheRequestedParentStays) {
  Activate(full);  // active, but not in the full-screen state
  EXPECT_EQ(DialogParent(&insideMain), &insideMain);
  EXPECT_EQ(DialogParent(nullptr), nullptr);
  // Full screen but behind the active window: not in the way.
  full.showFullScreen();
  Activate(main);
  EXPECT_EQ(DialogParent(&insideMain), &insideMain);
}

}  // namespace
}  // namespace stylewick
