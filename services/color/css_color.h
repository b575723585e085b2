#pragma once
// The colour a CSS colour text names, read as a browser reads it.

#include <string_view>

#include "services/color/color_value.h"

namespace stylewick {

// "#abc", "#AABBCC", names in any case ("Red", "grey", system colours),
// "rgb(1,2,3)", "rgb(10%,20%,30%)", "rgb(1 2 3 / 50%)" (alpha ignored, values
// clamped); NoColor for anything else.
ColorValue ReadCssColor(std::string_view text);

}  // namespace stylewick
