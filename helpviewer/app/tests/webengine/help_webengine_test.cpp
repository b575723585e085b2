// The real window on the real page view over the shipped help pages.
#include <QTest>
#include <QTreeWidget>
#include <memory>

#include <gtest/gtest.h>

#include "helpviewer/app/help_window.h"
#include "helpviewer/app/links_tab.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/web_page_view.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

// Sixty seconds is only an upper bound: the wait below returns as soon as the link appears, so
// only a page that never lists it uses the full time.
constexpr int kLoadTimeoutMs = 60000;

// Reads the captions of the top-level rows only, in row order; the failure message below prints
// them to show what the page did list.
QStringList LinkTexts(QTreeWidget& list) {
  QStringList texts;
  for (int row = 0; row < list.topLevelItemCount(); ++row) texts << list.topLevelItem(row)->text(0);
  return texts;
}

TEST(HelpWebEngineTest, ShippedIntroductionLoadsAndListsItsLinks) {
  TemporaryFolder folder;
  HelpWindow window(HelpPaths(folder.Path("config"), STYLEWICK_SOURCE_DIR, folder.Path("runtime")),
                    std::make_unique<WebPageView>());
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

  window.ShowAddress("Documentation/Introduction.htm");
  QTreeWidget& links = window.Navigation().Links().List();
  // The list fills asynchronously, so qWaitFor spins the event loop until the caption shows up or
  // the timeout passes.
  ASSERT_TRUE(QTest::qWaitFor([&] { return LinkTexts(links).contains("The main window"); }, kLoadTimeoutMs))
      << LinkTexts(links).join(", ").toStdString();
  // The address resolves against STYLEWICK_SOURCE_DIR, which differs per checkout, so only the
  // tail of the local path is checked.
  EXPECT_TRUE(window.View().Location().toLocalFile().endsWith("help_system/Documentation/Introduction.htm"));
  EXPECT_FALSE(window.View().Title().isEmpty());
  EXPECT_FALSE(window.grab().isNull());

  // Escape in the page closes the window, though the browser takes the keys.
  QWidget* page = window.View().Widget()->focusProxy() ? window.View().Widget()->focusProxy() : window.View().Widget();
  // When the engine's widget has a focus proxy, keys must go to that proxy to reach the page.
  page->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return page->hasFocus(); }, 5000));
  QTest::keyClick(page, Qt::Key_Escape);
  EXPECT_TRUE(QTest::qWaitFor([&] { return !window.isVisible(); }, 5000));
}

}  // namespace
}  // namespace stylewick
