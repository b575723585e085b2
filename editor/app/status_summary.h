#pragma once
// The status bar's summary of the last analysis: the counts of errors,
// warnings, hints and notes, each a button that lists its messages, then the
// text's length and the time the analysis took.

#include <QString>
#include <QWidget>
#include <array>
#include <string>

#include "engine/messages.h"

class QLabel;
class QToolButton;

namespace stylewick {
class TCssRoot;
}

namespace stylewick {

class StatusSummary : public QWidget {
  Q_OBJECT
public:
  explicit StatusSummary(QWidget* parent = nullptr);

  // Shows the summary of one analysis of a text of textLength characters.
  void Show(const TCssErrorBuffer::Counts& counts, size_t textLength, double milliseconds);
  // The summary of an analysis of document; a parse that failed as a whole
  // leaves the summary of the last one that did not.
  void ShowAnalysis(const TCssRoot* document, double milliseconds, bool parsed);
  // The whole line: "N errors, N warnings, N hints, N notes, L characters, T ms".
  QString Text() const { return text_; }
  // The button of a count: 0 errors, 1 warnings, 2 hints, 3 notes.
  QToolButton* CountButton(int outputLevel) const { return buttons_.at(size_t(outputLevel)); }

signals:
  // A count was clicked: the "OutputLevel" that lists its messages.
  void levelChosen(int outputLevel);

private:
  std::array<QToolButton*, 4> buttons_{};
  QLabel* rest_;
  QString text_;
};

}  // namespace stylewick
