#pragma once
// stylewick-cli html: the stylesheets of an HTML page, listed or one of them
// printed.

#include "cli/command.h"

namespace stylewick::cli {

const Command& HtmlCommand();

}  // namespace stylewick::cli
