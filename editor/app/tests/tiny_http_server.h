#pragma once
// A loopback HTTP server for widget tests: it answers each path with a fixed
// raw response, and can wait before answering or drop the connection part
// way through. A path it does not know gets no answer at all.

#include <QHostAddress>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

namespace stylewick {

class TinyHttpServer : public QObject {
public:
  struct Reply {
    QByteArray raw;        // status line, headers and body as sent
    int delayMs = 0;       // wait this long before answering
    int dropAfter = -1;    // send only this many bytes, then close the connection
  };

  TinyHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        // A later socket may get the same address.
        QObject::connect(socket, &QObject::destroyed, this, [this, socket] { requests_.remove(socket); });
      }
    });
  }
  QString Url(const QString& path) const {
    return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }
  quint16 Port() const { return server_.serverPort(); }

  // A request's target (path and query) is looked up as a whole, then by its
  // path alone.
  void Answer(const QByteArray& path, const QByteArray& raw) { answers_[path] = {raw}; }
  void Answer(const QByteArray& path, const Reply& reply) { answers_[path] = reply; }
  // The bytes of raw up to the end of its headers: a cut there drops the
  // connection right after them.
  static int HeadersEnd(const QByteArray& raw) { return int(raw.indexOf("\r\n\r\n")) + 4; }

  static QByteArray Response(const QByteArray& statusLine, const QByteArray& body,
                             const QByteArray& extraHeaders = {}) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
  }

  // Every request's head as it arrived (request line and headers).
  const QList<QByteArray>& Requests() const { return received_; }
  // The target of the request line of the last request, as sent.
  QByteArray LastTarget() const { return received_.isEmpty() ? QByteArray() : received_.last().split(' ').value(1); }

private:
  void Serve(QTcpSocket* socket) {
    QByteArray& request = requests_[socket];
    if (request.contains("\r\n\r\n")) return;  // answered, or waiting to be
    request += socket->readAll();
    const int end = int(request.indexOf("\r\n\r\n"));
    if (end < 0) return;
    received_.append(request.left(end));
    const QByteArray target = request.split(' ').value(1);
    const QByteArray path = target.left(target.indexOf('?') < 0 ? target.size() : target.indexOf('?'));
    const auto found = answers_.contains(target) ? answers_.find(target) : answers_.find(path);
    if (found == answers_.end()) return;
    const Reply answer = *found;
    QPointer<QTcpSocket> guarded(socket);
    QTimer::singleShot(answer.delayMs, this, [guarded, answer] {
      if (!guarded) return;
      if (answer.dropAfter >= 0) {
        guarded->write(answer.raw.left(answer.dropAfter));
        guarded->disconnectFromHost();
        return;
      }
      guarded->write(answer.raw);
      guarded->disconnectFromHost();
    });
  }

  QMap<QByteArray, Reply> answers_;
  QMap<QTcpSocket*, QByteArray> requests_;
  QList<QByteArray> received_;
  // Last, so it goes first: its sockets report their end into requests_.
  QTcpServer server_;
};

}  // namespace stylewick
