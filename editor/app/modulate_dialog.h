#pragma once
// "Modulate stylesheet": the CSS level to sweep against, whether the result
// replaces the input or opens as a new document, and what becomes of
// unsupported properties, invalid values and unknown at-rules.

#include <QDialog>
#include <QStringList>

#include "editor/core/config/config_values.h"

class QCheckBox;
class QComboBox;

namespace stylewick {

class ModulateDialog : public QDialog {
  Q_OBJECT
public:
  // specifications: the names of the shipped levels, the first one chosen.
  ModulateDialog(const QStringList& specifications, const SweeperSettings& settings, QWidget* parent = nullptr);

  QString Specification() const;
  void SetSpecification(const QString& name);
  // The four choices as the configuration stores them.
  SweeperSettings Settings() const;
  void SetModifyInputFile(bool on);
  void SetStrategies(int properties, int values, int atRules);

private:
  QComboBox* specification_ = nullptr;
  QCheckBox* modifyInput_ = nullptr;
  QComboBox* properties_ = nullptr;
  QComboBox* values_ = nullptr;
  QComboBox* atRules_ = nullptr;
};

}  // namespace stylewick
