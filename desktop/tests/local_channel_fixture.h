#pragma once
// What the local channel tests share: a private XDG_RUNTIME_DIR, the paths
// in it, and a client that sends from another thread while this one serves.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>
#include <chrono>
#include <cstdint>
#include <cstring>
#include <future>
#include <string>
#include <string_view>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "desktop/local_channel_client.h"
#include "desktop/utf8_text.h"
#include "services/local_channel.h"
#include "services/tests/scoped_environment.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {

class LocalChannelFixture : public ::testing::Test {
protected:
  std::string Folder() const { return runtime_.Path("stylewick"); }
  QString SocketPath(const QString& name) const { return FromUtf8(LocalChannelSocketPath(Folder(), ToUtf8(name))); }

  // The client blocks until the answer, so it runs on a thread of its own
  // while this thread's event loop serves.
  static LocalChannelSendResult SendServed(const QString& name, uint32_t kind, const QByteArray& text,
                                           int timeoutMs = 5000) {
    auto result = std::async(std::launch::async, [=] { return LocalChannelClient(name).Send(kind, text, timeoutMs); });
    while (result.wait_for(std::chrono::milliseconds(0)) != std::future_status::ready) QTest::qWait(2);
    return result.get();
  }

  static QByteArray Frame(uint32_t kind, std::string_view text) {
    const std::string bytes = EncodeLocalChannelFrame(kind, text).value();
    return QByteArray(bytes.data(), qsizetype(bytes.size()));
  }

  // A socket file as a crashed server leaves it: bound, nobody accepting.
  void LeaveStaleSocket(const QString& path) const {
    ASSERT_EQ(PrepareLocalChannelFolder().error, "");
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    ASSERT_GE(fd, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const std::string file = ToUtf8(path);
    std::strncpy(address.sun_path, file.c_str(), sizeof(address.sun_path) - 1);
    EXPECT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
    ::close(fd);
  }

  // Something other than a socket where one would be.
  void LeavePlainFile(const QString& path) const {
    ASSERT_EQ(PrepareLocalChannelFolder().error, "");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("x");
  }

  TemporaryFolder runtime_;
  ScopedEnvironment environment_{"XDG_RUNTIME_DIR", runtime_.Path().c_str()};
};

}  // namespace stylewick
