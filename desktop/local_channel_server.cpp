/*
 * Serves a local channel from the Qt event loop. Listen prepares the folder and removes an old
 * socket file only when a probe finds nobody behind it. It then listens with access for this user
 * alone. Each accepted socket gets its own frame reader in readers_; Read and Closed feed that
 * reader and push completed frames into one shared queue_. HandleQueued drains the queue through
 * the handler and writes each answer back to the sender if it is still connected. Drop forgets a
 * socket but leaves its queued frames, which refer to it through a QPointer.
 */
#include "desktop/local_channel_server.h"

#include <QFileInfo>
#include <QLocalSocket>
#include <exception>
#include <string>

#include "desktop/local_channel_client.h"
#include "desktop/utf8_text.h"

namespace stylewick {

LocalChannelServer::LocalChannelServer(const QString& name, QObject* parent) : QObject(parent), name_(name) {
  connect(&server_, &QLocalServer::newConnection, this, &LocalChannelServer::Accept);
}

LocalChannelServer::~LocalChannelServer() {
  // The connections go quietly first: their last signals must not reach a
  // server that is half torn down.
  for (auto& [socket, reader] : readers_) {
    // Disconnecting first keeps the lambdas set up in Accept from calling into this object while
    // it is destroyed.
    socket->disconnect(this);
    delete socket;
  }
  readers_.clear();
  server_.close();
}

QString LocalChannelServer::SocketPath() const { return server_.fullServerName(); }

bool LocalChannelServer::Listen() {
  if (server_.isListening()) return true;
  const LocalChannelFolder folder = PrepareLocalChannelFolder();
  if (!folder.error.empty()) {
    emit Problem(FromUtf8(folder.error));
    return false;
  }
  const QString path = FromUtf8(LocalChannelSocketPath(folder.path, ToUtf8(name_)));
  // isSymLink catches a dangling link, for which exists is false because it follows the link.
  if (QFileInfo::exists(path) || QFileInfo(path).isSymLink()) {
    switch (ProbeLocalChannel(path, kLocalChannelProbeTimeoutMs)) {
      case LocalChannelPeer::Answers:
        emit Problem(QStringLiteral("Another program already listens as \"%1\" at \"%2\"").arg(name_, path));
        return false;
      case LocalChannelPeer::Unsure:
        emit Problem(QStringLiteral("Cannot tell whether \"%1\" is still in use").arg(path));
        return false;
      case LocalChannelPeer::Nobody:
        QLocalServer::removeServer(path);  // left by a program that crashed
        break;
    }
  }
  // UserAccessOption lets only the same user connect to the socket.
  server_.setSocketOptions(QLocalServer::UserAccessOption);
  if (!server_.listen(path)) {
    emit Problem(QStringLiteral("Cannot listen as \"%1\" at \"%2\": %3").arg(name_, path, server_.errorString()));
    return false;
  }
  return true;
}

void LocalChannelServer::Accept() {
  // Takes every pending connection in one pass, so none waits for another signal.
  while (QLocalSocket* socket = server_.nextPendingConnection()) {
    readers_.try_emplace(socket);
    // Both lambdas capture the raw pointer; Drop disconnects them before the socket is deleted,
    // and Read and Closed ignore a socket that is no longer in readers_.
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { Read(socket); });
    connect(socket, &QLocalSocket::disconnected, this, [this, socket] { Closed(socket); });
    // Bytes may have come with the connection itself.
    if (socket->bytesAvailable() > 0) Read(socket);
  }
}

void LocalChannelServer::Read(QLocalSocket* socket) {
  const auto found = readers_.find(socket);
  if (found == readers_.end()) return;
  // A broken stream drops the connection, but frames completed before the break are already queued
  // and are still handled.
  if (QueueFrames(socket, found->second)) {
    emit Problem(QStringLiteral("A message to \"%1\" longer than %2 bytes: connection dropped")
                     .arg(name_)
                     .arg(kLocalChannelMaxText));
    Drop(socket);
  }
  HandleQueued();
}

void LocalChannelServer::Closed(QLocalSocket* socket) {
  const auto found = readers_.find(socket);
  if (found == readers_.end()) return;
  QueueFrames(socket, found->second);  // what came with the close
  // Anything the reader still holds once the last bytes are fed is reported as a message cut off
  // by the close.
  if (found->second.Pending() > 0)
    emit Problem(QStringLiteral("A connection to \"%1\" closed in the middle of a message").arg(name_));
  Drop(socket);
  HandleQueued();
}

bool LocalChannelServer::QueueFrames(QLocalSocket* socket, LocalChannelFrameReader& reader) {
  const QByteArray bytes = socket->readAll();
  reader.Feed(std::string_view(bytes.constData(), size_t(bytes.size())));
  while (auto frame = reader.Take()) queue_.push_back({socket, std::move(*frame)});
  return reader.Broken();
}

void LocalChannelServer::Drop(QLocalSocket* socket) {
  readers_.erase(socket);
  socket->disconnect(this);
  socket->abort();
  // deleteLater rather than delete, because Drop runs from inside the socket's own signal handlers
  // (Read and Closed).
  socket->deleteLater();
}

void LocalChannelServer::HandleQueued() {
  if (handling_) return;  // a handler is running an event loop: the outer call goes on in order
  // Handle catches every exception, so the loop always reaches the reset below.
  handling_ = true;
  while (!queue_.empty()) {
    Queued next = std::move(queue_.front());
    queue_.pop_front();
    const bool done = Handle(next.frame);
    // The sender may have gone meanwhile; the frame was handled all the same.
    if (next.from && next.from->state() == QLocalSocket::ConnectedState) {
      // Each handled frame gets exactly one answer, flushed at once so the blocking client sees
      // it.
      const std::string answer = EncodeLocalChannelAnswer(done);
      next.from->write(answer.data(), qint64(answer.size()));
      next.from->flush();
    }
  }
  handling_ = false;
}

bool LocalChannelServer::Handle(const LocalChannelFrame& frame) {
  // With no handler the frame is refused rather than ignored, so the sender still gets an answer.
  if (!handler_) return false;
  try {
    return handler_(frame.kind, QByteArray(frame.text.data(), qsizetype(frame.text.size())));
  } catch (const std::exception& e) {
    emit Problem(QStringLiteral("Handling a message to \"%1\" failed: %2").arg(name_, FromUtf8(e.what())));
  } catch (...) {
    emit Problem(QStringLiteral("Handling a message to \"%1\" failed").arg(name_));
  }
  // A handler that threw refuses the frame.
  return false;
}

}  // namespace stylewick
