/*
 * Runs the urls command in one of four modes: list the addresses, plan their downloads through
 * ListDownloads, or rewrite every address to absolute or relative form through RunRewrite. RunUrls
 * checks that exactly one mode is given before anything is loaded. Only the rewriting modes call
 * BaseOf, which resolves the base from --base, the file's absolute path, or the working folder.
 * UrlsCommand builds the help text and option table once and reuses them on later calls.
 */
#include "cli/urls_command.h"

#include <filesystem>

#include "cli/download_rows.h"
#include "cli/rewrite_run.h"
#include "cli/stylesheet_io.h"
#include "engine/document.h"
#include "engine/rewrite.h"
#include "services/text_util.h"

namespace stylewick::cli {

namespace {

// The addresses are resolved against --base; without it against the file
// itself (its folder), or the working folder for standard input.
std::string BaseOf(const CommandLine& line) {
  // For example, FILE "css/./a.css" in the working folder /w gives "/w/css/a.css"; standard input
  // gives "/w/". The "" appended for standard input adds the trailing slash that marks the base as
  // a folder.
  if (line.Has("--base")) return line.Value("--base");
  const std::string& path = SingleOperand(line);
  std::error_code ec;
  if (IsStandardInput(path)) return (std::filesystem::current_path(ec) / "").string();
  return std::filesystem::absolute(path, ec).lexically_normal().string();
}

// One line per address: its url( ) as written, the rule's selector and the
// property name, separated by tabs.
int ListUrls(const CommandLine& line) {
  // The check runs before the file is loaded, so the usage error comes without any reading.
  if (line.Has("-i")) throw UsageError("--list writes no file: -i does not go with it");
  TCssRoot document;
  LoadSingleFile(line, document);
  std::vector<std::string> list;
  UrlList(document, list);
  std::string text;
  // The field separator inside each item becomes a tab, and each item gets its own line; an empty
  // list writes empty output.
  for (const std::string& item : list) text += ReplaceAll(item, std::string(1, kListFieldSeparator), "\t") + "\n";
  WriteStandardOutput(text);
  return exitcode::Done;
}

int RunUrls(const CommandLine& line) {
  // Each Has counts as 0 or 1. For example, --list with --downloads gives 2, which is a usage
  // error.
  int chosen = line.Has("--list") + line.Has("--absolute") + line.Has("--relative") + line.Has("--downloads");
  if (chosen != 1) throw UsageError("give one of --list, --absolute, --relative and --downloads");
  // Both the list and downloads modes return before BaseOf, so --base is only resolved for the
  // rewriting modes.
  if (line.Has("--list")) return ListUrls(line);
  if (line.Has("--downloads")) return ListDownloads(line);
  bool absolute = line.Has("--absolute");
  std::string base = BaseOf(line);
  // The lambda captures base and absolute by reference, so it is valid only while RunRewrite runs.
  // It returns the rewritten Source.
  return RunRewrite(line, [&](TCssRoot& document) {
    document.BaseURL = base;
    if (absolute) MakeUrlsAbsolute(document);
    else MakeUrlsRelative(document);
    return document.Source;
  });
}

}  // namespace

const Command& UrlsCommand() {
  // The help is built once: the text for these options, followed by the shared rewrite options.
  static const std::string help =
      std::string("  --list            one line per address: url( ) as written, selector, property (tab-separated)\n"
                  "  --absolute        make every relative address absolute against the base\n"
                  "  --relative        make every address relative to the base where it can be\n"
                  "  --downloads       the files a download of the addresses would write, as JSON; needs --base,\n"
                  "                    the stylesheet's URL (destinations stay inside the folder it stands for)\n"
                  "  --base URL        the address or path the stylesheet is seen from; default FILE itself\n") +
      std::string(kRewriteOptionsHelp);
  // WithRewriteOptions adds the shared rewrite options to these five.
  static const Command command{"urls",
                               "--list | --absolute | --relative | --downloads [--base URL] [--spec S] [-i] FILE",
                               "list a stylesheet's addresses, rewrite them, or plan their downloads",
                               help,
                               WithRewriteOptions({{"--list", "", {}},
                                                   {"--absolute", "", {}},
                                                   {"--relative", "", {}},
                                                   {"--downloads", "", {}},
                                                   {"--base", "URL", {}}}),
                               RunUrls};
  return command;
}

}  // namespace stylewick::cli
