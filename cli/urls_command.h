#pragma once
// stylewick-cli urls: the addresses a stylesheet uses, listed or rewritten to
// absolute or relative ones.

#include "cli/command.h"

namespace stylewick::cli {

const Command& UrlsCommand();

}  // namespace stylewick::cli
