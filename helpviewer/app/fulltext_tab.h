#pragma once
// The "Fulltext search" tab: the phrase with its earlier entries, the
// options behind "More", and the files with their matches as a background
// search finds them.

#include <QWidget>

#include "helpviewer/core/fulltext_matcher.h"
#include "helpviewer/core/help_content.h"
#include "helpviewer/core/help_settings.h"

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPushButton;
class QTreeWidget;

namespace stylewick {

class FulltextSearch;

class FulltextTab : public QWidget {
  Q_OBJECT

public:
  enum Column { FileColumn = 0, MatchesColumn = 1 };

  explicit FulltextTab(HelpContent& content, QWidget* parent = nullptr);
  ~FulltextTab() override;

  void ApplySettings(const HelpSettings& settings);
  void StoreSettings(HelpSettings& settings) const;

  // "Search": over the folders of all content topics.
  void Search();
  void TogglePause();
  // Ends the search and waits for its worker.
  void Stop();
  FulltextOptions Options() const;
  // The total of the rows.
  int Matches() const;

  FulltextSearch& Searcher() { return *search_; }
  QComboBox& PhraseBox() { return *phrase_; }
  QTreeWidget& Results() { return *results_; }
  QPushButton& SearchButton() { return *searchButton_; }
  QPushButton& PauseButton() { return *pauseButton_; }
  QPushButton& StopButton() { return *stopButton_; }
  QPushButton& MoreButton() { return *moreButton_; }
  QGroupBox& OptionsGroup() { return *options_; }
  QComboBox& PriorityBox() { return *priority_; }
  QCheckBox& CaseSensitive() { return *caseSensitive_; }
  QCheckBox& WholeWords() { return *wholeWords_; }
  QCheckBox& RegularExpression() { return *regExp_; }

signals:
  // The file of a row, to be shown with the phrase marked.
  void OpenHit(const QString& file, const QString& phrase, const FulltextOptions& options);
  void CurrentFile(const QString& text);
  void Totals(const QString& text);
  void Problem(const QString& message);

private:
  void AddHits(const QString& file, int matches);
  void UpdateControls();
  void ShowTotals();

  HelpContent& content_;
  FulltextSearch* search_;
  QString searched_;  // the phrase of the rows shown
  FulltextOptions searchedOptions_;
  QComboBox* phrase_;
  QPushButton* searchButton_;
  QPushButton* pauseButton_;
  QPushButton* stopButton_;
  QPushButton* moreButton_;
  QGroupBox* options_;
  QCheckBox* caseSensitive_;
  QCheckBox* wholeWords_;
  QCheckBox* regExp_;
  QComboBox* priority_;
  QTreeWidget* results_;
};

}  // namespace stylewick
