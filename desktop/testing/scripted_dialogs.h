#pragma once
// A dialog service for widget tests: questions are answered from a queue,
// file dialogs return what the test set, modal dialogs are handed to a script
// instead of being run, and everything shown is recorded.

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <utility>
#include <vector>

#include "desktop/dialog_service.h"

namespace stylewick {

class ScriptedDialogService : public DialogService {
public:
  void Notify(QWidget*, Kind kind, const QString& text) override { notices.emplace_back(kind, text); }
  // The next queued answer; unanswered once the queue is empty.
  Answer Ask(QWidget*, const QString& text, bool) override {
    questions << text;
    if (answers.empty()) return unanswered;
    const Answer a = answers.front();
    answers.pop_front();
    return a;
  }
  QStringList OpenFileNames(QWidget*, const QString&, const QString& folder, const QString&) override {
    openFolder = folder;
    return openNames;
  }
  QString SaveFileName(QWidget*, const QString&, const QString&, const QString&) override { return saveName; }
  QString ExistingFolder(QWidget*, const QString&, const QString&) override { return {}; }
  // The next queued text; cancelled once the queue is empty.
  std::optional<QString> PromptText(QWidget*, const QString&, const QString& label, const QString&) override {
    prompts << label;
    if (texts.empty()) return std::nullopt;
    const QString t = texts.front();
    texts.pop_front();
    return t;
  }
  // The script works the dialog (clicks, selections) and returns whether it
  // was accepted; without a script the dialog is cancelled.
  bool Run(QDialog& dialog) override {
    ++runs;
    return script ? script(dialog) : false;
  }

  std::deque<Answer> answers;
  Answer unanswered = Answer::No;
  QStringList questions;
  QStringList openNames;  // what the Open dialog returns
  QString openFolder;     // the folder it was opened in
  QString saveName;       // what the Save dialog returns
  std::deque<QString> texts;  // what text prompts return
  QStringList prompts;        // the labels of the text prompts shown
  std::function<bool(QDialog&)> script;
  int runs = 0;
  std::vector<std::pair<Kind, QString>> notices;
};

}  // namespace stylewick
