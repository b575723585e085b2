#pragma once
// A window under test, the main window or one with only some features: a
// fresh configuration folder, dialogs answered from queues, and helpers to
// type, settle and read files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QImage>
#include <fstream>
#include <memory>
#include <type_traits>

#include "editor/app/css_editor.h"
#include "desktop/dialog_service.h"
#include "desktop/testing/scripted_dialogs.h"
#include "editor/app/document_tabs.h"
#include "editor/app/document_manager.h"
#include "editor/app/help_links.h"
#include "editor/app/main_window.h"
#include "editor/core/config/config_files.h"
#include "editor/core/config/configuration_store.h"
#include "engine/document.h"
#include "services/file_io.h"
#include "services/html/html_launch.h"

namespace stylewick {

// A help viewer that is never running and never starts.
class SilentHelpViewer : public HelpViewerAccess {
public:
  bool SendToViewer(int, const std::string&) override { return false; }
  void StartViewer(const std::vector<std::string>&) override {}
  void Pause(int) override {}
};

// Questions nobody queued an answer for are cancelled.
class AnsweringDialogs : public ScriptedDialogService {
public:
  AnsweringDialogs() { unanswered = Answer::Cancel; }
};

inline std::string ReadBytes(const std::string& path) { return ReadFileBytes(path); }
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

// A window under test: the main window, or a smaller one with some of its features.
template <class Window>
class WindowTest : public ::testing::Test {
protected:
  WindowTest()
      : files(ConfigPaths((dir.path() + "/config").toStdString(), STYLEWICK_SOURCE_DIR), nullptr), store(files) {
    store.LoadConfiguration();
    window = std::make_unique<Window>(store, dialogs);
    // Help asked for by a test never starts the real viewer, whose process would outlive the test.
    if constexpr (std::is_same_v<Window, TForm1>) window->Help().SetViewer(std::make_unique<SilentHelpViewer>());
    window->resize(900, 600);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Shortcuts work in the active window only, as for a person at the keyboard.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();
  }
  ~WindowTest() override {
    window.reset();
    Settle();
  }

  // Lets queued change signals arrive.
  static void Settle() {
    for (int k = 0; k < 3; ++k) {
      QApplication::processEvents();
      // As the event loop would: what was handed to deleteLater goes now.
      QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
  }
  // Renders the whole window as it would paint now, so faults at paint time show.
  QImage Paint() const { return window->grab().toImage(); }
  std::string Path(const std::string& name) const { return (dir.path() + "/").toStdString() + name; }
  std::string File(const std::string& name, const std::string& bytes) const {
    WriteBytes(Path(name), bytes);
    return Path(name);
  }
  void Key(int key, const QString& text = {}) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
    QApplication::sendEvent(&Editor(), &press);
    QApplication::sendEvent(&Editor(), &release);
    Settle();
  }
  void Type(const std::string& text) {
    Editor().SendScintilla(QsciScintillaBase::SCI_ADDTEXT, text.size(), text.c_str());
    Settle();
  }
  QStringList TabCaptions() const {
    QStringList out;
    for (int k = 0; k < window->Tabs().count(); ++k) out << window->Tabs().tabText(k);
    return out;
  }

  CssEditor& Editor() const { return window->Editor(); }
  DocumentManager& Files() const { return window->Files(); }
  TCssRoot& Current() const { return Files().CurrentDocument(); }

  QTemporaryDir dir;
  AnsweringDialogs dialogs;
  ConfigFiles files;
  ConfigurationStore store;
  std::unique_ptr<Window> window;
};

using MainWindowTest = WindowTest<TForm1>;

}  // namespace stylewick
