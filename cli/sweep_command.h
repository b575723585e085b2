#pragma once
// stylewick-cli sweep: the stylesheet in the compact layout with unknown
// properties, invalid values and unknown at-rules commented out, removed or kept.

#include "cli/command.h"

namespace stylewick::cli {

const Command& SweepCommand();

}  // namespace stylewick::cli
