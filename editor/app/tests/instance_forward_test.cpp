// A second start of the real program while the main window is the first
// instance, under a private runtime folder.
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <filesystem>

#include "desktop/single_instance.h"
#include "desktop/utf8_text.h"
#include "editor/app/instance_forwards.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/app/tests/private_runtime.h"
#include "editor/core/agent_message.h"
#include "editor/core/document_list.h"

namespace stylewick {
namespace {

class InstanceForwardTest : public PrivateRuntime, public MainWindowTest {};

TEST_F(InstanceForwardTest, ASecondStartOpensItsStylesheetHereAndEnds) {
  SingleInstance instance(FromUtf8(kEditorInstanceName));
  ASSERT_EQ(instance.Run({"stylewick"}).outcome, SingleInstance::Outcome::Primary);
  InstanceForwards forwards(*window, window->Files());
  instance.SetForwardHandler([&forwards](const InstanceMessage& message) { forwards.Handle(message); });

  // Relative items mean the second start's folder, not this process's.
  std::filesystem::create_directories(Path("elsewhere"));
  WriteBytes(Path("elsewhere/x.css"), "x { color: red }\n");
  WriteBytes(Path("elsewhere/page.html"), "<p>page</p>\n");
  const int before = window->Documents().Count();
  window->showMinimized();

  QProcess second;
  second.setWorkingDirectory(FromUtf8(Path("elsewhere")));
  second.start(QStringLiteral(STYLEWICK_PROGRAM), {"x.css", "page.html", "missing.css"});
  ASSERT_TRUE(second.waitForStarted(5000));
  // This process serves the forward while the second waits for the answer.
  QElapsedTimer waited;
  waited.start();
  while (second.state() != QProcess::NotRunning && waited.elapsed() < 30000) QTest::qWait(10);
  ASSERT_EQ(second.state(), QProcess::NotRunning);
  EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(second.exitCode(), 0);
  EXPECT_TRUE(second.readAllStandardError().isEmpty());
  QTest::qWait(50);  // delivered from the event loop
  Settle();

  EXPECT_FALSE(window->isMinimized());  // it came forward
  EXPECT_EQ(window->Files().CurrentDocument().FileName, Path("elsewhere/x.css"));
  EXPECT_EQ(Editor().text().toStdString(), "x { color: red }\n");
  EXPECT_TRUE(TabCaptions().contains("x.css")) << TabCaptions().join(',').toStdString();
  // x.css and nothing else: at most one more document, none of another file.
  EXPECT_LE(window->Documents().Count(), before + 1);
  for (int k = 0; k < window->Documents().Count(); ++k) {
    const std::string& name = window->Documents().Document(k).FileName;
    EXPECT_TRUE(name.empty() || name == Path("elsewhere/x.css")) << name;
  }
}

}  // namespace
}  // namespace stylewick
