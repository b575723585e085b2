/*
 * Tests value checking and rule checks against a dictionary built by hand. The fixture defines
 * properties with types, keyword lists, multiple-value limits, and two shorthands. A parameter
 * table then checks CheckValue's problem flag and message, built-in types are matched alone
 * through Match, and shorthand values are distributed over their parts. RuleChecks adds a root
 * whose parser-error callback records every report, plus one selector node filled with hand-made
 * declarations.
 */
#include "engine/value_check.h"

#include <gtest/gtest.h>

#include "engine/css_root.h"
#include "engine/dictionary.h"
#include "engine/rule_checks.h"

namespace stylewick {
namespace {

// Adds a definition with a single name and returns the reference stored by AddDefinition, so
// callers can set more fields afterwards. Types follow the spec-file form, each type followed by a
// space.
TAttribut& Define(TAttributesList& dict, const char* name, const char* types, const char* enumText) {
  auto def = std::make_unique<TAttribut>();
  def->AddName(name);
  def->Types = types;
  def->Enum = enumText;
  return dict.AddDefinition(std::move(def));
}

class ValueCheck : public ::testing::Test {
protected:
  void SetUp() override {
    Define(dict_, "width", "decimal-all ", "none,auto");
    // No types and no keywords, so every value is accepted.
    Define(dict_, "anything", "", "");
    Define(dict_, "skipped", "decimal-all ", "").SkipCheck = true;
    TAttribut& deco = Define(dict_, "text-decoration", "", "underline,overline,line-through,blink");
    deco.Multiple = true;
    deco.MaxValues = 4;
    TAttribut& atLeast = Define(dict_, "min-only", "", "a,b");
    atLeast.Multiple = true;
    atLeast.MinValues = 2;
    Define(dict_, "font-family", "font-list ", "inherit");
    Define(dict_, "pixels", "^[0-9]+px$ ", "");
    // An expression that does not compile.
    Define(dict_, "broken", "([ ", "");
    // Types are comma-separated here; both "4" and "-1.5em" pass because either type is enough.
    Define(dict_, "margin-top", "decimal-all,^-?[0-9.]+(px|em)$ ", "auto");
    Define(dict_, "border-style", "", "none,solid,dotted");
    dict_.GenericFonts = "serif sans-serif monospace";
    dict_.AddShorthand({"margin", "margin-top, margin-right"});
    dict_.AddShorthand({"border", "border-style, border-width"});
  }
  TAttributesList dict_;
};

struct CheckCase {
  const char* name;
  const char* value;
  bool problem;
  const char* text;  // "" when no text is expected
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.name << ": " << c.value; }

// Joins the fixture's dictionary with the table's parameters.
class CheckValueTable : public ValueCheck, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(CheckValueTable, ProblemAndText) {
  const CheckCase& c = GetParam();
  ValueCheckResult r = CheckValue(dict_, c.name, c.value);
  EXPECT_EQ(r.Problem, c.problem);
  // An empty expected text skips the text comparison.
  if (*c.text) {
    EXPECT_EQ(r.Text, c.text);
  }
}

// Edge cases: keywords match without case, an empty value is not a problem, var() is accepted, and
// "a" passes min-only even though its MinValues is 2. An unknown name with a known vendor prefix
// gets its vendor added to the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckValueTable,
    ::testing::Values(
        CheckCase{"width", "none", false, ""}, CheckCase{"width", "AUTO", false, ""},
        CheckCase{"width", "12", false, ""}, CheckCase{"width", "-3", false, ""},
        CheckCase{"width", "1.5", true, "Invalid value: 1.5  for property: \"width\""},
        CheckCase{"width", "", false, ""},
        CheckCase{"width", "calc(var(--w) + 1px)", false, ""},  // judged only when the page runs
        CheckCase{"anything", "whatever you like", false, ""}, CheckCase{"skipped", "nonsense", false, ""},
        CheckCase{"text-decoration", "underline blink", false, ""},
        CheckCase{"text-decoration", "a b c d e", true,
                  "Multiple value too long: \"a b c d e\" (expected max. 4 members)"},
        CheckCase{"text-decoration", "underline wobble", true,
                  "Invalid multiple value for: \"text-decoration\" Invalid: wobble; Valid: underline "},
        CheckCase{"text-decoration", "wobble", true,
                  "Invalid multiple value for: \"text-decoration\" Invalid: wobble; Valid: (not found) "},
        CheckCase{"min-only", "a", false, ""},
        CheckCase{"font-family", "Arial, serif", false, ""}, CheckCase{"font-family", "inherit", false, ""},
        CheckCase{"font-family", "Arial,,serif", true, "Malformed \"font-family\" declaration: Arial,,serif"},
        CheckCase{"font-family", ",Arial", true, "Malformed \"font-family\" declaration, no generic-family: ,Arial"},
        CheckCase{"pixels", "12px", false, ""}, CheckCase{"pixels", "12em", true, ""},
        CheckCase{"broken", "anything", true, ""},  // an expression that does not compile is never satisfied
        CheckCase{"margin-top", "-1.5em", false, ""}, CheckCase{"margin-top", "4", false, ""},
        CheckCase{"margin-top", "4pt", true, ""},
        CheckCase{"colour", "red", true, "Unknown property: \"colour\""},
        CheckCase{"-moz-thing", "1", true, "Unknown property: \"-moz-thing\" (The Mozilla Organization)"},
        CheckCase{"mso-style", "1", true, "Unknown property: \"mso-style\" (Microsoft Corporation)"}));

// Severity levels: 4 for an unknown property, 5 for the generic-family advice (still a Problem),
// and 3 for an invalid value.
TEST_F(ValueCheck, LevelsOfUnknownPropertiesAndFontAdvice) {
  ValueCheckResult unknown = CheckValue(dict_, "colour", "red");
  EXPECT_TRUE(unknown.Unknown);
  EXPECT_EQ(unknown.Level, 4);
  ValueCheckResult advice = CheckValue(dict_, "font-family", "Arial");
  EXPECT_TRUE(advice.Problem);
  EXPECT_EQ(advice.Level, 5);
  EXPECT_EQ(advice.Text, "You are encouraged to offer a generic family as a last alternative : Arial");
  EXPECT_EQ(CheckValue(dict_, "width", "x").Level, 3);
}

struct TypeCase {
  const char* type;
  const char* value;
  bool satisfied;
};

class BuiltinTypes : public ::testing::TestWithParam<TypeCase> {};

TEST_P(BuiltinTypes, Satisfied) {
  TAttributesList dict;
  const TypeCase& c = GetParam();
  TMatcher m;
  // Each type is tested alone on a definition named "p", with a trailing space as in the spec
  // form.
  m.Definition = &Define(dict, "p", (std::string(c.type) + " ").c_str(), "");
  EXPECT_EQ(Match(dict, m, c.value), c.satisfied) << c.type << " " << c.value;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BuiltinTypes,
    ::testing::Values(TypeCase{"string", "\"a b\"", true}, TypeCase{"string", "'x'", true},
                      TypeCase{"string", "\"x'", false}, TypeCase{"string", "\"", false},
                      TypeCase{"link", "url(a.png)", true}, TypeCase{"link", "URL( x )", true},
                      TypeCase{"link", "url()", false}, TypeCase{"link", "uri(a)", false},
                      TypeCase{"decimal-positive", "12", true}, TypeCase{"decimal-positive", "-12", false},
                      TypeCase{"decimal-negative", "-12", true}, TypeCase{"decimal-negative", "12", false},
                      TypeCase{"float-all", "-.5", true}, TypeCase{"float-all", "5", false},
                      TypeCase{"float-all", "1.2.3", false}, TypeCase{"float-positive", "0.5", true},
                      TypeCase{"float-negative", "-0.5", true}, TypeCase{"float-negative", "0.5", false},
                      TypeCase{"rgb-percentage", "rgb(100%, 0%, 50%)", true},
                      TypeCase{"rgb-percentage", "rgb(100, 0, 50)", false},
                      TypeCase{"rgb-percentage", "rgb(101%,0%,0%)", false},
                      TypeCase{"rgb-bytes", "rgb(255,0,0)", true}, TypeCase{"rgb-bytes", "rgb(256,0,0)", false},
                      TypeCase{"rgb-bytes", "rgb(1,2)", false}, TypeCase{"rgb-bytes", "rgb(99999999999,0,0)", false},
                      TypeCase{"^(a+)+$", "aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", false}));

// Splits at any white space outside quotes and parentheses, so "rgb(0, 0, 0)" and "\"a b\"" stay
// whole. Blank input gives no tokens.
TEST(ValueTokens, SplitAtWhiteSpaceOutsideQuotesAndParentheses) {
  EXPECT_EQ(SplitValueTokens("1px\tsolid\n rgb(0, 0, 0) \"a b\"  "),
            (std::vector<std::string>{"1px", "solid", "rgb(0, 0, 0)", "\"a b\""}));
  EXPECT_TRUE(SplitValueTokens("   ").empty());
}

TEST_F(ValueCheck, ShorthandValuesAreDistributedOverTheirParts) {
  EXPECT_FALSE(CheckShorthandValue(dict_, "border", "border-style, border-width", "solid 2px").Problem);
  EXPECT_FALSE(CheckShorthandValue(dict_, "margin", "margin-top", "").Problem);
  // With only one part, "4" fills margin-top and "5" is left over, which the message names as
  // invalid.
  ValueCheckResult r = CheckShorthandValue(dict_, "margin", "margin-top", "4 5");
  EXPECT_TRUE(r.Problem);
  EXPECT_EQ(r.Text, " invalid shorthand value. Invalid: 5; Valid: 4 ");
  TCheckStructList slots = FillSlots(dict_, {"border-style", "nothing-known"});
  // "solid" goes to border-style, whose keywords include it; "thick" goes to the slot with no
  // definition. Assigned lists the values in slot order.
  Distribution d = DistributeValue(slots, "thick solid");
  EXPECT_EQ(slots.Slots[0].Value, "solid");
  EXPECT_EQ(slots.Slots[1].Value, "thick");  // a slot without a definition takes any token
  EXPECT_FALSE(d.HasLeftover);
  EXPECT_EQ(d.Assigned, "solid,thick");
}

// Rule-level checks on a rule built by hand.
class RuleChecks : public ValueCheck {
protected:
  void SetUp() override {
    // The base SetUp builds the dictionary before the callback is installed.
    ValueCheck::SetUp();
    root_.OnParserError = [this](TCustomCssRoot&, int32_t pos, MessageSource src, const std::string& text,
                                 MessageType type) { reports_.push_back({pos, src, text, type}); };
  }
  void Declare(const char* text, int32_t start) {
    // Each declaration is a property node with its text and start position, split by
    // SplitDeclaration before it joins rule_.
    auto p = std::make_unique<TCssPropertyNode>(&root_);
    p->Text = text;
    p->StartPos = start;
    p->SplitDeclaration();
    rule_.AddChild(std::move(p));
  }
  struct Report {
    int32_t pos;
    MessageSource source;
    std::string text;
    MessageType type;
  };
  TCustomCssRoot root_;
  // Declared after root_ so that it is constructed after the root it points to.
  TCssSelectorNode rule_{&root_};
  std::vector<Report> reports_;
};

// A background holding only an image is not a background colour; the report is placed at the color
// declaration and quotes its text.
TEST_F(RuleChecks, ColourWithoutBackground) {
  Declare("color: red", 10);
  Declare("background: url(x)", 30);
  ColourPairing(rule_);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].type, msg::NoBackgroundColor);
  EXPECT_EQ(reports_[0].pos, 10);
  EXPECT_EQ(reports_[0].text, "color: red");
  EXPECT_EQ(reports_[0].source, source::Parser);
}

// A background shorthand holding a colour counts as a background colour. The color added
// afterwards matches without case, which leaves the pair with nothing to report.
TEST_F(RuleChecks, BackgroundWithoutColourAndPairsThatAreFine) {
  Declare("background: #fff url(x)", 5);
  ColourPairing(rule_);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].type, msg::NoColor);
  Declare("COLOR: black", 40);
  reports_.clear();
  ColourPairing(rule_);
  EXPECT_TRUE(reports_.empty());
}

// Repeats are found without case. The first occurrence is not reported, each later one is, and the
// message uses the name as written.
TEST_F(RuleChecks, RepeatedPropertiesAfterTheFirst) {
  Declare("color: red", 1);
  Declare("Color: blue", 20);
  Declare("color: green", 40);
  DuplicateDeclarations(rule_);
  ASSERT_EQ(reports_.size(), 2u);
  EXPECT_EQ(reports_[0].pos, 20);
  EXPECT_EQ(reports_[0].text, "Property Color defined more then once");
}

// The report always falls on the part's position, whichever of the two comes first in the rule.
TEST_F(RuleChecks, ShorthandRedefinedWhateverTheOrder) {
  for (bool partFirst : {false, true}) {
    rule_.Clear();
    reports_.clear();
    if (partFirst) Declare("margin-top: 1px", 3);
    Declare("margin: 0", 20);
    if (!partFirst) Declare("margin-top: 1px", 3);
    ShorthandRedefinitions(rule_, dict_);
    ASSERT_EQ(reports_.size(), 1u);
    EXPECT_EQ(reports_[0].pos, 3);
    EXPECT_EQ(reports_[0].type, msg::ShorthandRedefined);
    EXPECT_EQ(reports_[0].text, "The shorthand property margin redifined by: margin-top");
  }
}

// A dictionary emptied and filled again puts a new shorthand where the old one
// stood; the check must read the new parts, not what it read before.
TEST_F(RuleChecks, ShorthandRedefinitionsFollowADictionaryFilledAgain) {
  // margin-left is not yet a part of margin, so there is nothing to report.
  Declare("margin: 0", 20);
  Declare("margin-left: 1px", 3);
  ShorthandRedefinitions(rule_, dict_);
  EXPECT_TRUE(reports_.empty());

  dict_.Clear();
  dict_.AddShorthand({"margin", "margin-left"});
  ShorthandRedefinitions(rule_, dict_);
  ASSERT_EQ(reports_.size(), 1u);
  EXPECT_EQ(reports_[0].text, "The shorthand property margin redifined by: margin-left");

  dict_.Clear();
  dict_.AddShorthand({"MARGIN", "margin-top"});
  reports_.clear();
  // The new parts hold only margin-top, which is not declared, so nothing is reported.
  ShorthandRedefinitions(rule_, dict_);
  EXPECT_TRUE(reports_.empty());
}

}  // namespace
}  // namespace stylewick
