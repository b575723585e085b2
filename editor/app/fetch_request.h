#pragma once
// One HTTP GET of the editor: its kind, its stages as signals, Abort, and one
// outcome. Made by HttpClient with the client's settings; started once the
// caller has connected to it. It reports finished exactly once, and is
// deleted by the event loop after that, so keep it in a QPointer.

#include <QByteArray>
#include <QNetworkRequest>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>

#include "editor/core/fetch_outcome.h"
#include "editor/core/url_fetch.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace stylewick {

class FetchRequest : public QObject {
  Q_OBJECT
public:
  FetchRequest(QNetworkAccessManager& network, const QNetworkRequest& request, const QString& url,
               UrlRequestKind kind, qint64 sizeLimit, QObject* parent);
  ~FetchRequest() override;

  UrlRequestKind Kind() const { return kind_; }
  // The address as the caller named it; messages and signals use it.
  const QString& Url() const { return url_; }

  // Where the body goes as it arrives, instead of into Body(): each piece is
  // handed over once; the sink's false (it could not keep it) ends the
  // request as failed with the sink's message. Set before Start.
  using BodySink = std::function<bool(const QByteArray& piece)>;
  void SetBodySink(BodySink sink, QString failureMessage);

  // Sends the request. An address the client cannot fetch (not http or https,
  // or malformed) fails, reported after returning like every other outcome.
  void Start();
  // Ends a running request; finished follows at once with the outcome
  // Aborted. Nothing happens once it has finished.
  void Abort();
  bool Running() const { return started_ && !finished_; }
  bool Finished() const { return finished_; }

  // Valid after finished.
  const FetchOutcome& Outcome() const { return outcome_; }
  // What the HTTP library said at the end (for callers with rules of their own).
  const FetchEnd& End() const { return end_; }
  // The body sink could not keep a piece.
  bool SinkFailed() const { return sinkFailed_; }
  // The answer's body; empty unless the request succeeded.
  const QByteArray& Body() const { return body_; }
  QString ContentType() const { return contentType_; }

  // Ends the request without any report (its owner is going away).
  void Detach();

signals:
  void started();
  // The request went out to the server.
  void requestSent();
  // The answer's headers arrived (once, after any redirects).
  void headersReceived();
  // The first bytes of the answer's body arrived.
  void bodyStarted();
  void finished();

private:
  void OnReplyFinished();
  void NoteBody();
  void Drain();
  void Finish(FetchOutcome outcome);

  QNetworkAccessManager& network_;
  QNetworkRequest request_;
  QString url_;
  UrlRequestKind kind_;
  qint64 sizeLimit_;
  QPointer<QNetworkReply> reply_;
  bool started_ = false;
  bool finished_ = false;
  bool aborted_ = false;
  bool tooLarge_ = false;
  bool headersSeen_ = false;
  bool bodySeen_ = false;
  BodySink sink_;
  QString sinkFailure_;
  bool sinkFailed_ = false;
  FetchOutcome outcome_;
  FetchEnd end_;
  QByteArray body_;
  QString contentType_;
};

}  // namespace stylewick
