#pragma once
// A channel server on a thread of its own, standing in for another program
// (the remote agent, the help viewer): the editor's sends block until the
// answer, so the server cannot share the test's thread. It records every
// frame and answers each with done.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTest>
#include <QThread>
#include <atomic>
#include <future>
#include <memory>
#include <mutex>
#include <vector>

#include "desktop/local_channel_server.h"

namespace stylewick {

struct ChannelFrame {
  uint32_t kind;
  QByteArray text;
};

class ThreadedChannelServer {
public:
  explicit ThreadedChannelServer(const QString& name) {
    std::promise<bool> listening;
    auto ready = listening.get_future();
    thread_.reset(QThread::create([this, name, &listening] {
      LocalChannelServer server(name);
      server.SetHandler([this](uint32_t kind, const QByteArray& text) {
        std::lock_guard<std::mutex> lock(mutex_);
        frames_.push_back({kind, text});
        return true;
      });
      listening.set_value(server.Listen());
      while (!stop_) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThread::msleep(2);
      }
    }));
    thread_->start();
    listening_ = ready.get();
  }
  ~ThreadedChannelServer() {
    stop_ = true;
    thread_->wait();
  }
  bool Listening() const { return listening_; }
  std::vector<ChannelFrame> Frames() {
    std::lock_guard<std::mutex> lock(mutex_);
    return frames_;
  }
  // The frames once count have come, or what came within ten seconds.
  std::vector<ChannelFrame> WaitFor(size_t count) {
    QElapsedTimer waited;
    waited.start();
    while (Frames().size() < count && waited.elapsed() < 10000) QTest::qWait(5);
    return Frames();
  }

private:
  std::unique_ptr<QThread> thread_;
  std::atomic<bool> stop_{false};
  bool listening_ = false;
  std::mutex mutex_;
  std::vector<ChannelFrame> frames_;
};

}  // namespace stylewick
