#pragma once
// The "Address" toolbar: an editable box with the earlier addresses and
// "Navigate". An address is refused as the command line's "-n" refuses it.

#include <QToolBar>

class QComboBox;

namespace stylewick {

class HelpWindow;

class AddressToolbar : public QToolBar {
  Q_OBJECT

public:
  explicit AddressToolbar(HelpWindow& window);

  QComboBox& Box() { return *box_; }
  // Shows the text in the box, or refuses it (a status-bar notice); false when refused.
  bool Navigate();
  // The shown page's location, in the box.
  void ShowLocation(const QString& location);
  // The box is as wide as the window less 180 pixels.
  void FitTo(int windowWidth);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  void Refill();

  HelpWindow& window_;
  QComboBox* box_;
};

}  // namespace stylewick
