#pragma once
// A loopback HTTP server for widget tests.

#include <QHostAddress>
#include <QMap>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

namespace stylewick {

// An HTTP server on 127.0.0.1 that answers each path with a fixed raw
// response; a path it does not know gets no answer at all.
class TinyHttpServer : public QObject {
public:
  TinyHttpServer() {
    server_.listen(QHostAddress::LocalHost, 0);
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
      while (QTcpSocket* socket = server_.nextPendingConnection()) {
        QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { Serve(socket); });
        QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
      }
    });
  }
  QString Url(const QString& path) const {
    return QString("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
  }
  void Answer(const QByteArray& path, const QByteArray& raw) { answers_[path] = raw; }
  static QByteArray Response(const QByteArray& statusLine, const QByteArray& body,
                             const QByteArray& extraHeaders = {}) {
    return "HTTP/1.1 " + statusLine + "\r\nContent-Length: " + QByteArray::number(body.size()) +
           "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
  }

private:
  void Serve(QTcpSocket* socket) {
    QByteArray& request = requests_[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n")) return;
    const QByteArray path = request.split(' ').value(1);
    if (!answers_.contains(path)) return;
    socket->write(answers_[path]);
    socket->disconnectFromHost();
  }

  QTcpServer server_;
  QMap<QByteArray, QByteArray> answers_;
  QMap<QTcpSocket*, QByteArray> requests_;
};

}  // namespace stylewick
