#pragma once
// One instance per program and user. The first start listens under the
// program's instance name; a later start forwards its command line there and
// ends. The lock (<folder>/<key>.lock) is held only while an instance starts
// listening or while a later start talks to it.

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>

#include "desktop/local_channel_server.h"
#include "services/instance_message.h"

namespace stylewick {

class SingleInstance : public QObject {
  Q_OBJECT

public:
  enum class Outcome {
    Forwarded,  // the running instance took the command line: exit 0 at once
    Primary,    // this process is the instance and listens
    Alone,      // run without a server; message says why (one stderr line)
    TimedOut,   // the lock stayed held: print message, exit non-zero
  };
  struct Start {
    Outcome outcome = Outcome::Alone;
    QString message;
  };

  using ForwardHandler = std::function<void(const InstanceMessage&)>;
  // Answers frames of other kinds: true answers 1, false 0.
  using OtherHandler = LocalChannelServer::Handler;

  // lockTimeoutMs: how long a start waits for the lock (tests shorten it).
  explicit SingleInstance(const QString& name, int lockTimeoutMs = 5000, QObject* parent = nullptr);
  ~SingleInstance() override;

  // Runs once, first thing in main. arguments start with the program path.
  Start Run(const QStringList& arguments);

  // Forwards received before are handed over too, from the event loop.
  void SetForwardHandler(ForwardHandler handler);
  void SetOtherHandler(OtherHandler handler) { other_ = std::move(handler); }

private:
  bool Receive(uint32_t kind, const QByteArray& payload);
  void ScheduleDelivery(int delayMs = 0);
  void Deliver();

  QString name_;
  int lockTimeoutMs_;
  std::unique_ptr<LocalChannelServer> server_;
  ForwardHandler forward_;
  OtherHandler other_;
  std::deque<InstanceMessage> queue_;
  bool delivering_ = false;
  bool scheduled_ = false;
};

// What main does with Run's outcome: the exit status when the process ends
// now, nothing when it goes on; a message, if any, goes to stderr as one line.
std::optional<int> EarlyExit(const SingleInstance::Start& start);

}  // namespace stylewick
