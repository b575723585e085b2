#pragma once
// Bringing a program's window to the front when another start asked for it.

#include <string>

class QWidget;

namespace stylewick {

// Restores `window` if minimised, raises and activates it. `activationToken`
// is the token the desktop gave the start that asked (may be empty); a
// Wayland compositor lets the window take the focus with it. Where the
// window cannot become active, the task bar marks it instead.
void BringWindowForward(QWidget& window, const std::string& activationToken = {});

}  // namespace stylewick
