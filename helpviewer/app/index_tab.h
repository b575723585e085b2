#pragma once
// The "Index" tab: the keyword list, the search box with its earlier entries,
// the source (local index or the web) and the local search's options.

#include <QWidget>

#include "helpviewer/core/help_content.h"
#include "helpviewer/core/index_search.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

namespace stylewick {

class IndexTab : public QWidget {
  Q_OBJECT

public:
  enum Source { Local = 0, Web = 1 };

  explicit IndexTab(HelpContent& content, QWidget* parent = nullptr);

  // The keyword list and the box's earlier entries from the content.
  void Refill();
  void RefillHistory();
  IndexSearchOptions Options() const;
  // "Go": asks for the search of the box's text, when there is any.
  void Go();

  QComboBox& SourceBox() { return *source_; }
  QComboBox& SearchBox() { return *search_; }
  QListWidget& Keywords() { return *keywords_; }
  QCheckBox& CaseSensitive() { return *caseSensitive_; }
  QCheckBox& WholeWords() { return *wholeWords_; }
  QPushButton& GoButton() { return *go_; }

signals:
  void LocalSearch(const QString& query);
  void WebSearch(const QString& query);

private:
  void SourceChanged();
  void Typed(const QString& text);
  void KeywordClicked(QListWidgetItem* item);

  HelpContent& content_;
  QComboBox* source_;
  QComboBox* search_;
  QLabel* keywordsLabel_;
  QListWidget* keywords_;
  QCheckBox* caseSensitive_;
  QCheckBox* wholeWords_;
  QPushButton* go_;
};

}  // namespace stylewick
