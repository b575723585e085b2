#include "desktop/window_activation.h"

#include <QApplication>
#include <QWidget>

namespace stylewick {

void BringWindowForward(QWidget& window, const std::string& activationToken) {
  if (window.isMinimized()) window.showNormal();
  // Qt's Wayland plugin activates with the token in this variable, once.
  if (!activationToken.empty() && QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
    qputenv("XDG_ACTIVATION_TOKEN", QByteArray::fromStdString(activationToken));
  window.raise();
  window.activateWindow();
  if (!window.isActiveWindow()) QApplication::alert(&window);
}

}  // namespace stylewick
