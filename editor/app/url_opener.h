#pragma once
// Fetches the address of "Open URL" with an HTTP GET into memory and reports,
// by the kind the address asks for, a stylesheet (decoded to UTF-8) or a page
// (raw bytes, to be saved), or why it failed. Requests go through the
// editor's HttpClient; several may run at once.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "editor/core/url_fetch.h"
#include "engine/text_format.h"

namespace stylewick {

class FetchRequest;
class HttpClient;

class UrlOpener : public QObject {
  Q_OBJECT
public:
  explicit UrlOpener(QObject* parent = nullptr);
  ~UrlOpener() override;

  // A request that has not moved for this long is given up.
  void SetTimeout(int milliseconds);
  int Timeout() const;
  // A body bigger than this fails instead of arriving.
  void SetSizeLimit(qint64 bytes);

  // Starts fetching the address (trimmed; "http://" is added when it names no
  // scheme, see NormalizedUrl). An address that is not http or https fails
  // at once. Exactly one of the signals follows, later, with the address as
  // requested (the normalised one, also after redirects).
  void Fetch(const QString& typed);
  // The same, for an address whose kind the caller knows (a page's linked
  // stylesheet is a stylesheet whatever its address ends in).
  void Fetch(const QString& typed, UrlRequestKind kind);
  // Requests still running.
  int Running() const;
  // Ends every running request; each reports failed. Destroying the opener
  // ends them without a report.
  void AbortAll();

signals:
  // Status 200 for a stylesheet (an address ending in ".css", unless told otherwise).
  void stylesheetReady(const QString& url, const QByteArray& utf8Text, const stylewick::TextFormat& format);
  // Status 200 for any other address: the page as the server sent it.
  void pageReady(const QString& url, const QByteArray& bytes);
  // A transport error, another status, or an address that cannot be fetched.
  void failed(const QString& url, const QString& message);

private:
  void Finished(const FetchRequest& request);

  HttpClient* client_;
};

}  // namespace stylewick
