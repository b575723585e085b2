/*
 * Builds the search and replace dialog from a SearchState: each text is an editable combo box
 * filled from its history, followed by the five option boxes and the direction buttons, all preset
 * from the stored options. The replace row exists only in Replace mode, so replaceBox_ stays null
 * otherwise and ReplaceText returns an empty string. Widgets made without a parent become children
 * of the dialog when their layouts are installed. After exec, the accessors read the choices back
 * for SearchCommands to store.
 */
#include "editor/app/search_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"

namespace stylewick {

namespace {

QComboBox* HistoryBox(const std::string& text, const std::vector<std::string>& history, const QString& name) {
  auto* box = new QComboBox;
  box->setEditable(true);
  // NoInsert keeps Enter from adding entries; the lists show only the history passed in.
  box->setInsertPolicy(QComboBox::NoInsert);
  box->setMinimumContentsLength(30);
  box->setAccessibleName(name);
  for (const std::string& entry : history) box->addItem(FromUtf8(entry));
  // The edit text is set after the items, so the box shows the stored text rather than the first
  // history entry.
  box->setEditText(FromUtf8(text));
  return box;
}

QCheckBox* Option(const QString& caption, bool checked) {
  auto* box = new QCheckBox(caption);
  box->setChecked(checked);
  // Mnemonic marks are stripped for screen readers, so "C&ase sensitivity" is read as "Case
  // sensitivity".
  box->setAccessibleName(QString(caption).remove('&'));
  return box;
}

}  // namespace

SearchDialog::SearchDialog(const SearchState& state, Mode mode, QWidget* parent) : QDialog(parent) {
  const bool replace = mode == Mode::Replace;
  setObjectName(replace ? "ReplaceDialog" : "SearchDialog");
  setWindowTitle(replace ? tr("Replace text") : tr("Search Text"));
  auto* texts = new QFormLayout;
  searchBox_ = HistoryBox(state.SearchText, state.SearchHistory, tr("Search for"));
  auto* searchLabel = new QLabel(tr("&Search for:"));
  searchLabel->setBuddy(searchBox_);
  texts->addRow(searchLabel, searchBox_);
  if (replace) {
    replaceBox_ = HistoryBox(state.ReplaceText, state.ReplaceHistory, tr("Replace with"));
    auto* replaceLabel = new QLabel(tr("&Replace with:"));
    replaceLabel->setBuddy(replaceBox_);
    texts->addRow(replaceLabel, replaceBox_);
  }

  const SearchOptions& o = state.Options;
  auto* options = new QGroupBox(tr("Options"));
  auto* optionLayout = new QVBoxLayout(options);
  caseSensitive_ = Option(tr("C&ase sensitivity"), o.CaseSensitive);
  wholeWords_ = Option(tr("&Whole words only"), o.WholeWords);
  fromCaret_ = Option(tr("Search from &caret"), o.FromCaret);
  selectedOnly_ = Option(tr("&Selected text only"), o.SelectedOnly);
  regularExpression_ = Option(tr("&Regular expression"), o.RegularExpression);
  for (QCheckBox* box : {caseSensitive_, wholeWords_, fromCaret_, selectedOnly_, regularExpression_})
    optionLayout->addWidget(box);

  auto* direction = new QGroupBox(tr("Direction"));
  auto* directionLayout = new QVBoxLayout(direction);
  forward_ = new QRadioButton(tr("&Forward"));
  backward_ = new QRadioButton(tr("&Backward"));
  forward_->setAccessibleName(tr("Forward"));
  backward_->setAccessibleName(tr("Backward"));
  (o.Backward ? backward_ : forward_)->setChecked(true);
  directionLayout->addWidget(forward_);
  directionLayout->addWidget(backward_);
  directionLayout->addStretch();

  auto* groups = new QHBoxLayout;
  groups->addWidget(options);
  groups->addWidget(direction);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(texts);
  layout->addLayout(groups);
  layout->addWidget(buttons);
  // Focus and a full selection let the user type over the previous search text at once.
  searchBox_->setFocus();
  searchBox_->lineEdit()->selectAll();
}

std::string SearchDialog::SearchText() const { return ToUtf8(searchBox_->currentText()); }

std::string SearchDialog::ReplaceText() const { return replaceBox_ ? ToUtf8(replaceBox_->currentText()) : std::string(); }

SearchOptions SearchDialog::Options() const {
  SearchOptions o;
  o.CaseSensitive = caseSensitive_->isChecked();
  o.WholeWords = wholeWords_->isChecked();
  o.FromCaret = fromCaret_->isChecked();
  o.SelectedOnly = selectedOnly_->isChecked();
  o.RegularExpression = regularExpression_->isChecked();
  // Forward is not stored separately: it is whatever is not Backward.
  o.Backward = backward_->isChecked();
  return o;
}

}  // namespace stylewick
