// Every colour reader and converter of services/ on one text: none fails, and
// what they promise holds. The input's first byte picks the options.
//  - a strictly read colour reads leniently the same (TryParseColor implies ParseColor);
//  - the hex, rgb() and rgb(%) writers read back to a direct colour: hex and
//    rgb() exactly, rgb(%) within rounding;

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz_support.h"
#include "services/color/color_conversion.h"
#include "services/color/color_names.h"
#include "services/color/color_notation.h"
#include "services/color/color_value.h"

using namespace stylewick;

namespace {

void CheckWriters(ColorValue c, const std::string& text) {
  ColorValue resolved = ResolveColor(c);
  if (resolved == NoColor) return;
  std::string hex = ColorToHex(c);
  fuzz::Check(ParseColor(hex) == resolved, "hex " + hex + " of \"" + text + "\" reads back");
  std::string rgb = ColorToRgb(c);
  fuzz::Check(ReadColorValue(rgb) == resolved, "rgb " + rgb + " of \"" + text + "\" reads back");
  std::string percent = ColorToPercentRgb(c);
  ColorValue p = ReadColorValue(percent);
  fuzz::Check(!IsSystemColorReference(p) && p != NoColor, "rgb% " + percent + " reads as a direct colour");
  fuzz::Check(std::abs(RedOf(p) - RedOf(resolved)) <= 2 && std::abs(GreenOf(p) - GreenOf(resolved)) <= 2 &&
                  std::abs(BlueOf(p) - BlueOf(resolved)) <= 2,
              "rgb% " + percent + " of \"" + text + "\" reads back within rounding");
  ColorValue safe = NearestWebSafeColor(c);
  for (uint8_t channel : {RedOf(safe), GreenOf(safe), BlueOf(safe)})
    fuzz::Check(channel % 0x33 == 0, "web-safe channel of \"" + text + "\"");
  std::string name = ColorToCssName(c);
  fuzz::Check(!name.empty(), "a CSS name of \"" + text + "\"");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  const uint8_t options = data[0];
  std::string text(reinterpret_cast<const char*>(data + 1), size - 1);

  ColorValue lenient = ParseColor(text);
  ColorValue strict = NoColor;
  if (TryParseColor(text, strict))
    fuzz::Check(strict == lenient || strict == NoColor || IsSystemColorReference(strict) ||
                    ResolveColor(strict) == ResolveColor(lenient),
                "TryParseColor and ParseColor disagree on \"" + text + "\"");
  else
    fuzz::Check(strict == NoColor, "a failed TryParseColor leaves NoColor");
  ColorValue any = ReadColorValue(text);
  CheckWriters(lenient, text);
  CheckWriters(strict, text);
  CheckWriters(any, text);
  // A direct colour and a system reference (indexes past 24 included) made from the input.
  CheckWriters((static_cast<ColorValue>(size) * 2654435761u ^ options) & 0xFFFFFF, text);
  CheckWriters(SystemColorReference(options % 32), text);

  RgbToHex(text);
  PercentRgbToHex(text);
  ColorTextToHex(text);
  ColorTextToRgb(text);
  ColorTextToPercentRgb(text);

  for (int list = 0; list < 3; ++list) {
    auto which = static_cast<ColorNameList>(list);
    bool named = IsColorName(text, which);
    if (named && which == ColorNameList::Basic) {
      fuzz::Check(IsBasicColorName(text), "IsBasicColorName agrees");
    }
    ExtendedColorToHex(text);
    ConvertColorName(text, which, static_cast<ColorNameConversion>(options % 5));
    ConvertColorNames(text, which, static_cast<ColorNameConversion>(options % 4));
  }
  BasicColorByName(text);
  SystemColorByName(text);
  SystemColorName(static_cast<int>(options) - 100);
  ConvertColorValue(text, static_cast<ColorTarget>(options % 5), (options & 0x80) != 0);
  return 0;
}
