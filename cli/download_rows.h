#pragma once
// stylewick-cli urls --downloads: the rows the "Download resources" dialog
// would show for a stylesheet, with the folder every file would go into.

#include "cli/arguments.h"

namespace stylewick::cli {

// Prints {"target": folder, "rows": [{"source", "url", "destination" (null
// when refused), "reason", "exists"}]} for the single FILE seen at --base.
int ListDownloads(const CommandLine& line);

}  // namespace stylewick::cli
