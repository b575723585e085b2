#include "cli/check_command.h"

#include <string>

#include "cli/analysis.h"
#include "cli/baseline_notes.h"
#include "cli/css_levels.h"
#include "cli/json_writer.h"
#include "cli/stylesheet_io.h"
#include "cli/text_position.h"
#include "engine/analysis.h"
#include "engine/analysis_summary.h"
#include "engine/document.h"
#include "engine/level_table_file.h"
#include "engine/spec_file.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick::cli {

namespace {

struct Totals {
  TCssErrorBuffer::Counts counts;
  int files = 0;
  size_t characters = 0;
  double milliseconds = 0;
  bool failed = false;
};

// A detail text on one line: line breaks, tabs and other control characters escaped.
std::string OneLine(std::string_view text) {
  std::string out;
  for (char c : text) {
    unsigned char u = static_cast<unsigned char>(c);
    if (c == '\n') out += "\\n";
    else if (c == '\r') out += "\\r";
    else if (c == '\t') out += "\\t";
    else if (u < 0x20 || u == 0x7F) out += '?';
    else out += c;
  }
  return out;
}

void AppendNumber(std::string& out, int n) { out += std::to_string(n); }

void WriteTextLines(std::string& out, const std::string& name, const TCssRoot& document) {
  LineIndex lines(document.Source);
  for (const TCssErrorHolder* m : ShownMessages(document)) {
    TextPosition p = lines.At(m->Position);
    out += name;
    out += ':';
    AppendNumber(out, p.Line);
    out += ':';
    AppendNumber(out, p.Column);
    out += ": ";
    out += LevelName(m->Level);
    out += ": ";
    out += ShortText(m->Type);
    if (!m->Text.empty()) {
      out += ": ";
      out += OneLine(m->Text);
    }
    out += '\n';
  }
}

void WriteJsonFile(JsonWriter& json, const std::string& name, const std::string& spec, const TCssRoot& document) {
  LineIndex lines(document.Source);
  json.BeginObject();
  json.Field("file", name);
  json.Field("spec", spec);
  json.Field("length", static_cast<int64_t>(document.Source.size()));
  json.Key("messages");
  json.BeginArray();
  for (const TCssErrorHolder* m : ShownMessages(document)) {
    TextPosition p = lines.At(m->Position);
    json.BeginObject();
    json.Field("offset", m->Position);
    json.Field("line", p.Line);
    json.Field("column", p.Column);
    json.Field("type", m->Type);
    json.Field("short", ShortText(m->Type));
    json.Field("level", LevelName(m->Level));
    json.Field("source", SourceName(m->Source));
    json.Field("text", m->Text);
    json.EndObject();
  }
  json.EndArray();
  TCssErrorBuffer::Counts c = document.Messages().CountByLevel();
  json.Key("counts");
  json.BeginObject();
  json.Field("errors", c.errors);
  json.Field("warnings", c.warnings);
  json.Field("hints", c.hints);
  json.Field("notes", c.notes);
  json.EndObject();
  json.EndObject();
}

void Add(TCssErrorBuffer::Counts& total, const TCssErrorBuffer::Counts& c) {
  total.errors += c.errors;
  total.warnings += c.warnings;
  total.hints += c.hints;
  total.notes += c.notes;
}

// The editor's status line over all files: "N files checked: N errors, N
// warnings, N hints, N notes, L bytes, T ms".
std::string Summary(const Totals& t) {
  return std::to_string(t.files) + (t.files == 1 ? " file" : " files") + " checked: " +
         AnalysisSummary(t.counts, t.characters, t.milliseconds);
}

int RunCheck(const CommandLine& line) {
  if (line.Operands().empty()) throw UsageError("no file given");
  bool json = line.Value("--format", "text") == "json";
  // The levels the editor would read from the same configuration file.
  if (line.Has("--config")) LoadLevelTable(line.Value("--config"), SharedLevelTable());
  SpecificationChoice spec = ChooseSpecification(line.Value("--spec", kDefaultSpecification));
  const BaselineNotes baseline(line);

  TCssRoot document;
  LoadDictionary(document, spec.Path);

  Totals totals;
  bool errors = false;
  std::string text;
  JsonWriter writer;
  writer.BeginArray();
  for (const std::string& path : line.Operands()) {
    // Each file's time counts its reading as well as its analysis.
    AnalysisClock clock;
    std::string stylesheet;
    try {
      stylesheet = ReadStylesheetText(path).Text;
    } catch (const FileError& e) {
      ReportLine(e.what());
      totals.failed = true;
      continue;
    }
    const AnalysisResult result = baseline.Analyse(document, stylesheet, SharedLevelTable());
    totals.milliseconds += clock.ElapsedMilliseconds();
    totals.characters += Utf8Length(document.Source);
    ++totals.files;
    Add(totals.counts, result.Counts);
    errors = errors || result.Counts.errors > 0;  // a message of level Fatal or Error
    std::string name = DisplayName(path);
    if (json) WriteJsonFile(writer, name, spec.Name, document);
    else WriteTextLines(text, name, document);
  }
  writer.EndArray();
  WriteStandardOutput(json ? writer.Take() : text);
  ReportLine(Summary(totals));
  if (totals.failed) return exitcode::Failed;
  return errors ? exitcode::Found : exitcode::Done;
}

}  // namespace

const Command& CheckCommand() {
  static const Command command{
      "check",
      "[--spec S] [--format text|json] [--config F] [--baseline widely|newly] FILE...",
      "analyse stylesheets as the editor does and list every message",
      "  --spec S          the shipped specification S (\"CSS Level 2\") or a \".lex\" file; default \"CSS Level 3\"\n"
      "  --format F        text (FILE:LINE:COLUMN: LEVEL: SHORT TEXT: DETAIL) or json; default text\n"
      "  --config F        take the message levels from the \"Errors\" section of the configuration file F\n"
      "  --baseline T      add a note on every feature used that is not Baseline widely (T widely) or newly\n"
      "                    (T newly) available, as the browser table rates it\n"
      "FILE \"-\" reads standard input. The exit status is 1 when a message of level Fatal or Error was found.\n",
      {{"--spec", "S", {}}, {"--format", "F", {"text", "json"}}, {"--config", "F", {}}, kBaselineOption},
      RunCheck};
  return command;
}

}  // namespace stylewick::cli
