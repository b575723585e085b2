#include "cli/check_command.h"

#include <algorithm>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "cli/baseline_notes.h"
#include "cli/check_output.h"
#include "cli/css_levels.h"
#include "cli/ordered_work.h"
#include "cli/stylesheet_io.h"
#include "engine/analysis.h"
#include "engine/document.h"
#include "engine/level_table_file.h"
#include "engine/spec_file.h"
#include "services/file_io.h"

namespace stylewick::cli {

namespace {

constexpr int kMostJobs = 1024;

struct Totals {
  TCssErrorBuffer::Counts counts;
  int files = 0;
  size_t bytes = 0;
  double milliseconds = 0;
  bool failed = false;
};

// One file's part of the run: its output, or why it could not be read.
struct FileCheck {
  std::string output;   // its message lines, or its JSON object
  std::string failure;  // the reason it could not be read; empty when it was checked
  TCssErrorBuffer::Counts counts;
  size_t bytes = 0;
  double milliseconds = 0;
};

// A file's text read before the threads start.
struct ReadAhead {
  bool read = false;
  std::string text;
  std::string failure;
  double milliseconds = 0;
};

void Add(TCssErrorBuffer::Counts& total, const TCssErrorBuffer::Counts& c) {
  total.errors += c.errors;
  total.warnings += c.warnings;
  total.hints += c.hints;
  total.notes += c.notes;
}

unsigned DefaultJobs() { return std::max(1u, std::thread::hardware_concurrency()); }

// The documents stay until the process ends, which it does right after the
// summary: the system takes their memory back at once, faster than freeing
// the last file's tree node by node. They stay reachable, so leak checkers
// do not count them.
TCssRoot* Kept(std::unique_ptr<TCssRoot> document) {
  static std::mutex mutex;
  static auto* kept = new std::vector<std::unique_ptr<TCssRoot>>();
  std::lock_guard lock(mutex);
  kept->push_back(std::move(document));
  return kept->back().get();
}

// Every thread analyses with a document and a dictionary of its own: the
// dictionary fills its caches (compiled expressions, keyword sets) as it is
// used, so it is not shared.
TCssRoot* LoadedDocument(const std::string& specPath) {
  auto document = std::make_unique<TCssRoot>();
  LoadDictionary(*document, specPath);
  return Kept(std::move(document));
}

// Standard input, each time it is named, in argument order, before the
// threads start: only one reader may take it, and in that order.
std::vector<ReadAhead> ReadStandardInputFirst(const std::vector<std::string>& paths) {
  std::vector<ReadAhead> readAhead(paths.size());
  for (size_t i = 0; i < paths.size(); ++i) {
    if (!IsStandardInput(paths[i])) continue;
    AnalysisClock clock;
    readAhead[i].read = true;
    try {
      readAhead[i].text = ReadStylesheetText(paths[i]).Text;
    } catch (const FileError& e) {
      readAhead[i].failure = e.what();
    }
    readAhead[i].milliseconds = clock.ElapsedMilliseconds();
  }
  return readAhead;
}

int RunCheck(const CommandLine& line) {
  const std::vector<std::string>& paths = line.Operands();
  if (paths.empty()) throw UsageError("no file given");
  bool json = line.Value("--format", "text") == "json";
  unsigned jobs = static_cast<unsigned>(line.Number("--jobs", 1, kMostJobs, static_cast<int>(DefaultJobs())));
  // The levels the editor would read from the same configuration file; only read from here on.
  if (line.Has("--config")) LoadLevelTable(line.Value("--config"), SharedLevelTable());
  const SpecificationChoice spec = ChooseSpecification(line.Value("--spec", kDefaultSpecification));
  const LevelTable& levels = SharedLevelTable();
  const BaselineNotes baseline(line);

  // A specification that cannot be loaded fails the command before any file is read.
  TCssRoot* first = LoadedDocument(spec.Path);

  std::vector<ReadAhead> readAhead = ReadStandardInputFirst(paths);

  // With one thread the first document is the only one; with more, the first
  // thread to start takes it and the others load their own meanwhile.
  std::mutex firstTaken;
  auto makeWorker = [&]() -> TCssRoot* {
    TCssRoot* document;
    {
      std::lock_guard lock(firstTaken);
      document = std::exchange(first, nullptr);
    }
    return document ? document : LoadedDocument(spec.Path);
  };
  auto check = [&](TCssRoot* document, size_t i) {
    FileCheck file;
    // Each file's time counts its reading as well as its analysis.
    AnalysisClock clock;
    std::string stylesheet;
    if (readAhead[i].read) {
      file.failure = readAhead[i].failure;
      stylesheet = std::move(readAhead[i].text);
      file.milliseconds = readAhead[i].milliseconds;
    } else {
      try {
        stylesheet = ReadStylesheetText(paths[i]).Text;
      } catch (const FileError& e) {
        file.failure = e.what();
      }
    }
    if (!file.failure.empty()) return file;
    const AnalysisResult result = baseline.Analyse(*document, stylesheet, levels);
    file.milliseconds += clock.ElapsedMilliseconds();
    file.bytes = document->Source.size();
    file.counts = result.Counts;
    std::string name = DisplayName(paths[i]);
    if (json) file.output = FileJson(name, spec.Name, *document);
    else AppendMessageLines(file.output, name, *document);
    return file;
  };
  Totals totals;
  bool anyJson = false;
  auto take = [&](size_t, FileCheck file) {
    if (!file.failure.empty()) {
      ReportLine(file.failure);
      totals.failed = true;
      return;
    }
    totals.milliseconds += file.milliseconds;
    totals.bytes += file.bytes;
    ++totals.files;
    Add(totals.counts, file.counts);
    if (json) {
      file.output.insert(0, anyJson ? "," : "[");
      anyJson = true;
    }
    WriteStandardOutput(file.output);
  };
  RunInOrder(paths.size(), jobs, makeWorker, check, take);

  if (json) WriteStandardOutput(anyJson ? "]\n" : "[]\n");
  ReportLine(CheckSummary(totals.files, totals.counts, totals.bytes, totals.milliseconds));
  if (totals.failed) return exitcode::Failed;
  return totals.counts.errors > 0 ? exitcode::Found : exitcode::Done;  // a message of level Fatal or Error
}

}  // namespace

const Command& CheckCommand() {
  static const Command command{
      "check",
      "[--spec S] [--format text|json] [--config F] [--baseline widely|newly] [--jobs N] FILE...",
      "analyse stylesheets as the editor does and list every message",
      "  --spec S          the shipped specification S (\"CSS Level 2\") or a \".lex\" file; default \"CSS Level 3\"\n"
      "  --format F        text (FILE:LINE:COLUMN: LEVEL: SHORT TEXT: DETAIL) or json; default text\n"
      "  --config F        take the message levels from the \"Errors\" section of the configuration file F\n"
      "  --baseline T      add a note on every feature used that is not Baseline widely (T widely) or newly\n"
      "                    (T newly) available, as the browser table rates it\n"
      "  --jobs N          check up to N files at once (1 to 1024); default: one per processor core\n"
      "FILE \"-\" reads standard input. The output comes in the order of the files, whatever N is.\n"
      "The exit status is 1 when a message of level Fatal or Error was found.\n",
      {{"--spec", "S", {}}, {"--format", "F", {"text", "json"}}, {"--config", "F", {}}, kBaselineOption, {"--jobs", "N", {}}},
      RunCheck};
  return command;
}

}  // namespace stylewick::cli
