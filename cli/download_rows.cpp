/*
 * Implements urls --downloads. ListDownloads loads the single stylesheet and gathers its URL
 * values. It derives the target folder from the file's folder, the --base address and HOME. It
 * then prints the rows that StylesheetResourceRows decides as one JSON object. RowsJson only
 * formats those rows.
 */
#include "cli/download_rows.h"

#include <cstdlib>
#include <filesystem>

#include "cli/command.h"
#include "cli/json_writer.h"
#include "cli/rewrite_run.h"
#include "cli/stylesheet_io.h"
#include "engine/document.h"
#include "engine/rewrite.h"
#include "services/resource_rows.h"

namespace stylewick::cli {

namespace {

std::string RowsJson(const ResourceTarget& target, const std::vector<ResourceRow>& rows) {
  JsonWriter json;
  json.BeginObject();
  json.Field("target", target.Folder);
  json.Key("rows");
  json.BeginArray();
  for (const ResourceRow& row : rows) {
    json.BeginObject();
    json.Field("source", row.Source);
    json.Field("url", row.SourceUrl);
    json.Key("destination");
    // A row with no destination gets JSON null rather than an empty string.
    if (row.Destination.empty())
      json.Null();
    else
      json.String(row.Destination);
    json.Field("reason", row.Reason);
    json.Field("exists", row.Exists);
    json.EndObject();
  }
  json.EndArray();
  json.EndObject();
  return json.Take();
}

}  // namespace

int ListDownloads(const CommandLine& line) {
  if (line.Has("-i")) throw UsageError("--downloads writes no file: -i does not go with it");
  if (!line.Has("--base")) throw UsageError("--downloads needs --base URL, the address the stylesheet came from");
  // The stylesheet's real path is needed to find its folder, which is why standard input is
  // refused.
  const std::string& path = SingleOperand(line);
  if (IsStandardInput(path)) throw UsageError("--downloads needs the stylesheet's file, not standard input");
  TCssRoot document;
  LoadSingleFile(line, document);
  std::vector<std::string> addresses;
  UrlValues(document, addresses);

  const std::string url = line.Value("--base");
  // An unset HOME is passed on as an empty string.
  const char* home = std::getenv("HOME");
  std::error_code ec;
  // With an error code, a failed absolute() yields an empty path, so the folder becomes empty as
  // well.
  const std::string folder = std::filesystem::absolute(path, ec).parent_path().string();
  ResourceTarget target = ResourceTargetFolder(folder, url, home ? home : "");
  WriteStandardOutput(RowsJson(target, StylesheetResourceRows(addresses, url, target)));
  return exitcode::Done;
}

}  // namespace stylewick::cli
