#pragma once
// One command of stylewick-cli: its name, its help and the options it takes,
// and the function that runs it.

#include <string_view>
#include <vector>

#include "cli/arguments.h"

namespace stylewick::cli {

// Exit status of every command.
namespace exitcode {
constexpr int Done = 0;
constexpr int Found = 1;   // check found a message of level Fatal or Error
constexpr int Failed = 2;  // a usage error, or a file that cannot be read or written
}  // namespace exitcode

struct Command {
  std::string_view Name;
  std::string_view Usage;    // what follows "stylewick-cli NAME " in the usage line
  std::string_view Summary;  // one line for the command list
  std::string_view Help;     // the options explained, one per line
  std::vector<OptionSpec> Options;
  int (*Run)(const CommandLine& line);
};

// Writes "stylewick-cli: " + text and a line break to standard error.
void ReportLine(std::string_view text);

}  // namespace stylewick::cli
