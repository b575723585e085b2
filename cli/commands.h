#pragma once
// The command line of stylewick-cli as a whole: the command list, help,
// version, and the one place errors become messages and exit statuses.

#include <string>
#include <vector>

namespace stylewick::cli {

// Runs the command args[0] names with the rest of args; returns the exit status.
int RunCommandLine(const std::vector<std::string>& args);

}  // namespace stylewick::cli
