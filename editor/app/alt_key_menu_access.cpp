/*
 * Filters every event of the application to open the menu bar's first menu when Alt is pressed and
 * released alone in the active main window. A key press arms the filter, and the matching release
 * consumes the Alt release and opens the menu. Any other key, a click, the wheel or a deactivation
 * in between disarms it.
 */
#include "editor/app/alt_key_menu_access.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenuBar>

namespace stylewick {

// The bar is the parent, so the filter is destroyed with the menu bar.
AltKeyMenuAccess::AltKeyMenuAccess(QMainWindow* window, QMenuBar* bar) : QObject(bar), window_(window), bar_(bar) {
  qApp->installEventFilter(this);
}

bool AltKeyMenuAccess::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      // Every key press sets armed_ anew. Any key other than Alt, an auto-repeat, or a press while
      // a popup or modal widget is open leaves it disarmed.
      armed_ = key->key() == Qt::Key_Alt && !key->isAutoRepeat() && window_->isActiveWindow() &&
               !QApplication::activePopupWidget() && !QApplication::activeModalWidget();
      break;
    }
    case QEvent::KeyRelease: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (armed_ && key->key() == Qt::Key_Alt && !key->isAutoRepeat() && window_->isActiveWindow()) {
        armed_ = false;
        // On an empty bar nothing opens, but the release is still consumed.
        if (!bar_->actions().isEmpty()) bar_->setActiveAction(bar_->actions().first());
        return true;
      }
      if (key->key() != Qt::Key_Alt) armed_ = false;
      break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::Wheel:
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate: armed_ = false; break;
    default: break;
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace stylewick
