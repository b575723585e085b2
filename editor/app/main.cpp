// Stylewick, the stylesheet editor.
#include <QImage>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <memory>
#include <optional>

#include "desktop/application.h"
#include "desktop/dialog_service.h"
#include "desktop/program_identity.h"
#include "desktop/single_instance.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/full_preview_panel.h"
#include "editor/app/instance_forwards.h"
#include "editor/app/main_window.h"
#include "editor/app/page_tabs.h"
#include "editor/app/preview_engine.h"
#include "editor/app/preview_view.h"
#include "editor/app/remote_agent.h"
#include "editor/app/start_splash.h"
#include "editor/app/transfer_commands.h"
#include "editor/app/validator_commands.h"
#include "editor/core/agent_message.h"
#include "editor/core/config/config_files.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/start_order.h"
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

// A picture run stands apart: it neither forwards nor takes the instance name.
bool ScreenshotRun(const QStringList& arguments) { return arguments.contains(QStringLiteral("--screenshot")); }

}  // namespace

int main(int argc, char** argv) {
  // The previews' browser engine shares its surfaces with the window.
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
  stylewick::StylewickApplication app(argc, argv);
  // First of all: a second start hands its command line over and ends,
  // having read no configuration and started no browser engine.
  stylewick::SingleInstance instance(stylewick::FromUtf8(stylewick::kEditorInstanceName));
  if (!ScreenshotRun(QApplication::arguments()))
    if (const std::optional<int> status = stylewick::EarlyExit(instance.Run(QApplication::arguments()))) return *status;
  // Named only now: the lock's stale check compares the holder's recorded
  // name with its program file's name.
  stylewick::previewengine::Enable();
  QApplication::setApplicationName("Stylewick");
  QApplication::setApplicationDisplayName("Stylewick");
  QApplication::setApplicationVersion(STYLEWICK_VERSION);
  stylewick::UseProgramIdentity(QStringLiteral("stylewick"));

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
    // The windows in their start order, the splash counting up meanwhile; none
    // where nobody would see it.
    const bool splashWanted = shot.Output.isEmpty() && QGuiApplication::platformName() != "offscreen";
    std::unique_ptr<stylewick::TForm1> made;
    std::unique_ptr<stylewick::StartSplash> splash;
    stylewick::StartActions start;
    start.Create = [&](stylewick::StartWindow step) {
      switch (step) {
        case stylewick::StartWindow::MainWindow:
          made = std::make_unique<stylewick::TForm1>(store, dialogs);
          return true;
        case stylewick::StartWindow::Splash:
          if (!splashWanted) return false;
          splash = std::make_unique<stylewick::StartSplash>(QApplication::applicationVersion());
          splash->show();
          return true;
        case stylewick::StartWindow::ValidatorState:
          made->Validator().ProgressWindow();
          return true;
        // The full-screen window comes with the main window; the print
        // preview is made on first use, as asking the printing system for
        // its printers can take seconds; no toolbar customisation window yet.
        case stylewick::StartWindow::FullScreen:
        case stylewick::StartWindow::PrintPreview:
        case stylewick::StartWindow::ToolbarCustomisation:
          return false;
      }
      return false;
    };
    start.RepaintSplash = [&splash] {
      if (splash) splash->repaint();
    };
    start.ShowText = [&splash](const std::string& text) {
      if (splash) splash->ShowProgress(stylewick::FromUtf8(text));
    };
    stylewick::WalkStartOrder(stylewick::EditorStartOrder(), start);

    stylewick::TForm1& window = *made;
    window.SetStartFiles(files);
    // Forwarded command lines and the remote agent's frames come through the
    // one instance server; what came before the window waits for it.
    stylewick::InstanceForwards forwards(window, window.Files());
    instance.SetOtherHandler(
        [&window](uint32_t kind, const QByteArray& bytes) { return window.Transfers().Agent().Receive(kind, bytes); });
    instance.SetForwardHandler([&forwards](const stylewick::InstanceMessage& message) { forwards.Handle(message); });
    window.show();
    if (splash) splash->finish(&window);
    shot.ExpectFile = !files.isEmpty();
    if (!shot.Output.isEmpty()) GrabWhenReady(window, shot);
    result = app.exec();
    window.SaveSession();
    // Nothing reaches the window once it is gone.
    instance.SetOtherHandler({});
    instance.SetForwardHandler({});
  }
  store.SaveConfiguration();
  return result;
}
