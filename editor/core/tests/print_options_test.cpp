// The printout's rules without widgets: the margin typed as text, the header
// and footer texts, the pages and lines to print, the stored options.

#include <gtest/gtest.h>

#include "editor/core/print_options.h"

namespace stylewick {
namespace {

TEST(PrintTest, AMarginNumberIsKeptInRangeAndAnythingElseIsTwenty) {
  // Text is read as a decimal number, rounded to the nearest whole millimetre and clamped to
  // 0..100: 12.6 gives 13, -5 gives 0, and 250 or 1e308 give 100. Blank, suffixed, hexadecimal,
  // nan or inf text gives 20.
  const struct {
    const char* Text;
    int Millimetres;
  } cases[] = {{"15", 15},    {" 7 ", 7},   {"0", 0},     {"12.6", 13},  {"-5", 0},    {"250", 100}, {"1e308", 100},
               {"", 20},      {"abc", 20},  {"12mm", 20}, {"nan", 20},   {"inf", 20},  {"0x10", 20}};
  for (const auto& c : cases) EXPECT_EQ(LeftMarginFromText(c.Text), c.Millimetres) << '"' << c.Text << '"';
}

TEST(PrintTest, HeaderIsTheFileNameWithoutItsFolderAndFooterCountsPages) {
  EXPECT_EQ(PrintHeaderText("/home/ann/site/main.css"), "main.css");
  EXPECT_EQ(PrintHeaderText("main.css"), "main.css");
  EXPECT_EQ(PrintHeaderText(""), "");
  EXPECT_EQ(PrintHeaderText("/home/ann/"), "");
  EXPECT_EQ(PageFooterText(2, 17), "Page 2 of 17");
  // 20 mm at 1200 dots per inch is 20 / 25.4 × 1200, about 944.9, which rounds to 945.
  EXPECT_EQ(MillimetresToDots(20, 1200), 945);
  EXPECT_EQ(MillimetresToDots(0, 96), 0);
}

TEST(PrintTest, PagesAreKeptWithinThePrintoutAndInOrder) {
  // Pages outside the printout are clamped to 1..count and a reversed pair is swapped; with no
  // pages at all the span is page 1 alone.
  EXPECT_EQ(PagesToPrint(2, 3, 5), (PageSpan{2, 3}));
  EXPECT_EQ(PagesToPrint(4, 2, 5), (PageSpan{2, 4}));
  EXPECT_EQ(PagesToPrint(0, 9, 5), (PageSpan{1, 5}));
  EXPECT_EQ(PagesToPrint(3, 3, 0), (PageSpan{1, 1}));
}

TEST(PrintTest, ASelectionEndingAtALineStartLeavesThatLineOut) {
  // A third argument of 0 drops the last line, as when the selection ends at that line's start,
  // unless the span is a single line; reversed lines are put in order.
  EXPECT_EQ(SelectedLines(3, 7, 4), (LineSpan{3, 7}));
  EXPECT_EQ(SelectedLines(3, 7, 0), (LineSpan{3, 6}));
  EXPECT_EQ(SelectedLines(3, 3, 0), (LineSpan{3, 3}));
  EXPECT_EQ(SelectedLines(7, 3, 2), (LineSpan{3, 7}));
}

TEST(PrintTest, OptionsRoundTripThroughTheSettingsWithTheMarginInRange) {
  PrintSettings settings;
  // A negative stored margin reads back as 0.
  settings.pLeftMargin = -3;
  EXPECT_EQ(PrintChoiceFrom(settings).LeftMargin, 0);
  PrintChoice choice;
  choice.SelectedBlock = true;
  choice.LineNumbers = true;
  choice.SyntaxPrint = false;
  choice.UseColor = true;
  choice.WrapLines = false;
  choice.HeaderAndPageNumber = true;
  choice.LeftMargin = 35;
  StorePrintChoice(choice, settings);
  const PrintChoice back = PrintChoiceFrom(settings);
  // SelectedBlock is not kept: stored as true, it reads back as false, while the other choices and
  // the margin round-trip.
  EXPECT_FALSE(back.SelectedBlock);
  EXPECT_TRUE(back.LineNumbers && back.UseColor && back.HeaderAndPageNumber);
  EXPECT_FALSE(back.SyntaxPrint || back.WrapLines);
  EXPECT_EQ(settings.pLeftMargin, 35);
}

}  // namespace
}  // namespace stylewick
