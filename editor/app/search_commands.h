#pragma once
// Search, Replace, Search forward and backward, and Go to line, with the
// "Search Text" and "Replace text" dialogs. What they remember lives in one
// SearchState for as long as the program runs. Results and failures are
// told in status panel 0; no match also beeps.

#include <QObject>
#include <QString>

#include "editor/core/search_state.h"

class QWidget;

namespace stylewick {

class CssEditor;
class DialogService;
class MainActions;

class SearchCommands : public QObject {
  Q_OBJECT
public:
  SearchCommands(MainActions& actions, CssEditor& editor, DialogService& dialogs, QWidget* window,
                 QObject* parent = nullptr);

  SearchState& State() { return state_; }
  // The dialogs: on OK the state is stored and, with a search text, the
  // search (or the replacement of every match) runs at once.
  void Find();
  void Replace();
  // Again with the last search text, in the command's direction; the search
  // dialog when there is none yet.
  void SearchAgain(bool backward);
  // The line prompt; the caret goes to column 1 of the chosen line.
  void GoToLine();
  // Runs the current state's search; replace replaces every match in the
  // searched range. False when nothing was found (or the expression is bad).
  bool RunSearch(bool backward, bool replace);

signals:
  void statusMessage(const QString& text);

private:
  CssEditor& editor_;
  DialogService& dialogs_;
  QWidget* window_;
  SearchState state_;
};

}  // namespace stylewick
