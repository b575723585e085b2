#pragma once
// "Convert colors": the notation every colour of the stylesheet is written
// in, and whether to move each to the nearest web-safe colour.

#include <QDialog>

#include "services/color/color_conversion.h"

class QCheckBox;
class QRadioButton;

namespace stylewick {

class ConvertColorsDialog : public QDialog {
  Q_OBJECT
public:
  explicit ConvertColorsDialog(QWidget* parent = nullptr);

  ColorTarget Target() const;
  void SetTarget(ColorTarget target);
  // Off and disabled while named colours are chosen: a name is exact already.
  bool WebSafe() const;
  void SetWebSafe(bool on);

private:
  void UpdateWebSafe();

  QRadioButton* choices_[4] = {};
  QCheckBox* webSafe_ = nullptr;
};

}  // namespace stylewick
