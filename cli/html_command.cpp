#include "cli/html_command.h"

#include "cli/json_writer.h"
#include "cli/stylesheet_io.h"
#include "services/html/html_file_reader.h"

namespace stylewick::cli {

namespace {

const char* PlaceName(const TStyleRec& s) {
  if (s.FileName.empty() && s.Href.empty()) return "embedded";
  if (s.Online) return "online";
  return s.Missing ? "missing" : "linked";
}

const char* RelationName(uint8_t kind) {
  switch (kind) {
    case stylekind::Preferred: return "preferred";
    case stylekind::Alternate: return "alternate";
    default: return "persistent";
  }
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

std::string ListText(const THTMLFileReader& page) {
  std::string text;
  for (int i = 0; i < page.StyleCount(); ++i) {
    const TStyleRec& s = *page.StyleAt(i);
    std::string place = PlaceName(s);
    text += std::to_string(i + 1) + ": " + place;
    if (!s.Href.empty()) text += " " + s.Href;
    if (place == "linked" && s.FileName != s.Href) text += " -> " + s.FileName;
    if (place == "embedded" || place == "linked") text += " (" + std::to_string(s.Text.size()) + " bytes)";
    if (!s.Media.empty()) text += " media " + Quoted(s.Media);
    if (!s.Title.empty()) text += " title " + Quoted(s.Title);
    if (s.Kind == stylekind::Alternate) text += " alternate";
    text += "\n";
  }
  return text;
}

std::string ListJson(const THTMLFileReader& page) {
  JsonWriter json;
  json.BeginArray();
  for (int i = 0; i < page.StyleCount(); ++i) {
    const TStyleRec& s = *page.StyleAt(i);
    json.BeginObject();
    json.Field("index", i + 1);
    json.Field("place", PlaceName(s));
    json.Field("href", s.Href);
    json.Field("file", s.FileName);
    json.Field("media", s.Media);
    json.Field("title", s.Title);
    json.Field("rel", RelationName(s.Kind));
    json.Field("length", static_cast<int64_t>(s.Text.size()));
    json.EndObject();
  }
  json.EndArray();
  return json.Take();
}

std::string ExtractedText(const THTMLFileReader& page, const std::string& path, int n) {
  const TStyleRec* s = page.StyleAt(n - 1);
  if (!s) {
    throw UsageError("\"" + path + "\" has " + std::to_string(page.StyleCount()) + " stylesheets, no number " +
                     std::to_string(n));
  }
  std::string where = "stylesheet " + std::to_string(n) + " of \"" + path + "\"";
  if (s->Online) throw CommandError(where + " is online (" + s->FileName + ") and is not fetched");
  if (s->Missing && !s->FileName.empty())
    throw CommandError(where + ": \"" + s->FileName + "\" is missing or cannot be read");
  return s->Text;
}

int RunHtml(const CommandLine& line) {
  bool list = line.Has("--list");
  if (list == line.Has("--extract")) throw UsageError("give one of --list and --extract N");
  const std::string& path = SingleOperand(line);
  if (IsStandardInput(path)) throw UsageError("html reads a page file, not standard input");
  int n = line.Number("--extract", 1, 1000000, 1);

  HtmlMessageList messages;
  THTMLFileReader page(messages);
  bool success = false;
  page.ReadFromFile(path, success);
  for (const std::string& text : messages.Errors) ReportLine(path + ": " + text);
  for (const std::string& text : messages.Warnings) ReportLine(path + ": " + text);
  if (!success) return exitcode::Failed;

  if (!list) WriteStandardOutput(ExtractedText(page, path, n));
  else if (line.Value("--format", "text") == "json") WriteStandardOutput(ListJson(page));
  else WriteStandardOutput(ListText(page));
  return exitcode::Done;
}

}  // namespace

const Command& HtmlCommand() {
  static const Command command{
      "html",
      "--list [--format text|json] PAGE | --extract N PAGE",
      "the stylesheets of an HTML page: embedded style blocks and linked files",
      "  --list            one line per stylesheet, numbered from 1, in page order\n"
      "  --format F        the list as text or json; default text\n"
      "  --extract N       print stylesheet N (an embedded block or a linked local file) as UTF-8\n",
      {{"--list", "", {}}, {"--format", "F", {"text", "json"}}, {"--extract", "N", {}}},
      RunHtml};
  return command;
}

}  // namespace stylewick::cli
