/*
 * Runs the checked rows of a ResourceDownloadList as HTTP fetches, keeping at most kMaxRunning of
 * them open and writing each body through a QSaveFile into the row's destination. The list owns
 * the row states and decides what runs next; this class holds only the open request and file of
 * each running row, keyed by row index in running_. Every end, whether early in StartRow or from a
 * request's finished signal, passes through Ended, which records it in the list and calls
 * StartWaiting to fill the freed slot. finished is emitted once the list reports it is no longer
 * busy.
 */
#include "editor/app/resource_downloads.h"

#include <QApplication>
#include <QSaveFile>
#include <QUrl>
#include <filesystem>
#include <system_error>

#include "desktop/utf8_text.h"
#include "editor/app/fetch_request.h"
#include "editor/app/http_client.h"

namespace stylewick {

struct ResourceDownloads::Running {
  QPointer<FetchRequest> request;
  std::unique_ptr<QSaveFile> file;
};

ResourceDownloads::ResourceDownloads(ResourceDownloadList& list, const ResourceTarget& target, HttpClient& client,
                                     QObject* parent)
    : QObject(parent), list_(list), target_(target), client_(client) {}

// Each request is disconnected before it is aborted, so its finished signal cannot reach
// RequestFinished on an object being destroyed; the QPointer is null for a request that is already
// gone.
ResourceDownloads::~ResourceDownloads() {
  // Requests end without a word; unfinished temporary files go with their QSaveFile.
  for (auto& [index, running] : running_) {
    if (!running->request) continue;
    running->request->disconnect(this);
    running->request->Abort();
  }
}

void ResourceDownloads::Start() {
  if (list_.Busy()) {
    QApplication::beep();
    return;
  }
  // When Queue reports zero rows, nothing starts and finished is not emitted.
  if (list_.Queue() == 0) return;
  StartWaiting();
}

void ResourceDownloads::StartWaiting() {
  // Each started row that fails early calls Ended, which re-enters this loop; the loop condition
  // is read again after every row, so slots freed that way are filled at once.
  while (list_.RunningCount() < kMaxRunning) {
    const std::optional<size_t> next = list_.StartNext();
    if (!next) break;
    emit rowChanged(int(*next));
    StartRow(*next);
  }
  if (!list_.Busy()) emit finished();
}

void ResourceDownloads::StartRow(size_t index) {
  const ResourceRow& row = list_.Row(index);
  DownloadEnd unsent;
  // Every end decided here, before any request exists, counts as a write failure.
  unsent.CouldNotWrite = true;
  // The folder may have changed since the list was made: the destination is checked again.
  if (ResourceDestination(target_, row.SourceUrl).Path != row.Destination) {
    unsent.WriteError = "the destination now leads outside " + target_.Folder;
    Ended(index, unsent);
    return;
  }
  std::error_code error;
  std::filesystem::create_directories(std::filesystem::path(row.Destination).parent_path(), error);
  auto file = std::make_unique<QSaveFile>(FromUtf8(row.Destination));
  if (error || !file->open(QIODevice::WriteOnly)) {
    unsent.WriteError = error ? error.message() : ToUtf8(file->errorString());
    Ended(index, unsent);
    return;
  }
  // The entry is stored in running_ before Start, so a finished signal that comes straight away
  // still finds it.
  const QUrl target = QUrl(FromUtf8(row.SourceUrl), QUrl::StrictMode);
  FetchRequest* request = client_.Request(target, FromUtf8(row.SourceUrl), UrlRequestKind::Resource,
                                          HttpClient::Redirects::Refuse);
  QSaveFile* sink = file.get();
  // A short write makes the sink return false, which the request reports through SinkFailed; the
  // message names the destination.
  request->SetBodySink([sink](const QByteArray& piece) { return sink->write(piece) == piece.size(); },
                       tr("%1 cannot be written").arg(FromUtf8(row.Destination)));
  // Using this as the context object ties the connection to this object's lifetime.
  connect(request, &FetchRequest::finished, this, [this, index] { RequestFinished(index); });
  running_[index] = std::make_unique<Running>(Running{request, std::move(file)});
  request->Start();
}

void ResourceDownloads::RequestFinished(size_t index) {
  auto found = running_.find(index);
  if (found == running_.end()) return;
  // The entry is taken out before anything else, so a second finished for the same index returns
  // at the find above.
  std::unique_ptr<Running> running = std::move(found->second);
  running_.erase(found);
  const FetchRequest& request = *running->request;
  DownloadEnd end;
  end.Fetch = request.End();
  // Redirects are refused, so a 3xx status is the final answer and is marked as a redirect, for
  // example status 301.
  end.Redirected = end.Fetch.Status && *end.Fetch.Status >= 300 && *end.Fetch.Status < 400;
  if (request.SinkFailed()) {
    end.CouldNotWrite = true;
    end.WriteError = ToUtf8(running->file->errorString());
  }
  // The file is committed only on a successful fetch; a failed commit overrides any earlier write
  // error message.
  if (request.Outcome().Result == FetchResult::Succeeded && !running->file->commit()) {
    end.CouldNotWrite = true;
    end.WriteError = ToUtf8(running->file->errorString());
  }
  // An uncommitted QSaveFile removes its temporary file: the destination stays as it was.
  running->file.reset();
  Ended(index, end);
}

void ResourceDownloads::Ended(size_t index, const DownloadEnd& end) {
  // rowChanged is emitted only when the list reports that the row's shown state changed.
  if (list_.Ended(index, end)) emit rowChanged(int(index));
  StartWaiting();
}

void ResourceDownloads::Abort() {
  // Requests are disconnected before Abort so RequestFinished does not run for them; every index
  // the list returns gets rowChanged, whether or not it had an open request.
  for (size_t index : list_.Abort()) {
    auto found = running_.find(index);
    if (found != running_.end()) {
      std::unique_ptr<Running> running = std::move(found->second);
      running_.erase(found);
      if (running->request) {
        running->request->disconnect(this);
        running->request->Abort();
      }
    }
    emit rowChanged(int(index));
  }
  if (!list_.Busy()) emit finished();
}

}  // namespace stylewick
