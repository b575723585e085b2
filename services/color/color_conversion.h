#pragma once
// Rewriting colours inside stylesheet values: one whole value into a chosen
// notation (the "Convert colors" tool), and colour keywords of one name list
// into hex or rgb() (the formatter's three colour options).

#include <cstdint>
#include <string>
#include <string_view>

#include "services/color/color_names.h"

namespace stylewick {

// Target notation of the "Convert colors" tool, in the order of its choices.
enum class ColorTarget : uint8_t { Hex = 0, Named = 1, Rgb = 2, PercentRgb = 3 };

// What the formatter does with the names of one list, in the order of its choices.
enum class ColorNameConversion : uint8_t { Unchanged = 0, Hex = 1, Rgb = 2, PercentRgb = 3 };

// The whole value read as one colour and written in target (web-safe first unless
// target is Named); text that is not a colour comes out as white or "none", so
// callers pass only values that TryParseColor or the rgb() shapes recognise.
// An unknown target returns the text unchanged.
std::string ConvertColorValue(std::string_view text, ColorTarget target, bool webSafe);

// A token that is a name of list (in any case, blanks around it ignored) written as
// option asks; any other token, option Unchanged or an unknown option: the token as written.
std::string ConvertColorName(std::string_view token, ColorNameList list, ColorNameConversion option);

// ConvertColorName on each blank-separated token of value; parentheses, quotes and
// comments keep their contents in one token; the tokens are joined by single blanks.
std::string ConvertColorNames(std::string_view value, ColorNameList list, ColorNameConversion option);

}  // namespace stylewick
