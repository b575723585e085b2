/*
 * Checks that a validator result page is turned into findings tied to the stylesheet. Each finding
 * carries the line the page names, that line's starting byte offset in the sheet, a level set by
 * the heading above it, and its text. Page files come from the test data directory, and kSheet has
 * known line starts to check positions against. The last test shows how findings are merged into
 * the shared message buffer.
 */
#include "editor/core/validator_report.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "services/file_io.h"

namespace stylewick {
namespace {

// Reads a stored result page as raw bytes from the validator folder under the test data directory.
std::string Page(const std::string& name) {
  return ReadFileBytes((std::filesystem::path(STYLEWICK_TEST_DATA) / "validator" / name).string());
}

// Four lines, starting at bytes 0, 5, 21 and 26; the last one is empty.
const std::string kSheet = "a{}\r\nb { colr: red }\n.c{}\n";

struct Expected {
  int line;
  MessageLevel level;
  std::string text;
};

struct PageCase {
  const char* name;
  const char* file;
  std::vector<Expected> findings;
};

// Each row names a page file and the findings it must give, in order. A line number outside 1 to
// 4, or one that is not a number, is moved to the first or last line, while the text keeps what
// the page said.
const PageCase kPages[] = {
    {"WarningHeadingThenAFindingAtLine3",
     "warning_at_line_3.html",
     {{3, level::Warning, "Line : 3 Same color for background-color and color"}}},
    {"EveryHeadingSetsItsLevelAndFindingsTakeTheirNextLines",
     "every_level.html",
     {{1, level::Error, "Line : 1 .a Value Error : color bogus is not a color value"},
      {2, level::Error, "Line : 2 .b Property colr doesn't exist"},
      {2, level::Warning, "Line : 2 .b Redefinition of color"},
      {1, level::Hint, "Line : 1 Use a shorthand"},
      {3, level::Note, "Line : 3 Checked against profile css2 one two three"}}},
    {"TwoLinesAfterAFindingAreNotTaken",
     "two_lines_after.html",
     {{2, level::Warning, "Line : 2 .b Property colr doesn't exist"}}},
    {"LinesOutOfRangeGoToTheFirstOrLastAndNoColonIsNoFinding",
     "lines_out_of_range.html",
     {{1, level::Error, "Line : 0 Parse error"},
      {1, level::Error, "Line : top Parse error"},
      {4, level::Error, "Line : 999 Unexpected end of file"}}},
    {"APageWithoutFindingsHasNone", "no_findings.html", {}},
};

class ValidatorReportPages : public ::testing::TestWithParam<PageCase> {};

TEST_P(ValidatorReportPages, FindsWhatThePageSays) {
  const std::vector<int> lineStarts = {0, 5, 21, 26};
  ValidatorReport report(Page(GetParam().file), kSheet);
  const auto& findings = report.Findings();
  ASSERT_EQ(findings.size(), GetParam().findings.size());
  for (size_t i = 0; i < findings.size(); ++i) {
    const Expected& e = GetParam().findings[i];
    EXPECT_EQ(findings[i].Line, e.line) << i;
    // Position must be the start of the finding's line in kSheet, looked up by its one-based line
    // number.
    EXPECT_EQ(findings[i].Position, lineStarts[e.line - 1]) << i;
    EXPECT_EQ(findings[i].Level, e.level) << i;
    EXPECT_EQ(findings[i].Text, e.text) << i;
  }
}

INSTANTIATE_TEST_SUITE_P(Pages, ValidatorReportPages, ::testing::ValuesIn(kPages),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ValidatorReport, LinesEndAtLineFeedsCarriageReturnsOrBoth) {
  const std::string page = "<ul><li>Line : 3 x</li><li>Line : 4 y</li></ul>";
  const std::string text = "a\rb\r\nc\nd";
  ValidatorReport report(page, text);
  ASSERT_EQ(report.Findings().size(), 2u);
  EXPECT_EQ(report.Findings()[0].Position, 5);
  EXPECT_EQ(report.Findings()[1].Position, 7);
  EXPECT_EQ(ValidatorReport(page, "").Findings()[1].Position, 0);  // an empty text has one line
}

// PutInto drops earlier validator messages and keeps messages from other sources in their order.
// It then appends the new findings as validator messages, each with its level and position.
TEST(ValidatorReport, NewFindingsTakeThePlaceOfEarlierOnesAndTheAnalysisMessagesStay) {
  TCssErrorBuffer messages;
  auto add = [&](MessageSource from, const char* text) {
    TCssErrorHolder& m = messages.Add();
    m.Source = from;
    m.Text = text;
  };
  add(source::Parser, "parser");
  add(source::Validator, "old finding");
  add(source::Lexer, "lexer");
  ValidatorReport(Page("warning_at_line_3.html"), kSheet).PutInto(messages);
  ASSERT_EQ(messages.Count(), 3);
  EXPECT_EQ(messages.Items(0).Text, "parser");
  EXPECT_EQ(messages.Items(1).Text, "lexer");
  const TCssErrorHolder& finding = messages.Items(2);
  EXPECT_EQ(finding.Text, "Line : 3 Same color for background-color and color");
  EXPECT_EQ(finding.Type, msg::ValidatorMessage);
  EXPECT_EQ(finding.Source, source::Validator);
  EXPECT_EQ(finding.Level, level::Warning);
  EXPECT_EQ(finding.Position, 21);
}

}  // namespace
}  // namespace stylewick
