// Stylewick, the stylesheet editor.
#include <QImage>
#include <QTimer>
#include <QWindow>

#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "desktop/application.h"
#include "desktop/dialog_service.h"
#include "editor/app/document_manager.h"
#include "editor/app/main_window.h"
#include "editor/core/config/config_files.h"
#include "editor/core/config/configuration_store.h"
#include "engine/document.h"

namespace {

// Config files that fail are told to the user as error notices.
class DialogReporter : public stylewick::ConfigurationReporter {
public:
  explicit DialogReporter(stylewick::DialogService& dialogs) : dialogs_(dialogs) {}
  void ReportConfigurationError(const std::string& message) override {
    dialogs_.Notify(nullptr, stylewick::DialogService::Kind::Error, QString::fromStdString(message));
  }

private:
  stylewick::DialogService& dialogs_;
};

// "--screenshot OUT.png": once the window shows its analysed document, grab
// it into OUT.png and quit. With "--line N" the caret goes to line N first, as
// a click there would put it.
void GrabWhenReady(stylewick::TForm1& window, const QString& output, bool expectFile, int line) {
  auto* timer = new QTimer(&window);
  timer->setInterval(100);
  QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, output, expectFile, line] {
    const bool ready = window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed() &&
                       window.Cycle().AnalysisCount() > 0 &&
                       (!expectFile || !window.Files().CurrentDocument().FileName.empty());
    if (!ready) return;
    timer->stop();
    if (line > 0) {
      stylewick::CssEditor& editor = window.Editor();
      editor.setCursorPosition(line - 1, editor.indentation(line - 1));
      editor.ensureLineVisible(line - 1);
      window.Cycle().SelectNodeAtCaret(stylewick::CaretMove::Mouse);
    }
    QTimer::singleShot(400, &window, [&window, output] {
      // A palette image: a fraction of the size, the same to the eye.
      const QImage image = window.grab().toImage().convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
      const bool saved = image.save(output, nullptr, 0);
      if (!saved) qWarning("Cannot write the screenshot %s", qPrintable(output));
      QApplication::exit(saved ? 0 : 1);
    });
  });
  timer->start();
}

}  // namespace

int main(int argc, char** argv) {
  stylewick::StylewickApplication app(argc, argv);
  QApplication::setApplicationName("Stylewick");
  QApplication::setApplicationDisplayName("Stylewick");

  QStringList files;
  QString screenshot;
  int line = 0;
  const QStringList arguments = QApplication::arguments().mid(1);
  for (int k = 0; k < arguments.size(); ++k) {
    if (arguments[k] == "--screenshot" && k + 1 < arguments.size()) screenshot = arguments[++k];
    else if (arguments[k] == "--line" && k + 1 < arguments.size()) line = arguments[++k].toInt();
    else files << arguments[k];
  }

  stylewick::QtDialogService dialogs;
  DialogReporter reporter(dialogs);
  stylewick::ConfigFiles configFiles(
      stylewick::ConfigPaths::ForExecutable(QApplication::applicationDirPath().toStdString()), &reporter);
  stylewick::ConfigurationStore store(configFiles);
  store.LoadConfiguration();
  app.SetErrorLogger([&store](std::string_view message) { store.LogUnhandledError(message); });

  int result = 0;
  {
    stylewick::TForm1 window(store, dialogs);
    window.SetStartFiles(files);
    window.show();
    if (!screenshot.isEmpty()) GrabWhenReady(window, screenshot, !files.isEmpty(), line);
    result = app.exec();
    window.SaveSession();
  }
  store.SaveConfiguration();
  return result;
}
