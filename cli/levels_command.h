#pragma once
// stylewick-cli specs: the shipped specification files.

#include "cli/command.h"

namespace stylewick::cli {

const Command& SpecsCommand();

}  // namespace stylewick::cli
