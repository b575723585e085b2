/*
 * Tests LaunchDocument and the help-viewer helpers against two fakes: FakeShell records each Open
 * call and returns a chosen code, and FakeViewer records what is sent or started. The launch tests
 * check that a file parameter naming an existing file goes to the shell as a single argument, that
 * other parameter strings are split at blanks outside quotes, and that a missing program or folder
 * fails before the shell is asked. Each failure code that has a text adds it to the message list.
 */
#include "services/html/html_launch.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "services/file_io.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

class FakeShell : public ShellAccess {
public:
  // Keeps only the last call's file, arguments and folder, and returns result so a test can choose
  // success or any failure code.
  int Open(const std::string& f, const std::vector<std::string>& a, const std::string& d) override {
    ++opened;
    file = f;
    arguments = a;
    folder = d;
    return result;
  }
  // Counted so the tests can check that every LaunchDocument call processes events once, failed
  // calls included.
  void ProcessEvents() override { ++processed; }

  int result = kLaunchSucceeded;
  int opened = 0, processed = 0;
  std::string file, folder;
  std::vector<std::string> arguments;
};

class Launch : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("stylewick-launch-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    page_ = (dir_ / "my page.html").string();
    // The blank in "my page.html" is what proves the path is passed whole, not split.
    WriteFileAtomically(page_, "<p>x");
  }
  void TearDown() override { fs::remove_all(dir_); }
  fs::path dir_;
  std::string page_;
  FakeShell shell_;
  HtmlMessageList messages_;
};

TEST_F(Launch, OpensWithAnExistingFileAsOneArgument) {
  EXPECT_EQ(LaunchDocument(shell_, messages_, "sh", page_, dir_.string()), kLaunchSucceeded);
  EXPECT_EQ(shell_.file, "sh");
  EXPECT_EQ(shell_.arguments, std::vector<std::string>{page_});
  EXPECT_EQ(shell_.folder, dir_.string());
  EXPECT_EQ(shell_.processed, 1);
  EXPECT_TRUE(messages_.Errors.empty());
}

TEST_F(Launch, SplitsOtherParametersAtBlanksOutsideQuotes) {
  // Runs of blanks separate arguments, a quoted pair gives one argument with its blank, and ""
  // gives an empty argument; an empty parameter string gives no arguments at all.
  LaunchDocument(shell_, messages_, page_, "-a  \"b c\" \"\" d", "");
  EXPECT_EQ(shell_.arguments, (std::vector<std::string>{"-a", "b c", "", "d"}));
  LaunchDocument(shell_, messages_, "https://stylewick.org/", "", "");
  EXPECT_TRUE(shell_.arguments.empty());
  EXPECT_EQ(shell_.opened, 2);
}

TEST_F(Launch, ReportsFailuresWithTheirTexts) {
  // These three fail before Open is reached, which is why opened stays 0: an unknown program, a
  // path that does not exist, and a missing folder.
  EXPECT_EQ(LaunchDocument(shell_, messages_, "no-such-program-stylewick", "", ""), launchfailure::FileNotFound);
  EXPECT_EQ(LaunchDocument(shell_, messages_, (dir_ / "none.exe").string(), "", ""), launchfailure::FileNotFound);
  EXPECT_EQ(LaunchDocument(shell_, messages_, page_, "", (dir_ / "gone").string()), launchfailure::PathNotFound);
  EXPECT_EQ(shell_.opened, 0);
  shell_.result = 11;
  LaunchDocument(shell_, messages_, page_, "", "");
  shell_.result = 7;  // a code without a text
  LaunchDocument(shell_, messages_, page_, "", "");
  // Code 11 adds its text, but code 7 has none, so five failed calls leave four messages.
  EXPECT_EQ(messages_.Errors,
            (std::vector<std::string>{"File not found.", "File not found.", "Path not found.", "Not a valid EXE-file"}));
  EXPECT_EQ(shell_.processed, 5);
  EXPECT_STREQ(LaunchFailureText(8), "Not enouth memory");
  EXPECT_EQ(LaunchFailureText(33), nullptr);
}

class FakeViewer : public HelpViewerAccess {
public:
  // Returns running, so the test decides whether a helper's message is taken or the viewer must be
  // started.
  bool SendToViewer(int kind, const std::string& text) override {
    sent.push_back(std::to_string(kind) + ":" + text);
    return running;
  }
  void StartViewer(const std::vector<std::string>& arguments) override { started.push_back(arguments); }
  void Pause(int milliseconds) override { paused += milliseconds; }

  bool running = false;
  std::vector<std::string> sent;
  std::vector<std::vector<std::string>> started;
  int paused = 0;
};

TEST(HelpViewer, TellsARunningViewerOrStartsOne) {
  FakeViewer viewer;
  ShowHelpTopic(viewer, "/usr/share/stylewick/help_system/a b.htm#top");
  ShowHelp(viewer);
  SearchHelpIndex(viewer, "col or");
  ASSERT_EQ(viewer.started.size(), 3u);
  // When no viewer is running, each helper starts one: "-n" with the topic, no arguments for the
  // plain help, and "-s" with the search text; the three starts pause 1500 milliseconds in all.
  EXPECT_EQ(viewer.started[0], (std::vector<std::string>{"-n", "/usr/share/stylewick/help_system/a b.htm#top"}));
  EXPECT_TRUE(viewer.started[1].empty());
  EXPECT_EQ(viewer.started[2], (std::vector<std::string>{"-s", "col or"}));
  EXPECT_EQ(viewer.paused, 1500);

  viewer.running = true;
  viewer.sent.clear();
  ShowHelpTopic(viewer, "https://stylewick.org/help");
  ShowHelp(viewer);
  SearchHelpIndex(viewer, "inherit");
  // A running viewer gets kind 0 for a topic, kind 2 with the text "dummy" for plain help and kind
  // 1 for a search, and nothing more is started.
  EXPECT_EQ(viewer.sent, (std::vector<std::string>{"0:https://stylewick.org/help", "2:dummy", "1:inherit"}));
  EXPECT_EQ(viewer.started.size(), 3u);
  EXPECT_STREQ(kHelpViewerCaption, "Tessaly Open Help");
}

}  // namespace
}  // namespace stylewick
