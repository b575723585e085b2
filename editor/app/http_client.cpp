/*
 * Builds and counts GET requests. Each FetchRequest is created as a direct child of the client,
 * and Running, AbortAll and the destructor find the requests by walking those children rather than
 * a separate list.
 */
#include "editor/app/http_client.h"

#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkRequest>

#include "editor/app/fetch_request.h"

namespace stylewick {

namespace {

constexpr int kMaxRedirects = 10;

}  // namespace

HttpClient::HttpClient(QObject* parent)
    : QObject(parent), network_(new QNetworkAccessManager(this)), sizeLimit_(kMaxDownloadBytes) {
  // Every request sent through this manager bypasses any system proxy.
  network_->setProxy(QNetworkProxy::NoProxy);
}

HttpClient::~HttpClient() {
  // Before the network manager goes, which would end the replies with a report.
  for (FetchRequest* request : findChildren<FetchRequest*>(Qt::FindDirectChildrenOnly)) delete request;
}

FetchRequest* HttpClient::Request(const QUrl& target, const QString& url, UrlRequestKind kind, Redirects redirects) {
  QNetworkRequest request(target);
  // Follow allows redirects except from https to http. Refuse returns each redirect response as
  // the answer.
  request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, redirects == Redirects::Follow
                                                                     ? QNetworkRequest::NoLessSafeRedirectPolicy
                                                                     : QNetworkRequest::ManualRedirectPolicy);
  request.setMaximumRedirectsAllowed(kMaxRedirects);
  // The timeout and size limit are read when the request is built, so later setter calls affect
  // only requests built after them.
  request.setTransferTimeout(timeoutMs_);
  request.setHeader(QNetworkRequest::UserAgentHeader, "Mozilla/4.0 (compatible; ICS)");
  request.setRawHeader("Accept", "image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*");
  // Not started here: the caller connects to the request first, then starts it.
  return new FetchRequest(*network_, request, url, kind, sizeLimit_, this);
}

int HttpClient::Running() const {
  int running = 0;
  for (const FetchRequest* request : findChildren<FetchRequest*>(Qt::FindDirectChildrenOnly))
    running += request->Running() ? 1 : 0;
  return running;
}

void HttpClient::AbortAll() {
  for (FetchRequest* request : findChildren<FetchRequest*>(Qt::FindDirectChildrenOnly)) request->Abort();
}

}  // namespace stylewick
