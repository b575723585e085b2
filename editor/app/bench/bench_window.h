#pragma once
// The real main window for a benchmark, offscreen: a fresh configuration in a
// scratch folder, every message listed, and dialogs that answer nothing.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <memory>
#include <string>

#include "desktop/dialog_service.h"
#include "editor/app/document_manager.h"
#include "editor/app/main_window.h"
#include "editor/core/config/config_files.h"
#include "editor/core/config/configuration_store.h"

namespace stylewick::bench {

class SilentDialogs : public DialogService {
public:
  void Notify(QWidget*, Kind, const QString&) override {}
  Answer Ask(QWidget*, const QString&, bool) override { return Answer::No; }
  QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString ExistingFolder(QWidget*, const QString&, const QString&) override { return {}; }
  std::optional<QString> PromptText(QWidget*, const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  bool Run(QDialog&) override { return false; }
};

class BenchWindow {
public:
  BenchWindow() : files_(ConfigPaths((dir_.path() + "/config").toStdString(), STYLEWICK_SOURCE_DIR), nullptr),
                  store_(files_) {
    store_.LoadConfiguration();
    store_.Values.Lexer.OutputLevel = 3;  // every message listed
    window_ = std::make_unique<TForm1>(store_, dialogs_);
    window_->resize(1280, 820);
    window_->show();
    QApplication::processEvents();
  }
  TForm1& Window() const { return *window_; }
  // A path in the scratch folder.
  std::string Path(const std::string& name) const { return (dir_.path() + "/").toStdString() + name; }
  // Opens Bootstrap's stylesheet, the big real one, and lets the window settle;
  // false, with the benchmark skipped, when it cannot be read.
  bool OpenBootstrap(benchmark::State& state) {
    if (!window_->Files().OpenDocument(std::string(STYLEWICK_SOURCE_DIR) + "/engine/tests/data/real/bootstrap.css")) {
      state.SkipWithError("cannot open Bootstrap");
      return false;
    }
    QApplication::processEvents();
    return true;
  }

private:
  QTemporaryDir dir_;
  SilentDialogs dialogs_;
  ConfigFiles files_;
  ConfigurationStore store_;
  std::unique_ptr<TForm1> window_;
};

}  // namespace stylewick::bench
