#pragma once
// stylewick-cli colors: every single-colour value written in one notation.

#include "cli/command.h"

namespace stylewick::cli {

const Command& ColorsCommand();

}  // namespace stylewick::cli
