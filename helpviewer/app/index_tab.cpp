/*
 * Builds the "Index" tab: a source choice, an editable search box whose drop-down is the stored
 * search history, the keyword list and two options. Typing jumps to the first keyword starting
 * with the text, clicking a keyword copies it into the box, and Go, Enter or a double click starts
 * a search. A local search is sent to the window through LocalSearch, and a web search through
 * WebSearch.
 */
#include "helpviewer/app/index_tab.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"

namespace stylewick {

IndexTab::IndexTab(HelpContent& content, QWidget* parent)
    : QWidget(parent),
      content_(content),
      source_(new QComboBox(this)),
      search_(new QComboBox(this)),
      keywordsLabel_(new QLabel("Keywords", this)),
      keywords_(new QListWidget(this)),
      caseSensitive_(new QCheckBox("Case sensitive", this)),
      wholeWords_(new QCheckBox("Whole words only", this)),
      go_(new QPushButton("Go", this)) {
  source_->addItems({"Local help system", "Internet by Google"});
  source_->setAccessibleName("Source");
  search_->setEditable(true);
  // Enter adds nothing to the drop-down; its entries come only from the content's search history
  // in RefillHistory.
  search_->setInsertPolicy(QComboBox::NoInsert);
  search_->setAccessibleName("Search for");
  keywords_->setAccessibleName("Keywords");
  keywordsLabel_->setBuddy(keywords_);
  auto* sourceLabel = new QLabel("Source", this);
  sourceLabel->setBuddy(source_);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(sourceLabel);
  layout->addWidget(source_);
  layout->addWidget(search_);
  layout->addWidget(keywordsLabel_);
  layout->addWidget(keywords_, 1);
  layout->addWidget(caseSensitive_);
  layout->addWidget(wholeWords_);
  layout->addWidget(go_);

  connect(source_, &QComboBox::currentIndexChanged, this, &IndexTab::SourceChanged);
  connect(search_->lineEdit(), &QLineEdit::textEdited, this, &IndexTab::Typed);
  connect(search_->lineEdit(), &QLineEdit::returnPressed, this, &IndexTab::Go);
  connect(keywords_, &QListWidget::itemClicked, this, &IndexTab::KeywordClicked);
  connect(keywords_, &QListWidget::itemDoubleClicked, this, [this](QListWidgetItem* item) {
    KeywordClicked(item);
    Go();
  });
  connect(go_, &QPushButton::clicked, this, &IndexTab::Go);
  // Fills the keywords and history from content that the window has loaded before building the
  // dock.
  Refill();
}

void IndexTab::Refill() {
  keywords_->clear();
  for (const std::string& keyword : content_.Index.Keywords()) keywords_->addItem(FromUtf8(keyword));
  RefillHistory();
}

void IndexTab::RefillHistory() {
  const QString typed = search_->currentText();
  // clear() also empties the edit text, so the typed query is saved before and put back after.
  search_->clear();
  for (const std::string& entry : content_.SearchHistory) search_->addItem(FromUtf8(entry));
  search_->setEditText(typed);
}

IndexSearchOptions IndexTab::Options() const {
  IndexSearchOptions options;
  options.caseSensitive = caseSensitive_->isChecked();
  options.wholeWords = wholeWords_->isChecked();
  return options;
}

void IndexTab::Go() {
  // Surrounding spaces are dropped, and an empty query does nothing.
  const QString query = search_->currentText().trimmed();
  if (query.isEmpty()) return;
  if (source_->currentIndex() == Local) {
    // The window's index search remembers it, as it does for -s and messages.
    emit LocalSearch(query);
    return;
  }
  // For the web source the query is remembered here, because the window's WebSearch does not
  // remember it.
  HelpContent::Remember(content_.SearchHistory, ToUtf8(query));
  RefillHistory();
  emit WebSearch(query);
}

void IndexTab::SourceChanged() {
  const bool local = source_->currentIndex() == Local;
  keywordsLabel_->setVisible(local);
  // Keywords belong to the local index only, so they are hidden while the Internet source is
  // chosen.
  keywords_->setVisible(local);
}

void IndexTab::Typed(const QString& text) {
  if (source_->currentIndex() != Local || text.isEmpty()) return;
  // npos means no keyword starts with the text, and the current row stays as it is.
  const size_t row = content_.Index.FirstKeywordStartingWith(ToUtf8(text));
  if (row == std::string::npos) return;
  keywords_->setCurrentRow(int(row));
  keywords_->scrollToItem(keywords_->currentItem());
}

void IndexTab::KeywordClicked(QListWidgetItem* item) {
  // The copied text only fills the box; the search runs on Go, or straight away on a double click.
  if (item) search_->setEditText(item->text());
}

}  // namespace stylewick
