/*
 * Tests the browser-support table and the Baseline check built on it. Lookups by property, value,
 * pseudo-class or pseudo-element and at-rule must ignore case and blanks, and follow the colon and
 * "@" rules listed below. The description is built from a status and its dates. FindNotBaseline
 * must give the listed positions and texts in a sample sheet at both thresholds. ReportNotBaseline
 * stores its notes at their level, and the tree walk must reach a node 300000 levels deep.
 */
#include "engine/baseline_check.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/browser_support.h"
#include "engine/css_root.h"
#include "parse_fixture.h"

namespace stylewick {
namespace {

// Every kind of name the table holds, with each status.
constexpr const char* kTable =
    "@browsers { ch: Chrome; ff: Firefox }\n"
    "flex-wrap { browser-support-full: ch, ff; baseline: high;\n"
    "  baseline-low-date: 2015-09-30; baseline-high-date: 2018-03-30 }\n"
    "color { baseline: HIGH }\n"
    "display { baseline: high }\n"
    "width { baseline: low; baseline-low-date: 2024-01-02 }\n"
    "margin { baseline: limited }\n"
    "display: grid { baseline: high }\n"
    "display: flex { baseline: low }\n"
    "display: none { baseline: limited }\n"
    ":hover { baseline: high }\n"
    ":has { baseline: low; baseline-low-date: 2023-12-19 }\n"
    "::before { baseline: limited }\n"
    "@container { baseline: limited }\n"
    "@media { baseline: high }\n"
    "padding { baseline: sometime; baseline-low-date: 2020-01-01 }\n"
    "width: auto { baseline: low }\n"
    "width: max-content { baseline: limited }\n";

struct LookupCase {
  const char* what;
  const char* kind;  // property, value, pseudo, at-rule
  const char* name;  // the property for a value
  const char* value;
  const char* found;  // the info's name; nullptr for none
  // The expected status and dates, checked only when an entry is found.
  Baseline status;
  const char* lowDate;
  const char* highDate;
};

class BaselineLookup : public ::testing::TestWithParam<LookupCase> {};

TEST_P(BaselineLookup, ReadsTheKeysAndFindsTheName) {
  const LookupCase& c = GetParam();
  TBrowserList list;
  list.LoadFromText(kTable);
  std::string kind = c.kind;
  // Any kind other than value, pseudo or at-rule falls to the property lookup.
  const TBrowserInfo* info = kind == "value"    ? list.FindValueInfo(c.name, c.value)
                             : kind == "pseudo" ? list.FindPseudoInfo(c.name)
                             : kind == "at-rule" ? list.FindAtRuleInfo(c.name)
                                                 : list.FindBrowserInfo(c.name);
  if (!c.found) {
    EXPECT_EQ(info, nullptr) << info->Name;
    return;
  }
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->Name, c.found);
  EXPECT_EQ(info->BaselineStatus, c.status);
  EXPECT_EQ(info->BaselineLowDate, c.lowDate);
  EXPECT_EQ(info->BaselineHighDate, c.highDate);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaselineLookup,
    ::testing::Values(
        LookupCase{"highWithDates", "property", "Flex-Wrap", "", "flex-wrap", Baseline::High, "2015-09-30",
                   "2018-03-30"},
        LookupCase{"statusIgnoresCase", "property", "color", "", "color", Baseline::High, "", ""},
        LookupCase{"lowWithItsDate", "property", "width", "", "width", Baseline::Low, "2024-01-02", ""},
        LookupCase{"limited", "property", "margin", "", "margin", Baseline::Limited, "", ""},
        LookupCase{"unknownStatusIsNone", "property", "padding", "", "padding", Baseline::None, "2020-01-01", ""},
        LookupCase{"valueWithBlanks", "value", " display ", " GRID ", "display: grid", Baseline::High, "", ""},
        LookupCase{"valueOfAnotherProperty", "value", "color", "grid", nullptr, Baseline::None, "", ""},
        LookupCase{"pseudoClassFunction", "pseudo", ":has()", "", ":has", Baseline::Low, "2023-12-19", ""},
        LookupCase{"oneColonFindsPseudoElement", "pseudo", ":before", "", "::before", Baseline::Limited, "", ""},
        LookupCase{"twoColonsNeverFindPseudoClass", "pseudo", "::hover", "", nullptr, Baseline::None, "", ""},
        LookupCase{"pseudoNeedsItsColon", "pseudo", "hover", "", nullptr, Baseline::None, "", ""},
        LookupCase{"atRuleWithAt", "at-rule", "@Container", "", "@container", Baseline::Limited, "", ""},
        LookupCase{"atRuleWithoutAt", "at-rule", "media", "", "@media", Baseline::High, "", ""},
        LookupCase{"browsersBlockIsNoAtRule", "at-rule", "@browsers", "", nullptr, Baseline::None, "", ""}),
    [](const ::testing::TestParamInfo<LookupCase>& info) { return std::string(info.param.what); });

TEST(BaselineDescription, NamesTheStatusWithItsDates) {
  TBrowserList list;
  list.LoadFromText(kTable);
  EXPECT_EQ(BaselineDescription(list.FindBrowserInfo("flex-wrap")),
            "widely available (newly available 2015-09-30, widely available 2018-03-30)");
  EXPECT_EQ(BaselineDescription(list.FindBrowserInfo("width")), "newly available since 2024-01-02");
  EXPECT_EQ(BaselineDescription(list.FindBrowserInfo("margin")), "limited availability (not Baseline)");
  // A None status reads as "unknown" even when the entry has a low date.
  EXPECT_EQ(BaselineDescription(list.FindBrowserInfo("padding")), "unknown");
  EXPECT_EQ(BaselineDescription(nullptr), "unknown");
}

// Offsets into kSheet, from the text below.
constexpr const char* kSheet =
    "a:hover:has(b), .md\\:x, [title=':has'] { width: 1px; color: red; display: flex }\n"  // 0
    "p::before, i::before { margin: 0 !important; display: none; content: ':has' }\n"      // 81
    "@container (min-width: 1px) { i { width: calc(1px + 2px) } }\n"                        // 159
    "@font-face { margin: 1px }\n"                                                          // 220
    "q { display: url(flex) grid; flex-wrap: wrap; padding: 0; width: auto; width: max-content }\n";  // 247

struct Expected {
  int32_t position;
  std::string text;
};

// Each call parses kSheet and loads the table afresh, keeping only position and text of each
// finding.
std::vector<Expected> Findings(BaselineThreshold threshold) {
  testing::RecordingDocument document;
  document.ParseText(kSheet);
  TBrowserList list;
  list.LoadFromText(kTable);
  std::vector<Expected> out;
  for (const BaselineFinding& f : FindNotBaseline(document, list, threshold)) out.push_back({f.Position, f.Text});
  return out;
}

// Lets EXPECT_EQ compare the vectors and print a failing entry as its position and text.
bool operator==(const Expected& a, const Expected& b) { return a.position == b.position && a.text == b.text; }
void PrintTo(const Expected& e, std::ostream* os) { *os << e.position << " " << e.text; }

TEST(BaselineCheck, ReportsEveryFeatureBelowWidelyAvailableOncePerNode) {
  const std::string has = "\":has\" is Baseline newly available since 2023-12-19, not yet widely available";
  const std::string width = "\"width\" is Baseline newly available since 2024-01-02, not yet widely available";
  const std::string flex = "\"display: flex\" is Baseline newly available, not yet widely available";
  // ":hover", "color" and "grid" are widely available and draw nothing. "padding", whose status
  // reads as None, draws nothing either, and the string ':has' after content is no pseudo-class.
  EXPECT_EQ(Findings(BaselineThreshold::Widely),
            (std::vector<Expected>{
                {7, has},  // the escaped colon and the attribute value are no pseudo-classes
                {41, width},
                {74, flex},
                {82, "\"::before\" has limited availability (not Baseline)"},  // once for both selectors
                {104, "\"margin\" has limited availability (not Baseline)"},
                {135, "\"display: none\" has limited availability (not Baseline)"},
                {159, "\"@container\" has limited availability (not Baseline)"},
                {193, width},  // calc( ) is a function, not a keyword
                // @font-face holds descriptors; url( ) holds no keywords; "auto" is
                // no newer than "width", "max-content" is.
                {305, width},
                {318, width},
                {325, "\"width: max-content\" has limited availability (not Baseline)"}}));
}

TEST(BaselineCheck, NewlyAvailablePassesAtThatThreshold) {
  std::vector<Expected> limited;
  for (const Expected& e : Findings(BaselineThreshold::Widely))
    if (e.text.find("limited") != std::string::npos) limited.push_back(e);
  // At the Newly threshold only the limited-availability findings remain, in the same order.
  EXPECT_EQ(Findings(BaselineThreshold::Newly), limited);
}

TEST(BaselineCheck, StoresNotesWithTheirLevel) {
  testing::RecordingDocument document;
  document.ParseText("a { margin: 0 }");
  TBrowserList list;
  list.LoadFromText(kTable);
  TCssErrorBuffer messages;
  LevelTable levels;
  // The returned count equals the stored notes. The default LevelTable gives NotBaseline the Note
  // level, and 4 is where "margin" starts.
  EXPECT_EQ(ReportNotBaseline(document, list, BaselineThreshold::Widely, messages, levels), 1);
  ASSERT_EQ(messages.Count(), 1);
  EXPECT_EQ(messages.Items(0).Type, msg::NotBaseline);
  EXPECT_EQ(messages.Items(0).Level, level::Note);
  EXPECT_EQ(messages.Items(0).Position, 4);
}

TEST(BaselineCheck, WalksAnyDepth) {
  TCustomCssRoot root;
  TCssSelectorNode* block = &root;
  constexpr int kDepth = 300000;
  for (int i = 0; i < kDepth; ++i) {
    // Odd steps add "@media print" blocks and even steps add "a" rules, each nested in the one
    // before; AddChild returns the node just added.
    auto rule = std::make_unique<TCssSelectorNode>(&root, i % 2 ? NodeKind::Media : NodeKind::Rule);
    rule->Text = i % 2 ? "@media print" : "a";
    block = static_cast<TCssSelectorNode*>(block->AddChild(std::move(rule)));
  }
  // Only the innermost node holds ":has", and the other texts draw no finding, so exactly one
  // result means the walk reached the bottom.
  block->Text = "a:has(b)";
  TBrowserList list;
  list.LoadFromText(kTable);
  EXPECT_EQ(FindNotBaseline(root, list, BaselineThreshold::Widely).size(), 1u);
  // Freed from the bottom up, so the test needs no deep destructor.
  std::vector<std::unique_ptr<TCSSNode>> chain;
  // Moving each child out leaves every node childless before the chain itself is destroyed.
  for (TCssSelectorNode* b = &root; !b->Children.empty();) {
    chain.push_back(std::move(b->Children.back()));
    b->Children.pop_back();
    b = static_cast<TCssSelectorNode*>(chain.back().get());
  }
}

}  // namespace
}  // namespace stylewick
