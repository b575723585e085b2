#pragma once
// Fetches the address of "Open URL" with an HTTP GET into memory and reports,
// by the kind the address asks for, a stylesheet (decoded to UTF-8) or a page
// (raw bytes, to be saved), or why it failed. Requests run asynchronously on
// the GUI thread; several may run at once.

#include <QByteArray>
#include <QObject>
#include <QString>

#include "editor/core/url_fetch.h"
#include "engine/text_format.h"

class QNetworkAccessManager;
class QNetworkReply;

namespace stylewick {

class UrlOpener : public QObject {
  Q_OBJECT
public:
  explicit UrlOpener(QObject* parent = nullptr);
  ~UrlOpener() override;

  // A request that has not finished after this long is given up.
  void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
  int Timeout() const { return timeoutMs_; }
  // A body bigger than this fails instead of arriving.
  void SetSizeLimit(qint64 bytes) { sizeLimit_ = bytes; }

  // Starts fetching the address (trimmed; "http://" is added when it names no
  // scheme, see NormalizedUrl). An address that is not http or https fails
  // at once. Exactly one of the signals follows, later, with the address as
  // requested (the normalised one, also after redirects).
  void Fetch(const QString& typed);
  // The same, for an address whose kind the caller knows (a page's linked
  // stylesheet is a stylesheet whatever its address ends in).
  void Fetch(const QString& typed, UrlRequestKind kind);
  // Requests still running.
  int Running() const { return running_; }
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
  void Finished(QNetworkReply* reply, const QString& url, UrlRequestKind kind);

  QNetworkAccessManager* network_;
  int timeoutMs_ = 30000;
  qint64 sizeLimit_;
  int running_ = 0;
};

}  // namespace stylewick
