// stylewick-cli: the engine's checks, formatter and rewriting tools on the
// command line.

#include <string>
#include <vector>

#include "cli/commands.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  return stylewick::cli::RunCommandLine(args);
}
