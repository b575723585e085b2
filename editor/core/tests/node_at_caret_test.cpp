/*
 * Checks the caret-to-node lookups on analysed stylesheets. NodeAtCaret maps an offset to the node
 * under it or to the innermost block around it. NodeHoldingOffset maps an offset only to a node
 * whose own range covers it. CurrentRuleAfterAnalysis picks the rule that stays current once the
 * text is analysed again, and SelectionAfterCaretMove decides what the views select after the
 * caret moves. Each test builds an AnalysedDocument from text, names expected nodes by their text
 * through IdOf, uses -1 for no node, and places the caret with OffsetOf as a delta past a piece of
 * text.
 */
#include "editor/core/node_at_caret.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;
using testing::OffsetOf;

// Three top-level items: a plain rule with two declarations, a media block holding one nested
// rule, and a comment; the final newline leaves text past every node.
const char* const kSheet =
    "a { color: red; margin: 0 }\n"
    "@media print { b { width: 1px } }\n"
    "/* c */\n";

struct CaretCase {
  const char* where;  // text the caret is placed in
  int delta;          // offset from the start of that text
  const char* node;   // text of the expected node; "" for none
};

class NodeAtCaretTest : public ::testing::TestWithParam<CaretCase> {
protected:
  AnalysedDocument document{kSheet};
};

TEST_P(NodeAtCaretTest, FindsTheNodeOrTheInnermostBlockAtTheOffset) {
  const CaretCase& c = GetParam();
  // An empty expected text stands for -1, the id the lookups give when nothing is at the offset.
  int32_t expected = *c.node ? document.IdOf(c.node) : -1;
  // The streamed text and delta identify a failing case, which a parameterised test otherwise
  // reports only by its index.
  EXPECT_EQ(NodeAtCaret(document, OffsetOf(kSheet, c.where, c.delta)), expected) << c.where << " " << c.delta;
}

INSTANTIATE_TEST_SUITE_P(
    Offsets, NodeAtCaretTest,
    ::testing::Values(CaretCase{"a {", 0, "a"}, CaretCase{"a {", 2, "a"},                // the "{" ends the rule's range
                      CaretCase{"color", 3, "color: red"}, CaretCase{"; margin", 0, "color: red"},  // the ";" too
                      CaretCase{"; margin", 1, "a"},                                     // blank inside the block
                      CaretCase{"b { width", 3, "b"},                                    // the inner block, not @media
                      CaretCase{"{ b {", 1, "@media print"},                             // blank of the media block
                      CaretCase{"/* c", 3, "c"}, CaretCase{"\n/* c */\n", 9, ""}));      // past everything

// An unclosed block reaches to the end of the text, so the caret at text.size() is still inside
// rule a; five past the end, and offset 0 of an empty document, give -1.
TEST(NodeAtCaret, AnUnclosedBlockHoldsTheCaretUpToTheEnd) {
  const std::string text = "a { color: red;\n  ";
  AnalysedDocument document(text);
  EXPECT_EQ(NodeAtCaret(document, int32_t(text.size())), document.IdOf("a"));
  EXPECT_EQ(NodeAtCaret(document, int32_t(text.size()) + 5), -1);
  AnalysedDocument empty("");
  EXPECT_EQ(NodeAtCaret(empty, 0), -1);
}

// Unlike NodeAtCaret, which counts a ";" to its declaration, NodeHoldingOffset treats the end
// offset as outside the node and does not fall back to the enclosing block: in "a{color:red;}" the
// ";" belongs to no node.
TEST(NodeHoldingOffset, EndsBeforeTheEndOffset) {
  const std::string text = "a{color:red;}";
  AnalysedDocument document(text);
  EXPECT_EQ(NodeHoldingOffset(document, OffsetOf(text, "red")), document.IdOf("color:red"));
  EXPECT_EQ(NodeHoldingOffset(document, OffsetOf(text, ";")), -1);
}

// The second argument is the node that was current before analysis. With the caret one past the
// ";" of "color:red", that is on a's "}", the declaration's rule a stays current; a caret inside
// or on rule b gives b.
TEST(CurrentRuleAfterAnalysis, TheCaretJustAfterADeclarationsSemicolonStaysInItsRule) {
  const std::string text = "a{color:red;}b{margin:0;}";
  AnalysedDocument document(text);
  const int32_t a = document.IdOf("a"), b = document.IdOf("b");
  const int32_t declaration = document.IdOf("color:red");
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, declaration, OffsetOf(text, ";}b", 1)), a);
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, a, OffsetOf(text, "margin", 2)), b);
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, a, OffsetOf(text, "b{")), b);
  // OffsetOf(text, "}b") puts the caret on a's closing brace itself, which follows a ";", so the
  // current rule a is kept.
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, a, OffsetOf(text, "}b")), a);  // before the "}" stands a ";"

  // Here no ";" precedes the "}", and the caret one past a's brace falls on the blank between the
  // rules, where no rule is current.
  const std::string plain = "a{color:red} b{}";
  AnalysedDocument other(plain);
  EXPECT_EQ(CurrentRuleAfterAnalysis(other, other.IdOf("a"), OffsetOf(plain, "} ", 1)), -1);  // between the rules
}

// A comment or no current node gives -1 even with the caret inside p. An at-rule such as @media or
// @import as the current node still leads to the rule p under the caret.
TEST(CurrentRuleAfterAnalysis, OnlyARuleOrDeclarationAsCurrentNodeLooksForTheRule) {
  const std::string text = "/* c */ @import \"x\"; @media print { p { width: 1px } }";
  AnalysedDocument document(text);
  const int32_t caret = OffsetOf(text, "width", 2);
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, document.IdOf("c"), caret), -1);
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, -1, caret), -1);
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, document.IdOf("@media print"), caret), document.IdOf("p"));
  EXPECT_EQ(CurrentRuleAfterAnalysis(document, document.IdOf("@import \"x\""), caret), document.IdOf("p"));
}

// Per the case comments, each expected CaretSelection holds the node, whether its rule is selected
// anew (or the views cleared), and whether the declaration's row is selected. The choice depends
// on whether the inspector already shows the node's rule and on key or mouse moves.
TEST(SelectionAfterCaretMove, FollowsTheInspectorsRuleAndTheKindOfMove) {
  const std::string text = "a{color:red}b{width:1px}/* c */";
  AnalysedDocument document(text);
  const int32_t a = document.IdOf("a"), b = document.IdOf("b"), color = document.IdOf("color:red"),
                comment = document.IdOf("c");
  struct Case {
    int32_t node, inspectorRule;
    CaretMove move;
    CaretSelection expected;
  } cases[] = {
      {-1, a, CaretMove::Key, {-1, true, false}},             // nothing there: the views are cleared
      {color, a, CaretMove::Key, {color, false, true}},       // the inspector shows its rule: only the row
      {color, a, CaretMove::Mouse, {color, false, true}},
      {color, b, CaretMove::Key, {color, true, false}},       // another rule: select it
      {color, b, CaretMove::Mouse, {color, true, true}},      // and, by mouse, its row as well
      {a, a, CaretMove::Mouse, {a, false, false}},            // already shown
      {b, a, CaretMove::Key, {b, true, false}},
      {comment, a, CaretMove::Mouse, {comment, true, false}},
  };
  // The streamed node and inspector rule identify which case failed, since the loop has no case
  // names.
  for (const Case& c : cases)
    EXPECT_EQ(SelectionAfterCaretMove(document, c.node, c.inspectorRule, c.move), c.expected)
        << c.node << " " << c.inspectorRule;
}

}  // namespace
}  // namespace stylewick
