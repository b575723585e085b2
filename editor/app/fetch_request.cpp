/*
 * Wraps one QNetworkReply for a GET and turns its progress into the editor's own signals and a
 * single FetchOutcome. Start checks the address and either schedules an immediate failure or sends
 * the request and wires up the reply's signals. Body bytes go to an optional sink through Drain,
 * or stay in the reply until the end. OnReplyFinished gathers status, errors and flags into a
 * FetchEnd and lets FetchOutcomeOf decide the result. Finish records the outcome once, emits
 * finished and schedules the object's deletion, while Detach cuts the reply loose with no report.
 */
#include "editor/app/fetch_request.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QTimer>

#include "desktop/utf8_text.h"

namespace stylewick {

FetchRequest::FetchRequest(QNetworkAccessManager& network, const QNetworkRequest& request, const QString& url,
                           UrlRequestKind kind, qint64 sizeLimit, QObject* parent)
    : QObject(parent), network_(network), request_(request), url_(url), kind_(kind), sizeLimit_(sizeLimit) {}

FetchRequest::~FetchRequest() { Detach(); }

void FetchRequest::SetBodySink(BodySink sink, QString failureMessage) {
  sink_ = std::move(sink);
  sinkFailure_ = std::move(failureMessage);
}

void FetchRequest::Start() {
  // A second Start does nothing.
  if (started_) return;
  started_ = true;
  emit started();
  const QUrl target = request_.url();
  const QString scheme = target.scheme().toLower();
  if (!target.isValid() || target.host().isEmpty() || (scheme != "http" && scheme != "https")) {
    const FetchOutcome outcome{FetchResult::Failed, UnsupportedUrlMessage(ToUtf8(url_))};
    // Sent through a zero timer, so finished is never emitted from inside Start.
    QTimer::singleShot(0, this, [this, outcome] { Finish(outcome); });
    return;
  }
  QNetworkReply* reply = network_.get(request_);
  reply_ = reply;
  connect(reply, &QNetworkReply::requestSent, this, &FetchRequest::requestSent);
  connect(reply, &QNetworkReply::metaDataChanged, this, [this] {
    // Reported once, and only after a status code is known.
    if (headersSeen_ || !reply_ || !reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute).isValid()) return;
    // A redirect's headers are not the answer's.
    if (reply_->attribute(QNetworkRequest::RedirectionTargetAttribute).isValid()) return;
    headersSeen_ = true;
    emit headersReceived();
  });
  // A body too big for the editor is refused while it arrives, not after.
  connect(reply, &QNetworkReply::downloadProgress, this, [this](qint64 received, qint64 total) {
    // total is the announced length, or -1 if none was announced. An announced size over the limit
    // therefore aborts before the body arrives: with a limit of 1000 and total 5000, the first
    // progress report aborts.
    if (received > sizeLimit_ || total > sizeLimit_) {
      tooLarge_ = true;
      if (reply_) reply_->abort();
      return;
    }
    if (received > 0) NoteBody();
  });
  connect(reply, &QNetworkReply::readyRead, this, [this] {
    NoteBody();
    Drain();
  });
  connect(reply, &QNetworkReply::finished, this, &FetchRequest::OnReplyFinished);
}

void FetchRequest::NoteBody() {
  // bodyStarted fires once, and never after an oversize abort.
  if (bodySeen_ || tooLarge_ || !reply_ || reply_->bytesAvailable() <= 0) return;
  bodySeen_ = true;
  emit bodyStarted();
}

void FetchRequest::Drain() {
  // Only a final answer's body is handed over: a redirect's or an error page's is not the file asked for.
  if (!sink_ || sinkFailed_ || !reply_) return;
  const QVariant status = reply_->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (!status.isValid() || status.toInt() != 200) return;
  const QByteArray piece = reply_->readAll();
  // An empty read or a kept piece carries on. A refused piece marks the failure and aborts; the
  // reply's finished signal then reaches OnReplyFinished, which reports the sink's message.
  if (piece.isEmpty() || sink_(piece)) return;
  sinkFailed_ = true;
  reply_->abort();
}

void FetchRequest::Abort() {
  if (!started_ || finished_) return;
  aborted_ = true;
  // A running reply reports its own finished and OnReplyFinished builds the outcome. Without one,
  // as while the unsupported-address failure is still queued, the outcome is made here, and the
  // queued Finish is then ignored.
  if (reply_ && reply_->isRunning()) {
    reply_->abort();  // reports finished, now
  } else {
    end_.Aborted = true;
    Finish({FetchResult::Aborted, TransportErrorMessage(int(QNetworkReply::OperationCanceledError),
                                                        ToUtf8(url_) + ": Operation canceled")});
  }
}

void FetchRequest::Detach() {
  if (!reply_) return;
  QNetworkReply* reply = reply_;
  reply_ = nullptr;
  // Disconnecting first keeps the abort from calling back into OnReplyFinished. deleteLater is
  // used because Detach also runs from within the reply's own finished signal.
  reply->disconnect(this);
  if (reply->isRunning()) reply->abort();
  reply->deleteLater();
}

void FetchRequest::OnReplyFinished() {
  QNetworkReply* reply = reply_;
  if (!reply || finished_) return;
  FetchEnd end;
  end.Aborted = aborted_;
  end.TooLarge = tooLarge_;
  end.TransportError = static_cast<int>(reply->error());
  end.RedirectRefused = reply->error() == QNetworkReply::TooManyRedirectsError ||
                        reply->error() == QNetworkReply::InsecureRedirectError;
  // The caller's name for the address, unless a redirect led elsewhere (a
  // validation's address carries the whole stylesheet in its query).
  end.FinalUrl = ToUtf8(reply->url() == request_.url() ? url_ : reply->url().toString());
  end.ErrorText = ToUtf8(reply->errorString());
  if (const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute); status.isValid()) {
    end.Status = status.toInt();
    end.Reason = ToUtf8(reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString());
  }
  // Bytes still buffered in the reply reach the sink only on a clean 200.
  if (end.Status == 200 && !end.Aborted && !end.TooLarge && end.TransportError == 0) Drain();
  end_ = end;
  FetchOutcome outcome = FetchOutcomeOf(end, ToUtf8(url_), sizeLimit_);
  // A sink failure replaces whatever FetchOutcomeOf chose, which would otherwise describe the
  // abort it caused.
  if (sinkFailed_) outcome = {FetchResult::Failed, ToUtf8(sinkFailure_)};
  if (outcome.Result == FetchResult::Succeeded) {
    // Without a sink the whole body is read here at the end; with one it has already been drained.
    if (!sink_) body_ = reply->readAll();
    contentType_ = reply->header(QNetworkRequest::ContentTypeHeader).toString();
  }
  Detach();
  Finish(std::move(outcome));
}

void FetchRequest::Finish(FetchOutcome outcome) {
  if (finished_) return;
  finished_ = true;
  outcome_ = std::move(outcome);
  emit finished();
  deleteLater();
}

}  // namespace stylewick
