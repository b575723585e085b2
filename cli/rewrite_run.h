#pragma once
// What every command that rewrites one stylesheet shares: the options --spec
// and -i, loading the file, and delivering the new text.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/command.h"

namespace stylewick {
class TCssRoot;
}

namespace stylewick::cli {

// Help lines of the shared options.
inline constexpr std::string_view kRewriteOptionsHelp =
    "  --spec S          the shipped specification S or a \".lex\" file; default \"CSS Level 3\"\n"
    "  -i                rewrite FILE in place (atomically, in its own encoding) instead of printing\n"
    "Without -i the result goes to standard output as UTF-8; FILE \"-\" reads standard input.\n";

// own followed by --spec and -i.
std::vector<OptionSpec> WithRewriteOptions(std::vector<OptionSpec> own);

// Loads the one FILE of line into document against the specification --spec
// chooses. Throws FileError or UsageError.
void LoadSingleFile(const CommandLine& line, TCssRoot& document);

// Loads the one FILE of line against the chosen specification, lets rewrite
// make the new text from the parsed document, and writes it to standard
// output or, with -i, back into FILE.
int RunRewrite(const CommandLine& line, const std::function<std::string(TCssRoot&)>& rewrite);

}  // namespace stylewick::cli
