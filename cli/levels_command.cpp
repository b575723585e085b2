/*
 * Lists the shipped specification files for the specs command. RunSpecs builds each path from a
 * name ShippedSpecifications gives, placed under SpecificationFolder with ".lex" added, and counts
 * its property names by loading it into a throwaway document. It then prints the readable ones as
 * text lines or as one JSON array. A file that cannot be read is reported on its own line, left
 * out of the output, and makes the exit status Failed. An empty list is reported too but still
 * exits Done.
 */
#include "cli/levels_command.h"

#include <filesystem>
#include <string>

#include "cli/json_writer.h"
#include "cli/css_levels.h"
#include "cli/stylesheet_io.h"
#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"
#include "services/file_io.h"

namespace stylewick::cli {

namespace {

struct Shipped {
  std::string Name;
  std::string Path;
  int Properties = -1;  // -1 when the file cannot be read
};

// Counts names, not definitions: one definition that lists three names adds 3. A FileError is
// reported and turned into -1, so one unreadable file does not stop the listing of the others.
int PropertyCount(const std::string& path) {
  TCssRoot document;
  try {
    LoadDictionary(document, path);
  } catch (const FileError& e) {
    ReportLine(e.what());
    return -1;
  }
  int count = 0;
  for (const auto& definition : document.Dictionary().Dictionary().Definitions())
    count += static_cast<int>(definition->Names.size());
  return count;
}

int RunSpecs(const CommandLine& line) {
  if (!line.Operands().empty()) throw UsageError("specs takes no file");
  std::vector<Shipped> list;
  for (const std::string& name : ShippedSpecifications()) {
    std::string path = (std::filesystem::path(SpecificationFolder()) / (name + ".lex")).string();
    list.push_back({name, path, PropertyCount(path)});
  }
  bool failed = false;
  if (line.Value("--format", "text") == "json") {
    JsonWriter json;
    json.BeginArray();
    for (const Shipped& s : list) {
      if (s.Properties < 0) continue;
      json.BeginObject();
      json.Field("name", s.Name);
      json.Field("file", s.Path);
      json.Field("properties", s.Properties);
      json.EndObject();
    }
    json.EndArray();
    WriteStandardOutput(json.Take());
  } else {
    std::string text;
    for (const Shipped& s : list)
      if (s.Properties >= 0) text += s.Name + ": " + std::to_string(s.Properties) + " properties\n";
    WriteStandardOutput(text);
  }
  // Failure is decided only after the output is written, so the readable files are still listed
  // when another one failed.
  for (const Shipped& s : list) failed = failed || s.Properties < 0;
  if (list.empty()) ReportLine("no specification files in \"" + SpecificationFolder() + "\"");
  return failed ? exitcode::Failed : exitcode::Done;
}

}  // namespace

const Command& SpecsCommand() {
  static const Command command{
      "specs",
      "[--format text|json]",
      "the shipped specification files with their property counts",
      "  --format F        text or json; default text\n"
      "The names are what --spec takes.\n",
      {{"--format", "F", {"text", "json"}}},
      RunSpecs};
  return command;
}

}  // namespace stylewick::cli
