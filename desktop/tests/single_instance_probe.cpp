// A program on SingleInstance for the TwoProcesses tests. Usage:
//   single_instance_probe --name NAME [--lock-timeout MS] [--stay MS] [ARG...]
// Prints Forwarded, Primary, Alone or TimedOut; as the instance, each received
// forward as "Forward", "folder: ...", "token: ...", "argument: ..." lines.
// Exits as the class says; a primary stays up --stay ms (3000).

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <optional>

#include "desktop/single_instance.h"
#include "desktop/utf8_text.h"

namespace {

void PrintLine(const std::string& text) {
  std::printf("%s\n", text.c_str());
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication application(argc, argv);
  const QStringList arguments = QCoreApplication::arguments();
  QString name = QStringLiteral("PROBE");
  int lockTimeoutMs = 5000;
  int stayMs = 3000;
  for (qsizetype i = 1; i + 1 < arguments.size(); ++i) {
    if (arguments[i] == QLatin1String("--name")) name = arguments[++i];
    else if (arguments[i] == QLatin1String("--lock-timeout")) lockTimeoutMs = arguments[++i].toInt();
    else if (arguments[i] == QLatin1String("--stay")) stayMs = arguments[++i].toInt();
  }

  stylewick::SingleInstance instance(name, lockTimeoutMs);
  const stylewick::SingleInstance::Start start = instance.Run(arguments);
  using Outcome = stylewick::SingleInstance::Outcome;
  switch (start.outcome) {
    case Outcome::Forwarded: PrintLine("Forwarded"); break;
    case Outcome::TimedOut: PrintLine("TimedOut"); break;
    case Outcome::Alone: PrintLine("Alone"); break;
    case Outcome::Primary: PrintLine("Primary"); break;
  }
  // As the programs' main does: the message to stderr, the early status.
  if (const std::optional<int> status = stylewick::EarlyExit(start)) return *status;
  if (start.outcome == Outcome::Alone) return 0;  // nothing to serve
  instance.SetForwardHandler([](const stylewick::InstanceMessage& message) {
    PrintLine("Forward");
    PrintLine("folder: " + message.folder);
    PrintLine("token: " + message.activationToken);
    for (const std::string& argument : message.arguments) PrintLine("argument: " + argument);
  });
  QTimer::singleShot(stayMs, &application, &QCoreApplication::quit);
  return application.exec();
}
