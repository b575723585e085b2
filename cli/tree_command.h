#pragma once
// stylewick-cli tree: the node tree of one stylesheet as JSON.

#include "cli/command.h"

namespace stylewick::cli {

const Command& TreeCommand();

}  // namespace stylewick::cli
