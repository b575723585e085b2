/*
 * Implements the about command, which reports what the chosen specification and the shipped
 * browser table say about each name given. Describe sorts a name by its leading "@" or the place
 * of its first colon into an at-rule, selector, value or property, then looks it up in the
 * dictionary and the browser table. RunAbout loads the dictionary once, describes every operand in
 * turn, and collects the results as text blocks or as one JSON array. A name that neither source
 * knows is reported on its own line and skipped, and it turns the exit status into Found.
 */
#include "cli/about_command.h"

#include <string>
#include <vector>

#include "cli/browser_table.h"
#include "cli/css_levels.h"
#include "cli/json_writer.h"
#include "cli/stylesheet_io.h"
#include "engine/browser_support.h"
#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"
#include "engine/value_check.h"
#include "services/text_util.h"

namespace stylewick::cli {

namespace {

// One name's findings, filled by Describe and read by WriteText and WriteJson.
struct About {
  std::string Name;  // as the table writes such names: "display: grid", ":has", "@container"
  std::string Kind;  // property, value, selector, at-rule
  // For a value this means the value passed CheckValue; for the other kinds it means the
  // dictionary has the name.
  bool Known = false;
  std::string AboutText;
  std::vector<std::string> Parts;  // of a shorthand
  // Null when the browser table has no entry, and then Name keeps the spelling Describe built.
  const TBrowserInfo* Info = nullptr;
};

// True as soon as one comma-separated item of list matches name by EqualsNoCase.
bool InList(const std::string& list, std::string_view name) {
  for (const std::string& item : SplitCommaList(list))
    if (EqualsNoCase(item, name)) return true;
  return false;
}

About Describe(const TAttributesList& dictionary, const TBrowserList& browsers, std::string_view asked) {
  About a;
  std::string_view name = TrimView(asked);
  // The first colon picks the kind: at 0 a selector, further on a value, absent a property. The
  // "@" test comes first, so "@media: x" is still an at-rule.
  size_t colon = name.find(':');
  if (StartsWith(name, "@")) {
    a.Kind = "at-rule";
    a.Name = std::string(name);
    // The keyword is looked up without its "@". A lone "@" is never known.
    a.Known = name.size() > 1 && dictionary.AtKeywordKind(name.substr(1)) != atkind::Unknown;
    a.Info = browsers.FindAtRuleInfo(name);
  } else if (colon == 0) {
    a.Kind = "selector";
    // "::backdrop" gives colons "::" and bare "backdrop". ":has()" gives ":" and "has", because
    // the "()" is dropped next.
    std::string_view colons = StartsWith(name, "::") ? "::" : ":";
    std::string_view bare = name.substr(colons.size());
    if (EndsWith(bare, "()")) bare.remove_suffix(2);
    a.Name = std::string(colons) + std::string(bare);
    // Pseudo-elements match with one or two colons, pseudo-classes only with one, so "::hover" is
    // not known. An empty bare name never is.
    a.Known = !bare.empty() && (InList(dictionary.PseudoElements, bare) ||
                                (!StartsWith(name, "::") && InList(dictionary.PseudoClasses, bare)));
    a.Info = browsers.FindPseudoInfo(name);
  } else if (colon != std::string_view::npos) {
    a.Kind = "value";
    // The split is at the first colon only, so "display : grid" becomes "display" and "grid", and
    // any later colon stays in the value.
    std::string_view property = TrimView(name.substr(0, colon));
    std::string_view value = TrimView(name.substr(colon + 1));
    a.Name = std::string(property) + ": " + std::string(value);
    // This needs a definition for the property, a value that is not empty, and no problem reported
    // by CheckValue.
    a.Known = dictionary.FindDefinition(property) && !value.empty() &&
              !CheckValue(dictionary, property, value).Problem;
    a.Info = browsers.FindValueInfo(property, value);
  } else {
    a.Kind = "property";
    a.Name = std::string(name);
    a.Known = dictionary.FindDefinition(name) != nullptr;
    a.AboutText = dictionary.AboutText(name);
    // Empty for a property that is not a shorthand.
    a.Parts = SplitCommaList(dictionary.ShorthandParts(name));
    a.Info = browsers.FindBrowserInfo(name);
  }
  if (a.Info) a.Name = a.Info->Name;  // the table's spelling (":before" is "::before")
  return a;
}

// BrowserSupport::None and any value outside the enum both fall through to "none".
const char* SupportName(BrowserSupport support) {
  switch (support) {
    case BrowserSupport::Full: return "full";
    case BrowserSupport::Partial: return "partial";
    case BrowserSupport::None: break;
  }
  return "none";
}

// "full support: Chrome, Edge" and the like, for the levels some browser has.
std::string SupportLines(const std::vector<BrowserSupportRow>& rows) {
  // An empty row list means the feature has no table entry, so no per-level lines are written.
  if (rows.empty()) return "support: unknown (not in the browser table)\n";
  std::string text;
  // Levels come in the fixed order full, partial, none, and a level with no browser writes no
  // line. Rows Chrome Full and Firefox None give "full support: Chrome" then "none support:
  // Firefox".
  for (BrowserSupport level : {BrowserSupport::Full, BrowserSupport::Partial, BrowserSupport::None}) {
    std::vector<std::string> names;
    for (const BrowserSupportRow& r : rows)
      if (r.Support == level) names.push_back(r.Name);
    if (!names.empty()) text += std::string(SupportName(level)) + " support: " + Join(names, ", ") + "\n";
  }
  return text;
}

std::string KnownText(const About& a) {
  if (a.Kind == "value") return a.Known ? "valid" : "not valid";
  return a.Known ? "known" : "not known";
}

// Entries after the first are separated by a blank line, because out is already non-empty by then.
void WriteText(std::string& out, const About& a, const std::string& spec, const TBrowserList& browsers) {
  if (!out.empty()) out += '\n';
  // The line is labelled with the specification's name, for example "CSS Level 3: known", or
  // "valid" / "not valid" for a value.
  out += "name: " + a.Name + "\nkind: " + a.Kind + "\n" + spec + ": " + KnownText(a) + "\n";
  if (!a.AboutText.empty()) out += "about: " + a.AboutText + "\n";
  if (!a.Parts.empty()) out += "shorthand for: " + Join(a.Parts, ", ") + "\n";
  out += SupportLines(browsers.SupportRows(a.Info));
  out += "baseline: " + BaselineDescription(a.Info) + "\n";
}

// Every key is written for every entry, with empty text, empty arrays, status None and empty dates
// when there is nothing to report, so each object has the same shape.
void WriteJson(JsonWriter& json, const About& a, const std::string& spec, const TBrowserList& browsers) {
  json.BeginObject();
  json.Field("name", a.Name);
  json.Field("kind", a.Kind);
  json.Field("spec", spec);
  json.Field("known", a.Known);
  json.Field("about", a.AboutText);
  json.Key("shorthand_parts");
  json.BeginArray();
  for (const std::string& p : a.Parts) json.String(p);
  json.EndArray();
  json.Key("support");
  json.BeginArray();
  for (const BrowserSupportRow& r : browsers.SupportRows(a.Info)) {
    json.BeginObject();
    json.Field("browser", r.Id);
    json.Field("name", r.Name);
    json.Field("support", SupportName(r.Support));
    json.EndObject();
  }
  json.EndArray();
  json.Key("baseline");
  json.BeginObject();
  json.Field("status", BaselineKeyword(a.Info ? a.Info->BaselineStatus : Baseline::None));
  json.Field("low_date", a.Info ? a.Info->BaselineLowDate : "");
  json.Field("high_date", a.Info ? a.Info->BaselineHighDate : "");
  json.Field("text", BaselineDescription(a.Info));
  json.EndObject();
  json.EndObject();
}

int RunAbout(const CommandLine& line) {
  // Without operands this is a usage error, raised before the dictionary is loaded.
  if (line.Operands().empty()) throw UsageError("no name given");
  bool json = line.Value("--format", "text") == "json";
  SpecificationChoice spec = ChooseSpecification(line.Value("--spec", kDefaultSpecification));
  TCssRoot document;
  // The dictionary is loaded once and then shared by every name in the loop.
  LoadDictionary(document, spec.Path);
  const TAttributesList& dictionary = document.Dictionary().Dictionary();
  const TBrowserList& browsers = ShippedBrowserTable();

  bool unknown = false;
  std::string text;
  JsonWriter writer;
  // The array is opened even in text mode, but the writer's contents are only used when json is
  // set.
  writer.BeginArray();
  for (const std::string& name : line.Operands()) {
    About a = Describe(dictionary, browsers, name);
    // Only a name that both sources lack is skipped; a name found only in the browser table, or
    // only in the dictionary, is still written.
    if (!a.Known && !a.Info) {
      ReportLine("about: \"" + std::string(TrimView(name)) + "\" is no property, value, selector or at-rule that \"" +
                 spec.Name + "\" or the browser table knows");
      unknown = true;
      continue;
    }
    if (json) WriteJson(writer, a, spec.Name, browsers);
    else WriteText(text, a, spec.Name, browsers);
  }
  writer.EndArray();
  // Output for all the names is written in one piece after the loop, so a later unknown name
  // cannot cut an entry in two.
  WriteStandardOutput(json ? writer.Take() : text);
  // One unknown name is enough to give Found, even when the others are described.
  return unknown ? exitcode::Found : exitcode::Done;
}

}  // namespace

const Command& AboutCommand() {
  // A function-local static, built on the first call and returned by reference afterwards.
  static const Command command{
      "about",
      "[--spec S] [--format text|json] NAME...",
      "what a specification and the browser table say about a property, value, selector or at-rule",
      "  --spec S          the shipped specification S (\"CSS Level 2\") or a \".lex\" file; default \"CSS Level 3\"\n"
      "  --format F        text or json; default text\n"
      "NAME is a property (flex-wrap), a value of one (\"display: grid\"), a pseudo-class or pseudo-element\n"
      "(:has, ::backdrop) or an at-rule (@container). The exit status is 1 when a name is known to neither.\n",
      {{"--spec", "S", {}}, {"--format", "F", {"text", "json"}}},
      RunAbout};
  return command;
}

}  // namespace stylewick::cli
