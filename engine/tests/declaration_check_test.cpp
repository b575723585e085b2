// Declarations checked in their place: descriptors of at-rules, the advice
// that is not an error, the forgotten ";", and the fallback idiom.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/declaration_check.h"
#include "engine/messages.h"
#include "engine/rule_checks.h"
#include "engine/tests/parse_fixture.h"

namespace stylewick {
namespace {

// The test dictionary with descriptors of "@font-face" and "@page" and a
// catch-all one for "@swash".
class PlacedDeclarations : public ::testing::Test {
protected:
  // Registers descriptors per at-rule, so one name can mean one thing in @font-face and something
  // else, or nothing, in a plain rule.
  PlacedDeclarations() {
    TAttributesList& dict = doc_.Dictionary().Dictionary();
    // The src value must be one or more url(...) items joined by commas (\x2c) and optional white
    // space.
    AddDescriptor(dict, "@font-face", {"src"}, "^url\\([^)]+\\)(\\x2c\\s*url\\([^)]+\\))*$ ", "");
    AddDescriptor(dict, "@font-face", {"font-display"}, "", "auto,swap");
    AddDescriptor(dict, "@page", {"size"}, "", "a4,letter");
    // The name "*" makes one descriptor stand for every name inside @swash, and its values must be
    // digits only, so "fancy: 1" passes and "fancy: big" fails.
    AddDescriptor(dict, "@swash", {"*"}, "^[0-9]+$ ", "");
    // AcceptsProperties lets @page take ordinary properties such as margin next to its own size
    // descriptor.
    dict.SpecialRuleNamed("@page").AcceptsProperties = true;
    // AllowBlock lets @font-feature-values hold the nested @swash block.
    dict.AddAtKeyword({"@font-feature-values", atkind::AllowBlock});
    testing::Define(dict, {"font-family-x"}, "font-list ", "");
    // With serif as the only generic family, "font-family-x: MyFont" draws the generic-family
    // advice.
    dict.GenericFonts = "serif";
  }
  static void AddDescriptor(TAttributesList& dict, const char* atRule, std::initializer_list<const char*> names,
                            const char* types, const char* enumText) {
    auto def = std::make_unique<TAttribut>();
    for (const char* n : names) def->AddName(n);
    def->Types = types;
    def->Enum = enumText;
    dict.AddDescriptor(atRule, std::move(def));
  }
  // Parses the text into the shared document and hands back what it reported.
  std::vector<testing::Reported> Reports(const std::string& text) {
    doc_.ParseText(text);
    return doc_.reports;
  }
  testing::RecordingDocument doc_;
};

// One case: the text parsed, the single message type it must report, and a piece of that message's
// text.
struct PlacedCase {
  const char* text;
  MessageType type;  // msg::None: nothing reported
  const char* contains;
};

TEST_F(PlacedDeclarations, EachDeclarationIsCheckedAsWhatItIsWhereItStands) {
  const PlacedCase cases[] = {
      {"@font-face { src: url(a.woff2), url(a.woff) }", msg::None, ""},
      {"@font-face { font-display: swap }", msg::None, ""},
      {"@font-face { src: 12px }", msg::InvalidValue, "Invalid value: 12px"},
      {"@font-face { margin: 0 }", msg::UnknownProperty, "Unknown descriptor: \"margin\" in @font-face"},
      {"a { src: url(a.woff2) }", msg::None, ""},  // the test dictionary knows "src" as a property
      {"a { font-display: swap }", msg::UnknownProperty, "Unknown property: \"font-display\""},
      {"@page { size: a4; margin: 10px }", msg::None, ""},
      {"@page { size: 12 }", msg::InvalidValue, "size"},
      {"@page { colr: red }", msg::UnknownProperty, "colr"},
      {"@font-feature-values Font One { @swash { fancy: 1; other: 2 } }", msg::None, ""},
      {"@font-feature-values Font One { @swash { fancy: big } }", msg::InvalidValue, "fancy"},
      {"@media print { a { width: 10px } }", msg::None, ""},
      {"a { @media print { width: 10px } }", msg::None, ""},
      // A font family without a generic one is advice, and no advice at all in an at-rule.
      {"a { font-family-x: MyFont }", msg::Advice, "generic family"},
      {"@font-face { font-family-x: MyFont }", msg::UnknownProperty, "Unknown descriptor"},
      // A forgotten ";" is named.
      {"a { width: 10px margin: 0 }", msg::InvalidValue, "(a \";\" is probably missing before \"margin\")"},
      {"a { margin: 0 width: 1px }", msg::InvalidShorthandFormat, "probably missing before \"width\""},
      {"a { width: 1pz }", msg::InvalidValue, "for property: \"width\""},
  };
  for (const PlacedCase& c : cases) {
    std::vector<testing::Reported> got = Reports(c.text);
    // A msg::None case must report nothing; if it reports something, the first report is printed
    // to show what.
    if (c.type == msg::None) {
      EXPECT_TRUE(got.empty()) << c.text << ": " << (got.empty() ? "" : got[0].text);
      continue;
    }
    // ASSERT ends the whole test, not just this case, when the count is wrong, so got[0] is never
    // read from an empty vector.
    ASSERT_EQ(got.size(), 1u) << c.text;
    EXPECT_EQ(got[0].type, c.type) << c.text << ": " << got[0].text;
    EXPECT_NE(got[0].text.find(c.contains), std::string::npos) << c.text << ": " << got[0].text;
    // For invalid values the missing-";" hint must appear exactly when the case expects it:
    // "width: 10px margin: 0" gets the hint, and "width: 1pz" must not.
    if (c.type == msg::InvalidValue) {
      EXPECT_EQ(got[0].text.find("missing") != std::string::npos,
                std::string(c.contains).find("missing") != std::string::npos)
          << c.text;
    }
  }
}

// The hint names a known property written as "name:" inside a value: "red margin: 0" gives margin.
// An unknown foo, a name inside quotes or url(), and a value that begins with the name give
// nothing.
TEST_F(PlacedDeclarations, TheMissingSemicolonHintNamesOnlyKnownPropertiesOutsideStringsAndFunctions) {
  const TAttributesList& dict = doc_.Dictionary().Dictionary();
  EXPECT_EQ(PropertyAfterMissingSemicolon(dict, "red margin: 0"), "margin");
  EXPECT_EQ(PropertyAfterMissingSemicolon(dict, "red\n  width:10px"), "width");
  EXPECT_EQ(PropertyAfterMissingSemicolon(dict, "red foo: 0"), "");
  EXPECT_EQ(PropertyAfterMissingSemicolon(dict, "\"a margin: 0\""), "");
  EXPECT_EQ(PropertyAfterMissingSemicolon(dict, "url(x margin: 0)"), "");
  EXPECT_EQ(PropertyAfterMissingSemicolon(dict, "margin: 0"), "");  // a value that starts so lacks its own
}

struct FallbackCase {
  const char* rule;
  int repeats;  // "Multiple property definition" messages
};

// Two adjacent declarations of one property are a fallback only when their values differ in syntax
// features: -webkit-box against flex differ, red against blue do not. A comment between them keeps
// them adjacent, but another property between them does not. In flex, -webkit-box, -webkit-box
// only the last pair is reported.
TEST(FallbackIdiom, AdjacentRepeatsOfOtherSyntaxAreFallbacksOthersAreReported) {
  const FallbackCase cases[] = {
      {"a { display: -webkit-box; display: flex }", 0},
      {"a { display: -webkit-box; display: -ms-flexbox; display: flex }", 0},
      {"a { height: 100vh; height: 100dvh }", 0},
      {"a { color: #040a0f; color: var(--x) }", 0},
      {"a { width: 10px; width: calc(100% - 10px) }", 0},
      {"a { display: -webkit-box; /* old */ display: flex }", 0},
      {"a { color: red; color: blue }", 1},
      {"a { color: red; color: red }", 1},
      {"a { width: 10px; width: 20px }", 1},
      {"a { color: var(--x); margin: 0; color: red }", 1},  // not adjacent
      {"a { display: flex; display: -webkit-box; display: -webkit-box }", 1},
  };
  for (const FallbackCase& c : cases) {
    testing::RecordingDocument doc;
    doc.ParseText(c.rule);
    int repeats = 0;
    // Adds one for each report of that type, the bool converting to 0 or 1.
    for (const testing::Reported& r : doc.reports) repeats += r.type == msg::MultipleDefinition;
    EXPECT_EQ(repeats, c.repeats) << c.rule;
  }
}

// The features come out sorted and lowercased, so "-30PX 1.5em 50%" gives %, em, px. Plain
// keywords, hex colours, quoted text and custom names such as --x add nothing.
TEST(FallbackIdiom, TheSyntaxOfAValueIsItsPrefixedKeywordsFunctionsAndUnits) {
  using Features = std::vector<std::string>;
  EXPECT_EQ(ValueSyntaxFeatures("red"), Features{});
  EXPECT_EQ(ValueSyntaxFeatures("#fff \"-webkit-x 10px\""), Features{});
  EXPECT_EQ(ValueSyntaxFeatures("-webkit-box"), Features{"prefixed -webkit-box"});
  EXPECT_EQ(ValueSyntaxFeatures("-30PX 1.5em 50% --x"), (Features{"unit %", "unit em", "unit px"}));
  EXPECT_EQ(ValueSyntaxFeatures("calc(100% - 10px) var(--a)"),
            (Features{"function calc", "function var", "unit %", "unit px"}));
}

}  // namespace
}  // namespace stylewick
