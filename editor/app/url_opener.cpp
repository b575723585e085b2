#include "editor/app/url_opener.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QTimer>

#include "desktop/utf8_text.h"
#include "editor/core/url_fetch.h"

namespace stylewick {

namespace {

constexpr int kMaxRedirects = 10;


}  // namespace

UrlOpener::UrlOpener(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), sizeLimit_(kMaxDownloadBytes) {
  network_->setProxy(QNetworkProxy::NoProxy);
}

UrlOpener::~UrlOpener() {
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>()) {
    reply->disconnect(this);
    reply->abort();
  }
}

void UrlOpener::Fetch(const QString& typed) {
  Fetch(typed, RequestKindOfUrl(NormalizedUrl(typed.toStdString())));
}

void UrlOpener::Fetch(const QString& typed, UrlRequestKind kind) {
  const std::string address = NormalizedUrl(typed.toStdString());
  const QString url = FromUtf8(address);
  const QUrl target(url, QUrl::TolerantMode);
  if (!IsFetchableUrl(address) || !target.isValid()) {
    // Reported after returning, like every other outcome.
    const QString message = FromUtf8(UnsupportedUrlMessage(address));
    QTimer::singleShot(0, this, [this, url, message] { emit failed(url, message); });
    return;
  }

  QNetworkRequest request(target);
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::NoLessSafeRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  request.setTransferTimeout(timeoutMs_);
  request.setHeader(QNetworkRequest::UserAgentHeader, "Mozilla/4.0 (compatible; ICS)");
  request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");

  QNetworkReply* reply = network_->get(request);
  ++running_;
  // A body too big for the editor is refused while it arrives, not after.
  connect(reply, &QNetworkReply::downloadProgress, reply, [reply, limit = sizeLimit_](qint64 received, qint64 total) {
    if (received > limit || total > limit) {
      reply->setProperty("tooLarge", true);
      reply->abort();
    }
  });
  connect(reply, &QNetworkReply::finished, this, [this, reply, url, kind] { Finished(reply, url, kind); });
}

void UrlOpener::AbortAll() {
  for (QNetworkReply* reply : network_->findChildren<QNetworkReply*>())
    if (reply->isRunning()) reply->abort();
}

void UrlOpener::Finished(QNetworkReply* reply, const QString& url, UrlRequestKind kind) {
  reply->deleteLater();
  --running_;
  const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
  if (reply->property("tooLarge").toBool()) {
    emit failed(url, FromUtf8(DownloadTooLargeMessage(url.toStdString(), sizeLimit_)));
    return;
  }
  // A server's error status arrives as a transport error too; the status and
  // its reason say more, so they win whenever there is a status. A redirect
  // that was not followed (too many, or from https to http) is the exception:
  // its status would only say "moved".
  const bool redirectRefused = reply->error() == QNetworkReply::TooManyRedirectsError ||
                               reply->error() == QNetworkReply::InsecureRedirectError;
  if (!status.isValid() || redirectRefused) {
    const QString detail = reply->url().toString() + ": " + reply->errorString();
    emit failed(url, FromUtf8(TransportErrorMessage(static_cast<int>(reply->error()), detail.toStdString())));
    return;
  }
  if (status.toInt() != 200) {
    const QString reason = reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
    emit failed(url, FromUtf8(HttpStatusMessage(status.toInt(), reason.toStdString())));
    return;
  }
  if (reply->error() != QNetworkReply::NoError) {  // status 200, but the body broke off
    const QString detail = reply->url().toString() + ": " + reply->errorString();
    emit failed(url, FromUtf8(TransportErrorMessage(static_cast<int>(reply->error()), detail.toStdString())));
    return;
  }
  const QByteArray body = reply->readAll();
  if (kind == UrlRequestKind::Stylesheet) {
    const std::string contentType = reply->header(QNetworkRequest::ContentTypeHeader).toString().toStdString();
    DownloadedStylesheet sheet =
        DecodeDownloadedStylesheet(std::string_view(body.constData(), body.size()), contentType);
    emit stylesheetReady(url, QByteArray::fromStdString(sheet.Text), sheet.Format);
  } else {
    emit pageReady(url, body);
  }
}

}  // namespace stylewick
