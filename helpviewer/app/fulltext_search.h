#pragma once
// The full-text search on a worker thread over the core's matcher. Pause
// blocks the worker before its next file, Stop ends it there; the files and
// hits come back to the owner's thread as queued calls, many at a time.

#include <QMutex>
#include <QObject>
#include <QThread>
#include <QWaitCondition>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "helpviewer/core/fulltext_matcher.h"

namespace stylewick {

// The setting's priority (0 Idle .. 6 Realtime) as the thread's.
QThread::Priority SearchThreadPriority(int priority);

class FulltextSearch : public QObject {
  Q_OBJECT

public:
  enum class State { Idle, Running, Paused };

  explicit FulltextSearch(QObject* parent = nullptr);
  // Stops and joins the worker.
  ~FulltextSearch() override;

  // Starts searching when idle; false with the reason for a bad expression.
  bool Start(std::vector<std::string> folders, const std::string& phrase, const FulltextOptions& options,
             int priority, std::string& error);
  void Pause();
  void Resume();
  // Ends the worker before its next file and waits for it.
  void Stop();
  State CurrentState() const { return state_; }

signals:
  void FileStarted(const QString& file);
  void FileHits(const QString& file, int matches);
  void StateChanged();
  // After the last hits were told.
  void Finished();

private:
  // The worker's hooks.
  bool BeforeFile(const std::string& file);
  void Found(const FulltextFileHits& hits);
  void Post();
  // On the owner's thread: tells what the worker left.
  void Deliver();
  void Ended();

  State state_ = State::Idle;
  QThread* thread_ = nullptr;
  int searches_ = 0;
  std::unique_ptr<FulltextMatcher> matcher_;
  std::atomic<bool> stop_ = false;

  QMutex mutex_;  // guards what follows
  QWaitCondition resumed_;
  bool paused_ = false;
  bool posted_ = false;
  std::string file_;
  std::vector<FulltextFileHits> pending_;
};

}  // namespace stylewick
