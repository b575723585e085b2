#pragma once
// The engine's ColorValue as a QColor, for every widget that paints one.

#include <QColor>

#include "services/color/color_value.h"

namespace stylewick {

// A ColorValue (system colours resolved) as a QColor; NoColor is invalid.
QColor ToQColor(ColorValue color);

}  // namespace stylewick
