/*
 * Checks the one-line summary of counts per level, length and time, and that FormatMilliseconds
 * prints four decimals and shows NaN and negative times as zero.
 */
#include "engine/analysis_summary.h"

#include <gtest/gtest.h>

#include <cmath>

namespace stylewick {
namespace {

TEST(AnalysisSummary, LengthInCharactersAndTimeByClock) {
  TCssErrorBuffer::Counts counts{3, 0, 2, 0};
  EXPECT_EQ(AnalysisSummary(counts, 12, 0.5), "3 errors, 0 warnings, 2 hints, 0 notes, 12 characters, 0.5000 ms");
  // With false, the time drops its fraction, so 12.9 shows as 12.
  EXPECT_EQ(AnalysisSummary(counts, 12, 12.9, false), "3 errors, 0 warnings, 2 hints, 0 notes, 12 characters, 12 ms");
  TCssErrorBuffer none;
  // Given text and an empty buffer, the summary takes the length from the text itself.
  EXPECT_EQ(AnalysisSummary(none, "\xC3\xA4{}", 0), "0 errors, 0 warnings, 0 hints, 0 notes, 3 characters, 0.0000 ms");
}

TEST(FormatMilliseconds, FourDecimalsWithAPointAndNothingOdd) {
  struct Case {
    double ms;
    const char* text;
  } cases[] = {{0, "0.0000"}, {1.23456, "1.2346"}, {1234.5, "1234.5000"}, {std::nan(""), "0.0000"}, {-3, "0.0000"}};
  for (const Case& c : cases) EXPECT_EQ(FormatMilliseconds(c.ms), c.text) << c.ms;
}

}  // namespace
}  // namespace stylewick
