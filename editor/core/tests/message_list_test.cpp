/*
 * Checks how analysis messages in a TCssErrorBuffer become display rows. MessageRows filters by
 * output level and lays rows out plain or in counted groups by source, level or type.
 * MessageColumns, MessageLines, BalloonFor and ClickPosition then turn a row into columns, saved
 * text, a balloon and a caret position. AnalysisSummary counts messages by level, whatever the
 * output level shows.
 */
#include "editor/core/message_list.h"

#include <gtest/gtest.h>

#include "engine/analysis_summary.h"
#include "view_fixture.h"

namespace stylewick {
namespace {

using Lines = std::vector<std::string>;

// Fills the holder that buffer.Add hands back, so messages sit in the buffer in call order.
void Add(TCssErrorBuffer& buffer, int32_t position, int type, MessageLevel lvl, MessageSource src,
         const std::string& text) {
  TCssErrorHolder& m = buffer.Add();
  m.Position = position;
  m.Type = type;
  m.Level = lvl;
  m.Source = src;
  m.Text = text;
}

// One message of every shown level, in report order, and one at level "OK".
class MessageListTest : public ::testing::Test {
protected:
  // The positions are not in report order: the hint at 0 comes third. This lets the cases show
  // that rows keep report order, not text order.
  MessageListTest() {
    Add(buffer, 5, msg::UnknownProperty, level::Error, source::Lexer, "colr");
    Add(buffer, 9, msg::MultipleDefinition, level::Warning, source::Parser, "color");
    Add(buffer, 0, msg::NoBackgroundColor, level::Hint, source::Parser, "color");
    Add(buffer, 20, msg::InvalidValue, level::Note, source::Lexer, "x");
    Add(buffer, 30, msg::UnclosedBlock, level::Fatal, source::Parser, "a {");
    Add(buffer, 40, msg::UnknownProperty, level::OK, source::Lexer, "hidden");
  }
  TCssErrorBuffer buffer;
};

// Captions in display order, a group's messages indented under it.
Lines Captions(const std::vector<MessageRow>& rows) {
  Lines out;
  for (const MessageRow& row : rows) {
    out.push_back(row.Caption);
    // Flattens one level of children, enough for a group and its messages.
    for (const MessageRow& child : row.Children) out.push_back("  " + child.Caption);
  }
  return out;
}

struct ArrangementCase {
  int outputLevel;
  int sorting;
  Lines captions;
};

class MessageArrangement : public MessageListTest, public ::testing::WithParamInterface<ArrangementCase> {};

// Output level 0 shows errors and fatals, 1 adds warnings, 2 adds hints and 3 adds notes; the
// message at level OK never shows.
TEST_P(MessageArrangement, ShowsTheLevelsOfOutputLevelInTheirGroups) {
  EXPECT_EQ(Captions(MessageRows(buffer, GetParam().outputLevel, GetParam().sorting)), GetParam().captions);
}

// Inside each group messages keep report order, as Parser's warning at 9, hint at 0 and fatal at
// 30 show. ByLevel orders its groups from fatal down to note.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageArrangement,
    ::testing::Values(
        ArrangementCase{0, arrangement::Plain, {"Error: Unknown property", "Fatal: Unclosed block"}},
        ArrangementCase{1, arrangement::Plain,
                        {"Error: Unknown property", "Warning: Multiple property definition", "Fatal: Unclosed block"}},
        ArrangementCase{3, arrangement::BySource,
                        {"Parser (3)", "  Warning: Multiple property definition",
                         "  Hint: You have no background-color with your color", "  Fatal: Unclosed block",
                         "Lexer (2)", "  Error: Unknown property", "  Note: Invalid value"}},
        ArrangementCase{3, arrangement::ByLevel,
                        {"Fatals (1)", "  Fatal: Unclosed block", "Errors (1)", "  Error: Unknown property",
                         "Warnings (1)", "  Warning: Multiple property definition", "Hints (1)",
                         "  Hint: You have no background-color with your color", "Notes (1)",
                         "  Note: Invalid value"}},
        ArrangementCase{0, arrangement::ByLevel,
                        {"Fatals (1)", "  Fatal: Unclosed block", "Errors (1)", "  Error: Unknown property"}},
        ArrangementCase{2, arrangement::ByType,
                        {"Unclosed block (1)", "  Fatal: Unclosed block",
                         "You have no background-color with your color (1)",
                         "  Hint: You have no background-color with your color", "Multiple property definition (1)",
                         "  Warning: Multiple property definition", "Unknown property (1)",
                         "  Error: Unknown property"}},
        // Out-of-range settings read as the nearest meaningful ones.
        ArrangementCase{9, 7,
                        {"Error: Unknown property", "Warning: Multiple property definition",
                         "Hint: You have no background-color with your color", "Note: Invalid value",
                         "Fatal: Unclosed block"}}));

// With no messages no group is made, not even one with a count of zero, for each arrangement from
// Plain to ByType.
TEST(MessageRows, NoMessagesGiveNoRowsAndNoGroupsInEveryArrangement) {
  TCssErrorBuffer empty;
  for (int sorting = arrangement::Plain; sorting <= arrangement::ByType; ++sorting)
    EXPECT_TRUE(MessageRows(empty, 3, sorting).empty()) << sorting;
}

// Index is the message's place in the buffer; the note was the fourth added. Its columns are
// caption, position and text.
TEST_F(MessageListTest, RowsKeepTheMessageTheyShow) {
  std::vector<MessageRow> rows = MessageRows(buffer, 3, arrangement::Plain);
  ASSERT_EQ(rows.size(), 5u);
  const MessageRow& note = rows[3];
  EXPECT_EQ(note.Index, 3);
  EXPECT_EQ(note.Position, 20);
  EXPECT_EQ(note.Type, msg::InvalidValue);
  EXPECT_EQ(note.Text, "x");
  EXPECT_EQ(MessageColumns(note), (Lines{"Note: Invalid value", "20", "x"}));
  EXPECT_FALSE(note.IsGroup());
}

// Type 200 has no name of its own and source 9 none either, so they fall into the Reserved and
// System groups. The unnamed type leaves nothing after the level in its caption.
TEST(MessageRows, TypesWithoutAGroupOfTheirOwnStayVisible) {
  TCssErrorBuffer buffer;
  Add(buffer, 3, msg::Reserved, level::Error, source::System, "");
  Add(buffer, 4, 200, level::Error, 9, "");
  EXPECT_EQ(Captions(MessageRows(buffer, 0, arrangement::ByType)), (Lines{"Reserved (2)", "  Error: Reserved", "  Error: "}));
  EXPECT_EQ(MessageRows(buffer, 0, arrangement::BySource).front().Caption, "System (2)");
}

// Title and text come from the message type and the icon from the level: fatal shares the error
// icon, while hint, note and OK get the information icon.
TEST_F(MessageListTest, BalloonTellsTheTypeWithTheIconOfTheLevel) {
  std::vector<MessageRow> rows = MessageRows(buffer, 3, arrangement::Plain);
  MessageBalloon error = BalloonFor(rows[0]);
  EXPECT_EQ(error.Title, "Unknown property");
  EXPECT_EQ(error.Text, "Unknown property. The property is not a part of loaded CSS implementation");
  EXPECT_EQ(error.Icon, BalloonIcon::Error);
  EXPECT_EQ(BalloonFor(rows[1]).Icon, BalloonIcon::Warning);
  EXPECT_EQ(BalloonFor(rows[2]).Icon, BalloonIcon::Information);
  EXPECT_EQ(BalloonFor(rows[3]).Icon, BalloonIcon::Information);
  EXPECT_EQ(BalloonFor(rows[4]).Icon, BalloonIcon::Error);
  MessageRow ok;
  ok.Level = level::OK;
  EXPECT_EQ(BalloonFor(ok).Icon, BalloonIcon::Information);
}

// ClickPosition takes the text length. A group gives -1, a position past the length is clamped to
// it (30 to 12 here), and a negative position gives -1.
TEST_F(MessageListTest, ClickLeadsToThePositionInsideTheText) {
  std::vector<MessageRow> rows = MessageRows(buffer, 3, arrangement::ByLevel);
  EXPECT_EQ(ClickPosition(rows[0], 100), -1);  // a group
  EXPECT_EQ(ClickPosition(rows[0].Children[0], 100), 30);
  EXPECT_EQ(ClickPosition(rows[0].Children[0], 12), 12);
  MessageRow atStart = rows[3].Children[0];
  EXPECT_EQ(atStart.Position, 0);
  EXPECT_EQ(ClickPosition(atStart, 100), 0);  // offset 0 is a position like any other
  atStart.Position = -1;
  EXPECT_EQ(ClickPosition(atStart, 100), -1);
}

// Each row becomes one tab-separated line. CR, LF and tab inside the text each turn into a space,
// so the three characters between ab and cd become three spaces.
TEST_F(MessageListTest, SavedLinesFollowTheDisplayOneLineEach) {
  Add(buffer, 50, msg::UnexpectedEndOfString, level::Error, source::Parser, "\"ab\r\n\tcd");
  EXPECT_EQ(MessageLines(MessageRows(buffer, 0, arrangement::BySource)),
            (Lines{"Parser (2)", "Fatal: Unclosed block\t30\ta {", "Error: Unexpected end of string\t50\t\"ab   cd",
                   "Lexer (1)", "Error: Unknown property\t5\tcolr"}));
}

// Each message type's level is set here, so the counts follow from those levels. The warning, hint
// and note are counted although output level 0 shows no row for them.
TEST(AnalysisSummary, WarningsHiddenByOutputLevelAreStillCounted) {
  testing::AnalysedDocument document;
  document.Levels.Set(msg::MultipleDefinition, level::Warning);
  document.Levels.Set(msg::UnknownProperty, level::Note);
  document.Levels.Set(msg::NoBackgroundColor, level::Hint);
  document.Levels.Set(msg::InvalidValue, level::OK);  // stored, never counted
  const std::string text = "a { color: red; color: blue; colr: 1; width: huge }";
  document.Analyse(text);

  TCssErrorBuffer::Counts counts = document.Messages().CountByLevel();
  EXPECT_EQ(counts.warnings, 1);
  EXPECT_EQ(counts.notes, 1);
  EXPECT_EQ(counts.errors, 0);
  EXPECT_TRUE(MessageRows(document.Messages(), 0, arrangement::Plain).empty());
  // The summary gives the byte length of the text and the time rounded to four decimals: 1.23456
  // gives 1.2346.
  EXPECT_EQ(AnalysisSummary(document.Messages(), text, 1.23456),
            "0 errors, 1 warnings, 1 hints, 1 notes, " + std::to_string(text.size()) + " characters, 1.2346 ms");
}

// Only the last path part is judged, so a dot in a folder name does not count, and an empty path
// stays empty.
TEST(WithTextExtension, AddsTxtOnlyWithoutAnExtension) {
  struct Case {
    const char* in;
    const char* out;
  } cases[] = {{"/tmp/log", "/tmp/log.txt"}, {"/tmp/log.csv", "/tmp/log.csv"}, {"/tmp/a.b/log", "/tmp/a.b/log.txt"},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(WithTextExtension(c.in), c.out) << c.in;
}

}  // namespace
}  // namespace stylewick
