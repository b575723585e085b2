/*
 * Checks two brace helpers against tables of cases. OpensBlock says whether a line's last
 * character, after dropping trailing spaces and tabs, is "{". MatchingOpenBrace walks back from a
 * closing brace's offset, counting braces, to the brace that opens it, and gives -1 when none
 * balances or the offset lies outside the text.
 */
#include "editor/core/block_braces.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

struct OpensCase {
  const char* line;
  bool opens;
};

class OpensBlockTest : public ::testing::TestWithParam<OpensCase> {};

// Only spaces and tabs count as trailing blanks: the form feed case is false. "a { }" ends in "}",
// so it does not open a block.
TEST_P(OpensBlockTest, LooksAtTheLastCharacterBeforeTrailingBlanks) {
  EXPECT_EQ(OpensBlock(GetParam().line), GetParam().opens) << GetParam().line;
}

INSTANTIATE_TEST_SUITE_P(Lines, OpensBlockTest,
                         ::testing::Values(OpensCase{"a {", true}, OpensCase{"a { \t ", true}, OpensCase{"{", true},
                                           OpensCase{"a { }", false}, OpensCase{"a { color: red;", false},
                                           OpensCase{"", false}, OpensCase{" \t", false},
                                           OpensCase{"a {\f", false}));

struct MatchCase {
  const char* text;
  int closing;
  int open;  // -1 for none
};

class MatchingOpenBraceTest : public ::testing::TestWithParam<MatchCase> {};

TEST_P(MatchingOpenBraceTest, CountsTheBracesBackFromTheClosingOne) {
  EXPECT_EQ(MatchingOpenBrace(GetParam().text, GetParam().closing), GetParam().open) << GetParam().text;
}

INSTANTIATE_TEST_SUITE_P(Texts, MatchingOpenBraceTest,
                         ::testing::Values(MatchCase{"a { }", 4, 2},
                                           MatchCase{"@media x { a { } b { } }", 23, 9},
                                           MatchCase{"@media x { a { } b { } }", 21, 19},
                                           MatchCase{"a { /* { */ }", 12, 7},  // every brace counts
                                           MatchCase{"a } }", 4, -1}, MatchCase{"}", 0, -1},
                                           MatchCase{"a { }", 9, -1}, MatchCase{"a { }", -1, -1}));

}  // namespace
}  // namespace stylewick
