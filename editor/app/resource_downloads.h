#pragma once
// "Download selected resources": the checked rows are fetched, at most six at
// a time, each body streaming into a temporary file beside its destination
// that replaces the destination only after a complete answer with status
// 200. Any other end leaves the destination as it was. Downloads follow no
// redirect.

#include <QObject>
#include <QPointer>
#include <map>
#include <memory>

#include "editor/core/resource_download_list.h"
#include "services/resource_destination.h"

class QSaveFile;

namespace stylewick {

class FetchRequest;
class HttpClient;

class ResourceDownloads : public QObject {
  Q_OBJECT
public:
  static constexpr size_t kMaxRunning = 6;

  ResourceDownloads(ResourceDownloadList& list, const ResourceTarget& target, HttpClient& client,
                    QObject* parent = nullptr);
  ~ResourceDownloads() override;

  // Queues the checked rows and starts as many as may run; a beep while an
  // earlier start still runs.
  void Start();
  // Ends every running request: those rows go to state 5.
  void Abort();

signals:
  void rowChanged(int index);
  // The last request of a start ended.
  void finished();

private:
  struct Running;
  void StartWaiting();
  void StartRow(size_t index);
  void Ended(size_t index, const DownloadEnd& end);
  void RequestFinished(size_t index);

  ResourceDownloadList& list_;
  ResourceTarget target_;
  HttpClient& client_;
  std::map<size_t, std::unique_ptr<Running>> running_;
};

}  // namespace stylewick
