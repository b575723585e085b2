#pragma once
// The editor's HTTP client: every request goes out with the same settings
// (its user agent and Accept header, no proxy, at most ten redirects and
// never from https to http, a transfer timeout, a size limit) as a
// FetchRequest of its own. Requests run asynchronously on the GUI thread;
// several may run at once.

#include <QObject>
#include <QString>

#include "editor/core/url_fetch.h"

class QNetworkAccessManager;
class QUrl;

namespace stylewick {

class FetchRequest;

class HttpClient : public QObject {
  Q_OBJECT
public:
  explicit HttpClient(QObject* parent = nullptr);
  // Running requests end without a report.
  ~HttpClient() override;

  // A request that has not moved for this long is given up.
  void SetTimeout(int milliseconds) { timeoutMs_ = milliseconds; }
  int Timeout() const { return timeoutMs_; }
  // A body bigger than this fails instead of arriving.
  void SetSizeLimit(qint64 bytes) { sizeLimit_ = bytes; }
  qint64 SizeLimit() const { return sizeLimit_; }

  // A GET of target, not sent yet: connect to it, then Start it. url is how
  // messages name the address. A request that must end where it was sent
  // (a download into a folder chosen for that address) follows no redirect:
  // the redirect's status is its answer.
  enum class Redirects { Follow, Refuse };
  FetchRequest* Request(const QUrl& target, const QString& url, UrlRequestKind kind,
                        Redirects redirects = Redirects::Follow);
  // Requests started and not finished.
  int Running() const;
  // Aborts every running request; each reports finished, aborted.
  void AbortAll();

private:
  QNetworkAccessManager* network_;
  int timeoutMs_ = 30000;
  qint64 sizeLimit_;
};

}  // namespace stylewick
