// Pagewick, the help viewer.
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <optional>

#include "desktop/application.h"
#include "desktop/program_identity.h"
#include "desktop/single_instance.h"
#include "desktop/utf8_text.h"
#include "helpviewer/app/help_page_view.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/app/web_page_view.h"
#include "helpviewer/core/help_request.h"
#include "services/error_log.h"
#include "services/html/html_launch.h"

namespace {

// A picture of the screen where there is one, so the browser's own surface
// is in it; the widget's rendering elsewhere.
QImage Picture(QWidget& window) {
  QScreen* screen = window.screen();
  if (QGuiApplication::platformName() == "xcb" && screen) return screen->grabWindow(window.winId()).toImage();
  return window.grab().toImage();
}

// "--screenshot OUT.png": once the first page has loaded, grab the window and quit.
void GrabWhenLoaded(stylewick::HelpWindow& window, const QString& output) {
  auto connection = std::make_shared<QMetaObject::Connection>();
  *connection = QObject::connect(&window, &stylewick::HelpWindow::PageShown, &window, [&window, output, connection] {
    QObject::disconnect(*connection);
    // The engine paints a moment after it reports the page loaded.
    QTimer::singleShot(800, &window, [&window, output] {
      const bool saved = Picture(window).save(output);
      if (!saved) qWarning("Cannot write the screenshot %s", qPrintable(output));
      QApplication::exit(saved ? 0 : 1);
    });
  });
}

}  // namespace

int main(int argc, char** argv) {
  // The browser engine shares its surfaces with the window.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  stylewick::StylewickApplication app(argc, argv);
  // First of all: a second start hands its command line over and ends.
  stylewick::SingleInstance instance(QString::fromLatin1(stylewick::kViewerInstanceName));
  if (!QApplication::arguments().contains(QStringLiteral("--screenshot")))
    if (const std::optional<int> status = stylewick::EarlyExit(instance.Run(QApplication::arguments()))) return *status;
  // Named only now: the lock's stale check compares the holder's recorded
  // name with its program file's name.
  QApplication::setApplicationName("Pagewick");
  QApplication::setApplicationDisplayName(stylewick::kHelpViewerCaption);
  stylewick::UseProgramIdentity(QStringLiteral("pagewick"));

  QString screenshot;
  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments().mid(1);
  for (int k = 0; k < given.size(); ++k) {
    if (given[k] == "--screenshot" && k + 1 < given.size()) screenshot = given[++k];
    else arguments.push_back(stylewick::ToUtf8(given[k]));
  }
  const stylewick::HelpRequest request = stylewick::RequestFromArguments(arguments);

  const stylewick::HelpPaths paths =
      stylewick::HelpPaths::ForExecutable(QApplication::applicationDirPath().toStdString());
  const stylewick::ErrorLog log(paths.ConfigFile("errlog.txt"));
  app.SetErrorLogger([&log](std::string_view message) { log.LogUnhandledError(message); });

  stylewick::HelpWindow window(paths, std::make_unique<stylewick::WebPageView>());
  if (screenshot.isEmpty()) window.ListenForRequests();
  else GrabWhenLoaded(window, screenshot);
  // A later start's arguments, as if given on this command line.
  instance.SetForwardHandler(
      [&window](const stylewick::InstanceMessage& message) { window.ActOnForward(message); });
  window.show();
  // Acted on once the window shows.
  QTimer::singleShot(0, &window, [&window, request] { window.Act(request); });
  return app.exec();
}
