#pragma once
// Reading and writing colours in every notation the editor accepts: keywords,
// "#RRGGBB", "#RGB", rgb(r,g,b) and rgb(r%,g%,b%). Writers resolve system
// colours to the desktop's current colour and print NoColor as white; hex
// digits are written in upper case, rgb() forms without blanks.

#include <string>
#include <string_view>

#include "services/color/color_value.h"

namespace stylewick {

// Lenient read: names in any case, or 6 or 3 hex digits with or without "#" (black if not hex); else NoColor.
ColorValue ParseColor(std::string_view text);

// Strict read: "#" + 6 or 3 hex digits, an extended name in any case, or "none", basic, system names in lower case; else false and NoColor.
bool TryParseColor(std::string_view text, ColorValue& color);

// Reads any notation including both rgb() forms; an empty text is black.
ColorValue ReadColorValue(std::string_view text);

// "#RRGGBB" of rgb(r,g,b), "#FFFFFF" if malformed; a number outside 0-255 gives extra digits (NoColor when read).
std::string RgbToHex(std::string_view text);
// As RgbToHex, but items with "%" are percentages of 255 (fractions allowed).
std::string PercentRgbToHex(std::string_view text);

// "#RRGGBB" of the resolved colour.
std::string ColorToHex(ColorValue c);
// "rgb(R,G,B)" of the resolved colour.
std::string ColorToRgb(ColorValue c);
// "rgb(R%,G%,B%)" of the resolved colour, each channel as a whole percentage.
std::string ColorToPercentRgb(ColorValue c);
// "none", a basic name, a system name, or else "#RRGGBB"; never an extended name.
std::string ColorToCssName(ColorValue c);

// ColorToHex, ColorToRgb and ColorToPercentRgb of ParseColor(text).
std::string ColorTextToHex(std::string_view text);
std::string ColorTextToRgb(std::string_view text);
std::string ColorTextToPercentRgb(std::string_view text);

}  // namespace stylewick
