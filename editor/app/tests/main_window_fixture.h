#pragma once
// The main window under test: a fresh configuration folder, dialogs answered
// from queues, and helpers to type, settle and read files.

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QTemporaryDir>
#include <QTest>
#include <QImage>
#include <deque>
#include <fstream>
#include <memory>

#include "editor/app/css_editor.h"
#include "desktop/dialog_service.h"
#include "editor/app/document_tabs.h"
#include "editor/app/document_manager.h"
#include "editor/app/main_window.h"
#include "editor/core/config/config_files.h"
#include "editor/core/config/configuration_store.h"
#include "engine/document.h"
#include "services/file_io.h"

namespace stylewick {

// Answers questions and file dialogs from queues and records what was shown.
class AnsweringDialogs : public DialogService {
public:
  void Notify(QWidget*, Kind kind, const QString& text) override { notices.emplace_back(kind, text); }
  Answer Ask(QWidget*, const QString& text, bool) override {
    questions << text;
    if (answers.empty()) return Answer::Cancel;
    Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  QStringList OpenFileNames(QWidget*, const QString&, const QString& folder, const QString&) override {
    openFolder = folder;
    return openNames;
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return saveName; }
  QString ExistingFolder(QWidget*, const QString&, const QString&) override { return {}; }
  bool Run(QDialog&) override { return false; }

  std::deque<Answer> answers;
  QStringList questions;
  QStringList openNames;
  QString openFolder;
  QString saveName;
  std::vector<std::pair<Kind, QString>> notices;
};

inline std::string ReadBytes(const std::string& path) { return ReadFileBytes(path); }
inline void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class MainWindowTest : public ::testing::Test {
protected:
  MainWindowTest()
      : files(ConfigPaths((dir.path() + "/config").toStdString(), STYLEWICK_SOURCE_DIR), nullptr), store(files) {
    store.LoadConfiguration();
    window = std::make_unique<TForm1>(store, dialogs);
    window->resize(900, 600);
    window->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Shortcuts work in the active window only, as for a person at the keyboard.
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
    Settle();
  }
  ~MainWindowTest() override {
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
  std::unique_ptr<TForm1> window;
};

}  // namespace stylewick
