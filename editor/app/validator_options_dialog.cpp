/*
 * Builds the "Validator" dialog from a stored ValidatorSettings and reads the choices back through
 * Settings. The warnings list shows captions but keeps each stored value as item data; the profile
 * and medium lists keep their shown text; the service address is free text. OK is enabled only
 * while the trimmed address is one IsFetchableUrl accepts, re-checked on every edit.
 */
#include "editor/app/validator_options_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "desktop/utf8_text.h"
#include "editor/core/url_fetch.h"
#include "editor/core/validator_options.h"

namespace stylewick {

namespace {

// The list owns no parent yet; the form layout reparents it. shown is the index the
// ValidatorOptions lookup found for the stored value.
QComboBox* ListOf(const std::vector<std::string>& entries, int shown, const QString& name) {
  auto* box = new QComboBox;
  for (const std::string& entry : entries) box->addItem(FromUtf8(entry));
  box->setCurrentIndex(shown);
  box->setAccessibleName(name);
  return box;
}

}  // namespace

ValidatorOptionsDialog::ValidatorOptionsDialog(const ValidatorSettings& stored, QWidget* parent)
    : QDialog(parent), warnings_(new QComboBox), service_(new QLineEdit(FromUtf8(stored.ServiceAddress))) {
  setWindowTitle(tr("Validator"));
  for (const ValidatorChoice& choice : ValidatorOptions::WarningChoices())
    warnings_->addItem(FromUtf8(choice.Caption), FromUtf8(choice.Stored));
  // The index comes from the stored value, so an unknown value lands where WarningIndex puts it.
  warnings_->setCurrentIndex(ValidatorOptions::WarningIndex(stored.Warnings));
  warnings_->setAccessibleName(tr("Warnings"));
  profile_ = ListOf(ValidatorOptions::ProfileChoices(), ValidatorOptions::ProfileIndex(stored.Profile), tr("Profile"));
  medium_ = ListOf(ValidatorOptions::MediumChoices(), ValidatorOptions::MediumIndex(stored.Media), tr("Medium"));
  service_->setAccessibleName(tr("Service address"));
  // About 36 'x' widths of the current font, enough for a typical service address.
  service_->setMinimumWidth(service_->fontMetrics().horizontalAdvance(QLatin1Char('x')) * 36);

  auto* group = new QGroupBox(tr("W3C CSS Validator settings"));
  auto* form = new QFormLayout(group);
  form->addRow(tr("&Warnings"), warnings_);
  form->addRow(tr("&Profile"), profile_);
  form->addRow(tr("&Medium"), medium_);
  form->addRow(tr("&Service address"), service_);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // The address is trimmed here just as Settings trims it, so blanks around a valid address do not
  // disable OK.
  auto updateOk = [this] { ok_->setEnabled(IsFetchableUrl(ToUtf8(service_->text().trimmed()))); };
  connect(service_, &QLineEdit::textChanged, this, updateOk);
  // Run once so OK matches the stored address before any edit.
  updateOk();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(group);
  layout->addWidget(buttons);
}

ValidatorSettings ValidatorOptionsDialog::Settings() const {
  ValidatorSettings settings;
  // The stored value, not the caption, is written.
  settings.Warnings = ToUtf8(warnings_->currentData().toString());
  // Profile and medium are stored as the text their lists show.
  settings.Profile = ToUtf8(profile_->currentText());
  settings.Media = ToUtf8(medium_->currentText());
  settings.ServiceAddress = ToUtf8(service_->text().trimmed());
  return settings;
}

}  // namespace stylewick
