#pragma once
// stylewick-cli html: the stylesheets of an HTML page, listed, one of them
// printed, or an embedded one replaced.

#include "cli/command.h"

namespace stylewick::cli {

const Command& HtmlCommand();

}  // namespace stylewick::cli
