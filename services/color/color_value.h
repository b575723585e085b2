#pragma once
// The one colour value every colour service works with, the desktop's system
// colours it can refer to, and the web-safe palette.
//
// A ColorValue has three forms: a direct colour 0x00BBGGRR (red in the low
// byte), a reference 0x80000000 + element index (0-24) to a system colour of
// the desktop, and NoColor for "none" and for text that is not a colour.

#include <cstdint>

namespace stylewick {

using ColorValue = uint32_t;

constexpr ColorValue NoColor = 0x1FFFFFFF;
constexpr ColorValue kSystemColorFlag = 0x80000000;
constexpr int kSystemColorCount = 25;  // element indexes 0-24

// System colour elements by index.
namespace syscolor {
constexpr int Scrollbar = 0, Background = 1, ActiveCaption = 2, InactiveCaption = 3, Menu = 4, Window = 5,
              WindowFrame = 6, MenuText = 7, WindowText = 8, CaptionText = 9, ActiveBorder = 10,
              InactiveBorder = 11, AppWorkspace = 12, Highlight = 13, HighlightText = 14, ButtonFace = 15,
              ButtonShadow = 16, GrayText = 17, ButtonText = 18, InactiveCaptionText = 19,
              ButtonHighlight = 20, DarkShadow3D = 21, LightShadow3D = 22, InfoText = 23, InfoBackground = 24;
}

// A direct colour from its channels.
constexpr ColorValue MakeColor(uint8_t red, uint8_t green, uint8_t blue) {
  return ColorValue(red) | ColorValue(green) << 8 | ColorValue(blue) << 16;
}
// Channels of the raw bits; resolve a system reference first.
constexpr uint8_t RedOf(ColorValue c) { return c & 0xFF; }
constexpr uint8_t GreenOf(ColorValue c) { return (c >> 8) & 0xFF; }
constexpr uint8_t BlueOf(ColorValue c) { return (c >> 16) & 0xFF; }

// The reference to system colour element index.
constexpr ColorValue SystemColorReference(int index) { return kSystemColorFlag + ColorValue(index); }
// Any value with the top bit set refers to a system colour.
constexpr bool IsSystemColorReference(ColorValue c) { return (c & kSystemColorFlag) != 0; }
constexpr uint32_t SystemColorIndex(ColorValue c) { return c & ~kSystemColorFlag; }

// Where system colours come from. The GUI installs one that reads the desktop
// palette; without one a fixed built-in table answers.
class SystemColorProvider {
public:
  virtual ~SystemColorProvider() = default;
  // The current direct colour of element index (0-24).
  virtual ColorValue SystemColor(int index) const = 0;
};

// The fixed table used when no provider is installed: a light desktop scheme.
class BuiltInSystemColors : public SystemColorProvider {
public:
  ColorValue SystemColor(int index) const override;
};

// Installs provider (not owned; nullptr restores the built-in table) and
// returns the one installed before (nullptr for the built-in table).
const SystemColorProvider* SetSystemColorProvider(const SystemColorProvider* provider);

// Installs a provider for its own lifetime, then puts back the one before.
class ScopedSystemColorProvider {
public:
  explicit ScopedSystemColorProvider(const SystemColorProvider* provider)
      : previous_(SetSystemColorProvider(provider)) {}
  ~ScopedSystemColorProvider() { SetSystemColorProvider(previous_); }
  ScopedSystemColorProvider(const ScopedSystemColorProvider&) = delete;
  ScopedSystemColorProvider& operator=(const ScopedSystemColorProvider&) = delete;

private:
  const SystemColorProvider* previous_;
};

// A system reference becomes the provider's colour of its element (black for
// an index outside 0-24); a direct colour and NoColor stay as they are.
ColorValue ResolveColor(ColorValue c);

// The resolved colour with each channel moved to the nearest web-safe level
// (0x00, 0x33, 0x66, 0x99, 0xCC, 0xFF); always a direct colour.
ColorValue NearestWebSafeColor(ColorValue c);

}  // namespace stylewick
