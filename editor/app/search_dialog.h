#pragma once
// "Search Text" and, with a replace text, "Replace text": the texts as
// editable lists of earlier ones, the five options and the direction. It
// opens with the search state and reads back what the user chose.

#include <QDialog>
#include <string>

#include "editor/core/search_state.h"

class QCheckBox;
class QComboBox;
class QRadioButton;

namespace stylewick {

class SearchDialog : public QDialog {
  Q_OBJECT
public:
  enum class Mode { Search, Replace };
  SearchDialog(const SearchState& state, Mode mode, QWidget* parent = nullptr);

  std::string SearchText() const;
  std::string ReplaceText() const;  // empty in search mode
  SearchOptions Options() const;

  QComboBox& SearchBox() const { return *searchBox_; }
  QComboBox* ReplaceBox() const { return replaceBox_; }  // null in search mode
  QCheckBox& CaseSensitive() const { return *caseSensitive_; }
  QCheckBox& WholeWords() const { return *wholeWords_; }
  QCheckBox& FromCaret() const { return *fromCaret_; }
  QCheckBox& SelectedOnly() const { return *selectedOnly_; }
  QCheckBox& RegularExpression() const { return *regularExpression_; }
  QRadioButton& Forward() const { return *forward_; }
  QRadioButton& Backward() const { return *backward_; }

private:
  QComboBox* searchBox_ = nullptr;
  QComboBox* replaceBox_ = nullptr;
  QCheckBox* caseSensitive_ = nullptr;
  QCheckBox* wholeWords_ = nullptr;
  QCheckBox* fromCaret_ = nullptr;
  QCheckBox* selectedOnly_ = nullptr;
  QCheckBox* regularExpression_ = nullptr;
  QRadioButton* forward_ = nullptr;
  QRadioButton* backward_ = nullptr;
};

}  // namespace stylewick
