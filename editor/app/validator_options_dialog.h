#pragma once
// "Validator": the online validator's options in the group "W3C CSS
// Validator settings" ("Warnings", "Profile", "Medium"), and the address of
// the validation service, for a mirror or a local copy of it.

#include <QDialog>

#include "editor/core/config/config_values.h"

class QComboBox;
class QLineEdit;
class QPushButton;

namespace stylewick {

class ValidatorOptionsDialog : public QDialog {
  Q_OBJECT
public:
  // Opens on the entries the stored options show (an unknown value shows its
  // list's fallback).
  explicit ValidatorOptionsDialog(const ValidatorSettings& stored, QWidget* parent = nullptr);

  // The options as chosen now.
  ValidatorSettings Settings() const;

  QComboBox* WarningsBox() const { return warnings_; }
  QComboBox* ProfileBox() const { return profile_; }
  QComboBox* MediumBox() const { return medium_; }
  QLineEdit* ServiceEdit() const { return service_; }
  // Enabled only while the service address is an http or https address.
  QPushButton* OkButton() const { return ok_; }

private:
  QComboBox* warnings_;
  QComboBox* profile_;
  QComboBox* medium_;
  QLineEdit* service_;
  QPushButton* ok_;
};

}  // namespace stylewick
