/*
 * Checks NavigatorRows, which turns an analysed style sheet into the navigator tree. Rule rows
 * always show; property, at-rule, comment and unknown rows show by visibility bit. Rows come in
 * sheet order, sorted by caption, or grouped by selector kind under counted group rows.
 * NavigatorColumns and NavigatorText give a row's columns and its one-line text, and
 * QuickJumpEntries lists the rules for quick jumps.
 */
#include "editor/core/navigator_tree.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace stylewick {
namespace {

using Lines = std::vector<std::string>;
using testing::AnalysedDocument;

// One node of each kind the navigator tells apart: charset and import at-rules, a comment, rules
// of several selector kinds, a media block with rules inside and an unknown at-rule.
const char* const kSheet =
    "@charset \"utf-8\";\n"
    "/* note */\n"
    "@import url(a.css) print;\n"
    "* { margin: 0 }\n"
    "#main { color: red }\n"
    ".a { color: blue }\n"
    "div.b, p { display: block; width: 1px }\n"
    "@media screen { .c { color: red } h1 { margin: 0 } }\n"
    "@odd thing;\n";

// Recursive, adding two spaces of indent for each level of children.
void Flatten(const std::vector<NavigatorRow>& rows, const std::string& indent, Lines& out) {
  for (const NavigatorRow& row : rows) {
    out.push_back(indent + row.Caption);
    Flatten(row.Children, indent + "  ", out);
  }
}

Lines Captions(const std::vector<NavigatorRow>& rows) {
  Lines out;
  Flatten(rows, "", out);
  return out;
}

struct NavigatorCase {
  int visibility;
  int grouping;
  bool hideEmpty;
  Lines captions;
};

class NavigatorArrangement : public ::testing::TestWithParam<NavigatorCase> {
protected:
  // The dictionary mode is set before Analyse, so it applies to the analysis every case reads.
  NavigatorArrangement() {
    document.Dictionary().Dictionary().UnknownKeywordMode = unknownmode::NoReset;
    document.Analyse(kSheet);
  }
  AnalysedDocument document;
};

TEST_P(NavigatorArrangement, ShowsTheVisibleNodesInTheirArrangement) {
  const NavigatorCase& c = GetParam();
  // The settings pair is visibility bits, then grouping; hideEmpty drops group rows with no
  // members.
  EXPECT_EQ(Captions(NavigatorRows(document, {c.visibility, c.grouping}, c.hideEmpty)), c.captions);
}

// In the first case the media block and its rules are both absent. Alphabetical order follows the
// caption bytes, so # sorts before *, . and @, while the media block keeps its rules in sheet
// order. Groups come in a fixed order, selector kinds first, and At-Rules counts only the three
// top-level at-rules, not the rules inside @media.
INSTANTIATE_TEST_SUITE_P(
    Cases, NavigatorArrangement,
    ::testing::Values(
        // Rules always; everything else by its bit.
        NavigatorCase{0, navgrouping::AsIs, false, {"*", "#main", ".a", "div.b, p"}},
        NavigatorCase{navvisible::Properties,
                      navgrouping::AsIs,
                      false,
                      {"*", "  margin: 0", "#main", "  color: red", ".a", "  color: blue", "div.b, p",
                       "  display: block", "  width: 1px"}},
        NavigatorCase{navvisible::AtRules,
                      navgrouping::AsIs,
                      false,
                      {"@charset \"utf-8\"", "@import url(a.css) print", "*", "#main", ".a", "div.b, p",
                       "@media screen", "  .c", "  h1"}},
        NavigatorCase{navvisible::Comments | navvisible::UnknownObjects,
                      navgrouping::AsIs,
                      false,
                      {"note", "*", "#main", ".a", "div.b, p", "@odd thing"}},
        NavigatorCase{navvisible::AtRules | navvisible::Comments,
                      navgrouping::Alphabetical,
                      false,
                      {"#main", "*", ".a", "@charset \"utf-8\"", "@import url(a.css) print", "@media screen", "  .c",
                       "  h1", "div.b, p", "note"}},
        NavigatorCase{0,
                      navgrouping::BySelectorType,
                      false,
                      {"Universal selector (1)", "  *", "Type selector (1)", "  div.b, p", "ID selector (1)",
                       "  #main", "Unknown selector (1)", "  .a"}},
        NavigatorCase{navvisible::AtRules | navvisible::Comments | navvisible::UnknownObjects,
                      navgrouping::BySelectorType,
                      true,
                      {"Universal selector (1)", "  *", "Type selector (1)", "  div.b, p", "ID selector (1)",
                       "  #main", "Unknown selector (1)", "  .a", "At-Rules (3)", "  @charset \"utf-8\"",
                       "  @import url(a.css) print", "  @media screen", "    .c", "    h1", "Comments (1)", "  note",
                       "Unknown objects (1)", "  @odd thing"}}));

struct ClassOnlyCase {
  bool hideEmpty;
  Lines captions;
};

// With empty groups kept, every selector kind shows with a count of 0, plus a group for each
// visible bit, here Comments. The at-rule and unknown-object groups stay away because their bits
// are off.
TEST(NavigatorRows, ClassRulesGoUnderUnknownSelectorAndEmptyGroupsCanBeHidden) {
  AnalysedDocument document(".a { color: red }\n.b:hover { }\n");
  const NavigatorSettings byType{navvisible::Comments, navgrouping::BySelectorType};
  EXPECT_EQ(Captions(NavigatorRows(document, byType, true)), (Lines{"Unknown selector (2)", "  .a", "  .b:hover"}));
  EXPECT_EQ(Captions(NavigatorRows(document, byType, false)),
            (Lines{"Universal selector (0)", "Type selector (0)", "ID selector (0)", "Unknown selector (2)", "  .a",
                   "  .b:hover", "Comments (0)"}));
}

TEST(NavigatorRows, SelectorKindsOfTheFirstSimpleSelector) {
  AnalysedDocument document(
      "*:hover {}\n*.x {}\np#x {}\nul li {}\n#a, p {}\n[href] {}\n@font-face { width: 1px }\n");
  EXPECT_EQ(Captions(NavigatorRows(document, {0, navgrouping::BySelectorType}, true)),
            (Lines{"Universal selector (1)", "  *:hover", "Type selector (1)", "  ul li", "ID selector (2)",
                   "  p#x", "  #a, p", "Unknown selector (3)", "  *.x", "  [href]", "  @font-face"}));
}

// A rule nested in another follows the parent's properties as its child, and the rule inside
// @supports is a child of it.
TEST(NavigatorRows, NestedRulesAreChildrenOfTheirRule) {
  AnalysedDocument document(
      "a { color: red; b { margin: 0 } }\n@supports (display: block) { .x { width: 1px } }\n");
  EXPECT_EQ(Captions(NavigatorRows(document, {navvisible::Properties, navgrouping::AsIs}, false)),
            (Lines{"a", "  color: red", "  b", "    margin: 0", "@supports (display: block)", "  .x",
                   "    width: 1px"}));
}

// Each top node gets an image by its kind, and the property under the rule gets the Other image.
TEST(NavigatorRows, RowsCarryTheNodeColumnsAndImages) {
  AnalysedDocument document("@import \"a.css\";\n/* c */\na,\r\nb { color: red }\n@media print { }\n");
  std::vector<NavigatorRow> rows = NavigatorRows(document, {15, navgrouping::AsIs}, false);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].Image, navimage::Import);
  EXPECT_EQ(rows[1].Image, navimage::Comment);
  EXPECT_EQ(rows[2].Image, navimage::Rule);
  EXPECT_EQ(rows[2].Children.at(0).Image, navimage::Other);
  EXPECT_EQ(rows[3].Image, navimage::Media);

  const TCSSNode* rule = document.NodeById(rows[2].NodeId);
  ASSERT_NE(rule, nullptr);
  // The CR LF inside the selector becomes a space, a pilcrow and a space.
  EXPECT_EQ(rows[2].Caption, "a, \xC2\xB6 b");
  // The columns are caption, start, end, node id and stop, taken from the node the row points to.
  EXPECT_EQ(NavigatorColumns(rows[2]),
            (Lines{"a, \xC2\xB6 b", std::to_string(rule->StartPos), std::to_string(rule->EndPos),
                   std::to_string(rule->Id), std::to_string(rule->StopPos)}));
}

TEST(NavigatorText, OneLineWithPilcrowsForLineFeeds) {
  // LF and CR LF each become one pilcrow between spaces; a lone CR is dropped, so c and d join.
  EXPECT_EQ(NavigatorText("a\r\nb\nc\rd"), "a \xC2\xB6 b \xC2\xB6 cd");
  EXPECT_EQ(NavigatorText(""), "");
  // A long text is cut, never inside a character.
  const std::string cut = NavigatorText(std::string(kNavigatorTextBytes - 1, 'a') + "\xC3\xA9" + "tail");
  // After kNavigatorTextBytes - 1 bytes of a, the two-byte character would pass the limit, so the
  // text is cut before it and a marker replaces the rest.
  EXPECT_EQ(cut, std::string(kNavigatorTextBytes - 1, 'a') + "\xE2\x80\xA6");
}

// Only rules count, those inside @media included; the charset, the media block itself and the
// comment give no entry. Each entry's node id must match its rule.
TEST(QuickJumpEntries, OneEntryPerRuleIncludingTheRulesOfMediaBlocks) {
  AnalysedDocument document("@charset \"x\";\na { }\n@media print { b { } }\n/* c */\n");
  std::vector<QuickJumpEntry> entries = QuickJumpEntries(document);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_EQ(entries[0].Text, "a");
  EXPECT_EQ(entries[0].NodeId, document.IdOf("a"));
  EXPECT_EQ(entries[1].Text, "b");
  EXPECT_EQ(entries[1].NodeId, document.IdOf("b"));
}

}  // namespace
}  // namespace stylewick
