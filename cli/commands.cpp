/*
 * Dispatches the whole command line. RunCommandLine handles program help and --version itself,
 * then finds the command named by the first argument and passes it the remaining arguments.
 * RunCommand prints that command's help if asked. Otherwise it parses the arguments against the
 * command's options and runs it, turning each caught exception into one line on standard error and
 * exit status 2. AllCommands fixes one order, used both for lookup and for the help list.
 */
#include "cli/commands.h"

#include <cstdio>
#include <exception>
#include <string>

#include "cli/about_command.h"
#include "cli/check_command.h"
#include "cli/colors_command.h"
#include "cli/command.h"
#include "cli/format_command.h"
#include "cli/html_command.h"
#include "cli/info_command.h"
#include "cli/levels_command.h"
#include "cli/strip_command.h"
#include "cli/stylesheet_io.h"
#include "cli/sweep_command.h"
#include "cli/tree_command.h"
#include "cli/urls_command.h"
#include "services/file_io.h"

namespace stylewick::cli {

namespace {

constexpr const char* kProgram = "stylewick-cli";

const std::vector<const Command*>& AllCommands() {
  // This order is the order of the "Commands:" list that ProgramHelp prints.
  static const std::vector<const Command*> commands{
      &CheckCommand(), &TreeCommand(), &FormatCommand(), &SweepCommand(), &ColorsCommand(),
      &UrlsCommand(),  &StripCommand(), &HtmlCommand(),  &InfoCommand(),  &SpecsCommand(), &AboutCommand()};
  return commands;
}

const Command* FindCommand(const std::string& name) {
  for (const Command* c : AllCommands())
    if (c->Name == name) return c;
  return nullptr;
}

std::string ProgramHelp() {
  std::string text = std::string("Usage: ") + kProgram + " COMMAND [OPTION...] [FILE...]\n       " + kProgram +
                     " --version\n\nCommands:\n";
  for (const Command* c : AllCommands()) {
    std::string name(c->Name);
    // Pads names to 8 columns so the summaries line up: "colors" (6 letters) gets 2 spaces, while
    // a name of 8 or more letters gets a single space.
    text += "  " + name + std::string(name.size() < 8 ? 8 - name.size() : 1, ' ') + std::string(c->Summary) + "\n";
  }
  text += std::string("\nRun \"") + kProgram + " COMMAND --help\" for the options of a command.\n";
  return text;
}

std::string CommandHelp(const Command& c) {
  return std::string("Usage: ") + kProgram + " " + std::string(c.Name) + " " + std::string(c.Usage) + "\n" +
         std::string(c.Summary) + "\n\nOptions:\n" + std::string(c.Help) +
         "  --help            show this help and exit\n";
}

bool AsksForHelp(const std::vector<std::string>& args) {
  for (const std::string& a : args) {
    // "--" ends the scan, so a "--help" after it is taken as an operand, not a help request.
    if (a == "--") return false;
    if (a == "--help" || a == "-h") return true;
  }
  return false;
}

int UsageFailure(const std::string& where, const std::string& reason, const std::string& helpCommand) {
  ReportLine(where + reason + " (see \"" + helpCommand + " --help\")");
  return exitcode::Failed;
}

int RunCommand(const Command& command, const std::vector<std::string>& args) {
  std::string name = std::string(kProgram) + " " + std::string(command.Name);
  try {
    if (AsksForHelp(args)) {
      WriteStandardOutput(CommandHelp(command));
      return exitcode::Done;
    }
    // ParseArguments and the command itself may throw UsageError, which is reported below with a
    // pointer to this command's --help.
    return command.Run(ParseArguments(args, command.Options));
  } catch (const UsageError& e) {
    return UsageFailure(std::string(command.Name) + ": ", e.what(), name);
  } catch (const FileError& e) {
    ReportLine(e.what());
  } catch (const CommandError& e) {
    ReportLine(e.what());
  } catch (const std::exception& e) {
    // Any other std::exception is reported with the command's name as its prefix.
    ReportLine(std::string(command.Name) + ": " + e.what());
  }
  return exitcode::Failed;
}

}  // namespace

void ReportLine(std::string_view text) {
  // Flushing standard output first keeps output already printed ahead of this error line when both
  // streams go to the same place.
  std::fflush(stdout);
  std::string line = std::string(kProgram) + ": " + std::string(text) + "\n";
  std::fwrite(line.data(), 1, line.size(), stderr);
}

int RunCommandLine(const std::vector<std::string>& args) {
  // An empty command line fails with status 2 and a hint to the program's --help.
  if (args.empty()) return UsageFailure("", "no command given", kProgram);
  const std::string& first = args.front();
  // A FileError thrown while writing the help or version text becomes one reported line and
  // exitcode::Failed.
  try {
    if (first == "--help" || first == "-h" || first == "help") {
      WriteStandardOutput(ProgramHelp());
      return exitcode::Done;
    }
    if (first == "--version") {
      WriteStandardOutput(std::string(kProgram) + " " + STYLEWICK_VERSION + "\n");
      return exitcode::Done;
    }
  } catch (const FileError& e) {
    ReportLine(e.what());
    return exitcode::Failed;
  }
  const Command* command = FindCommand(first);
  if (!command) return UsageFailure("", "unknown command \"" + first + "\"", kProgram);
  // The command sees its arguments without its own name.
  return RunCommand(*command, std::vector<std::string>(args.begin() + 1, args.end()));
}

}  // namespace stylewick::cli
