#pragma once
// Alt pressed and released alone opens the first menu, as F10 does. Any
// other key or click in between (Alt+F, Alt+drag) or leaving the window
// (Alt+Tab to another one) cancels it.

#include <QObject>

class QMainWindow;
class QMenuBar;

namespace stylewick {

class AltKeyMenuAccess : public QObject {
public:
  // Watches every event of the application; owned by bar.
  AltKeyMenuAccess(QMainWindow* window, QMenuBar* bar);

protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

private:
  QMainWindow* window_;
  QMenuBar* bar_;
  bool armed_ = false;
};

}  // namespace stylewick
