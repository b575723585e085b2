// Later starts of the real viewer while this help window is the first
// instance (the fixture's runtime folder is private).
#include <QElapsedTimer>
#include <QProcess>

#include "desktop/single_instance.h"
#include "helpviewer/app/tests/help_window_fixture.h"

namespace stylewick {
namespace {

using ViewerInstanceTest = HelpWindowFixture;

TEST_F(ViewerInstanceTest, LaterStartsActHereAndEnd) {
  Write(Root("css3/color.html"), "<title>Color</title>");
  SingleInstance instance(QString::fromLatin1(kViewerInstanceName));
  ASSERT_EQ(instance.Run({"pagewick"}).outcome, SingleInstance::Outcome::Primary);
  instance.SetForwardHandler([this](const InstanceMessage& message) { Window().ActOnForward(message); });
  ShowExposed();

  struct Case {
    QStringList arguments;
    QUrl shown;
  };
  const std::vector<Case> cases = {
      {{"-n", "css3/color.html"}, FileUrl(Root("css3/color.html"))},
      // One argument: never split again at the blank.
      {{"-g", "two words"}, QUrl("https://www.google.com/search?q=%22two%20words%22")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.arguments.join(' ').toStdString());
    QProcess later;
    later.start(QStringLiteral(STYLEWICK_PAGEWICK), c.arguments);
    ASSERT_TRUE(later.waitForStarted(5000));
    QElapsedTimer waited;
    waited.start();
    while (later.state() != QProcess::NotRunning && waited.elapsed() < 30000) QTest::qWait(10);
    ASSERT_EQ(later.state(), QProcess::NotRunning);
    EXPECT_EQ(later.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(later.exitCode(), 0);
    QTest::qWait(50);  // delivered from the event loop
    EXPECT_EQ(Shown(), c.shown);
  }
  EXPECT_EQ(view_->Navigations().size(), cases.size());
}

}  // namespace
}  // namespace stylewick
