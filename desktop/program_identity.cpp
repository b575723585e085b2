/*
 * Sets the application's desktop file name and window icon, loading the compiled-in icon resources
 * first.
 */
#include "desktop/program_identity.h"

#include <QGuiApplication>
#include <QIcon>

// Q_INIT_RESOURCE must be called outside any namespace, so this helper is kept global.
static void InitProgramIcons() { Q_INIT_RESOURCE(program_icons); }

namespace stylewick {

void UseProgramIdentity(const QString& desktopName) {
  InitProgramIcons();
  QGuiApplication::setDesktopFileName(desktopName);
  QGuiApplication::setWindowIcon(
      QIcon::fromTheme(desktopName, QIcon(QStringLiteral(":/program-icons/%1.svg").arg(desktopName))));
}

}  // namespace stylewick
