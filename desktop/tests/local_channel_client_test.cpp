// The local channel's client: a missing server, misbehaving servers and the
// size limit, each ending in a clear result and never in a wait past the timeout.
#include "desktop/local_channel_client.h"

#include <QElapsedTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <functional>

#include "desktop/local_channel_server.h"
#include "desktop/tests/local_channel_fixture.h"

namespace stylewick {
namespace {

using S = LocalChannelSendResult;

class LocalChannelClientTest : public LocalChannelFixture {};

// Each leftover must read as NotRunning straight away. The 10000 ms send timeout against the 5000
// ms bound shows the client did not wait out the timeout before giving up.
TEST_F(LocalChannelClientTest, NoServerIsNotRunningAtOnce) {
  const QString path = SocketPath("absent");
  const std::function<void()> leftBehind[] = {
      [] {},                                              // no file at all
      [&] { LeaveStaleSocket(path); },                    // a socket a crashed server left
      [&] { LeavePlainFile(path); },                      // something else in its place
  };
  for (size_t i = 0; i < std::size(leftBehind); ++i) {
    SCOPED_TRACE(i);
    // Sets up this case's leftover at the socket path before the client is made.
    leftBehind[i]();
    const LocalChannelClient client("absent");
    EXPECT_FALSE(client.IsListening());
    QElapsedTimer clock;
    clock.start();
    const S result = client.Send(0, "page.html", 10000);
    EXPECT_EQ(result.status, S::NotRunning) << result.message.toStdString();
    EXPECT_TRUE(result.message.contains("not running")) << result.message.toStdString();
    EXPECT_LT(clock.elapsed(), 5000) << "waited for the timeout";
    // Removing whatever was left keeps one case's file from changing the next case.
    QFile::remove(path);
  }
}

TEST_F(LocalChannelClientTest, IsListeningWhileAServerIs) {
  // The client is made before any server exists, so IsListening must look afresh on each call
  // rather than keep what it found first.
  const LocalChannelClient client("listening");
  EXPECT_FALSE(client.IsListening());
  {
    LocalChannelServer server("listening");
    ASSERT_TRUE(server.Listen());
    EXPECT_TRUE(client.IsListening());
    // Only the name ties a client to a server: another name sees nothing even while this server
    // listens.
    EXPECT_FALSE(LocalChannelClient("another name").IsListening());
  }
  // Once the server is destroyed at the end of its scope, the same client reports nothing
  // listening again.
  EXPECT_FALSE(client.IsListening());
}

TEST_F(LocalChannelClientTest, AServerThatDoesNotAnswerProperlyIsAFailure) {
  struct Case {
    const char* what;
    std::function<void(QLocalSocket&)> serve;
    const char* message;
  };
  // The answer is read as four bytes. "answers half" sends two of them and disconnects, and
  // "answers 2" sends a full answer that is neither 0 nor 1.
  const Case cases[] = {
      {"never answers", [](QLocalSocket&) {}, "did not answer within 300 ms"},
      {"closes at once", [](QLocalSocket& s) { s.abort(); }, "closed the connection without an answer"},
      {"answers half", [](QLocalSocket& s) { s.write("\1\0", 2); s.disconnectFromServer(); },
       "closed the connection without an answer"},
      {"answers 2", [](QLocalSocket& s) { s.write("\2\0\0\0", 4); }, "answer that means nothing"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The folder must exist before the raw QLocalServer can listen in it. This server speaks no
    // framing of its own, so each case controls every byte it sends back.
    ASSERT_EQ(PrepareLocalChannelFolder().error, "");
    QLocalServer server;
    ASSERT_TRUE(server.listen(SocketPath("odd")));
    QObject::connect(&server, &QLocalServer::newConnection, [&] {
      QLocalSocket* socket = server.nextPendingConnection();
      QObject::connect(socket, &QLocalSocket::readyRead, [&c, socket] {
        // A frame is an 8-byte header (kind and length) plus the text, so 9 bytes means the
        // one-byte "x" frame has fully arrived before the case misbehaves.
        if (socket->bytesAvailable() >= 9) c.serve(*socket);  // "x" in one frame
      });
    });
    QElapsedTimer clock;
    clock.start();
    // The 300 ms timeout is the figure the "never answers" case expects to see in its message.
    const S result = SendServed("odd", 1, "x", 300);
    EXPECT_EQ(result.status, S::Failed);
    EXPECT_TRUE(result.message.contains(c.message)) << result.message.toStdString();
    EXPECT_LT(clock.elapsed(), 5000);
  }
}

TEST_F(LocalChannelClientTest, AMessageOverTheLimitIsNotSent) {
  LocalChannelServer server("limit");
  std::vector<qsizetype> sizes;
  server.SetHandler([&](uint32_t, const QByteArray& text) {
    sizes.push_back(text.size());
    return true;
  });
  ASSERT_TRUE(server.Listen());
  // 65536 bytes is the most a frame may carry and still goes through.
  EXPECT_EQ(SendServed("limit", 1, QByteArray(65536, 'x')).status, S::Sent);
  const S tooLong = SendServed("limit", 1, QByteArray(65537, 'x'));
  EXPECT_EQ(tooLong.status, S::Failed);
  EXPECT_TRUE(tooLong.message.contains("longer than 65536 bytes")) << tooLong.message.toStdString();
  // Only the 65536-byte text reached the handler, so the longer one was refused by the client and
  // never sent.
  EXPECT_EQ(sizes, std::vector<qsizetype>{65536});
}

}  // namespace
}  // namespace stylewick
