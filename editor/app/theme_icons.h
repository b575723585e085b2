#pragma once
// Menu and toolbar icons come from the desktop's icon theme by their
// freedesktop names. The editor ships a small theme of its own
// (data/icons/stylewick) that answers where the desktop's theme has no such
// icon, or where there is no desktop at all (CI, a bare X server).

#include <QList>
#include <QString>

class QAction;

namespace stylewick {

// The shipped theme's name, as its folder under data/icons is called.
inline constexpr const char* kShippedIconTheme = "stylewick";

// data/icons of the data folder (the folder that holds data/, as
// ConfigPaths::DataFolder() names it): where the shipped theme lies.
QString ShippedIconFolder(const QString& dataFolder);
// Call once after the application object exists: desktop theme first, the shipped set where it has no icon.
void InstallFallbackIcons(const QString& dataFolder);
// The freedesktop icon name for a main-window action ("actNew" -> "document-new"); empty when it has none.
QString IconNameOfAction(const QString& actionName);
// Sets the icon of every action in the list whose objectName has an icon name.
void SetActionIcons(const QList<QAction*>& actions);

}  // namespace stylewick
