// Pagewick, the help viewer.
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "desktop/application.h"
#include "desktop/local_channel_client.h"
#include "desktop/utf8_text.h"
#include "helpviewer/app/help_page_view.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/app/web_page_view.h"
#include "helpviewer/core/help_request.h"
#include "services/error_log.h"
#include "services/html/html_launch.h"

namespace {

constexpr int kHandOverTimeoutMs = 5000;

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
  QApplication::setApplicationName("Pagewick");
  QApplication::setApplicationDisplayName(stylewick::kHelpViewerCaption);

  QString screenshot;
  std::vector<std::string> arguments;
  const QStringList given = QApplication::arguments().mid(1);
  for (int k = 0; k < given.size(); ++k) {
    if (given[k] == "--screenshot" && k + 1 < given.size()) screenshot = given[++k];
    else arguments.push_back(stylewick::ToUtf8(given[k]));
  }
  const stylewick::HelpRequest request = stylewick::RequestFromArguments(arguments);

  // One viewer per user: a second start hands its request over and ends.
  const stylewick::LocalChannelClient client(stylewick::kHelpViewerCaption);
  if (screenshot.isEmpty() && !request.Refused() && client.IsListening()) {
    const auto sent = client.Send(uint32_t(request.kind), QByteArray::fromStdString(request.text), kHandOverTimeoutMs);
    if (sent.status == stylewick::LocalChannelSendResult::Sent) return 0;
    if (sent.status == stylewick::LocalChannelSendResult::Refused) return 1;
  }

  const stylewick::HelpPaths paths =
      stylewick::HelpPaths::ForExecutable(QApplication::applicationDirPath().toStdString());
  const stylewick::ErrorLog log(paths.ConfigFile("errlog.txt"));
  app.SetErrorLogger([&log](std::string_view message) { log.LogUnhandledError(message); });

  stylewick::HelpWindow window(paths, std::make_unique<stylewick::WebPageView>());
  if (screenshot.isEmpty()) window.ListenForRequests();
  else GrabWhenLoaded(window, screenshot);
  window.show();
  // Acted on once the window shows.
  QTimer::singleShot(0, &window, [&window, request] { window.Act(request); });
  return app.exec();
}
