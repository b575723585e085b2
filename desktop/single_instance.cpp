/*
 * Decides at start-up whether this process becomes the primary instance or passes its command line
 * to one already running. Run holds a lock file while it tries to send the arguments, working
 * folder and activation token to the running instance. Only when nobody listens does it start a
 * LocalChannelServer of its own. Received command lines are queued and passed to the forward
 * handler from a timer, one at a time, and held back while a modal dialog is open. EarlyExit turns
 * Run's result into an exit code or lets start-up continue.
 */
#include "desktop/single_instance.h"

#include <QApplication>
#include <QDir>
#include <QLockFile>
#include <QTimer>
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "desktop/local_channel_client.h"
#include "desktop/utf8_text.h"
#include "services/local_channel.h"

namespace stylewick {

namespace {

// How long a later start waits for the running instance's answer.
constexpr int kAnswerTimeoutMs = 5000;
// How often delivery looks again while a modal dialog is open.
constexpr int kModalRetryMs = 200;

QString ActivationToken() {
  const QString token = qEnvironmentVariable("XDG_ACTIVATION_TOKEN");
  // The xdg-activation token is used when set; the startup-notification id is the fallback.
  return token.isEmpty() ? qEnvironmentVariable("DESKTOP_STARTUP_ID") : token;
}

std::optional<QByteArray> ForwardPayload(const QStringList& arguments) {
  InstanceMessage message{ToUtf8(QDir::currentPath()), ToUtf8(ActivationToken()), {}};
  for (const QString& argument : arguments) message.arguments.push_back(ToUtf8(argument));
  const std::optional<std::string> payload = EncodeInstanceMessage(message);
  // A payload that cannot be encoded makes the caller run alone.
  if (!payload) return std::nullopt;
  return QByteArray(payload->data(), qsizetype(payload->size()));
}

}  // namespace

SingleInstance::SingleInstance(const QString& name, int lockTimeoutMs, QObject* parent)
    : QObject(parent), name_(name), lockTimeoutMs_(lockTimeoutMs) {}

SingleInstance::~SingleInstance() = default;

SingleInstance::Start SingleInstance::Run(const QStringList& arguments) {
  // A second call after becoming primary returns Primary again without touching the lock or the
  // channel.
  if (server_) return {Outcome::Primary, QString()};
  const LocalChannelFolder folder = PrepareLocalChannelFolder();
  if (!folder.error.empty())
    return {Outcome::Alone, QStringLiteral("Running without a single-instance check: %1").arg(FromUtf8(folder.error))};

  // QLockFile's own stale check takes over a lock whose holder crashed.
  QLockFile lock(FromUtf8(LocalChannelLockPath(folder.path, ToUtf8(name_))));
  // The lock is held until Run returns, so two instances starting at the same time cannot both
  // find nobody listening and both try to become primary.
  if (!lock.tryLock(lockTimeoutMs_)) {
    // LockFailedError means another process held the lock for the whole timeout; any other error
    // means the lock file itself cannot be used, so start-up goes on without the check.
    if (lock.error() == QLockFile::LockFailedError)
      return {Outcome::TimedOut, QStringLiteral("The running instance of \"%1\" is busy: it did not let go within %2 ms")
                                     .arg(name_)
                                     .arg(lockTimeoutMs_)};
    return {Outcome::Alone,
            QStringLiteral("Running without a single-instance check: cannot take the lock \"%1\"").arg(lock.fileName())};
  }

  const std::optional<QByteArray> payload = ForwardPayload(arguments);
  if (!payload) return {Outcome::Alone, QStringLiteral("Running alone: an argument holds a NUL byte")};
  // The running instance answers as soon as it has queued the message, so this wait covers only
  // reaching it and reading the answer.
  const LocalChannelSendResult sent = LocalChannelClient(name_).Send(kInstanceMessageKind, *payload, kAnswerTimeoutMs);
  switch (sent.status) {
    case LocalChannelSendResult::Sent: return {Outcome::Forwarded, QString()};
    // Only NotRunning lets this process become primary; after a refusal or failure a server may
    // still exist, so this process runs alone without listening.
    case LocalChannelSendResult::NotRunning: break;
    default: return {Outcome::Alone, QStringLiteral("Running alone: %1").arg(sent.message)};
  }

  auto server = std::make_unique<LocalChannelServer>(name_);
  QString problem;
  // Keeps only the first Problem, which Listen emits before returning false; the lambda captures a
  // local by reference and is cut off below on success, or by the server's destruction on failure.
  connect(server.get(), &LocalChannelServer::Problem, this, [&problem](const QString& message) {
    if (problem.isEmpty()) problem = message;
  });
  if (!server->Listen()) return {Outcome::Alone, QStringLiteral("Running alone: %1").arg(problem)};
  server->disconnect(this);
  // The handler captures this; server_ is owned here, so the server cannot outlive it.
  server->SetHandler([this](uint32_t kind, const QByteArray& bytes) { return Receive(kind, bytes); });
  server_ = std::move(server);
  return {Outcome::Primary, QString()};
}

void SingleInstance::SetForwardHandler(ForwardHandler handler) {
  forward_ = std::move(handler);
  ScheduleDelivery();
}

bool SingleInstance::Receive(uint32_t kind, const QByteArray& payload) {
  // Other kinds go to other_ when it is set, and are refused otherwise.
  if (kind != kInstanceMessageKind) return other_ ? other_(kind, payload) : false;
  std::optional<InstanceMessage> message = DecodeInstanceMessage(std::string(payload.constData(), size_t(payload.size())));
  if (!message) return false;
  // Answered once queued: the sender need not wait for what the handler does.
  queue_.push_back(std::move(*message));
  ScheduleDelivery();
  return true;
}

void SingleInstance::ScheduleDelivery(int delayMs) {
  // At most one timer is pending at a time, and nothing is scheduled until both a message and a
  // handler exist; SetForwardHandler schedules as well, so messages that came earlier are
  // delivered.
  if (scheduled_ || queue_.empty() || !forward_) return;
  scheduled_ = true;
  QTimer::singleShot(delayMs, this, [this] {
    scheduled_ = false;
    Deliver();
  });
}

void SingleInstance::Deliver() {
  if (delivering_) return;  // a handler runs an event loop: the outer call goes on in order
  // The modal check needs a QApplication; under a bare QCoreApplication delivery goes ahead at
  // once. While a modal widget is open, delivery tries again every kModalRetryMs.
  if (qobject_cast<QApplication*>(QCoreApplication::instance()) && QApplication::activeModalWidget()) {
    ScheduleDelivery(kModalRetryMs);
    return;
  }
  delivering_ = true;
  // forward_ is checked on every turn, since a handler may clear it.
  while (!queue_.empty() && forward_) {
    const InstanceMessage next = std::move(queue_.front());
    queue_.pop_front();
    try {
      // A handler that throws loses only its own message; the loop goes on with the next one.
      forward_(next);
    } catch (const std::exception& e) {
      qWarning("Handling a forwarded command line failed: %s", e.what());
    } catch (...) {
      qWarning("Handling a forwarded command line failed");
    }
  }
  delivering_ = false;
}

std::optional<int> EarlyExit(const SingleInstance::Start& start) {
  // The message is printed whenever one is set, also when start-up continues, for example the
  // reason it runs alone.
  if (!start.message.isEmpty()) std::fprintf(stderr, "%s\n", start.message.toLocal8Bit().constData());
  switch (start.outcome) {
    // Forwarded exits with 0 and TimedOut with 1; Primary and Alone go on with start-up.
    case SingleInstance::Outcome::Forwarded: return 0;
    case SingleInstance::Outcome::TimedOut: return 1;
    default: return std::nullopt;
  }
}

}  // namespace stylewick
