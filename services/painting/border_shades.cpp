// The darker and lighter shades of the 3-D border styles.
#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "services/painting/border_painting.h"

namespace stylewick {

namespace {

// a * b / 100, rounded to the nearest integer with halves away from zero.
int PercentOf(int a, int b) {
  long long product = (long long)a * b;
  long long magnitude = (std::llabs(product) * 2 + 100) / 200;
  return int(product < 0 ? -magnitude : magnitude);
}

uint8_t ToChannel(int v) { return uint8_t(std::clamp(v, 0, 255)); }

template <typename Shade>
ColorValue ShadeChannels(ColorValue color, Shade shade) {
  if (color == NoColor) return NoColor;
  ColorValue c = ResolveColor(color);
  return MakeColor(ToChannel(shade(RedOf(c))), ToChannel(shade(GreenOf(c))), ToChannel(shade(BlueOf(c))));
}

}  // namespace

ColorValue DarkenColor(ColorValue color, int percent) {
  return ShadeChannels(color, [percent](int v) { return v - PercentOf(v, percent); });
}

ColorValue LightenColor(ColorValue color, int percent) {
  return ShadeChannels(color, [percent](int v) { return v + PercentOf(255 - v, percent); });
}

}  // namespace stylewick
