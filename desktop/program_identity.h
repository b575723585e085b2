#pragma once
// How the desktop knows a program: the desktop file it was started from
// (for the task bar, activation and "Open with") and its icon.

#include <QString>

namespace stylewick {

// Names the program's desktop file ("stylewick" for stylewick.desktop) and
// gives every window the icon of the same name: the installed theme's, else
// the copy compiled in.
void UseProgramIdentity(const QString& desktopName);

}  // namespace stylewick
