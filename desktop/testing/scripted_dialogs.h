#pragma once
// A dialog service for widget tests: modal dialogs are handed to a script
// instead of being run, notices are recorded.

#include <QDialog>
#include <functional>
#include <utility>
#include <vector>

#include "desktop/dialog_service.h"

namespace stylewick {

class ScriptedDialogService : public DialogService {
public:
  void Notify(QWidget*, Kind kind, const QString& text) override { notices.emplace_back(kind, text); }
  Answer Ask(QWidget*, const QString&, bool) override { return Answer::No; }
  QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  QString ExistingFolder(QWidget*, const QString&, const QString&) override { return {}; }
  // The script works the dialog (clicks, selections) and returns whether it
  // was accepted; without a script the dialog is cancelled.
  bool Run(QDialog& dialog) override {
    ++runs;
    return script ? script(dialog) : false;
  }

  std::function<bool(QDialog&)> script;
  int runs = 0;
  std::vector<std::pair<Kind, QString>> notices;
};

}  // namespace stylewick
