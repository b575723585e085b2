// The local channel's server: answers, order, broken peers, stale and live
// socket files, and the socket file's life.
#include "desktop/local_channel_server.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <QStringList>
#include <filesystem>
#include <stdexcept>
#include <sys/stat.h>
#include <utility>
#include <vector>

#include "desktop/tests/local_channel_fixture.h"

namespace stylewick {
namespace {

using Received = std::vector<std::pair<uint32_t, QByteArray>>;

class LocalChannelServerTest : public LocalChannelFixture {
protected:
  // A listening server that records what it is sent and what it reports.
  std::unique_ptr<LocalChannelServer> Serve(const QString& name, LocalChannelServer::Handler decide = nullptr) {
    // Every frame is recorded before decide runs. Without decide every frame is accepted, and each
    // Problem message is gathered into problems.
    auto server = std::make_unique<LocalChannelServer>(name);
    QObject::connect(server.get(), &LocalChannelServer::Problem, [this](const QString& m) { problems << m; });
    server->SetHandler([this, decide](uint32_t kind, const QByteArray& text) {
      received.emplace_back(kind, text);
      return decide ? decide(kind, text) : true;
    });
    // If Listen fails, the problems gathered so far are printed with the failure.
    EXPECT_TRUE(server->Listen()) << problems.join("\n").toStdString();
    return server;
  }

  Received received;
  QStringList problems;
};

TEST_F(LocalChannelServerTest, TheHandlerDecidesTheAnswer) {
  // Kind 1 is accepted, kind 2 is declined and kind 3 throws, covering all three ways a handler
  // can answer.
  auto server = Serve("answers", [](uint32_t kind, const QByteArray&) -> bool {
    if (kind == 3) throw std::runtime_error("handler failed");
    return kind == 1;
  });
  struct Case {
    uint32_t kind;
    LocalChannelSendResult::Status status;
    int problems;
  };
  const Case cases[] = {{1, LocalChannelSendResult::Sent, 0},
                        {2, LocalChannelSendResult::Refused, 0},
                        {3, LocalChannelSendResult::Refused, 1}};  // a handler that throws refuses
  // Non-ASCII UTF-8 bytes plus a fragment check that the text reaches the handler byte for byte.
  const QByteArray text = "/home/\xC3\xA9t\xC3\xA9/page.html#top";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Cleared for each case so the counts below belong to that send alone.
    received.clear();
    problems.clear();
    const LocalChannelSendResult result = SendServed("answers", c.kind, text);
    EXPECT_EQ(result.status, c.status) << result.message.toStdString();
    EXPECT_EQ(received, (Received{{c.kind, text}}));
    EXPECT_EQ(problems.size(), c.problems) << problems.join("\n").toStdString();
  }
  // With no handler installed, the server refuses every frame it receives.
  server->SetHandler(nullptr);
  EXPECT_EQ(SendServed("answers", 1, "x").status, LocalChannelSendResult::Refused) << "no handler refuses";
}

TEST_F(LocalChannelServerTest, SeveralFramesOnOneConnectionAreAnsweredInOrder) {
  auto server = Serve("order", [](uint32_t kind, const QByteArray&) { return kind != 2; });
  QLocalSocket peer;
  peer.connectToServer(SocketPath("order"));
  ASSERT_TRUE(peer.waitForConnected(1000));
  // Three frames written at once on one connection. The third is larger than a 32 KiB read, yet
  // must still be matched to its answer.
  peer.write(Frame(1, "a") + Frame(2, "") + Frame(3, std::string(35000, 'c')));
  ASSERT_TRUE(QTest::qWaitFor([&] { return peer.bytesAvailable() >= 12; }, 5000));
  // Three four-byte answers in frame order: 1 for kind 1, 0 for the refused kind 2, and 1 for kind
  // 3.
  EXPECT_EQ(peer.readAll(), QByteArray("\1\0\0\0\0\0\0\0\1\0\0\0", 12));
  EXPECT_EQ(received, (Received{{1, "a"}, {2, ""}, {3, QByteArray(35000, 'c')}}));
}

TEST_F(LocalChannelServerTest, FramesArrivingWhileAHandlerWaitsAreHandledAfterIt) {
  QLocalSocket first, second;
  int depth = 0, deepest = 0;
  // depth counts handler calls in progress. If the server called the handler again from inside the
  // nested event loop, deepest would reach 2.
  auto server = Serve("nested", [&](uint32_t kind, const QByteArray&) {
    deepest = std::max(deepest, ++depth);
    if (kind == 1) {
      // Kind 2 is sent on the second connection while the first frame is still being handled.
      second.write(Frame(2, "b"));
      QTest::qWait(200);  // an event loop inside the handler, as a dialog would run
    }
    --depth;
    return true;
  });
  for (QLocalSocket* peer : {&first, &second}) {
    peer->connectToServer(SocketPath("nested"));
    ASSERT_TRUE(peer->waitForConnected(1000));
  }
  first.write(Frame(1, "a"));
  // Both peers must get their four-byte answers, so the frame that was held back is handled after
  // all.
  ASSERT_TRUE(QTest::qWaitFor([&] { return first.bytesAvailable() >= 4 && second.bytesAvailable() >= 4; }, 5000));
  EXPECT_EQ(received, (Received{{1, "a"}, {2, "b"}}));
  // The two frames were handled in turn, never with one handler call inside another.
  EXPECT_EQ(deepest, 1);
}

TEST_F(LocalChannelServerTest, ABrokenFrameDropsItsConnectionAndOthersAreStillServed) {
  auto server = Serve("broken");
  QLocalSocket peer;
  peer.connectToServer(SocketPath("broken"));
  ASSERT_TRUE(peer.waitForConnected(1000));
  // Kind 2 announcing 65537 bytes, one more than a frame may hold.
  peer.write(Frame(1, "before") + QByteArray("\2\0\0\0\1\0\1\0", 8) + Frame(3, "after"));
  // The bad length makes the server close this peer's connection.
  ASSERT_TRUE(QTest::qWaitFor([&] { return peer.state() == QLocalSocket::UnconnectedState; }, 5000));
  // The "after" frame written behind the bad header is never handled, because the whole connection
  // is dropped.
  EXPECT_EQ(received, (Received{{1, "before"}}));
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains("connection dropped")) << problems[0].toStdString();

  // A fresh connection is still served after the drop.
  EXPECT_EQ(SendServed("broken", 4, "next").status, LocalChannelSendResult::Sent);
  EXPECT_EQ(received.back(), std::make_pair(uint32_t{4}, QByteArray("next")));
}

TEST_F(LocalChannelServerTest, AFileNobodyAnswersOnIsReplaced) {
  const QString path = SocketPath("stale");
  // Covers both leftovers: a bound socket with no listener, and a plain file in the socket's
  // place.
  for (bool socketFile : {true, false}) {
    SCOPED_TRACE(socketFile ? "socket left by a crash" : "plain file");
    if (socketFile) {
      LeaveStaleSocket(path);
    } else {
      LeavePlainFile(path);
    }
    ASSERT_TRUE(QFileInfo::exists(path));
    auto server = Serve("stale");
    // Listen replaced the file at the path and now serves on it.
    EXPECT_TRUE(server->IsListening());
    EXPECT_EQ(SendServed("stale", 1, "x").status, LocalChannelSendResult::Sent);
  }
}

TEST_F(LocalChannelServerTest, ALiveServerIsNotTakenOver) {
  auto first = Serve("live");
  LocalChannelServer second("live");
  QObject::connect(&second, &LocalChannelServer::Problem, [this](const QString& m) { problems << m; });
  // A second server under a live name must fail rather than remove the first one's socket.
  EXPECT_FALSE(second.Listen());
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains("already listens")) << problems[0].toStdString();
  // The first server still answers after the failed takeover.
  EXPECT_EQ(SendServed("live", 1, "x").status, LocalChannelSendResult::Sent);
}

TEST_F(LocalChannelServerTest, TheSocketFileIsTheUsersAloneAndGoesWithTheServer) {
  const QString path = SocketPath("lifetime");
  {
    auto server = Serve("lifetime");
    EXPECT_EQ(server->SocketPath(), path);
    struct stat st {};
    // lstat inspects the path itself rather than anything it links to.
    ASSERT_EQ(::lstat(ToUtf8(path).c_str(), &st), 0);
    EXPECT_TRUE(S_ISSOCK(st.st_mode));
    // No permission bits for group or others remain on the socket file.
    EXPECT_EQ(st.st_mode & 077, 0u);
    // A connection still open when the server goes.
    QLocalSocket peer;
    peer.connectToServer(path);
    ASSERT_TRUE(peer.waitForConnected(1000));
    // Gives the server's event loop time to accept the connection before the server is destroyed.
    QTest::qWait(20);
  }
  // The socket file is removed even though a connection was still open, so a later client finds
  // NotRunning.
  EXPECT_FALSE(QFileInfo::exists(path));
  EXPECT_EQ(LocalChannelClient("lifetime").Send(1, "x", 5000).status, LocalChannelSendResult::NotRunning);
}

TEST_F(LocalChannelServerTest, AFolderOthersMayEnterIsNotUsed) {
  std::filesystem::create_directory(Folder());
  ::chmod(Folder().c_str(), 0755);
  LocalChannelServer server("open");
  QObject::connect(&server, &LocalChannelServer::Problem, [this](const QString& m) { problems << m; });
  EXPECT_FALSE(server.Listen());
  ASSERT_EQ(problems.size(), 1);
  EXPECT_TRUE(problems[0].contains("other users may enter it")) << problems[0].toStdString();
  // Refusing the folder leaves no socket file behind.
  EXPECT_FALSE(QFileInfo::exists(SocketPath("open")));
}

}  // namespace
}  // namespace stylewick
