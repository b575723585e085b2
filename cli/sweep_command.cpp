/*
 * Implements sweep. Each of --unknown, --invalid and --at-rules picks a mode by its index among
 * kModes, falling back to the sweeper's default when absent. The rewrite installs the configured
 * formatter defaults on the document and runs SweepSource. It then gives the result the line
 * breaks of document.Source, which at that point still holds the text as loaded.
 */
#include "cli/sweep_command.h"

#include "cli/rewrite_run.h"
#include "engine/document.h"
#include "engine/formatter_settings.h"
#include "engine/writer.h"

namespace stylewick::cli {

namespace {

// In the order of the sweeper's modes: comment out, remove, keep.
const std::vector<std::string_view> kModes{"comment", "remove", "keep"};

int RunSweep(const CommandLine& line) {
  // The sweeper's own defaults.
  auto unknown = static_cast<uint8_t>(line.ChoiceIndex("--unknown", sweepmode::Remove));
  auto invalid = static_cast<uint8_t>(line.ChoiceIndex("--invalid", sweepmode::Comment));
  auto atRules = static_cast<uint8_t>(line.ChoiceIndex("--at-rules", sweepmode::Unchanged));
  return RunRewrite(line, [=](TCssRoot& document) {
    // Set before SweepSource runs, so its output follows the configured formatter settings and not
    // whatever the document held.
    document.Formatter = ConfiguredFormatterDefaults();
    return WithLineBreaksOf(document.Source, SweepSource(document, unknown, invalid, atRules));
  });
}

}  // namespace

const Command& SweepCommand() {
  static const std::string help =
      std::string("  --unknown M       unknown properties: comment, remove or keep; default remove\n"
                  "  --invalid M       invalid values: comment, remove or keep; default comment\n"
                  "  --at-rules M      at-rules the specification does not know: likewise; default keep\n") +
      std::string(kRewriteOptionsHelp);
  static const Command command{
      "sweep",
      "[--unknown comment|remove|keep] [--invalid comment|remove|keep] [--at-rules comment|remove|keep] "
      "[--spec S] [-i] FILE",
      "drop or comment out what the specification does not allow",
      help,
      WithRewriteOptions({{"--unknown", "M", kModes}, {"--invalid", "M", kModes}, {"--at-rules", "M", kModes}}),
      RunSweep};
  return command;
}

}  // namespace stylewick::cli
