#pragma once
// The three lists of colour keywords: the 16 basic names, the system colour
// names and the extended names. Lists are sorted, compare names without regard
// to case, are built on first use and never change afterwards.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "services/color/color_value.h"

namespace stylewick {

enum class ColorNameList : uint8_t { Basic = 0, System = 1, Extended = 2 };

// The names of a list, lower case and sorted.
const std::vector<std::string>& ColorNames(ColorNameList list);

// Whether text, lower-cased and trimmed of blanks and control characters, is a name of list.
bool IsColorName(std::string_view text, ColorNameList list);
bool IsBasicColorName(std::string_view text);
bool IsSystemColorName(std::string_view text);
bool IsExtendedColorName(std::string_view text);

// The "#RRGGBB" text (upper-case digits) of an extended name in any case; any other text as written.
std::string ExtendedColorToHex(std::string_view text);

// The direct colour of a basic name spelled in lower case.
std::optional<ColorValue> BasicColorByName(std::string_view name);
// The reference of a system name spelled in lower case.
std::optional<ColorValue> SystemColorByName(std::string_view name);

// The basic name of a direct colour, or "" when it is not one of the 16.
std::string_view BasicColorName(ColorValue c);
// The name written for system element index: the later name of a pair that
// shares an element ("threedface" for buttonface); "" for an unnamed element.
std::string_view SystemColorName(int index);

}  // namespace stylewick
