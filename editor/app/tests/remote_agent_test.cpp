// The remote agent against a fake agent: a channel server on a thread of its
// own (the editor's sends wait for its answer), in a private runtime folder.
#include <QAction>
#include <QElapsedTimer>
#include <QMenu>
#include <QThread>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <future>
#include <mutex>
#include <sys/stat.h>

#include "desktop/local_channel_client.h"
#include "desktop/local_channel_server.h"
#include "desktop/utf8_text.h"
#include "editor/app/main_actions.h"
#include "editor/app/remote_agent.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/app/tests/threaded_channel_server.h"
#include "editor/app/transfer_commands.h"
#include "editor/core/agent_message.h"
#include "editor/core/document_list.h"
#include "services/registry_access.h"
#include "services/tests/scoped_environment.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

// A runtime folder of the test's own, set before the window looks for it.
struct PrivateRuntime {
  // Members start in declaration order, so the folder exists before XDG_RUNTIME_DIR points at it.
  TemporaryFolder folder;
  ScopedEnvironment runtime{"XDG_RUNTIME_DIR", folder.Path().c_str()};
};

// PrivateRuntime is the first base and is built before MainWindowTest, so the window finds the
// private runtime folder already set.
class RemoteAgentTest : public PrivateRuntime, public MainWindowTest {
protected:
  RemoteAgentTest() {
    // The agent's program: a script that leaves a mark when it runs.
    program = Path("agent/agent.sh");
    // The agent's program is a script that leaves a "started" file beside itself. The INI registry
    // names it as the install path, and the agent reads that path.
    std::filesystem::create_directories(Path("agent"));
    WriteBytes(program, "#!/bin/sh\ntouch \"$(dirname \"$0\")/started\"\n");
    ::chmod(program.c_str(), 0700);
    WriteBytes(Path("registry.ini"), "[Software\\Brindlecot\\RemoteAgent]\nInstallPath=" + program + "\n");
    Agent().ReadProgramPath(IniRegistry(Path("registry.ini")));
  }
  RemoteAgent& Agent() const { return window->Transfers().Agent(); }
  QAction& Item(const char* title) const {
    for (QAction* action : window->Actions().Menu("File")->actions())
      if (action->text() == title) return *action;
    // A missing menu item throws, so a renamed entry fails the test loudly.
    throw std::runtime_error(title);
  }
  void OpenFileMenu() {
    // Emitting aboutToShow updates the File menu's items as if it were opened, without showing the
    // menu.
    emit window->Actions().Menu("File")->aboutToShow();
  }
  // The agent's message to the editor, sent from another thread while this one serves.
  static LocalChannelSendResult FromAgent(uint32_t kind, const QByteArray& text) {
    // Send blocks until the editor answers, and the editor answers on this thread. The loop
    // therefore keeps processing events until the future is ready; waiting on it directly would
    // never end.
    auto result = std::async(std::launch::async, [=] {
      return LocalChannelClient(FromUtf8(kEditorInstanceName)).Send(kind, text, 5000);
    });
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(2);
    const LocalChannelSendResult sent = result.get();
    // The message is carried out from the event loop after the answer, so it is given time to take
    // effect.
    QTest::qWait(20);  // carried out from the event loop
    Settle();
    return sent;
  }

  std::string program;
};

TEST_F(RemoteAgentTest, CommandsGoToTheRunningAgent) {
  ThreadedChannelServer agent(FromUtf8(kRemoteAgentServerName));
  ASSERT_TRUE(agent.Listening());
  OpenFileMenu();
  EXPECT_TRUE(Item("Upload").isVisible());
  EXPECT_TRUE(Item("Upload").isEnabled());
  EXPECT_TRUE(Item("Download").isEnabled());
  EXPECT_FALSE(Item("Start remote agent").isVisible());

  Item("Download").trigger();
  Type("a { color: red }\n");
  Current().FileName = Path("site.css");
  Current().BaseURL = "http://example.org/css/\"site\".css";
  Item("Upload").trigger();
  const std::vector<ChannelFrame> frames = agent.WaitFor(2);
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[0].kind, agentcode::Download);
  // The download request goes with six quoted fields and no file.
  EXPECT_EQ(frames[0].text, QByteArray("-d,\"\",\"\",\"0\",\"\",\"1\"\n"));
  EXPECT_EQ(frames[1].kind, agentcode::UploadToUrl);
  // Quotes inside a field are doubled, so "site" is sent as ""site"".
  EXPECT_EQ(frames[1].text, QByteArray::fromStdString("-u,\"" + Path("site.css") +
                                                       "\",\"http://example.org/css/\"\"site\"\".css\""));
  // The document is saved to its file before the upload request is sent.
  EXPECT_EQ(ReadBytes(Path("site.css")), "a { color: red }\n");  // saved before it went
  EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(RemoteAgentTest, AnUnnamedDocumentGoesAsACopyAndStaysUnnamed) {
  ThreadedChannelServer agent(FromUtf8(kRemoteAgentServerName));
  OpenFileMenu();
  Type("b { color: blue }\n");
  Current().BaseURL = "http://example.org/css/site.css";
  Item("Upload").trigger();
  const std::vector<ChannelFrame> frames = agent.WaitFor(1);
  ASSERT_EQ(frames.size(), 1u);
  const QByteArray text = frames[0].text;
  ASSERT_TRUE(text.startsWith("-u,\"")) << text.toStdString();
  // The copy's path lies between the opening `-u,"` (four characters) and the first `","`.
  const std::string copy = text.mid(4, text.indexOf("\",\"") - 4).toStdString();
  EXPECT_TRUE(copy.ends_with("/site.css")) << copy;
  EXPECT_EQ(ReadBytes(copy), "b { color: blue }\n");
  EXPECT_TRUE(Current().FileName.empty());
  EXPECT_TRUE(Current().Modified());
}

TEST_F(RemoteAgentTest, WithoutTheAgentTheQuestionStartsItAndNothingIsSent) {
  OpenFileMenu();
  EXPECT_TRUE(Item("Start remote agent").isVisible());
  EXPECT_FALSE(Item("Download").isEnabled());
  dialogs.answers.push_back(DialogService::Answer::Yes);
  // The call goes past the disabled menu item to reach the check for a running agent.
  Agent().Download();  // as if the item had been enabled a moment ago
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_EQ(dialogs.questions[0], "Tessaly Remote Agent is not activ, click Yes to start and try again");
  QElapsedTimer waited;
  waited.start();
  while (!std::filesystem::exists(Path("agent/started")) && waited.elapsed() < 10000) QTest::qWait(10);
  EXPECT_TRUE(std::filesystem::exists(Path("agent/started")));
}

TEST_F(RemoteAgentTest, TheAgentsMessagesAreCarriedOut) {
  ASSERT_TRUE(Agent().Listen());
  WriteBytes(Path("opened.css"), "p { margin: 0 }\n");
  WriteBytes(Path("fetched.css"), "q { padding: 0 }\n");
  struct Case {
    uint32_t kind;
    QByteArray text;
    LocalChannelSendResult::Status answer;
  };
  // The new document does not keep the two leading spaces, and InsertAtEnd appends to it.
  // "Uploaded" gives a notice. A missing "other.css" opens nothing. The downloaded file and its
  // URL are separated by a 0xFE byte. An unknown kind is refused.
  const Case cases[] = {
      {agentcode::NewDocument, "  a { color: red }\n", LocalChannelSendResult::Sent},
      {agentcode::InsertAtEnd, "b { color: blue }", LocalChannelSendResult::Sent},
      {agentcode::Uploaded, "site.css", LocalChannelSendResult::Sent},
      {agentcode::OpenFiles, QByteArray::fromStdString("\"" + Path("opened.css") + "\",other.css"),
       LocalChannelSendResult::Sent},
      {agentcode::DownloadedFiles, QByteArray::fromStdString(Path("fetched.css") + "\xFE" + "http://example.org/f.css"),
       LocalChannelSendResult::Sent},
      {0x1234, "unknown", LocalChannelSendResult::Refused},
  };
  // The kind is printed in hex when a case fails.
  for (const Case& c : cases) EXPECT_EQ(FromAgent(c.kind, c.text).status, c.answer) << std::hex << c.kind;
  // A new document with the text and then the inserted rule, the opened file,
  // and the downloaded stylesheet as a new document.
  std::set<std::string> texts;
  for (int i = 0; i < window->Documents().Count(); ++i) texts.insert(window->Documents().Document(i).Source);
  EXPECT_EQ(texts, (std::set<std::string>{"a { color: red }\nb { color: blue }", "p { margin: 0 }\n",
                                          "q { padding: 0 }\n"}));
  EXPECT_TRUE(TabCaptions().contains("opened.css")) << TabCaptions().join(',').toStdString();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].second, "File site.css successfully uploaded");
}

}  // namespace
}  // namespace stylewick
