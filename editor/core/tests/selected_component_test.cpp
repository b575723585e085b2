/*
 * Tests two helpers on one small analysed sheet. DescribeComponent turns the selected stylesheet
 * node, or none, into a window title suffix, a delete caption and an at-rule flag. InspectedRule
 * maps a node id to the selector rule it belongs to, or -1.
 */
#include "editor/core/selected_component.h"

#include <gtest/gtest.h>

#include "editor/core/tests/view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

// The sheet holds a charset, an import, a @media rule with a nested rule, a plain rule, a comment
// and a @page rule, so each case can find its node by its text.
constexpr const char* kSheet =
    "@charset \"utf-8\";\n@import url(a.css);\n@media screen { b { color: red } }\n"
    "a { color: red }\n/* note */\n@page { margin: 0 }\n";

struct DescriptionCase {
  const char* node;  // the node's text; "" for nothing selected
  // Expected title suffix; it is empty when nothing is selected.
  const char* suffix;
  const char* deleteCaption;
  // Expected AtRule flag. Of the cases below, only the @media rule sets it.
  bool atRule;
};

class DescribeComponentTest : public ::testing::TestWithParam<DescriptionCase> {};

TEST_P(DescribeComponentTest, NamesTheSelectedNode) {
  AnalysedDocument document(kSheet);
  const DescriptionCase& c = GetParam();
  // An empty node text stands for no selection and passes nullptr. Any other text must find a
  // node, which the next assertion checks.
  const TCSSNode* node = *c.node ? document.NodeWithText(c.node) : nullptr;
  ASSERT_TRUE(node != nullptr || !*c.node) << c.node;
  const ComponentDescription d = DescribeComponent(node);
  EXPECT_EQ(d.TitleSuffix, c.suffix);
  EXPECT_EQ(d.DeleteCaption, c.deleteCaption);
  EXPECT_EQ(d.AtRule, c.atRule);
}

// A declaration keeps the generic "Delete component" caption, while @page gets the selector's
// delete caption but its own title suffix.
INSTANTIATE_TEST_SUITE_P(Nodes, DescribeComponentTest,
                         ::testing::Values(DescriptionCase{"", "", "Delete component", false},
                                           DescriptionCase{"@media screen", " - @media rule", "Delete @media", true},
                                           DescriptionCase{"a", " - Selector", "Delete selector", false},
                                           DescriptionCase{"color: red", " - Selector", "Delete component", false},
                                           DescriptionCase{"@page", " - @page rule", "Delete selector", false}));

TEST(InspectedRule, IsTheRuleItselfOrTheDeclarationsRule) {
  AnalysedDocument document(kSheet);
  const int rule = document.IdOf("a");
  ASSERT_GE(rule, 0);
  // A selector rule maps to itself, and its first child declaration maps back to the same rule.
  EXPECT_EQ(InspectedRule(document, rule), rule);
  const auto* a = static_cast<const TCssSelectorNode*>(document.NodeById(rule));
  ASSERT_FALSE(a->Children.empty());
  const TCSSNode* declaration = a->Children.front().get();
  EXPECT_EQ(InspectedRule(document, declaration->Id), rule);
  // A @media rule and an id that no node has both give -1.
  EXPECT_EQ(InspectedRule(document, document.IdOf("@media screen")), -1);
  EXPECT_EQ(InspectedRule(document, 100000), -1);
}

}  // namespace
}  // namespace stylewick
