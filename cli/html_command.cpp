/*
 * Implements the html command in three mutually exclusive modes. RunHtml checks the option mix and
 * reads the page with THTMLFileReader, reporting the reader's errors and warnings on standard
 * error. It then either lists the page's stylesheets as text or JSON, prints one of them, or
 * replaces the text of an embedded one. The user numbers stylesheets from 1, and the code looks
 * them up as StyleAt(n - 1); NumberedStyle turns an unknown number into a usage error. Replacing
 * changes only the record's Text, then writes the whole page back, either to the file or encoded
 * for standard output.
 */
#include "cli/html_command.h"

#include "cli/json_writer.h"
#include "cli/stylesheet_io.h"
#include "services/file_io.h"
#include "services/html/html_file_reader.h"
#include "services/text_encoding.h"

namespace stylewick::cli {

namespace {

const char* PlaceName(const TStyleRec& s) {
  // A record with neither a file name nor an href is a style block inside the page. Online is
  // tested before missing, so an online record is never shown as missing.
  if (s.FileName.empty() && s.Href.empty()) return "embedded";
  if (s.Online) return "online";
  return s.Missing ? "missing" : "linked";
}

const char* RelationName(uint8_t kind) {
  switch (kind) {
    case stylekind::Preferred: return "preferred";
    case stylekind::Alternate: return "alternate";
    // Every kind other than preferred and alternate is named persistent.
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
    // The local file is shown only when it differs from the href, for example "a.css ->
    // /site/css/a.css".
    if (place == "linked" && s.FileName != s.Href) text += " -> " + s.FileName;
    // Only embedded and linked records show a byte count; online and missing ones do not.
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

TStyleRec& NumberedStyle(const THTMLFileReader& page, const std::string& path, int n) {
  // n counts from 1 while StyleAt takes a 0-based index. A null result for a number outside the
  // page becomes the usage error below.
  TStyleRec* s = page.StyleAt(n - 1);
  if (!s) {
    throw UsageError("\"" + path + "\" has " + std::to_string(page.StyleCount()) + " stylesheets, no number " +
                     std::to_string(n));
  }
  return *s;
}

std::string Where(const std::string& path, int n) {
  return "stylesheet " + std::to_string(n) + " of \"" + path + "\"";
}

std::string ExtractedText(const THTMLFileReader& page, const std::string& path, int n) {
  const TStyleRec& s = NumberedStyle(page, path, n);
  std::string where = Where(path, n);
  // An online sheet is refused, and so is a linked file marked missing. An embedded block, which
  // has no file name, is always returned.
  if (s.Online) throw CommandError(where + " is online (" + s.FileName + ") and is not fetched");
  if (s.Missing && !s.FileName.empty())
    throw CommandError(where + ": \"" + s.FileName + "\" is missing or cannot be read");
  return s.Text;
}

// The page with embedded stylesheet n holding the text of sheetPath, spliced
// in so that no other byte of the page changes: printed in the page's
// encoding, or written into the page (inPlace).
void ReplaceStyle(THTMLFileReader& page, const std::string& path, int n, const std::string& sheetPath,
                  bool inPlace) {
  TStyleRec& s = NumberedStyle(page, path, n);
  // Only embedded blocks can be replaced; a record with a file name or an href belongs to its own
  // file.
  if (!s.FileName.empty() || !s.Href.empty())
    throw CommandError(Where(path, n) + " is linked (href \"" + s.Href + "\"): edit its file instead");
  std::string text = ReadInputBytes(sheetPath);
  // The new text is checked to be UTF-8 before it is stored in the page's record.
  if (!IsValidUtf8(text)) throw CommandError("\"" + DisplayName(sheetPath) + "\" is not UTF-8 text");
  s.Text = std::move(text);
  try {
    if (inPlace)
      page.WriteToFile(path);
    else
      WriteStandardOutput(EncodePageText(page.WrittenText(), page.Encoding, page.ByteOrderMark));
  } catch (const EncodingError& e) {
    throw CommandError(Where(path, n) + ": " + e.what());
  }
}

int RunHtml(const CommandLine& line) {
  bool list = line.Has("--list"), replace = line.Has("--replace");
  // Exactly one mode must be given: --list together with --extract counts 2 and is refused.
  if (static_cast<int>(list) + static_cast<int>(line.Has("--extract")) + static_cast<int>(replace) != 1)
    throw UsageError("give one of --list, --extract N and --replace N FILE");
  if (line.Has("-i") && !replace) throw UsageError("-i goes with --replace only");
  if (replace && line.Operands().size() != 2) throw UsageError("--replace N takes a stylesheet FILE and a PAGE");
  // With --replace the operands are FILE then PAGE, so the page is the second operand.
  const std::string& path = replace ? line.Operands()[1] : SingleOperand(line);
  if (IsStandardInput(path)) throw UsageError("html reads a page file, not standard input");
  // Reads the number from whichever of --replace or --extract is in use, accepted from 1 to
  // 1000000 with 1 as the fallback; --list never uses it.
  int n = line.Number(replace ? "--replace" : "--extract", 1, 1000000, 1);

  HtmlMessageList messages;
  THTMLFileReader page(messages);
  bool success = false;
  page.ReadFromFile(path, success);
  // Errors are printed before warnings, each prefixed with the page path, and both are printed
  // even when reading succeeded.
  for (const std::string& text : messages.Errors) ReportLine(path + ": " + text);
  for (const std::string& text : messages.Warnings) ReportLine(path + ": " + text);
  // A failed read ends with status 2 after the reader's own messages, with no further line.
  if (!success) return exitcode::Failed;

  // The chain tests replace first, then extract (neither replace nor list), and last the list
  // format.
  if (replace) ReplaceStyle(page, path, n, line.Operands()[0], line.Has("-i"));
  else if (!list) WriteStandardOutput(ExtractedText(page, path, n));
  else if (line.Value("--format", "text") == "json") WriteStandardOutput(ListJson(page));
  else WriteStandardOutput(ListText(page));
  return exitcode::Done;
}

}  // namespace

const Command& HtmlCommand() {
  static const Command command{
      "html",
      "--list [--format text|json] PAGE | --extract N PAGE | --replace N FILE [-i] PAGE",
      "the stylesheets of an HTML page: embedded style blocks and linked files",
      "  --list            one line per stylesheet, numbered from 1, in page order\n"
      "  --format F        the list as text or json; default text\n"
      "  --extract N       print stylesheet N (an embedded block or a linked local file) as UTF-8\n"
      "  --replace N FILE  embedded stylesheet N takes the UTF-8 text of FILE (- for standard input);\n"
      "                    the page is printed in its own encoding, every other byte as it was\n"
      "  -i                with --replace: write the page in place instead\n",
      {{"--list", "", {}},
       {"--format", "F", {"text", "json"}},
       {"--extract", "N", {}},
       {"--replace", "N", {}},
       {"-i", "", {}}},
      RunHtml};
  return command;
}

}  // namespace stylewick::cli
