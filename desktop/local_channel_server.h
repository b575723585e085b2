#pragma once
// The listening end of a local channel (services/local_channel.h). Frames are
// handled from the event loop, one at a time in the order they arrived; a
// handler decides each answer.

#include <QByteArray>
#include <QLocalServer>
#include <QObject>
#include <QPointer>
#include <QString>
#include <cstdint>
#include <deque>
#include <functional>
#include <unordered_map>

#include "services/local_channel.h"

class QLocalSocket;

namespace stylewick {

class LocalChannelServer : public QObject {
  Q_OBJECT

public:
  // true answers 1 (done), false 0 (refused).
  using Handler = std::function<bool(uint32_t kind, const QByteArray& utf8)>;

  explicit LocalChannelServer(const QString& name, QObject* parent = nullptr);
  // Stops listening; the socket file goes.
  ~LocalChannelServer() override;

  // Without a handler every frame is refused. The handler may run an event
  // loop; frames arriving meanwhile wait their turn. It must not delete the
  // server (deleteLater does).
  void SetHandler(Handler handler) { handler_ = std::move(handler); }

  // Listens at the name's socket (for this user alone), first removing a
  // socket file nobody answers on. False, with the reason sent as Problem,
  // when the folder may not be used, another program answers at the name or
  // listening fails.
  bool Listen();
  bool IsListening() const { return server_.isListening(); }
  QString SocketPath() const;

signals:
  // Something worth logging: why Listen failed, a connection dropped for a
  // broken frame, a handler that threw.
  void Problem(const QString& message);

private:
  struct Queued {
    QPointer<QLocalSocket> from;
    LocalChannelFrame frame;
  };

  void Accept();
  void Read(QLocalSocket* socket);
  void Closed(QLocalSocket* socket);
  // Feeds what arrived to the socket's reader and queues the frames it
  // completed; true when the stream broke.
  bool QueueFrames(QLocalSocket* socket, LocalChannelFrameReader& reader);
  // Closes the connection and forgets it; frames already queued are still handled.
  void Drop(QLocalSocket* socket);
  void HandleQueued();
  bool Handle(const LocalChannelFrame& frame);

  QString name_;
  QLocalServer server_;
  Handler handler_;
  std::unordered_map<QLocalSocket*, LocalChannelFrameReader> readers_;
  std::deque<Queued> queue_;
  bool handling_ = false;
};

}  // namespace stylewick
