#pragma once
// stylewick-cli info: the encoding a file is opened with.

#include "cli/command.h"

namespace stylewick::cli {

const Command& InfoCommand();

}  // namespace stylewick::cli
