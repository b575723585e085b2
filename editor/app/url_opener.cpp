/*
 * Wraps one HttpClient that runs the fetches of "Open URL". Each Fetch normalises the typed
 * address, takes the request kind from it unless the caller gives one, and starts a FetchRequest
 * whose finished signal leads to Finished. Finished turns the request's outcome into exactly one
 * of failed, stylesheetReady or pageReady. Timeout, size limit, running count and abort are passed
 * straight to the client.
 */
#include "editor/app/url_opener.h"

#include <QUrl>

#include "desktop/utf8_text.h"
#include "editor/app/fetch_request.h"
#include "editor/app/http_client.h"

namespace stylewick {

UrlOpener::UrlOpener(QObject* parent) : QObject(parent), client_(new HttpClient(this)) {}

UrlOpener::~UrlOpener() = default;

void UrlOpener::SetTimeout(int milliseconds) { client_->SetTimeout(milliseconds); }
int UrlOpener::Timeout() const { return client_->Timeout(); }
void UrlOpener::SetSizeLimit(qint64 bytes) { client_->SetSizeLimit(bytes); }
int UrlOpener::Running() const { return client_->Running(); }
void UrlOpener::AbortAll() { client_->AbortAll(); }

void UrlOpener::Fetch(const QString& typed) {
  // The kind is judged on the normalised address, the same text the two-argument form then
  // fetches.
  Fetch(typed, RequestKindOfUrl(NormalizedUrl(typed.toStdString())));
}

void UrlOpener::Fetch(const QString& typed, UrlRequestKind kind) {
  const std::string address = NormalizedUrl(ToUtf8(typed));
  const QString url = FromUtf8(address);
  // A typed address may hold blanks or other characters to be escaped.
  const QUrl target = IsFetchableUrl(address) ? QUrl(url, QUrl::TolerantMode) : QUrl();
  // An address that cannot be fetched still gets a request, with an empty QUrl, so the caller
  // hears of it through the same signals. Every signal carries url, the normalised text, not the
  // typed one.
  FetchRequest* request = client_->Request(target, url, kind);
  // The opener is the connection's context, so the report is dropped once the opener is destroyed.
  connect(request, &FetchRequest::finished, this, [this, request] { Finished(*request); });
  request->Start();
}

void UrlOpener::Finished(const FetchRequest& request) {
  // An abort ends the request as a failure here: whoever waits for the
  // address hears of it.
  if (request.Outcome().Result != FetchResult::Succeeded) {
    emit failed(request.Url(), FromUtf8(request.Outcome().Message));
    return;
  }
  if (request.Kind() == UrlRequestKind::Stylesheet) {
    const QByteArray& body = request.Body();
    // The response's content type goes to the decoder together with the body, which yields UTF-8
    // text and the TextFormat it found; a page keeps its bytes untouched.
    DownloadedStylesheet sheet =
        DecodeDownloadedStylesheet(std::string_view(body.constData(), body.size()), ToUtf8(request.ContentType()));
    emit stylesheetReady(request.Url(), QByteArray::fromStdString(sheet.Text), sheet.Format);
  } else {
    emit pageReady(request.Url(), request.Body());
  }
}

}  // namespace stylewick
