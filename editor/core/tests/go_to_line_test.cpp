/*
 * Checks the Go to line helpers: how a typed answer becomes a target line given the caret line and
 * line count, the text of the prompt, and which line is scrolled to the top.
 */
#include "editor/core/go_to_line.h"

#include <gtest/gtest.h>

#include <string>

namespace stylewick {
namespace {

struct GoToLineCase {
  const char* name;
  std::string answer;
  int lineCount;
  int expected;
};

// This is the result for every answer that is not a number, so those rows expect the caret line
// unchanged.
constexpr int kCaretLine = 7;

class GoToLineTest : public ::testing::TestWithParam<GoToLineCase> {};

TEST_P(GoToLineTest, GoesToTheNamedOrNearestLine) {
  EXPECT_EQ(GoToLineTarget(GetParam().answer, kCaretLine, GetParam().lineCount), GetParam().expected);
}

// Numbers are clamped to 1..lineCount, even ones far too long for an int. Surrounding blanks and a
// leading sign are allowed. Anything else, even a number with an inner blank or a trailing letter,
// keeps the caret line, and with no lines the result is still 1.
INSTANTIATE_TEST_SUITE_P(
    , GoToLineTest,
    ::testing::Values(GoToLineCase{"Number", "12", 100, 12}, GoToLineCase{"LastLine", "100", 100, 100},
                      GoToLineCase{"PastTheEnd", "250", 100, 100}, GoToLineCase{"Zero", "0", 100, 1},
                      GoToLineCase{"Negative", "-3", 100, 1}, GoToLineCase{"Plus", "+4", 100, 4},
                      GoToLineCase{"Blanks", " \t12 ", 100, 12}, GoToLineCase{"Letters", "abc", 100, kCaretLine},
                      GoToLineCase{"Empty", "", 100, kCaretLine}, GoToLineCase{"OnlyBlanks", "  ", 100, kCaretLine},
                      GoToLineCase{"OnlySign", "-", 100, kCaretLine},
                      GoToLineCase{"TrailingLetter", "12a", 100, kCaretLine},
                      GoToLineCase{"InnerBlank", "1 2", 100, kCaretLine},
                      GoToLineCase{"Huge", "123456789012345678901234567890", 100, 100},
                      GoToLineCase{"HugeNegative", "-123456789012345678901234567890", 100, 1},
                      GoToLineCase{"NoLines", "5", 0, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GoToLineTest, PromptNamesTheRange) { EXPECT_EQ(GoToLinePrompt(42), "Range 1 - 42"); }

// The result is the zero-based index of the line just above the target, and it never goes below 0.
TEST_F(GoToLineTest, TopLineShowsTheLineBefore) {
  EXPECT_EQ(GoToLineTopLine(10), 8);  // line 9, counted from 1, is line 8 from 0
  EXPECT_EQ(GoToLineTopLine(2), 0);
  EXPECT_EQ(GoToLineTopLine(1), 0);
}

}  // namespace
}  // namespace stylewick
