#pragma once
// stylewick-cli strip: the stylesheet without its comments or without its
// HTML wrapper tokens.

#include "cli/command.h"

namespace stylewick::cli {

const Command& StripCommand();

}  // namespace stylewick::cli
