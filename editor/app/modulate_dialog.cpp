/*
 * Builds the modulate dialog from the level names and the stored sweeper settings. Settings reads
 * the choices back in the same shape, and setters let callers change them after construction. Each
 * strategy combo lists Comment, Remove and Unchanged, so its index is the stored strategy value.
 */
#include "editor/app/modulate_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QVBoxLayout>

namespace stylewick {

namespace {

// A stored choice outside 0..2, such as 5 or -1, falls back to Comment (index 0).
QComboBox* StrategyBox(QWidget* parent, int choice, const QString& name) {
  auto* box = new QComboBox(parent);
  box->addItems({QObject::tr("Comment"), QObject::tr("Remove"), QObject::tr("Unchanged")});
  box->setCurrentIndex(choice >= 0 && choice <= 2 ? choice : 0);
  box->setAccessibleName(name);
  return box;
}

}  // namespace

ModulateDialog::ModulateDialog(const QStringList& specifications, const SweeperSettings& settings, QWidget* parent)
    : QDialog(parent) {
  setWindowTitle(tr("Modulate stylesheet"));
  setObjectName("ModulateDialog");
  auto* layout = new QVBoxLayout(this);

  auto* output = new QGroupBox(tr("Output control "), this);
  auto* outputLayout = new QFormLayout(output);
  specification_ = new QComboBox(output);
  // The first name added becomes the current one until SetSpecification picks another.
  specification_->addItems(specifications);
  specification_->setAccessibleName(tr("CSS specification"));
  outputLayout->addRow(tr("CSS &specification"), specification_);
  modifyInput_ = new QCheckBox(tr("&Modify input file"), output);
  modifyInput_->setAccessibleName(tr("Modify input file"));
  modifyInput_->setChecked(settings.UseSameFile);
  outputLayout->addRow(modifyInput_);
  layout->addWidget(output);

  auto* strategy = new QGroupBox(tr("Strategy"), this);
  auto* strategyLayout = new QFormLayout(strategy);
  properties_ = StrategyBox(strategy, settings.CleanProperties, tr("Unsupported properties"));
  values_ = StrategyBox(strategy, settings.CleanValues, tr("Invalid values"));
  atRules_ = StrategyBox(strategy, settings.CleanAtRules, tr("Unknown @-rules"));
  strategyLayout->addRow(tr("Unsupported &properties"), properties_);
  strategyLayout->addRow(tr("Invalid &values"), values_);
  strategyLayout->addRow(tr("Unknown &@-rules"), atRules_);
  layout->addWidget(strategy);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

QString ModulateDialog::Specification() const { return specification_->currentText(); }

// An unknown name leaves the current choice unchanged.
void ModulateDialog::SetSpecification(const QString& name) {
  const int index = specification_->findText(name);
  if (index >= 0) specification_->setCurrentIndex(index);
}

// The combo indices are stored as they are: 0 Comment, 1 Remove, 2 Unchanged.
SweeperSettings ModulateDialog::Settings() const {
  SweeperSettings settings;
  settings.CleanProperties = properties_->currentIndex();
  settings.CleanValues = values_->currentIndex();
  settings.CleanAtRules = atRules_->currentIndex();
  settings.UseSameFile = modifyInput_->isChecked();
  return settings;
}

void ModulateDialog::SetModifyInputFile(bool on) { modifyInput_->setChecked(on); }

// Unlike StrategyBox, these indices are not checked; an out-of-range value leaves its combo with
// no selection (index -1).
void ModulateDialog::SetStrategies(int properties, int values, int atRules) {
  properties_->setCurrentIndex(properties);
  values_->setCurrentIndex(values);
  atRules_->setCurrentIndex(atRules);
}

}  // namespace stylewick
