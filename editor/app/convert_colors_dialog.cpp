/*
 * A dialog offering four radio buttons, created in the order of ColorTarget's values, so a
 * button's index doubles as the target. Each button's toggled signal re-evaluates whether the
 * web-safe box is enabled. WebSafe reports true only while that box is both enabled and checked.
 */
#include "editor/app/convert_colors_dialog.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QVBoxLayout>

namespace stylewick {

ConvertColorsDialog::ConvertColorsDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle(tr("Convert colors"));
  setObjectName("ConvertColorsDialog");
  auto* layout = new QVBoxLayout(this);
  auto* group = new QGroupBox(tr("Conversion"), this);
  auto* groupLayout = new QVBoxLayout(group);
  const QString captions[4] = {tr("Convert to &HEX colors"), tr("Convert to &named or system colors, if available"),
                               tr("Convert to &RGB"), tr("Convert to RGB &percentage")};
  for (int i = 0; i < 4; ++i) {
    choices_[i] = new QRadioButton(captions[i], group);
    // Accessible names drop the '&' mnemonic marker.
    choices_[i]->setAccessibleName(QString(captions[i]).remove('&'));
    groupLayout->addWidget(choices_[i]);
    connect(choices_[i], &QRadioButton::toggled, this, &ConvertColorsDialog::UpdateWebSafe);
  }
  layout->addWidget(group);
  webSafe_ = new QCheckBox(tr("Convert to nearest &web safe non-dithering color"), this);
  webSafe_->setAccessibleName(tr("Convert to nearest web safe non-dithering color"));
  layout->addWidget(webSafe_);
  // The first button is checked only after webSafe_ exists, because its toggled handler reads
  // webSafe_.
  choices_[0]->setChecked(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
}

ColorTarget ConvertColorsDialog::Target() const {
  for (int i = 0; i < 4; ++i)
    if (choices_[i]->isChecked()) return static_cast<ColorTarget>(i);
  // With no button checked, the dialog reports HEX.
  return ColorTarget::Hex;
}

void ConvertColorsDialog::SetTarget(ColorTarget target) { choices_[int(target)]->setChecked(true); }

// A checked but disabled box reads as false.
bool ConvertColorsDialog::WebSafe() const { return webSafe_->isEnabled() && webSafe_->isChecked(); }

void ConvertColorsDialog::SetWebSafe(bool on) { webSafe_->setChecked(on); }

void ConvertColorsDialog::UpdateWebSafe() { webSafe_->setEnabled(!choices_[int(ColorTarget::Named)]->isChecked()); }

}  // namespace stylewick
