/*
 * Loads a specification file into a document's dictionary and builds editor completion rows from
 * that dictionary. LoadDictionary reads the text and splices in one level of include lines. It
 * then parses the text with the document's dictionary lexer, while a value rewriter replaces url(
 * ) values through TURLParser and "&dynamic" font values through the installed FontProvider.
 * DictionaryFiller walks the parsed top-level rules. FillUnits must run first, because definitions
 * that name unit groups look them up in the index it builds; Apply then turns every other rule
 * into a property definition, an at-rule's descriptor definition or a section setting. The
 * completion functions only read what loading filled.
 */
#include "engine/spec_file.h"

#include <algorithm>
#include <charconv>
#include <filesystem>
#include <unordered_map>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/value_check.h"
#include "engine/value_list.h"
#include "services/color/color_notation.h"
#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

namespace fs = std::filesystem;

namespace {

// Shared by every load. SetFontProvider stores it without ownership, and only LoadDictionary's
// value rewriter reads it; while it is null, "&dynamic" font values end up empty.
const FontProvider* gFontProvider = nullptr;

// A relative fileName is first made absolute against the current directory, so paths resolved
// against the result don't depend on a later change of directory.
std::string FolderOf(const std::string& fileName) {
  fs::path folder = fs::absolute(fs::path(fileName)).parent_path();
  return folder.lexically_normal().string();
}

// The file's lines with every include line replaced by the lines of the file
// it names (one level deep), or by a comment when that file is missing.
std::string ExpandIncludes(const std::string& text, const std::string& folder) {
  std::string out;
  out.reserve(text.size());
  size_t start = 0;
  // Using <= lets the loop visit the empty line after a final newline, so "a\n" comes back as
  // "a\n" and an empty text comes back as "".
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    // For the last line end is npos, which makes substr run to the end of the text.
    std::string_view line = std::string_view(text).substr(start, end == std::string::npos ? std::string::npos : end - start);
    std::string_view trimmed = TrimView(line);
    // The match ignores case but needs the trailing blank, so a bare "@include" line is copied
    // unchanged.
    if (StartsWithNoCase(trimmed, "@include ")) {
      // One trailing semicolon is dropped, so "@include base.lex;" names base.lex.
      if (!trimmed.empty() && trimmed.back() == ';') trimmed.remove_suffix(1);
      // 9 is the length of "@include ", where the argument starts; a relative path resolves
      // against the specification's folder.
      std::string path = ResolveAgainst(folder, OptionArgument(trimmed, 9));
      std::string included;
      bool found = FileExists(path);
      if (found) {
        // A file that exists but cannot be read is handled like a missing one, so one bad include
        // never stops the load.
        try {
          included = ReadFileBytes(path);
        } catch (const FileError&) {
          found = false;
        }
      }
      if (found) {
        out += included;
      } else {
        // The note is written as a stylesheet comment, so the parser passes over it.
        out += "/* @include directive ignored while file \"" + path + "\" was not found */";
      }
    } else {
      out += line;
    }
    // A newline goes only between lines, so the output keeps the input's line breaks.
    if (end == std::string::npos) break;
    out += '\n';
    start = end + 1;
  }
  return out;
}

// Any other word, and an empty value, reads as false.
bool ReadBoolean(std::string_view value) {
  std::string v = ToLower(TrimView(value));
  return v == "yes" || v == "true" || v == "on";
}

// The whole trimmed text must be a decimal int32. "12px", an empty value, a leading "+" and
// out-of-range numbers all give 0.
int32_t ReadNumber(std::string_view value) {
  value = TrimView(value);
  int32_t n = 0;
  auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), n);
  return ec == std::errc() && end == value.data() + value.size() ? n : 0;
}

// After trimming and lower-casing, returns 1 for first, 2 for second and 0 for anything else, so
// ReadChoice(" On-Leave", "by-input", "on-leave") gives 2. The literals must be lower case to ever
// match.
uint8_t ReadChoice(std::string_view value, const char* first, const char* second) {
  std::string v = ToLower(TrimView(value));
  return v == first ? 1 : v == second ? 2 : 0;
}

// Applies the definitions and sections of a parsed specification file.
class DictionaryFiller {
public:
  // Holds references to the lexer and its dictionary, so it must not outlive them; FillUnits has
  // to run before Apply.
  DictionaryFiller(TLexParser& lexer, const std::string& folder)
      : lexer_(lexer), dict_(lexer.Dictionary()), folder_(folder) {}

  // Only the first top-level rule whose trimmed text is "@units" is read; the return skips later
  // ones. Each declaration becomes a "name=value" line in the lexer's Units.
  void FillUnits() {
    for (const auto& child : lexer_.Children)
      if (IsSelectorNode(child.get()) && Trim(child->Text) == "@units") {
        for (const TCssPropertyNode* p : Declarations(*child)) {
          lexer_.Units.push_back(p->Name + "=" + p->Value);
          // A repeated group name still adds a line to Units, but emplace leaves the index
          // pointing at the earlier line.
          unitIndex_.emplace(ToLower(p->Name), lexer_.Units.size() - 1);  // the first of a name counts
        }
        return;
      }
  }

  // "@units" rules were read by FillUnits; other names are definitions or sections.
  void Apply() {
    // Only rule nodes take part; every other top-level node is passed over.
    for (const auto& child : lexer_.Children) {
      if (!IsSelectorNode(child.get())) continue;
      const std::string& name = child->Text;
      if (name.empty() || name == "@units") continue;
      // With no '@', the selector text is a comma list of property names that share one
      // definition, as in "margin-top, margin-bottom".
      if (name.find('@') == std::string::npos) {
        auto def = ReadDefinition(SplitCommaList(name), *child);
        if (def) dict_.AddDefinition(std::move(def));
      } else if (IsDescriptorRule(name)) {
        DefineDescriptors(name, *child);
      } else {
        // Any other name holding '@', such as "@page" with no blank, goes to Section, which
        // ignores names it does not list.
        Section(name, *child);
      }
    }
  }

private:
  // The static_cast relies on callers passing only nodes that passed IsSelectorNode. Non-property
  // children are skipped, and declaration order is kept.
  static std::vector<const TCssPropertyNode*> Declarations(const TCSSNode& rule) {
    std::vector<const TCssPropertyNode*> list;
    for (const auto& c : static_cast<const TCssSelectorNode&>(rule).Children)
      if (IsProperty(c.get())) list.push_back(static_cast<const TCssPropertyNode*>(c.get()));
    return list;
  }

  // Returns the trimmed text after the first '=' of the group's line. With the line "length=px
  // em", UnitValue("Length") gives "px em"; an unknown group gives "".
  std::string UnitValue(std::string_view group) const {
    // A level names a thousand unit groups: an index keeps loading linear.
    auto it = unitIndex_.find(ToLower(group));
    if (it == unitIndex_.end()) return "";
    const std::string& line = lexer_.Units[it->second];
    size_t eq = line.find('=');
    return eq == std::string::npos ? "" : Trim(std::string_view(line).substr(eq + 1));
  }

  // The value of a declaration named in a top-level rule, for enum references.
  const TCssPropertyNode* Referenced(std::string_view ruleName, std::string_view declaration) const {
    const TCssSelectorNode* rule = nullptr;
    for (const auto& child : lexer_.Children)
      if (IsSelectorNode(child.get()) && EqualsNoCase(TrimView(child->Text), ruleName)) {
        rule = static_cast<const TCssSelectorNode*>(child.get());
        break;
      }
    return rule ? rule->FindProperty(std::string(declaration)) : nullptr;
  }

  // Items without a dot are kept as they are. An item "rule.decl" is replaced by the comma items
  // of that declaration, and ".decl" reads from "@common-types". Only the first dot splits, and
  // expanded items are not looked up again. An unresolved reference is dropped. Any item holding a
  // dot counts as a reference, so a keyword cannot contain a literal dot.
  std::string EnumList(std::string_view value) const {
    std::vector<std::string> items;
    for (const std::string& item : SplitCommaList(value)) {
      size_t dot = item.find('.');
      if (dot == std::string::npos) {
        items.push_back(item);
        continue;
      }
      std::string_view ruleName = dot == 0 ? "@common-types" : std::string_view(item).substr(0, dot);
      const TCssPropertyNode* p = Referenced(ruleName, std::string_view(item).substr(dot + 1));
      if (!p) continue;
      for (const std::string& expanded : SplitCommaList(p->Value))
        if (!TrimView(expanded).empty()) items.push_back(Trim(expanded));
    }
    for (std::string& item : items)
      for (char& c : item)
        if (c == '\\') c = ' ';  // the way to write a keyword holding a blank
    return CommaText(items);
  }

  // "@font-face src, font-display": an at-keyword followed by descriptor names.
  static bool IsDescriptorRule(std::string_view name) {
    // Reading name[0] relies on Apply skipping empty names.
    return name[0] == '@' && name.find_first_of(" \t\r\n,") != std::string_view::npos;
  }

  // For "@font-face src, font-display", end is 10: "@font-face" becomes the at-keyword, and the
  // names come from the rest, leading blank included.
  void DefineDescriptors(const std::string& name, const TCSSNode& rule) {
    size_t end = name.find_first_of(" \t\r\n,");
    auto def = ReadDefinition(SplitCommaList(std::string_view(name).substr(end)), rule);
    if (def) dict_.AddDescriptor(std::string_view(name).substr(0, end), std::move(def));
  }

  // The definition that rule's declarations make for names; null without names.
  std::unique_ptr<TAttribut> ReadDefinition(const std::vector<std::string>& names, const TCSSNode& rule) {
    auto def = std::make_unique<TAttribut>();
    for (const std::string& name : names) def->AddName(name);
    if (def->Names.empty()) return nullptr;
    // Keys match exactly and case-sensitively. Unknown keys are ignored, and a repeated key
    // overwrites the earlier value, except "units", which accumulates.
    for (const TCssPropertyNode* p : Declarations(rule)) {
      const std::string& key = p->Name;
      const std::string& v = p->Value;
      // Each known group adds its unit text plus a blank. Groups "length, percentage" with lines
      // "length=px em" and "percentage=%" give Types "px em % "; unknown groups add nothing.
      if (key == "units") {
        for (const std::string& group : SplitCommaList(v)) {
          std::string types = UnitValue(group);
          if (!types.empty()) def->Types += types + " ";
        }
      } else if (key == "enum") {
        def->Enum = EnumList(v);
      } else if (key == "enum-autocomplete") {
        def->EnumAutocomplete = EnumList(v);
      } else if (key == "enum-shorthand-only") {
        def->EnumShorthandOnly = EnumList(v);
      } else if (key == "default") {
        def->Default = v;
      } else if (key == "dialog") {
        def->Dialog = v;
      } else if (key == "dialog-autocomplete") {
        def->DialogAutocomplete = v;
      } else if (key == "dialog-shorthand-only") {
        def->DialogShorthandOnly = v;
      } else if (key == "read-only") {
        def->ReadOnly = ReadBoolean(v);
      } else if (key == "multiple") {
        def->Multiple = ReadBoolean(v);
      } else if (key == "max-values") {
        // Both counts become 0 when the text is not a plain integer.
        def->MaxValues = ReadNumber(v);
      } else if (key == "min-values") {
        def->MinValues = ReadNumber(v);
      } else if (key == "update") {
        def->Update = ReadChoice(v, "by-input", "on-leave");
      } else if (key == "sort-values") {
        def->SortValues = ReadChoice(v, "ascend", "descend");
      } else if (key == "skip-check") {
        def->SkipCheck = ReadBoolean(v);
      } else if (key == "skip-check-values") {
        def->SkipCheckValues = ReadBoolean(v);
      } else if (key == "skip-check-units") {
        def->SkipCheckUnits = ReadBoolean(v);
      } else if (key == "children") {
        def->Children = v;
      } else if (key == "modify-parent") {
        def->ModifyParent = ReadBoolean(v);
      } else if (key == "about") {
        def->About = v;
      } else if (key == "visible") {
        // Stored inverted, so "visible: no" hides the definition from PropertyCompletionRows.
        def->Hidden = !ReadBoolean(v);
      } else if (key == "revertable") {
        def->Revertable = ReadChoice(v, "escape", "validate");
      } else if (key == "help") {
        def->Help = v;
      }
    }
    return def;
  }

  // Section names match exactly; a section not listed here is read but changes nothing.
  void Section(const std::string& name, const TCSSNode& rule) {
    for (const TCssPropertyNode* p : Declarations(rule)) {
      const std::string& key = p->Name;
      const std::string& v = p->Value;
      if (name == "@common-types") {
        if (key == "generic-fonts") dict_.GenericFonts = v;
      } else if (name == "@dynamic-properties") {
        dict_.AddDynamicProperty(key, v);
      } else if (name == "@special-rules") {
        SpecialRule(key, v);
      } else if (name == "@group-file") {
        if (key == "default") {
          std::string file = Unquote(v);
          // "none", in any case, clears the group file. Any other name resolves against the
          // specification's folder and replaces the default that LoadDictionary set.
          dict_.GroupFile = EqualsNoCase(file, "none") ? "" : ResolveAgainst(folder_, file);
        }
      } else if (name == "@internal-settings") {
        if (key == "help-base-url") dict_.HelpBaseURL = v;
        if (key == "help-base-local") dict_.HelpBaseLocal = v;
      } else if (name == "@pseudo") {
        if (key == "pseudo-classes") dict_.PseudoClasses = v;
        if (key == "pseudo-elements") dict_.PseudoElements = v;
      } else if (name == "@shorthand-properties") {
        // A value equal to the key (ignoring case), or "self", stores empty parts: "margin:
        // margin" gives {margin, ""}, while "margin: margin-top margin-bottom" keeps the list.
        std::string parts = EqualsNoCase(Trim(v), key) || Trim(v) == "self" ? "" : v;
        dict_.AddShorthand({key, parts});
      } else if (name == "@at-keywords") {
        AtKeyword(key, v);
      }
    }
  }

  void SpecialRule(const std::string& key, const std::string& value) {
    // The first suffix found after position 0 decides, and the text before it names the rule:
    // "@page-limited-by" sets LimitedBy of "@page". The search is not tied to the end of the key,
    // so "a-properties-limited-by" sets LimitedBy of "a-properties". A key without any suffix is
    // ignored.
    for (std::string_view suffix : {"-limited-by", "-pseudo-classes", "-properties"}) {
      size_t at = key.find(suffix);
      if (at == std::string::npos || at == 0) continue;
      TSpecialRule& rule = dict_.SpecialRuleNamed(key.substr(0, at));
      if (suffix == "-limited-by") rule.LimitedBy = value;
      if (suffix == "-pseudo-classes") rule.PseudoClasses = value;
      if (suffix == "-properties") rule.AcceptsProperties = ReadBoolean(value);
      return;
    }
  }

  void AtKeyword(const std::string& key, const std::string& value) {
    static const std::pair<const char*, uint8_t> kinds[] = {
        {"allow-line", atkind::AllowLine},   {"allow-subset", atkind::AllowSubset}, {"allow-block", atkind::AllowBlock},
        {"deny-line", atkind::DenyLine},     {"deny-block", atkind::DenyBlock},     {"ignore-line", atkind::IgnoreLine},
        {"ignore-block", atkind::IgnoreBlock}};
    // Each matching declaration adds one entry holding its value, so a repeated key adds another
    // entry.
    for (const auto& [word, kind] : kinds)
      if (key == word) {
        dict_.AddAtKeyword({value, kind});
        return;
      }
    // Values other than the three below leave the mode as it was.
    if (key == "unknown-keywords") {
      if (value == "semicolon-reset") dict_.UnknownKeywordMode = unknownmode::ResetAtSemicolon;
      if (value == "no-reset") dict_.UnknownKeywordMode = unknownmode::NoReset;
      if (value == "fatal-error") dict_.UnknownKeywordMode = unknownmode::Fatal;
    }
  }

  TLexParser& lexer_;
  std::unordered_map<std::string, size_t> unitIndex_;  // lower-cased group name -> its line in Units
  // Refers to the lexer's own dictionary, the one LoadDictionary cleared before parsing.
  TAttributesList& dict_;
  std::string folder_;
};

// A font list as one value: names joined by blanks, a name with a blank in quotes.
std::string FontListValue(const std::vector<std::string>& fonts) {
  std::vector<std::string> items;
  for (const std::string& f : fonts) items.push_back(f.find(' ') != std::string::npos ? "\"" + f + "\"" : f);
  return Join(items, " ");
}

}  // namespace

// Stores the pointer without owning it, so the caller keeps the provider alive for as long as
// loads may use it.
const FontProvider* SetFontProvider(const FontProvider* provider) {
  const FontProvider* previous = gFontProvider;
  gFontProvider = provider;
  return previous;
}

void LoadDictionary(TCssRoot& document, const std::string& fileName) {
  // Read first: a file that cannot be read changes nothing.
  std::string text = ReadFileBytes(fileName);
  std::string folder = FolderOf(fileName);

  TLexParser& lexer = document.Dictionary();
  lexer.Dictionary().Clear();
  lexer.Units.clear();
  lexer.Clear();
  document.DictionaryFileName = fileName;

  // Reads url( ) value lists relative to the specification's folder during the parse.
  TURLParser lists(folder);
  lexer.LexerMode = true;
  lexer.PositionOffset = 0;
  lexer.FileName = fileName;
  // The rewriter sees each parsed declaration. url( ) is checked first, so a value holding both
  // markers takes the url path.
  lexer.LexerValueRewriter = [&lists](TCustomCssRoot&, TCssPropertyNode& p) {
    if (p.Value.find("url(") != std::string::npos) {
      p.Value = lists.ReadValueList(p.Value);
    } else if (p.Value.find("&dynamic") != std::string::npos) {
      if (p.Name == "screen-fonts" && gFontProvider) {
        p.Value = FontListValue(gFontProvider->ScreenFonts());
      } else if (p.Name == "printer-fonts" && gFontProvider) {
        p.Value = FontListValue(gFontProvider->PrinterFonts());
      } else {
        p.Value.clear();
      }
    }
  };
  lexer.Parse(ExpandIncludes(text, folder));
  // Cleared right after the parse because the rewriter captures the local lists by reference.
  lexer.LexerValueRewriter = nullptr;

  DictionaryFiller filler(lexer, folder);
  filler.FillUnits();
  // The default group file is the specification's own name with ".group": "/specs/css3.lex" gives
  // "/specs/css3.group". It is set before Apply so that a "@group-file" section can replace it.
  lexer.Dictionary().GroupFile = fs::path(ResolveAgainst(folder, fs::path(fileName).filename().string()))
                                     .replace_extension(".group")
                                     .string();
  filler.Apply();
  // Fired only after every definition and section is in place.
  if (document.OnDictionaryLoaded) document.OnDictionaryLoaded(document);
}

// Clears the same state a load clears, but fires no OnDictionaryLoaded.
void ClearDictionary(TCssRoot& document) {
  TLexParser& lexer = document.Dictionary();
  lexer.Dictionary().Clear();
  lexer.Units.clear();
  lexer.Clear();
  document.DictionaryFileName.clear();
}

void PropertyCompletionRows(const TCssRoot& document, std::vector<std::string>& insertList,
                            std::vector<std::string>& displayList) {
  // Appends without clearing first: one row per name of each visible definition, in definition
  // order, keeping insertList and displayList index for index.
  for (const auto& def : document.Dictionary().Dictionary().Definitions()) {
    if (def->Hidden) continue;
    for (const std::string& name : def->Names) {
      insertList.push_back(name);
      displayList.push_back("\\image{1} Property \\column{}\\style{+B}" + name + "\\style{-B} - \\style{+I}" +
                            Unquote(def->About) + "\\style{-I}");
    }
  }
}

void ValueCompletionRows(const TCssRoot& document, const std::string& name, std::vector<std::string>& insertList,
                         std::vector<std::string>& displayList) {
  // An unknown name leaves both lists untouched. Otherwise insertList is replaced, and displayList
  // is rebuilt from EnumAutocomplete when that is not empty, else from Enum.
  const TAttribut* def = document.Dictionary().Dictionary().FindDefinition(name);
  if (!def) return;
  insertList = SplitCommaList(def->EnumAutocomplete.empty() ? def->Enum : def->EnumAutocomplete);
  displayList.clear();
  for (const std::string& item : insertList) {
    ColorValue colour;
    // Shows a colour swatch only when the document enables it and the item parses as a colour.
    if (document.ShowColorsInCompletion && TryParseColor(item, colour)) {
      displayList.push_back("\\customcolor{" + ColorToHex(colour) + "} Value \\column{}\\style{+B}" + item + "\\style{-B}");
    } else {
      displayList.push_back("\\image{3} Value \\column{}\\style{+B}" + item + "\\style{-B}");
    }
  }
  // Only these dialog names get a row; other names in the text are skipped.
  static const char* const dialogs[] = {"color",        "css-color",   "url",          "css-url",    "image",
                                        "css-image",    "datetime",    "font",         "font-face",  "clipping",
                                        "css-sound",    "quoted-string", "value-list", "css-cursor-ie",
                                        "border-style", "border-all",  "outline-all"};
  const std::string& dialogText = def->DialogAutocomplete.empty() ? def->Dialog : def->DialogAutocomplete;
  for (const std::string& part : Split(ToLower(dialogText), ',')) {
    std::string dialog = Trim(part);
    if (dialog.empty()) continue;
    bool known = std::find(std::begin(dialogs), std::end(dialogs), dialog) != std::end(dialogs);
    // Names beginning with "units" are kept whole behind "@" but always shown as "units"; this
    // test runs before the table lookup.
    if (StartsWith(dialog, "units")) {
      // Dialog rows go in front of the values, in reverse of their order in the text: "color, url"
      // gives "@url", "@color", then the values.
      insertList.insert(insertList.begin(), "@" + dialog);
      displayList.insert(displayList.begin(), "\\image{4} Dialog \\column{}\\style{+B}units\\style{-B}");
    } else if (known) {
      // These two also carry the property name, so border-top-style gets
      // "@border-style|border-top-style".
      bool withProperty = dialog == "border-style" || dialog == "border-all";
      insertList.insert(insertList.begin(), "@" + dialog + (withProperty ? "|" + name : ""));
      displayList.insert(displayList.begin(), "\\image{4} Dialog \\column{}\\style{+B}" + dialog + "\\style{-B}");
    }
  }
}

}  // namespace stylewick
