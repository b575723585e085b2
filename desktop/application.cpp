/*
 * Sends exceptions that escape to an optional logger, held in g_logger and cleared when the
 * application is destroyed. notify catches an exception thrown while an event is delivered, logs
 * it and carries on. Any other uncaught exception reaches the terminate handler set in the
 * constructor, which logs it and aborts.
 */
#include "desktop/application.h"

#include <cstdlib>
#include <exception>
#include <string>

namespace stylewick {

namespace {

StylewickApplication::ErrorLogger g_logger;

void Log(std::string_view message) {
  if (g_logger) g_logger(message);
}

[[noreturn]] void Terminate() {
  std::string message = "Terminated: ";
  // Rethrowing is the only way to reach the exception's message; with no active exception, the
  // handler is logging a terminate call that no throw caused.
  if (std::exception_ptr current = std::current_exception()) {
    try {
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      message += e.what();
    } catch (...) {
      message += "unknown error";
    }
  } else {
    message += "no active exception";
  }
  Log(message);
  std::abort();
}

}  // namespace

StylewickApplication::StylewickApplication(int& argc, char** argv) : QApplication(argc, argv) {
  std::set_terminate(Terminate);
}

StylewickApplication::~StylewickApplication() { g_logger = nullptr; }

void StylewickApplication::SetErrorLogger(ErrorLogger logger) { g_logger = std::move(logger); }

// A caught exception is logged and the event counts as not handled, so the event loop keeps
// running.
bool StylewickApplication::notify(QObject* receiver, QEvent* event) {
  try {
    return QApplication::notify(receiver, event);
  } catch (const std::exception& e) {
    Log(e.what());
  } catch (...) {
    Log("unknown error");
  }
  return false;
}

}  // namespace stylewick
