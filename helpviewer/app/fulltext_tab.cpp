/*
 * Builds the full-text search tab around one FulltextSearch and turns its signals into result
 * rows, totals and control states. Search stores the phrase and options in searched_ and
 * searchedOptions_ before it starts, so a double-clicked row opens with what produced it even
 * after the controls change. Each FileHits adds one row that shows the path relative to the help
 * root and keeps the full path under kPathRole; the totals are recomputed from the rows.
 * StateChanged drives UpdateControls, which locks the phrase and options while a search runs.
 */
#include "helpviewer/app/fulltext_tab.h"

#include <QCheckBox>
#include <algorithm>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"
#include "helpviewer/app/fulltext_search.h"
#include "helpviewer/core/content_tree.h"

namespace stylewick {

namespace {

// The full path is kept under a custom role beside the relative name that is shown, for opening
// the row.
constexpr int kPathRole = Qt::UserRole + 1;

// Names without regard to case, counts as numbers.
class ResultItem : public QTreeWidgetItem {
public:
  using QTreeWidgetItem::QTreeWidgetItem;
  // Example: in the Matches column, rows of 9 and 10 sort with 9 first, where a text comparison
  // would put "10" first.
  bool operator<(const QTreeWidgetItem& other) const override {
    // A row that is not yet in a tree compares on column 0.
    const int column = treeWidget() ? treeWidget()->sortColumn() : 0;
    if (column == FulltextTab::MatchesColumn)
      return data(column, Qt::DisplayRole).toInt() < other.data(column, Qt::DisplayRole).toInt();
    return text(column).compare(other.text(column), Qt::CaseInsensitive) < 0;
  }
};

}  // namespace

FulltextTab::FulltextTab(HelpContent& content, QWidget* parent)
    : QWidget(parent),
      content_(content),
      search_(new FulltextSearch(this)),
      phrase_(new QComboBox(this)),
      searchButton_(new QPushButton("Search", this)),
      pauseButton_(new QPushButton("Pause", this)),
      stopButton_(new QPushButton("Stop", this)),
      moreButton_(new QPushButton("More", this)),
      options_(new QGroupBox("Options", this)),
      caseSensitive_(new QCheckBox("Case sensitive", options_)),
      wholeWords_(new QCheckBox("Whole words only", options_)),
      regExp_(new QCheckBox("Regular Expression", options_)),
      priority_(new QComboBox(options_)),
      results_(new QTreeWidget(this)) {
  phrase_->setEditable(true);
  phrase_->setInsertPolicy(QComboBox::NoInsert);
  phrase_->setAccessibleName("Search for");
  // The item index is the priority number that SearchThreadPriority maps, so index 3 is Normal.
  priority_->addItems({"Idle", "Lowest", "Lower", "Normal", "Higher", "Highest", "Realtime"});
  priority_->setCurrentIndex(3);
  priority_->setAccessibleName("Priority");
  auto* priorityLabel = new QLabel("Priority", options_);
  priorityLabel->setBuddy(priority_);
  auto* optionsLayout = new QVBoxLayout(options_);
  optionsLayout->addWidget(caseSensitive_);
  optionsLayout->addWidget(wholeWords_);
  optionsLayout->addWidget(regExp_);
  optionsLayout->addWidget(priorityLabel);
  optionsLayout->addWidget(priority_);
  // The options start hidden, and More toggles them.
  options_->hide();
  results_->setAccessibleName("Fulltext results");
  results_->setHeaderLabels({"File name", "Matches"});
  results_->setRootIsDecorated(false);
  // Sorting stays on while rows arrive, so each added row takes its place in the current order.
  results_->setSortingEnabled(true);
  results_->sortByColumn(FileColumn, Qt::AscendingOrder);

  auto* buttons = new QHBoxLayout;
  for (QPushButton* button : {searchButton_, pauseButton_, stopButton_, moreButton_}) buttons->addWidget(button);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(phrase_);
  layout->addLayout(buttons);
  layout->addWidget(options_);
  layout->addWidget(results_, 1);

  connect(searchButton_, &QPushButton::clicked, this, &FulltextTab::Search);
  connect(phrase_->lineEdit(), &QLineEdit::returnPressed, this, &FulltextTab::Search);
  connect(pauseButton_, &QPushButton::clicked, this, &FulltextTab::TogglePause);
  connect(stopButton_, &QPushButton::clicked, this, &FulltextTab::Stop);
  connect(moreButton_, &QPushButton::clicked, this, [this] {
    // isVisibleTo the tab is used rather than isVisible, so the toggle also works while the tab
    // itself is hidden.
    options_->setVisible(!options_->isVisibleTo(this));
    moreButton_->setText(options_->isVisibleTo(this) ? "Less" : "More");
  });
  connect(results_, &QTreeWidget::itemDoubleClicked, this, [this](QTreeWidgetItem* item) {
    // The stored phrase is sent rather than the box's text, because the box may have been edited
    // since the search.
    emit OpenHit(item->data(FileColumn, kPathRole).toString(), searched_, searchedOptions_);
  });
  connect(search_, &FulltextSearch::FileStarted, this, [this](const QString& file) {
    emit CurrentFile("File: " + QDir::toNativeSeparators(file));
  });
  connect(search_, &FulltextSearch::FileHits, this, &FulltextTab::AddHits);
  connect(search_, &FulltextSearch::StateChanged, this, &FulltextTab::UpdateControls);
  UpdateControls();
}

// Stopping here, while the tab is still whole, lets Ended's signals reach UpdateControls; the
// searcher's own destructor joins without signalling.
FulltextTab::~FulltextTab() { search_->Stop(); }

void FulltextTab::ApplySettings(const HelpSettings& settings) {
  phrase_->setEditText(FromUtf8(settings.SearchFor));
  caseSensitive_->setChecked(settings.CaseSensitive);
  wholeWords_->setChecked(settings.WholeWords);
  regExp_->setChecked(settings.RegExp);
  // A stored priority outside 0..6 is clamped, so 8 selects Realtime.
  priority_->setCurrentIndex(std::clamp(settings.Priority, 0, 6));
}

void FulltextTab::StoreSettings(HelpSettings& settings) const {
  settings.SearchFor = ToUtf8(phrase_->currentText());
  settings.CaseSensitive = caseSensitive_->isChecked();
  settings.WholeWords = wholeWords_->isChecked();
  settings.RegExp = regExp_->isChecked();
  settings.Priority = priority_->currentIndex();
}

FulltextOptions FulltextTab::Options() const {
  return {caseSensitive_->isChecked(), wholeWords_->isChecked(), regExp_->isChecked()};
}

void FulltextTab::Search() {
  const QString phrase = phrase_->currentText();
  // An empty phrase or a search that is already running does nothing.
  if (phrase.isEmpty() || search_->CurrentState() != FulltextSearch::State::Idle) return;
  // A phrase is added at the top only if no entry matches it exactly, case included; the edit text
  // is set back next in case the insertion changed it.
  if (phrase_->findText(phrase, Qt::MatchFixedString | Qt::MatchCaseSensitive) < 0) phrase_->insertItem(0, phrase);
  phrase_->setEditText(phrase);
  results_->clear();
  searched_ = phrase;
  searchedOptions_ = Options();
  // The cleared list is reported as zero files and zero matches before the first hit arrives.
  ShowTotals();
  std::string error;
  // The folders come from all content topics under the help root; a bad expression comes back in
  // error and is emitted as Problem.
  if (!search_->Start(TopicFolders(content_.Content, content_.Paths().HelpRoot()), ToUtf8(phrase), searchedOptions_,
                      priority_->currentIndex(), error))
    emit Problem(FromUtf8(error));
}

void FulltextTab::TogglePause() {
  if (search_->CurrentState() == FulltextSearch::State::Paused) search_->Resume();
  else search_->Pause();
}

void FulltextTab::Stop() { search_->Stop(); }

void FulltextTab::AddHits(const QString& file, int matches) {
  // Example: with help root /h, the file /h/a/b.htm is shown as a/b.htm.
  const QString shown = QDir(FromUtf8(content_.Paths().HelpRoot())).relativeFilePath(file);
  // A search reports each file once, with all its matches.
  auto* row = new ResultItem;
  row->setText(FileColumn, shown);
  row->setData(FileColumn, kPathRole, file);
  row->setData(MatchesColumn, Qt::DisplayRole, matches);
  results_->addTopLevelItem(row);
  ShowTotals();
}

int FulltextTab::Matches() const {
  int total = 0;
  for (int k = 0; k < results_->topLevelItemCount(); ++k)
    total += results_->topLevelItem(k)->data(MatchesColumn, Qt::DisplayRole).toInt();
  return total;
}

void FulltextTab::ShowTotals() {
  // Example: two rows with 3 and 4 matches show "Files: 2  Matches: 7".
  emit Totals("Files: " + QString::number(results_->topLevelItemCount()) + "  Matches: " + QString::number(Matches()));
}

void FulltextTab::UpdateControls() {
  const FulltextSearch::State state = search_->CurrentState();
  const bool idle = state == FulltextSearch::State::Idle;
  searchButton_->setEnabled(idle);
  pauseButton_->setEnabled(!idle);
  // While a search runs or is paused, one button serves both actions and is labelled by the state.
  pauseButton_->setText(state == FulltextSearch::State::Paused ? "Resume" : "Pause");
  stopButton_->setEnabled(!idle);
  phrase_->setEnabled(idle);
  options_->setEnabled(idle);
}

}  // namespace stylewick
