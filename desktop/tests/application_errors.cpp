// An error that no handler catches is written to the error log and the
// program goes on. Its own program: the test needs the editor's own
// application object, and a process has only one.
#include <gtest/gtest.h>

#include <QEvent>
#include <QTemporaryDir>
#include <stdexcept>

#include "desktop/application.h"
#include "services/error_log.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

class Throwing : public QObject {
public:
  bool event(QEvent* event) override {
    if (event->type() == QEvent::User) throw std::runtime_error("disk on fire\nsecond line");
    return QObject::event(event);
  }
};

TEST(StylewickApplication, LogsAnUncaughtErrorAsOneLineAndGoesOn) {
  QTemporaryDir dir;
  ErrorLog log((dir.path() + "/errlog.txt").toStdString());
  auto* app = static_cast<StylewickApplication*>(QCoreApplication::instance());
  app->SetErrorLogger([&log](std::string_view message) { log.LogUnhandledError(message); });
  Throwing target;
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::postEvent(&target, new QEvent(QEvent::User));
  QCoreApplication::processEvents();
  const std::string text = ReadFileBytes(log.Path());
  EXPECT_NE(text.find("] - disk on fire second line"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2);  // both errors, the program still running
  app->SetErrorLogger(nullptr);
}

}  // namespace
}  // namespace stylewick

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  stylewick::StylewickApplication app(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
