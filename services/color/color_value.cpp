#include "services/color/color_value.h"

#include <array>
#include <cstddef>

namespace stylewick {

namespace {

constexpr std::array<ColorValue, kSystemColorCount> kBuiltInSystemColors = {
    MakeColor(0xC8, 0xC8, 0xC8),  // scrollbar
    MakeColor(0x2F, 0x5F, 0x8F),  // background (desktop)
    MakeColor(0x9C, 0xB6, 0xD3),  // activecaption
    MakeColor(0xC4, 0xD0, 0xDC),  // inactivecaption
    MakeColor(0xF2, 0xF2, 0xF2),  // menu
    MakeColor(0xFF, 0xFF, 0xFF),  // window
    MakeColor(0x60, 0x60, 0x60),  // windowframe
    MakeColor(0x00, 0x00, 0x00),  // menutext
    MakeColor(0x00, 0x00, 0x00),  // windowtext
    MakeColor(0x10, 0x10, 0x10),  // captiontext
    MakeColor(0xB0, 0xB0, 0xB0),  // activeborder
    MakeColor(0xF0, 0xF2, 0xF6),  // inactiveborder
    MakeColor(0xA8, 0xA8, 0xA8),  // appworkspace
    MakeColor(0x30, 0x8C, 0xE6),  // highlight
    MakeColor(0xFF, 0xFF, 0xFF),  // highlighttext
    MakeColor(0xEE, 0xEE, 0xEE),  // buttonface, threedface
    MakeColor(0xA2, 0xA2, 0xA2),  // threedshadow
    MakeColor(0x70, 0x70, 0x70),  // graytext
    MakeColor(0x00, 0x00, 0x00),  // buttontext
    MakeColor(0x44, 0x4C, 0x55),  // inactive caption text (no CSS name)
    MakeColor(0xFD, 0xFD, 0xFD),  // buttonhighlight, threedhighlight
    MakeColor(0x68, 0x68, 0x68),  // threeddarkshadow
    MakeColor(0xE0, 0xE0, 0xE0),  // threedlightshadow
    MakeColor(0x00, 0x00, 0x00),  // infotext
    MakeColor(0xFF, 0xFF, 0xE4),  // infobackground
};

const SystemColorProvider& BuiltInProvider() {
  static const BuiltInSystemColors builtIn;
  return builtIn;
}

const SystemColorProvider* installedProvider = nullptr;

uint8_t NearestWebSafeLevel(uint8_t channel) {
  // Levels are multiples of 51, so no channel lies exactly halfway.
  return uint8_t((channel + 25) / 51 * 51);
}

}  // namespace

ColorValue BuiltInSystemColors::SystemColor(int index) const {
  if (index < 0 || index >= kSystemColorCount) return 0;
  return kBuiltInSystemColors[std::size_t(index)];
}

const SystemColorProvider* SetSystemColorProvider(const SystemColorProvider* provider) {
  const SystemColorProvider* previous = installedProvider;
  installedProvider = provider;
  return previous;
}

ColorValue ResolveColor(ColorValue c) {
  if (!IsSystemColorReference(c)) return c;
  uint32_t index = SystemColorIndex(c);
  if (index >= uint32_t(kSystemColorCount)) return 0;
  const SystemColorProvider& provider = installedProvider ? *installedProvider : BuiltInProvider();
  // A provider's stray top byte must not turn the result into a reference.
  return provider.SystemColor(int(index)) & 0x00FFFFFF;
}

ColorValue NearestWebSafeColor(ColorValue c) {
  ColorValue r = ResolveColor(c);
  return MakeColor(NearestWebSafeLevel(RedOf(r)), NearestWebSafeLevel(GreenOf(r)), NearestWebSafeLevel(BlueOf(r)));
}

}  // namespace stylewick
