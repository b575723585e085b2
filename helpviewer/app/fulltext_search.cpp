/*
 * Runs one search at a time on a QThread. state_ goes from Idle to Running, switches between
 * Running and Paused, and returns to Idle in Ended. The worker calls BeforeFile and Found, which
 * store the current file and hits under mutex_ and queue a single Deliver on the owner's thread;
 * Deliver takes everything gathered so far and emits it. Pausing is a flag the worker waits on
 * before its next file, and stopping sets stop_ and wakes the worker.
 */
#include "helpviewer/app/fulltext_search.h"

#include <algorithm>

#include "desktop/utf8_text.h"

namespace stylewick {

QThread::Priority SearchThreadPriority(int priority) {
  static constexpr QThread::Priority kPriorities[] = {
      QThread::IdlePriority, QThread::LowestPriority,  QThread::LowPriority,         QThread::NormalPriority,
      QThread::HighPriority, QThread::HighestPriority, QThread::TimeCriticalPriority};
  // Out-of-range values are clamped: -3 gives IdlePriority and 9 gives TimeCriticalPriority.
  return kPriorities[std::clamp(priority, 0, 6)];
}

FulltextSearch::FulltextSearch(QObject* parent) : QObject(parent) {}

FulltextSearch::~FulltextSearch() {
  // Joined without telling anyone: the listeners may be half gone.
  if (!thread_) return;
  stop_ = true;
  {
    // The wake is done under the mutex, so a worker between checking the flags and waiting cannot
    // miss it.
    QMutexLocker lock(&mutex_);
    resumed_.wakeAll();
  }
  thread_->wait();
  delete thread_;
}

bool FulltextSearch::Start(std::vector<std::string> folders, const std::string& phrase, const FulltextOptions& options,
                           int priority, std::string& error) {
  if (state_ != State::Idle) return false;
  // The matcher is built before any state changes, so a bad expression leaves the previous search
  // state untouched.
  auto matcher = std::make_unique<FulltextMatcher>(phrase, options);
  if (!matcher->Error().empty()) {
    error = matcher->Error();
    return false;
  }
  // The worker reads matcher_ without the lock; it is set before the thread starts and replaced
  // only by a later Start.
  matcher_ = std::move(matcher);
  stop_ = false;
  paused_ = false;
  file_.clear();
  pending_.clear();
  thread_ = QThread::create([this, folders = std::move(folders)] {
    FulltextSearchHooks hooks;
    hooks.beforeFile = [this](const std::string& file) { return BeforeFile(file); };
    hooks.fileHits = [this](const FulltextFileHits& hits) { Found(hits); };
    SearchFolders(folders, *matcher_, hooks);
  });
  // A search stopped and started again must not be ended by its predecessor.
  connect(thread_, &QThread::finished, this, [this, search = ++searches_] {
    if (search == searches_) Ended();
  }, Qt::QueuedConnection);
  state_ = State::Running;
  thread_->start(SearchThreadPriority(priority));
  emit StateChanged();
  return true;
}

void FulltextSearch::Pause() {
  if (state_ != State::Running) return;
  {
    QMutexLocker lock(&mutex_);
    // Only the flag changes here; the worker blocks at its next BeforeFile, so a file already in
    // progress is finished.
    paused_ = true;
  }
  state_ = State::Paused;
  emit StateChanged();
}

void FulltextSearch::Resume() {
  if (state_ != State::Paused) return;
  {
    QMutexLocker lock(&mutex_);
    paused_ = false;
    resumed_.wakeAll();
  }
  state_ = State::Running;
  emit StateChanged();
}

void FulltextSearch::Stop() {
  if (!thread_) return;
  stop_ = true;
  {
    QMutexLocker lock(&mutex_);
    resumed_.wakeAll();
  }
  thread_->wait();
  // Stop ends the search at once after joining; the queued finished call that arrives later
  // reaches Ended, which finds thread_ null and returns.
  Ended();
}

bool FulltextSearch::BeforeFile(const std::string& file) {
  QMutexLocker lock(&mutex_);
  while (paused_ && !stop_) resumed_.wait(&mutex_);
  if (stop_) return false;
  file_ = file;
  Post();
  return true;
}

void FulltextSearch::Found(const FulltextFileHits& hits) {
  QMutexLocker lock(&mutex_);
  pending_.push_back(hits);
  Post();
}

void FulltextSearch::Post() {
  // One queued call carries whatever has gathered by the time it runs.
  if (posted_) return;
  posted_ = true;
  QMetaObject::invokeMethod(this, &FulltextSearch::Deliver, Qt::QueuedConnection);
}

void FulltextSearch::Deliver() {
  std::string file;
  std::vector<FulltextFileHits> hits;
  {
    QMutexLocker lock(&mutex_);
    posted_ = false;
    // Swapping under the lock gives the worker empty buffers to fill, while the signals below are
    // emitted without holding the lock.
    file.swap(file_);
    hits.swap(pending_);
  }
  // Only the latest file since the previous delivery is reported; files passed in between are not
  // named.
  if (!file.empty()) emit FileStarted(FromUtf8(file));
  for (const FulltextFileHits& hit : hits) emit FileHits(FromUtf8(hit.file), hit.matches);
}

void FulltextSearch::Ended() {
  if (!thread_) return;
  thread_->wait();
  delete thread_;
  thread_ = nullptr;
  // A last Deliver flushes anything the worker left after its final queued call, so Finished comes
  // after all hits.
  Deliver();
  state_ = State::Idle;
  emit StateChanged();
  emit Finished();
}

}  // namespace stylewick
