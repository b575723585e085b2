#pragma once
// "Add element selector": an HTML element, alone or with an ID or a class
// name, and a preview of the selector that will be inserted.

#include <QDialog>

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace stylewick {

class ElementSelectorDialog : public QDialog {
  Q_OBJECT
public:
  // suffix: the proposed ID or class name ("new1").
  ElementSelectorDialog(const QString& suffix, QWidget* parent = nullptr);

  // The selector the preview shows.
  QString Selector() const;
  void SetElement(const QString& element);
  // 0 simple, 1 ID selector, 2 class selector.
  void SetKind(int kind);
  void SetSuffix(const QString& suffix);
  QString PreviewText() const;
  bool SuffixEnabled() const;

private:
  int Kind() const;
  void UpdatePreview();

  QComboBox* element_ = nullptr;
  QRadioButton* kinds_[3] = {};
  QLineEdit* suffix_ = nullptr;
  QLabel* preview_ = nullptr;
};

}  // namespace stylewick
