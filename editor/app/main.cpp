// Stylewick, the stylesheet editor.
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>

#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "desktop/application.h"
#include "desktop/dialog_service.h"
#include "editor/app/document_manager.h"
#include "editor/app/main_window.h"
#include "editor/app/remote_agent.h"
#include "editor/app/transfer_commands.h"
#include "editor/app/page_tabs.h"
#include "editor/app/full_preview_panel.h"
#include "editor/app/preview_engine.h"
#include "editor/app/preview_view.h"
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
// a click there would put it; with "--page-tab N" that editor page is chosen
// and the picture waits for its preview.
struct ShotRequest {
  QString Output;
  bool ExpectFile = false;
  int Line = 0;
  int PageTab = -1;
};

bool PreviewReady(stylewick::TForm1& window, int pageTab) {
  if (pageTab < 1) return true;
  stylewick::PreviewView& view = pageTab == stylewick::PageTabs::OriginalHtml ? window.EditorPages().OriginalView()
                                                                              : window.FullPreview().View();
  return view.LoadCount() > 0 && !view.Busy();
}

// A picture of the screen where there is one, so the browser's own surface
// is in it; the widget's rendering elsewhere.
QImage Picture(stylewick::TForm1& window) {
  QScreen* screen = window.screen();
  if (QGuiApplication::platformName() == "xcb" && screen) return screen->grabWindow(window.winId()).toImage();
  return window.grab().toImage();
}

void GrabWhenReady(stylewick::TForm1& window, const ShotRequest& shot) {
  auto* timer = new QTimer(&window);
  timer->setInterval(100);
  auto stage = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, &window, [&window, timer, shot, stage] {
    if (*stage == 0) {
      const bool ready = window.isVisible() && window.windowHandle() && window.windowHandle()->isExposed() &&
                         window.Cycle().AnalysisCount() > 0 &&
                         (!shot.ExpectFile || !window.Files().CurrentDocument().FileName.empty());
      if (!ready) return;
      if (shot.Line > 0) {
        stylewick::CssEditor& editor = window.Editor();
        editor.setCursorPosition(shot.Line - 1, editor.indentation(shot.Line - 1));
        editor.ensureLineVisible(shot.Line - 1);
        window.Cycle().SelectNodeAtCaret(stylewick::CaretMove::Mouse);
      }
      if (shot.PageTab >= 0) window.EditorPages().setCurrentIndex(shot.PageTab);
      *stage = 1;
    }
    if (!PreviewReady(window, shot.PageTab)) return;
    timer->stop();
    QTimer::singleShot(shot.PageTab > 0 ? 1500 : 400, &window, [&window, output = shot.Output] {
      // A palette image: a fraction of the size, the same to the eye.
      const QImage image = Picture(window).convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither);
      const bool saved = image.save(output, nullptr, 0);
      if (!saved) qWarning("Cannot write the screenshot %s", qPrintable(output));
      QApplication::exit(saved ? 0 : 1);
    });
  });
  timer->start();
}

}  // namespace

int main(int argc, char** argv) {
  // The previews' browser engine shares its surfaces with the window.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  stylewick::StylewickApplication app(argc, argv);
  stylewick::previewengine::Enable();
  QApplication::setApplicationName("Stylewick");
  QApplication::setApplicationDisplayName("Stylewick");

  QStringList files;
  ShotRequest shot;
  const QStringList arguments = QApplication::arguments().mid(1);
  for (int k = 0; k < arguments.size(); ++k) {
    if (arguments[k] == "--screenshot" && k + 1 < arguments.size()) shot.Output = arguments[++k];
    else if (arguments[k] == "--line" && k + 1 < arguments.size()) shot.Line = arguments[++k].toInt();
    else if (arguments[k] == "--page-tab" && k + 1 < arguments.size()) shot.PageTab = arguments[++k].toInt();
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
    // The remote agent's messages come to the editor's own channel.
    window.Transfers().Agent().Listen();
    window.show();
    shot.ExpectFile = !files.isEmpty();
    if (!shot.Output.isEmpty()) GrabWhenReady(window, shot);
    result = app.exec();
    window.SaveSession();
  }
  store.SaveConfiguration();
  return result;
}
