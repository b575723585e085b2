#pragma once
// stylewick-cli check: every message of each file's analysis, as text lines
// for editors and CI systems or as JSON.

#include "cli/command.h"

namespace stylewick::cli {

const Command& CheckCommand();

}  // namespace stylewick::cli
