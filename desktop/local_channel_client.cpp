/*
 * Sends single frames to a local channel server and reports how the exchange ended. Each Send
 * resolves the name to a socket path in the prepared folder and encodes the frame. It then
 * connects, writes and reads the fixed-size answer on one blocking QLocalSocket, with one deadline
 * shared by all three waits. ProbeLocalChannel and IsListening only try to connect, telling a live
 * server apart from a socket nobody serves and from a result that could not be settled in time.
 */
#include "desktop/local_channel_client.h"

#include <QDeadlineTimer>
#include <QLocalSocket>
#include <optional>
#include <string>

#include "desktop/utf8_text.h"
#include "services/local_channel.h"

namespace stylewick {

namespace {

// Nobody listens when the file is missing or nothing accepts on it (a file a
// crashed server left behind).
bool NobodyListens(QLocalSocket::LocalSocketError error) {
  return error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError;
}

// The name's socket path, or the reason its folder may not be used.
struct Target {
  QString path;
  QString error;
};
// The folder is prepared again on every call, so a folder error shows up on each Send or
// IsListening rather than only once.
Target TargetOf(const QString& name) {
  const LocalChannelFolder folder = PrepareLocalChannelFolder();
  if (!folder.error.empty()) return {QString(), FromUtf8(folder.error)};
  return {FromUtf8(LocalChannelSocketPath(folder.path, ToUtf8(name))), QString()};
}

}  // namespace

LocalChannelPeer ProbeLocalChannel(const QString& socketPath, int timeoutMs) {
  QLocalSocket socket;
  socket.connectToServer(socketPath);
  if (socket.waitForConnected(timeoutMs)) return LocalChannelPeer::Answers;
  // Any other failure, a timeout included, is Unsure, so the socket file of a slow server is not
  // taken for stale.
  return NobodyListens(socket.error()) ? LocalChannelPeer::Nobody : LocalChannelPeer::Unsure;
}

bool LocalChannelClient::IsListening() const {
  const Target target = TargetOf(name_);
  return target.error.isEmpty() &&
         ProbeLocalChannel(target.path, kLocalChannelProbeTimeoutMs) == LocalChannelPeer::Answers;
}

LocalChannelSendResult LocalChannelClient::Send(uint32_t kind, const QByteArray& utf8, int timeoutMs) const {
  using S = LocalChannelSendResult;
  const std::optional<std::string> frame =
      EncodeLocalChannelFrame(kind, std::string_view(utf8.constData(), size_t(utf8.size())));
  // A frame that cannot be encoded is reported as too long before any connection is tried.
  if (!frame)
    return {S::Failed,
            QStringLiteral("The message to \"%1\" is longer than %2 bytes").arg(name_).arg(kLocalChannelMaxText)};
  const Target target = TargetOf(name_);
  if (!target.error.isEmpty()) return {S::Failed, target.error};

  // One deadline covers connecting, writing and reading: remaining() gives each wait only what is
  // left, so a 5000 ms budget with 1200 ms spent connecting leaves 3800 ms for the rest.
  const QDeadlineTimer deadline(timeoutMs);
  auto remaining = [&] { return int(deadline.remainingTime()); };
  QLocalSocket socket;
  socket.connectToServer(target.path);
  if (!socket.waitForConnected(remaining())) {
    if (NobodyListens(socket.error())) return {S::NotRunning, QStringLiteral("\"%1\" is not running").arg(name_)};
    return {S::Failed, QStringLiteral("Cannot reach \"%1\": %2").arg(name_, socket.errorString())};
  }
  socket.write(frame->data(), qint64(frame->size()));
  // write only buffers the frame; this loop blocks until the whole frame has left the buffer or
  // the deadline passes.
  while (socket.bytesToWrite() > 0)
    if (!socket.waitForBytesWritten(remaining()))
      return {S::Failed, QStringLiteral("Cannot send to \"%1\": %2").arg(name_, socket.errorString())};

  QByteArray answer;
  // Collects exactly kLocalChannelAnswerSize bytes, asking read for no more than are still
  // missing, so any further bytes stay unread.
  while (answer.size() < qsizetype(kLocalChannelAnswerSize)) {
    // The answer may come with the closing of the connection, so look for
    // bytes again after a failed wait.
    if (socket.bytesAvailable() == 0 && !socket.waitForReadyRead(remaining()) && socket.bytesAvailable() == 0) {
      // A socket that is still connected means the wait ran out of time; otherwise the server
      // closed first.
      if (socket.state() == QLocalSocket::ConnectedState)
        return {S::Failed, QStringLiteral("\"%1\" did not answer within %2 ms").arg(name_).arg(timeoutMs)};
      return {S::Failed, QStringLiteral("\"%1\" closed the connection without an answer").arg(name_)};
    }
    answer += socket.read(qint64(kLocalChannelAnswerSize) - answer.size());
  }
  // Only Done and Refused carry a meaning; any other result of ReadLocalChannelAnswer counts as
  // Failed.
  switch (ReadLocalChannelAnswer(std::string_view(answer.constData(), size_t(answer.size())))) {
    case LocalChannelAnswer::Done: return {S::Sent, QString()};
    case LocalChannelAnswer::Refused: return {S::Refused, QStringLiteral("\"%1\" refused the message").arg(name_)};
    default: return {S::Failed, QStringLiteral("\"%1\" gave an answer that means nothing").arg(name_)};
  }
}

}  // namespace stylewick
