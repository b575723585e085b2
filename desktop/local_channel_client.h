#pragma once
// The sending end of a local channel (services/local_channel.h): one frame per
// connection, waiting (blocking) for the server's answer.

#include <QByteArray>
#include <QString>
#include <cstdint>

namespace stylewick {

struct LocalChannelSendResult {
  enum Status { Sent, Refused, NotRunning, Failed };
  Status status = Failed;
  QString message;  // why, when not Sent
};

// Whether a program answers at a socket path now. Unsure when it could not
// be told in time: such a socket file is not to be taken for stale.
enum class LocalChannelPeer { Answers, Nobody, Unsure };
// Long enough for a busy but living server to accept.
inline constexpr int kLocalChannelProbeTimeoutMs = 1000;
LocalChannelPeer ProbeLocalChannel(const QString& socketPath, int timeoutMs);

class LocalChannelClient {
public:
  explicit LocalChannelClient(const QString& name) : name_(name) {}

  // A server answers at the name now.
  bool IsListening() const;
  // Sends one frame and waits for its answer, timeoutMs at most in all.
  // NotRunning comes at once when no server listens at the name.
  LocalChannelSendResult Send(uint32_t kind, const QByteArray& utf8, int timeoutMs) const;

private:
  QString name_;
};

}  // namespace stylewick
