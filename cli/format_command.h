#pragma once
// stylewick-cli format: the whole stylesheet written again by the source
// writer in the layout the options choose.

#include "cli/command.h"

namespace stylewick::cli {

const Command& FormatCommand();

}  // namespace stylewick::cli
