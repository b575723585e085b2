// Help from the editor: F1, "Help system" and "More info" reach the viewer.
#include <QAction>
#include <QMenu>
#include <filesystem>

#include "desktop/utf8_text.h"
#include "editor/app/help_links.h"
#include "editor/app/inspector_host.h"
#include "editor/app/main_actions.h"
#include "editor/app/qt_help_viewer_access.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/app/tests/threaded_channel_server.h"
#include "services/html/html_launch.h"
#include "services/tests/scoped_environment.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

// While running, the viewer logs "kind:text" for each message and returns true. While not running
// it logs nothing and returns false, and the cases below then expect only a StartViewer entry,
// "start" followed by its arguments. Pause does nothing, so no test waits.
class RecordingViewer : public HelpViewerAccess {
public:
  explicit RecordingViewer(std::vector<std::string>& log, bool running) : log_(log), running_(running) {}
  bool SendToViewer(int kind, const std::string& text) override {
    if (running_) log_.push_back(std::to_string(kind) + ":" + text);
    return running_;
  }
  void StartViewer(const std::vector<std::string>& arguments) override {
    std::string line = "start";
    for (const std::string& argument : arguments) line += " " + argument;
    log_.push_back(line);
  }
  void Pause(int) override {}

private:
  // Refers to the fixture's log, so the fixture must outlive every viewer that UseViewer creates.
  std::vector<std::string>& log_;
  bool running_;
};

class HelpLinksTest : public MainWindowTest {
protected:
  // Hands a new recording viewer to the window's help links for each case, with the running state
  // that case needs.
  void UseViewer(bool running) { window->Help().SetViewer(std::make_unique<RecordingViewer>(log, running)); }
  // Settles after setting the text so it is processed before the caret is placed, then focuses the
  // editor and presses F1.
  void F1At(const std::string& text, int caret) {
    Editor().SetUtf8Text(text);
    Settle();
    Editor().SetCaretOffset(caret);
    Editor().setFocus();
    QTest::keyClick(&Editor(), Qt::Key_F1);
    Settle();
  }
  // The page under the source tree that the color property is expected to open. The first test
  // checks that it exists, so the cases below compare against a real file.
  std::string ColorPage() const {
    return (std::filesystem::path(STYLEWICK_SOURCE_DIR) / "help_system/css3/color.html").string();
  }
  std::vector<std::string> log;
};

TEST_F(HelpLinksTest, F1OpensThePropertysPageOrSearchesTheIndex) {
  ASSERT_TRUE(std::filesystem::exists(ColorPage()));
  struct Case {
    bool running;
    const char* text;
    int caret;
    std::string expected;
  };
  // Offsets into "a { color: red }": 6 is inside "color", giving kind 0 with the page, or "-n
  // page" on start. 13 is inside "red", giving kind 1 with the word, or "-s red". Offset 4 in "a {
  // }" lies between the two spaces, giving kind 2, or a bare start.
  const Case cases[] = {
      {true, "a { color: red }", 6, "0:" + ColorPage()},
      {false, "a { color: red }", 6, "start -n " + ColorPage()},
      {true, "a { color: red }", 13, "1:red"},
      {false, "a { color: red }", 13, "start -s red"},
      {true, "a {  }", 4, "2:dummy"},
      {false, "a {  }", 4, "start"},
  };
  for (const Case& c : cases) {
    // The log is cleared per case, so each comparison sees only that case's single entry.
    log.clear();
    UseViewer(c.running);
    F1At(c.text, c.caret);
    EXPECT_EQ(log, std::vector<std::string>{c.expected}) << c.text << " at " << c.caret;
  }
}

TEST_F(HelpLinksTest, HelpSystemAndMoreInfoReachTheViewer) {
  UseViewer(true);
  // The Help menu's first action, which the expected log pairs with "2:dummy".
  window->Actions().Menu("Help")->actions().front()->trigger();
  Editor().SetUtf8Text("a { color: red }");
  Settle();
  // MoreInfo on a known property sends the same kind-0 page as F1 on it does.
  window->Inspector().MoreInfo("color");
  EXPECT_EQ(log, (std::vector<std::string>{"2:dummy", "0:" + ColorPage()}));
  // An unknown property sends nothing to the viewer and gives exactly one notice quoting the name.
  window->Inspector().MoreInfo("x-no-such-property");
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].second, "There is no help page for \"x-no-such-property\".");
}

// The real way to the viewer: a frame of kind 0 on its channel.
TEST(QtHelpViewerAccess, TellsARunningViewerOverItsChannel) {
  TemporaryFolder runtime;
  // The runtime folder is a fresh empty one for this test. With no server yet, the first send
  // below returns false.
  ScopedEnvironment folder("XDG_RUNTIME_DIR", runtime.Path().c_str());
  // The callback would receive messages meant for the user; here it ignores them.
  QtHelpViewerAccess viewer([](const QString&) {});
  EXPECT_FALSE(viewer.SendToViewer(helpkind::ShowPage, "/x/color.html"));
  // A server listening under the viewer caption's name plays the viewer. Once it listens, the same
  // send succeeds, and one frame arrives with kind 0 and the path as its text.
  ThreadedChannelServer pagewick(FromUtf8(kHelpViewerCaption));
  ASSERT_TRUE(pagewick.Listening());
  EXPECT_TRUE(viewer.SendToViewer(helpkind::ShowPage, "/x/color.html"));
  const std::vector<ChannelFrame> frames = pagewick.WaitFor(1);
  ASSERT_EQ(frames.size(), 1u);
  EXPECT_EQ(frames[0].kind, 0u);
  EXPECT_EQ(frames[0].text, "/x/color.html");
}

TEST(QtHelpViewerAccess, AViewerThatCannotStartIsToldWithPathAndReason) {
  TemporaryFolder folder;
  const std::string notProgram = folder.Path("pagewick-text");
  WriteBytes(notProgram, "not a program");
  struct Case {
    std::string program;
    const char* reason;
  };
  // Two programs that cannot start: a path where no file exists, and a file holding plain text.
  // Each case must give one message naming both the path and the reason.
  const Case cases[] = {{folder.Path("pagewick"), "there is no such file"}, {notProgram, "it is not a program"}};
  for (const Case& c : cases) {
    QStringList told;
    // The second argument names the program to launch; the callback collects what the user would
    // be told.
    QtHelpViewerAccess viewer([&](const QString& why) { told << why; }, FromUtf8(c.program));
    viewer.StartViewer({"-n", "/x/color.html"});
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told[0].contains(FromUtf8(c.program))) << told[0].toStdString();
    EXPECT_TRUE(told[0].contains(c.reason)) << told[0].toStdString();
  }
}

}  // namespace
}  // namespace stylewick
