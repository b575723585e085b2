#pragma once
// Message levels from a configuration file (check --config F): the "Errors"
// section read into the shared level table by the editor's own configuration
// store, so the command line grades messages exactly as the editor does.

#include <string>

namespace stylewick::cli {

// Throws FileError when configFile cannot be read.
void ReadLevelConfiguration(const std::string& configFile);

}  // namespace stylewick::cli
