/*
 * Implements strip. Exactly one of --comments and --wrappers must be given. The chosen pass edits
 * the loaded document in place, and its Source becomes the new text that RunRewrite delivers.
 */
#include "cli/strip_command.h"

#include "cli/rewrite_run.h"
#include "engine/document.h"
#include "engine/rewrite.h"

namespace stylewick::cli {

namespace {

int RunStrip(const CommandLine& line) {
  bool comments = line.Has("--comments");
  // Equal flags mean both or neither were given; either case is a usage error.
  if (comments == line.Has("--wrappers")) throw UsageError("give one of --comments and --wrappers");
  return RunRewrite(line, [=](TCssRoot& document) {
    if (comments) RemoveComments(document);
    else RemoveWrappers(document);
    return document.Source;
  });
}

}  // namespace

const Command& StripCommand() {
  // Built once: the command's own option lines followed by the shared rewrite options.
  static const std::string help =
      std::string("  --comments        remove every comment, and the wrapper tokens with them\n"
                  "  --wrappers        remove only the tokens <!--, -->, <[CDATA[ and ]]>\n") +
      std::string(kRewriteOptionsHelp);
  static const Command command{"strip",
                               "--comments | --wrappers [--spec S] [-i] FILE",
                               "remove comments or HTML wrapper tokens",
                               help,
                               WithRewriteOptions({{"--comments", "", {}}, {"--wrappers", "", {}}}),
                               RunStrip};
  return command;
}

}  // namespace stylewick::cli
