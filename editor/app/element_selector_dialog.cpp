/*
 * Dialog for choosing an HTML element and a selector kind (plain, ID or class) plus a suffix, with
 * the resulting selector text shown live. Changes to the element, to any radio button or to the
 * suffix run UpdatePreview. UpdatePreview enables the suffix field only for the ID and class kinds
 * and shows what Selector returns. Selector builds the text with ElementSelectorText from the
 * current inputs.
 */
#include "editor/app/element_selector_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"
#include "editor/core/source_edits.h"

namespace stylewick {

ElementSelectorDialog::ElementSelectorDialog(const QString& suffix, QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Add element selector"));
  setObjectName("ElementSelectorDialog");
  auto* layout = new QVBoxLayout(this);
  auto* form = new QFormLayout;
  element_ = new QComboBox(this);
  for (const std::string& element : HtmlElementList()) element_->addItem(FromUtf8(element));
  element_->setAccessibleName(tr("Element"));
  form->addRow(tr("&Element"), element_);
  layout->addLayout(form);

  auto* kindRow = new QHBoxLayout;
  const QString captions[3] = {tr("&Simple"), tr("&ID selector"), tr("&Class selector")};
  for (int i = 0; i < 3; ++i) {
    kinds_[i] = new QRadioButton(captions[i], this);
    // The accessible name drops the mnemonic marker: "&ID selector" becomes "ID selector"; the
    // copy keeps the caption itself intact.
    kinds_[i]->setAccessibleName(QString(captions[i]).remove('&'));
    kindRow->addWidget(kinds_[i]);
    // toggled fires for the button turning off and for the one turning on, so one click updates
    // the preview twice with the same result.
    connect(kinds_[i], &QRadioButton::toggled, this, &ElementSelectorDialog::UpdatePreview);
  }
  layout->addLayout(kindRow);

  auto* suffixForm = new QFormLayout;
  suffix_ = new QLineEdit(suffix, this);
  suffix_->setAccessibleName(tr("Suffix"));
  suffixForm->addRow(tr("S&uffix"), suffix_);
  preview_ = new QLabel(this);
  preview_->setAccessibleName(tr("Preview"));
  preview_->setTextFormat(Qt::PlainText);
  suffixForm->addRow(tr("Preview"), preview_);
  layout->addLayout(suffixForm);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);

  connect(element_, &QComboBox::currentIndexChanged, this, &ElementSelectorDialog::UpdatePreview);
  connect(suffix_, &QLineEdit::textChanged, this, &ElementSelectorDialog::UpdatePreview);
  // Checking Simple already fires toggled; the explicit call below fills the preview in any case.
  kinds_[0]->setChecked(true);
  UpdatePreview();
}

// Index of the checked radio button; 0, the Simple kind, if none is checked.
int ElementSelectorDialog::Kind() const {
  for (int i = 0; i < 3; ++i)
    if (kinds_[i]->isChecked()) return i;
  return 0;
}

QString ElementSelectorDialog::Selector() const {
  // The suffix is trimmed, so surrounding spaces never reach the selector text.
  return FromUtf8(ElementSelectorText(ToUtf8(element_->currentText()), Kind(), ToUtf8(suffix_->text().trimmed())));
}

void ElementSelectorDialog::SetElement(const QString& element) {
  const int index = element_->findText(element);
  // An element missing from the list is ignored and the current choice stays.
  if (index >= 0) element_->setCurrentIndex(index);
}

// Out-of-range kinds fall back to Simple instead of indexing past the array: SetKind(5) checks
// Simple.
void ElementSelectorDialog::SetKind(int kind) { kinds_[kind >= 0 && kind <= 2 ? kind : 0]->setChecked(true); }

void ElementSelectorDialog::SetSuffix(const QString& suffix) { suffix_->setText(suffix); }

QString ElementSelectorDialog::PreviewText() const { return preview_->text(); }

bool ElementSelectorDialog::SuffixEnabled() const { return suffix_->isEnabled(); }

void ElementSelectorDialog::UpdatePreview() {
  // Simple uses no suffix, so the field is disabled; its text is kept for when ID or class is
  // picked again.
  suffix_->setEnabled(Kind() != 0);
  preview_->setText(Selector());
}

}  // namespace stylewick
