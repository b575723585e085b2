// The shipped specification files: they load, they are consistent, and real
// stylesheets come out clean under them.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"
#include "engine/value_check.h"
#include "engine/value_regex.h"
#include "level_document.h"
#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

// Repository root, three folders above the test data folder; the help file paths that the
// dictionary gives are joined to it before they are checked on disk.
const std::string kRepository = STYLEWICK_TEST_DATA "/../../..";
// Folder of the shipped data files; browsers.all is read from here.
const std::string kDataFolder = testing::kShippedDataFolder;
// Folder of the expectation tables css21_values.tsv and real_expected.tsv; each name ends in a
// slash so a file name can be appended directly.
const std::string kLevelsData = STYLEWICK_TEST_DATA "/levels/";
// Character index 10 of each name is the level digit ("CSS Level 2.lex"[10] is '2'), which the
// instantiation below uses to name the tests.
const std::vector<std::string> kLevels = {"CSS Level 1.lex", "CSS Level 2.lex", "CSS Level 3.lex"};
// Real stylesheets of current frameworks (engine/tests/data/real, copied by tools/fetch-real-stylesheets).
const std::vector<std::string> kRealStylesheets = {"bootstrap.css", "bulma.css",  "lightweight.css", "materialize.css",
                                                   "normalize.css", "pico.css",   "simple.css",      "tachyons.css",
                                                   "uswds.css"};

using testing::LevelDocument;
using testing::Message;

// Returns the property children of a selector node in rule order, as pointers borrowed from the
// rule; they stay valid only while the rule does.
std::vector<const TCssPropertyNode*> DeclarationsOf(const TCSSNode& rule) {
  std::vector<const TCssPropertyNode*> out;
  // Any node that is not a selector node has no declarations here, so the result is empty.
  if (!IsSelectorNode(&rule)) return out;
  for (const auto& child : static_cast<const TCssSelectorNode&>(rule).Children)
    if (IsProperty(child.get())) out.push_back(static_cast<const TCssPropertyNode*>(child.get()));
  return out;
}

// The rules of the parsed specification file, by selector text.
std::map<std::string, const TCSSNode*> RulesOf(const TLexParser& lexer) {
  // emplace keeps the first rule when two trimmed selectors are equal, so a later rule with the
  // same text is never reached through this map.
  std::map<std::string, const TCSSNode*> rules;
  for (const auto& child : lexer.Children)
    if (IsSelectorNode(child.get())) rules.emplace(Trim(child->Text), child.get());
  return rules;
}

// Runs each test once per file name in kLevels; every test loads its own LevelDocument.
class ShippedLevel : public ::testing::TestWithParam<std::string> {};

// Lower bounds only: more than 40 definitions and at least one entry in each list, so a level that
// loads almost nothing fails while the exact contents stay free to change.
TEST_P(ShippedLevel, LoadsWithDefinitionsAtKeywordsAndPseudos) {
  LevelDocument doc(GetParam());
  const TAttributesList& dict = doc.Dict();
  EXPECT_GT(dict.Definitions().size(), 40u);
  EXPECT_FALSE(dict.AtKeywords().empty());
  EXPECT_FALSE(dict.Shorthands().empty());
  EXPECT_FALSE(dict.PseudoClasses.empty());
  EXPECT_FALSE(dict.PseudoElements.empty());
  EXPECT_FALSE(dict.GenericFonts.empty());
  // Each level must know "import" as an at-keyword with some kind other than Unknown.
  EXPECT_NE(dict.AtKeywordKind("import"), atkind::Unknown);
}

// Names are counted after lowercasing, so "Color" in one definition and "color" in another count
// as one duplicated name; each failure prints that name.
TEST_P(ShippedLevel, EveryPropertyNameIsDefinedOnce) {
  LevelDocument doc(GetParam());
  std::map<std::string, int> count;
  for (const auto& def : doc.Dict().Definitions())
    for (const std::string& name : def->Names) ++count[ToLower(name)];
  for (const auto& [name, n] : count) EXPECT_EQ(n, 1) << name;
}

// Each shorthand must itself be defined, have at least one part, and every part must be defined.
TEST_P(ShippedLevel, ShorthandPartsResolve) {
  LevelDocument doc(GetParam());
  const TAttributesList& dict = doc.Dict();
  for (const TShorthandProperty& s : dict.Shorthands()) {
    EXPECT_NE(dict.FindDefinition(s.Name), nullptr) << s.Name;
    std::vector<std::string> parts = SplitCommaList(s.Parts);
    EXPECT_FALSE(parts.empty()) << s.Name;
    for (const std::string& part : parts) EXPECT_NE(dict.FindDefinition(part), nullptr) << s.Name << ": " << part;
  }
  // The text after the first '=' of a dynamic property line is a comma list of property names; a
  // line without '=' gives npos + 1, which wraps to 0, so the whole line is taken as the list.
  for (const std::string& line : dict.DynamicPropertyLines())
    for (const std::string& part : SplitCommaList(line.substr(line.find('=') + 1)))
      EXPECT_NE(dict.FindDefinition(part), nullptr) << line;
}

// A reference or unit group that names nothing adds nothing: silently fewer
// keywords, or no value types at all (every value accepted).
TEST_P(ShippedLevel, EnumReferencesAndUnitGroupsResolve) {
  LevelDocument doc(GetParam());
  const TLexParser& lexer = doc.Dictionary();
  std::map<std::string, const TCSSNode*> rules = RulesOf(lexer);
  std::set<std::string> groups;
  // A unit group's name is the lowercased text before the '=' of its Units line; a line without
  // '=' adds the whole line as the name.
  for (const std::string& line : lexer.Units) groups.insert(ToLower(line.substr(0, line.find('='))));
  for (const auto& [selector, rule] : rules) {
    // Property and descriptor definitions ("@font-face src"); not sections.
    bool descriptors = selector[0] == '@' && selector.find(' ') != std::string::npos;
    if (selector.find('@') != std::string::npos && !descriptors) continue;
    for (const TCssPropertyNode* p : DeclarationsOf(*rule)) {
      // The units value is a comma list of group names, each of which must be a Units group,
      // compared without case.
      if (p->Name == "units") {
        for (const std::string& group : SplitCommaList(p->Value))
          EXPECT_TRUE(groups.count(ToLower(group))) << selector << ": units " << group;
      }
      // Only the three enum keys can hold references; every other key is ignored.
      if (p->Name != "enum" && p->Name != "enum-autocomplete" && p->Name != "enum-shorthand-only") continue;
      for (const std::string& item : SplitCommaList(p->Value)) {
        // An item without a dot is a plain keyword. "a.b" names key b of the rule "a", and ".b"
        // names key b of "@common-types".
        size_t dot = item.find('.');
        if (dot == std::string::npos) continue;
        std::string target = dot == 0 ? "@common-types" : item.substr(0, dot);
        auto found = rules.find(target);
        // ASSERT ends this test at the first reference to a rule that does not exist, instead of
        // reporting every item after it.
        ASSERT_NE(found, rules.end()) << selector << ": " << item;
        // The referenced key must exist in the target rule with a non-empty value; an empty value
        // would add no keywords.
        EXPECT_FALSE(TCustomCssRoot::PropertyValue(static_cast<const TCssSelectorNode*>(found->second),
                                                   item.substr(dot + 1))
                         .empty())
            << selector << ": " << item;
      }
    }
  }
}

// Each Units line is "name=types". The types must hold no spaces and are split at commas; each one
// that is not a built-in name must compile as a ValueRegex. Failures print at most the first 80
// characters of the line.
TEST_P(ShippedLevel, EveryExpressionCompiles) {
  LevelDocument doc(GetParam());
  // Names of the built-in types, which the checker matches itself, so they are not compiled as
  // expressions here.
  static const std::set<std::string> builtins = {"string", "link", "decimal-all", "decimal-positive",
                                                 "decimal-negative", "float-all", "float-positive", "float-negative",
                                                 "rgb-percentage", "rgb-bytes", "font-list"};
  for (const std::string& line : doc.Dictionary().Units) {
    std::string value = line.substr(line.find('=') + 1);
    EXPECT_EQ(value.find(' '), std::string::npos) << line.substr(0, 80);
    for (const std::string& type : Split(value, ',')) {
      if (builtins.count(type)) continue;
      EXPECT_TRUE(ValueRegex(type).Valid()) << line.substr(0, line.find('='));
    }
  }
}

TEST_P(ShippedLevel, HelpPagesAndGroupFileExist) {
  LevelDocument doc(GetParam());
  const TAttributesList& dict = doc.Dict();
  // Stops the test at once when the local help base is empty.
  ASSERT_FALSE(dict.HelpBaseLocal.empty());
  for (const auto& def : dict.Definitions()) {
    // A definition without help text stops the test; otherwise its first name's help file must
    // exist below the repository root.
    ASSERT_FALSE(def->Help.empty()) << def->Names[0];
    EXPECT_TRUE(FileExists(kRepository + "/" + dict.HelpFilePath(def->Names[0]))) << dict.HelpFilePath(def->Names[0]);
  }
  // In the group file, lines are trimmed first; blank lines and lines starting with an apostrophe
  // are skipped, lines starting with '[' are counted as sections, and every other line must be the
  // name of a defined property.
  std::string groups = ReadFileBytes(dict.GroupFilePath());
  std::istringstream lines(groups);
  std::string line;
  int sections = 0;
  while (std::getline(lines, line)) {
    line = Trim(line);
    if (line.empty() || line[0] == '\'') continue;
    if (line[0] == '[') {
      ++sections;
      continue;
    }
    EXPECT_NE(dict.FindDefinition(line), nullptr) << "group file names " << line;
  }
  EXPECT_GE(sections, 5);
}

// Names each test after its level digit, for example "CSS Level 2.lex" becomes "Level2".
INSTANTIATE_TEST_SUITE_P(Levels, ShippedLevel, ::testing::ValuesIn(kLevels),
                         [](const auto& info) { return std::string("Level") + info.param[10]; });

// A plain text search. The leading newline means a name matches only at the start of a line, so
// "\ncolor {" is not satisfied by "background-color {".
TEST(ShippedBrowsers, EveryBrowserAndManyPropertiesAreDescribed) {
  std::string text = ReadFileBytes(kDataFolder + "browsers.all");
  EXPECT_NE(text.find("@browsers {"), std::string::npos);
  for (const char* name : {"\ncolor {", "\ndisplay {", "\ngrid-template-columns {", "\n-webkit-transition {"})
    EXPECT_NE(text.find(name), std::string::npos) << name;
}

// ---------------------------------------------------------------------------
// CSS Level 2: every property with a valid and a wrong value.

struct ValueCase {
  // One row of css21_values.tsv: the property, a value it must accept, and a value it must reject.
  std::string name, valid, invalid;
};

// Lines that are empty or start with '#' are skipped. Rows that do not have exactly three
// tab-separated fields are dropped without a failure; the table-completeness test then reports the
// missing property.
std::vector<ValueCase> Css21Cases() {
  std::vector<ValueCase> cases;
  std::istringstream lines(ReadFileBytes(kLevelsData + "css21_values.tsv"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = Split(line, '\t');
    if (f.size() == 3) cases.push_back({f[0], f[1], f[2]});
  }
  return cases;
}

// One rule per declaration, so the rule checks have nothing to say; a colour
// gets its background beside it, and a background colour its colour.
std::string SheetOf(const std::vector<ValueCase>& cases, bool valid) {
  std::string sheet;
  for (size_t i = 0; i < cases.size(); ++i) {
    // Rule i has the selector ".p<i>" and ends with its own newline, so the number of newlines
    // before any position inside it is i. Example: ".p0 { color: <value>; background-color: white;
    // }".
    sheet += ".p" + std::to_string(i) + " { " + cases[i].name + ": " + (valid ? cases[i].valid : cases[i].invalid) + ";";
    if (cases[i].name == "color") sheet += " background-color: white;";
    if (cases[i].name == "background-color") sheet += " color: black;";
    sheet += " }\n";
  }
  return sheet;
}

// The table must hold exactly the visible property names of the level, no more and no fewer, and
// there must be 115 of them.
TEST(ShippedCss21, TheTableHoldsEveryProperty) {
  LevelDocument doc("CSS Level 2.lex");
  std::set<std::string> table;
  for (const ValueCase& c : Css21Cases()) table.insert(c.name);
  std::vector<std::string> visible;
  doc.Dict().VisiblePropertyNames(visible);
  EXPECT_EQ(table, std::set<std::string>(visible.begin(), visible.end()));
  EXPECT_EQ(table.size(), 115u);
}

TEST(ShippedCss21, ValidValuesGiveNoMessage) {
  LevelDocument doc("CSS Level 2.lex");
  doc.Check(SheetOf(Css21Cases(), true));
  // Any message at all fails the test; the type is printed as a number together with its position.
  for (const Message& m : doc.messages) ADD_FAILURE() << int(m.type) << " at " << m.position << ": " << m.text;
}

// A shorthand's wrong value is reported as a wrong shorthand value, every
// other property's as an invalid value.
TEST(ShippedCss21, EachWrongValueGivesOneValueMessage) {
  LevelDocument doc("CSS Level 2.lex");
  std::vector<ValueCase> cases = Css21Cases();
  std::string sheet = SheetOf(cases, false);
  doc.Check(sheet);
  std::map<size_t, std::vector<Message>> byRule;  // by the index of the case the position falls in
  for (const Message& m : doc.messages) {
    // Counts the newlines before the message; one rule per line makes this the case index. For
    // example, a message inside the third rule has two newlines before it, so it belongs to case
    // 2. The position must lie within the sheet.
    size_t line = std::count(sheet.begin(), sheet.begin() + m.position, '\n');
    byRule[line].push_back(m);
  }
  for (size_t i = 0; i < cases.size(); ++i) {
    // operator[] creates an empty list for a case that got no message, so the ASSERT reports it as
    // size 0 and ends the test.
    const std::vector<Message>& got = byRule[i];
    ASSERT_EQ(got.size(), 1u) << cases[i].name << ": " << cases[i].invalid;
    // The expected message type depends only on whether the name is a shorthand in this level.
    MessageType expected = doc.Dict().FindShorthand(cases[i].name) ? msg::InvalidShorthandFormat : msg::InvalidValue;
    EXPECT_EQ(got[0].type, expected) << cases[i].name << ": " << got[0].text;
  }
}

// ---------------------------------------------------------------------------
// CSS Level 3: real stylesheets.

bool IsCheckMessage(MessageType type) {
  // The five message types that depend on the level's definitions. Rule checks such as colour
  // pairing give other types, which the real-stylesheet comparison ignores.
  return type == msg::UnknownProperty || type == msg::InvalidValue || type == msg::InvalidShorthandFormat ||
         type == msg::UnknownPseudo || type == msg::UnknownAtKeyword;
}

// The expectation file: file, type, message text and the reason, tab separated.
std::multiset<std::string> ExpectedMessages() {
  // Each row becomes the key "file<TAB>type<TAB>text". The fourth field, the reason, must be
  // non-blank but is not part of the key. A multiset lets the same message be expected more than
  // once.
  std::multiset<std::string> expected;
  std::istringstream lines(ReadFileBytes(kLevelsData + "real_expected.tsv"));
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::vector<std::string> f = Split(line, '\t');
    EXPECT_EQ(f.size(), 4u) << line;
    // Short rows are skipped after the failure above. Rows with more than four fields still fail,
    // but the first three fields are kept.
    if (f.size() < 4) continue;
    EXPECT_FALSE(Trim(f[3]).empty()) << "no reason given: " << line;
    expected.insert(f[0] + "\t" + f[1] + "\t" + f[2]);
  }
  return expected;
}

// A declaration counts as accepted when no check message starts at its start position. The count
// is only printed, never asserted.
TEST(ShippedCss3, RealStylesheetsGiveOnlyTheExpectedMessages) {
  LevelDocument doc("CSS Level 3.lex");
  std::multiset<std::string> actual;
  int declarations = 0, accepted = 0;
  for (const std::string& file : kRealStylesheets) {
    // Message types are compared as numbers (std::to_string), so the expectation table must hold
    // the numeric type.
    doc.Check(ReadFileBytes(STYLEWICK_TEST_DATA "/real/" + file));
    std::set<int32_t> flagged;
    for (const Message& m : doc.messages) {
      if (!IsCheckMessage(m.type)) continue;
      actual.insert(file + "\t" + std::to_string(m.type) + "\t" + m.text);
      flagged.insert(m.position);
    }
    for (const TCSSNode* n : doc.Nodes) {
      if (!IsProperty(n)) continue;
      ++declarations;
      if (!flagged.count(n->StartPos)) ++accepted;
    }
  }
  std::multiset<std::string> expected = ExpectedMessages();
  // count only tests presence, so a message repeated a different number of times passes both
  // loops; the size comparison below catches that.
  for (const std::string& m : actual)
    if (!expected.count(m)) ADD_FAILURE() << "not expected: " << m;
  for (const std::string& m : expected)
    if (!actual.count(m)) ADD_FAILURE() << "expected but not reported: " << m;
  EXPECT_EQ(actual.size(), expected.size());
  std::cout << "CSS Level 3 accepts " << accepted << " of " << declarations << " real declarations\n";
}

// The checks still reject: a level that accepted everything would pass the test above.
TEST(ShippedCss3, WrongValuesAreRejected) {
  // Values are checked through CheckValue directly, not through a stylesheet; "valid" means that
  // no Problem is reported.
  LevelDocument doc("CSS Level 3.lex");
  struct Case {
    const char* name;
    const char* value;
    bool valid;
  };
  static const Case cases[] = {
      {"color", "rgb(0 0 0 / 50%)", true},       {"color", "#12345", false},
      {"margin-top", "10px", true},              {"margin-top", "10", false},
      {"display", "inline flex", true},          {"display", "flexx", false},
      {"z-index", "-2", true},                   {"z-index", "1.5", false},
      {"flex", "1 0 0%", true},                  {"flex", "1 2 3", false},
      {"font", "italic 600 1rem/1.5 system-ui, sans-serif", true}, {"font", "bold 12px", false},
      {"transition", "opacity .15s linear, transform .3s ease-out", true},
      {"grid-template-columns", "repeat(auto-fill, minmax(10rem, 1fr))", true},
      {"width", "calc(100% - var(--gap))", true}, {"width", "-webkit-fill-available", true},
      {"position", "-webkit-sticky", true},       {"position", "floating", false},
      {"box-shadow", "inset 0 1px 2px rgba(0, 0, 0, .075), 0 0 0 .25rem red", true},
      {"box-shadow", "0 0 red red", false},
      {"--brand-colour", "anything { at all }", true},
      // Vendor names and keywords that browsers shipped, with their own values.
      {"display", "-webkit-box", true},           {"display", "-ms-flexbox", true},
      {"-webkit-box-orient", "vertical", true},   {"-webkit-box-orient", "diagonal", false},
      {"-ms-flex-pack", "justify", true},         {"-ms-flex-pack", "middle", false},
      {"-webkit-background-clip", "text", true},  {"-webkit-font-smoothing", "antialiased", true},
      {"max-width", "-webkit-min-content", true}, {"grid-template-columns", "-webkit-min-content auto", false},
      {"touch-action", "-ms-none", false},
      // A descriptor's values are not the property's.
      {"font-weight", "100 900", false},
  };
  for (const Case& c : cases) {
    ValueCheckResult r = CheckValue(doc.Dict(), c.name, c.value);
    EXPECT_EQ(!r.Problem, c.valid) << c.name << ": " << c.value << " " << r.Text;
  }
  // A name the level does not define is flagged as Unknown rather than as a wrong value.
  EXPECT_TRUE(CheckValue(doc.Dict(), "colour", "red").Unknown);
  // No browser shipped this prefixed name; src is a descriptor of @font-face only.
  EXPECT_TRUE(CheckValue(doc.Dict(), "-webkit-text-decoration-skip-ink", "none").Unknown);
  EXPECT_TRUE(CheckValue(doc.Dict(), "src", "url(x.woff2)").Unknown);
}

// The keyword lists take the keywords of the value types a property names,
// long shared lists through references to @common-types (".colors").
struct KeywordCase {
  const char* property;
  const char* keyword;
};

// gtest prints parameters through this in failure messages, as "property: keyword".
void PrintTo(const KeywordCase& c, std::ostream* os) { *os << c.property << ": " << c.keyword; }

class ShippedCss3Keywords : public ::testing::TestWithParam<KeywordCase> {
protected:
  // A function-local static: the level is loaded once, on first use, and is then shared read-only
  // by every parameter instance.
  static const LevelDocument& Level() {
    static const LevelDocument doc("CSS Level 3.lex");
    return doc;
  }
};

TEST_P(ShippedCss3Keywords, AreListedAfterExpansion) {
  const KeywordCase& c = GetParam();
  const TAttribut* def = Level().Dict().FindDefinition(c.property);
  ASSERT_NE(def, nullptr) << c.property;
  // EnumItems is the keyword list after references are expanded. The keyword must appear exactly
  // once in it; on failure, the unexpanded Enum text is printed.
  const std::vector<std::string>& items = def->EnumItems();
  EXPECT_NE(std::find(items.begin(), items.end(), c.keyword), items.end()) << c.property << ": " << def->Enum;
  EXPECT_EQ(std::count(items.begin(), items.end(), c.keyword), 1) << c.property << " lists " << c.keyword << " twice";
}

INSTANTIATE_TEST_SUITE_P(
    Level3, ShippedCss3Keywords,
    ::testing::Values(KeywordCase{"cursor", "pointer"}, KeywordCase{"cursor", "wait"}, KeywordCase{"cursor", "auto"},
                      KeywordCase{"color", "black"}, KeywordCase{"color", "red"},
                      KeywordCase{"background-color", "black"}, KeywordCase{"background-color", "red"},
                      KeywordCase{"border-top-style", "dashed"}),
    [](const auto& info) {
      // For example, border-top-style and dashed become "border_top_style_dashed", because gtest
      // names may not contain '-'.
      std::string name = std::string(info.param.property) + "_" + info.param.keyword;
      std::replace(name.begin(), name.end(), '-', '_');
      return name;
    });

}  // namespace
}  // namespace stylewick
