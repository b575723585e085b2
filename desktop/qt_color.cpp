/*
 * Resolves a ColorValue and splits it into an opaque QColor.
 */
#include "desktop/qt_color.h"

namespace stylewick {

QColor ToQColor(ColorValue color) {
  ColorValue c = ResolveColor(color);
  if (c == NoColor) return QColor();
  return QColor(RedOf(c), GreenOf(c), BlueOf(c));
}

}  // namespace stylewick
