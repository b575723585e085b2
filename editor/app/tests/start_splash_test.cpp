// The splash screen as it shows at start: painted with the name and the
// version, then the progress texts of the start order, and gone once the main
// window shows.

#include "editor/app/start_splash.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QMainWindow>
#include <QTest>

#include "desktop/utf8_text.h"
#include "editor/core/start_order.h"

namespace stylewick {
namespace {

TEST(StartSplash, PaintsItsProgressAndClosesWhenTheMainWindowShows) {
  StartSplash splash(QStringLiteral("9.8.7"));
  splash.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&splash));
  const QImage blank = splash.grab().toImage();
  EXPECT_FALSE(splash.accessibleName().isEmpty());

  for (const std::string& text : SplashTexts(EditorStartOrder())) splash.ShowProgress(FromUtf8(text));
  EXPECT_EQ(splash.Progress(), "Initialize........");
  // The progress line is painted, not only kept.
  EXPECT_NE(splash.grab().toImage(), blank);

  QMainWindow window;
  window.show();
  splash.finish(&window);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  EXPECT_FALSE(splash.isVisible());
}

}  // namespace
}  // namespace stylewick
