/*
 * Tests how analysis messages are stored with the level set for their type, how they are counted
 * per level for the summary line, and how elapsed time is formatted and measured. Documents go
 * through the AnalysedDocument fixture, which parses and analyses a text with its own level table.
 */
#include "editor/core/analysis_summary.h"

#include <gtest/gtest.h>

#include <cmath>

#include "editor/core/message_list.h"
#include "view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

TEST(RecordMessage, StoresTheReportWithTheLevelOfItsType) {
  LevelTable levels;
  levels.Set(msg::MultipleDefinition, level::Warning);
  TCssErrorBuffer buffer;
  // MultipleDefinition has a level set and UnknownProperty does not, so the second record shows
  // that a type without a set level is stored as Error.
  RecordMessage(buffer, levels, 7, source::Parser, "color", msg::MultipleDefinition);
  RecordMessage(buffer, levels, 9, source::Lexer, "colr", msg::UnknownProperty);
  ASSERT_EQ(buffer.Count(), 2);
  const TCssErrorHolder& m = buffer.Items(0);
  EXPECT_EQ(m.Position, 7);
  EXPECT_EQ(m.Type, msg::MultipleDefinition);
  EXPECT_EQ(m.Text, "color");
  EXPECT_EQ(m.Level, level::Warning);
  EXPECT_EQ(m.Source, source::Parser);
  EXPECT_EQ(buffer.Items(1).Level, level::Error);
}

TEST(AnalysisSummary, WarningsHiddenByOutputLevelAreStillCounted) {
  AnalysedDocument document;
  document.Levels.Set(msg::MultipleDefinition, level::Warning);
  document.Levels.Set(msg::UnknownProperty, level::Note);
  document.Levels.Set(msg::NoBackgroundColor, level::Hint);
  document.Levels.Set(msg::InvalidValue, level::OK);  // stored, never counted
  const std::string text = "a { color: red; color: blue; colr: 1; width: huge }";
  // The text is built to raise one message of each configured type, so each count checks the level
  // of one type. The type set to OK is stored but must not add to any count.
  document.Analyse(text);

  TCssErrorBuffer::Counts counts = document.Messages().CountByLevel();
  EXPECT_EQ(counts.warnings, 1);
  EXPECT_EQ(counts.notes, 1);
  EXPECT_EQ(counts.errors, 0);
  // With output level 0 no row is listed, yet the counts above and the summary still include every
  // message.
  EXPECT_TRUE(MessageRows(document.Messages(), 0, arrangement::Plain).empty());
  EXPECT_EQ(AnalysisSummary(document.Messages(), text, 1.23456),
            "0 errors, 1 warnings, 1 hints, 1 notes, " + std::to_string(text.size()) + " characters, 1.2346 ms");
}

TEST(AnalysisSummary, LengthInCharactersAndTimeByClock) {
  TCssErrorBuffer::Counts counts{3, 0, 2, 0};
  EXPECT_EQ(AnalysisSummary(counts, 12, 0.5), "3 errors, 0 warnings, 2 hints, 0 notes, 12 characters, 0.5000 ms");
  // Passing false drops the decimals, and 12.9 is shown as 12, cut rather than rounded.
  EXPECT_EQ(AnalysisSummary(counts, 12, 12.9, false), "3 errors, 0 warnings, 2 hints, 0 notes, 12 characters, 12 ms");
  TCssErrorBuffer none;
  // The four bytes of this text count as 3 characters, so the length is given in characters, not
  // bytes.
  EXPECT_EQ(AnalysisSummary(none, "\xC3\xA4{}", 0), "0 errors, 0 warnings, 0 hints, 0 notes, 3 characters, 0.0000 ms");
}

TEST(FormatMilliseconds, FourDecimalsWithAPointAndNothingOdd) {
  struct Case {
    double ms;
    const char* text;
  } cases[] = {{0, "0.0000"}, {1.23456, "1.2346"}, {1234.5, "1234.5000"}, {std::nan(""), "0.0000"}, {-3, "0.0000"}};
  for (const Case& c : cases) EXPECT_EQ(FormatMilliseconds(c.ms), c.text) << c.ms;
}

TEST(AnalysisClock, MeasuresForwardFromStart) {
  AnalysisClock clock;
  // Readings after Start are never below zero and never go backwards.
  clock.Start();
  double first = clock.ElapsedMilliseconds();
  EXPECT_GE(first, 0.0);
  EXPECT_GE(clock.ElapsedMilliseconds(), first);
}

}  // namespace
}  // namespace stylewick
