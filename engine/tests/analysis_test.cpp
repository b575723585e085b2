/*
 * Tests that messages are stored at their type's level, that the analysis clock runs forward, and
 * how AnalyseText treats a document. It replaces earlier messages, resets PositionOffset, counts
 * only levels above OK, leaves the document's own hooks untouched, and turns a parse that fails as
 * a whole into one internal error.
 */
#include "engine/analysis.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/document.h"
#include "parse_fixture.h"

namespace stylewick {
namespace {

TEST(RecordMessage, StoresTheReportWithTheLevelOfItsType) {
  LevelTable levels;
  levels.Set(msg::MultipleDefinition, level::Warning);
  TCssErrorBuffer buffer;
  RecordMessage(buffer, levels, 7, source::Parser, "color", msg::MultipleDefinition);
  // UnknownProperty has no level set, so it takes the table's default, Error, as the last check
  // shows.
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

TEST(AnalysisClock, MeasuresForwardFromStart) {
  AnalysisClock clock;
  clock.Start();
  double first = clock.ElapsedMilliseconds();
  EXPECT_GE(first, 0.0);
  // A later reading is never smaller than an earlier one.
  EXPECT_GE(clock.ElapsedMilliseconds(), first);
}

class AnalyseTextTest : public ::testing::Test {
protected:
  // The test dictionary makes color and width known properties, so "colr" is reported as unknown.
  AnalyseTextTest() { testing::FillTestDictionary(document.Dictionary().Dictionary()); }
  TCssRoot document;
  LevelTable levels;
};

TEST_F(AnalyseTextTest, StoresEveryReportAtItsLevelInPlaceOfTheLastAnalysis) {
  levels.Set(msg::MultipleDefinition, level::Warning);
  levels.Set(msg::UnknownProperty, level::Note);
  levels.Set(msg::NoBackgroundColor, level::Hint);
  // The InvalidValue report for "huge" stays in the buffer but in no count, so errors stay at 0.
  levels.Set(msg::InvalidValue, level::OK);  // stored, never counted
  document.Messages().Add().Level = level::Error;  // left from an earlier analysis
  document.PositionOffset = 40;
  const std::string text = "a { color: red; color: blue; colr: 1; width: huge }";

  const AnalysisResult result = AnalyseText(document, text, levels);

  EXPECT_TRUE(result.Parsed);
  EXPECT_GE(result.Milliseconds, 0.0);
  EXPECT_EQ(document.Source, text);
  EXPECT_EQ(document.PositionOffset, 0);
  // Four messages, not five, show that the stale one was removed; each type set above gives
  // exactly one.
  ASSERT_EQ(document.Messages().Count(), 4);
  for (int i = 0; i < document.Messages().Count(); ++i) {
    const TCssErrorHolder& m = document.Messages().Items(i);
    EXPECT_EQ(m.Level, levels.Get(m.Type)) << m.Type;
    EXPECT_GE(m.Position, 0);
    EXPECT_LT(m.Position, int32_t(text.size()));
  }
  EXPECT_EQ(result.Counts.errors, 0);
  EXPECT_EQ(result.Counts.warnings, 1);
  EXPECT_EQ(result.Counts.hints, 1);
  EXPECT_EQ(result.Counts.notes, 1);
}

TEST_F(AnalyseTextTest, TheDocumentsOwnHooksComeBackAfterwards) {
  int reports = 0;
  std::vector<bool> afterRead;
  document.OnParserError = [&](TCustomCssRoot&, int32_t, MessageSource, const std::string&, MessageType) {
    ++reports;
  };
  document.OnAfterRead = [&](TCustomCssRoot&, bool ok) { afterRead.push_back(ok); };
  // While AnalyseText runs, its own handlers replace the document's hooks, so neither of these is
  // called, yet the message is still stored.
  AnalyseText(document, "a { colr: 1 }", levels);
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(afterRead.empty());
  EXPECT_EQ(document.Messages().Count(), 1);

  // A plain Parse afterwards reaches the restored hooks.
  document.Parse("a { colr: 1 }");
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(afterRead, std::vector<bool>{true});
}

TEST_F(AnalyseTextTest, AParseThatFailsAsAWholeIsToldAndStoredAsAnInternalError) {
  document.LexerMode = true;
  // A rewriter that throws in lexer mode makes the whole parse fail, which gives Parsed false and
  // one InternalError at its table level.
  document.LexerValueRewriter = [](TCustomCssRoot&, TCssPropertyNode&) { throw std::runtime_error("boom"); };
  const AnalysisResult result = AnalyseText(document, "a { b: c }", levels);
  EXPECT_FALSE(result.Parsed);
  ASSERT_EQ(document.Messages().Count(), 1);
  EXPECT_EQ(document.Messages().Items(0).Type, msg::InternalError);
  EXPECT_EQ(document.Messages().Items(0).Level, levels.Get(msg::InternalError));
}

}  // namespace
}  // namespace stylewick
