/*
 * Implements the colors command. RunColors reads the --to choice as a colour target and passes
 * RunRewrite a function that converts every colour of a loaded document. That function returns the
 * document's changed source as the text to write. ColorsCommand builds the help text and the
 * command object once, then returns the same static object on each call.
 */
#include "cli/colors_command.h"

#include "cli/rewrite_run.h"
#include "engine/document.h"
#include "engine/rewrite.h"

namespace stylewick::cli {

namespace {

int RunColors(const CommandLine& line) {
  // --to is required. The 0 passed to ChoiceIndex below is only its fallback, never a notation the
  // user picked.
  if (!line.Has("--to")) throw UsageError("option --to is needed");
  // The choices are in the order of the colour targets.
  auto target = static_cast<ColorTarget>(line.ChoiceIndex("--to", 0));
  bool webSafe = line.Has("--web-safe");
  // The lambda captures the target and the flag by value. The text it returns is what RunRewrite
  // writes, so it must be the document's Source after conversion.
  return RunRewrite(line, [=](TCssRoot& document) {
    ConvertColours(document, target, webSafe);
    return document.Source;
  });
}

}  // namespace

const Command& ColorsCommand() {
  static const std::string help =
      std::string("  --to N            the notation: hex (#RRGGBB), named, rgb (integers) or percent\n"
                  "  --web-safe        take the nearest web-safe colour first\n"
                  "Only values that are exactly one colour change; keywords such as inherit stay.\n") +
      std::string(kRewriteOptionsHelp);
  static const Command command{"colors",
                               "--to hex|named|rgb|percent [--web-safe] [--spec S] [-i] FILE",
                               "write every colour value in one notation",
                               help,
                               WithRewriteOptions({{"--to", "N", {"hex", "named", "rgb", "percent"}},
                                                   {"--web-safe", "", {}}}),
                               RunColors};
  return command;
}

}  // namespace stylewick::cli
