/*
 * Tests message texts, the table of levels per message type, and the error buffer. ShortText and
 * LevelName return empty text for numbers outside their tables. LevelTable looks types up by their
 * low seven bits and ignores types past its end and levels out of range.
 */
#include "engine/messages.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(Messages, TextsAreTheSystemsOwn) {
  EXPECT_EQ(LevelName(level::Hint), "Hint");
  EXPECT_EQ(SourceName(source::SelectorParser), "Selector parser");
  // Type 0 has no text, while the loop below requires text for every type from 1 below
  // kMessageTypeCount.
  EXPECT_EQ(ShortText(0), "");
  EXPECT_EQ(ShortText(msg::SelectorStartsWithNumber), "Selectors first char cannot be a number");
  EXPECT_EQ(LongText(msg::DeniedAtKeyword),
            "Denied @-keyword. The keyword is not a part of loaded CSS implementation and indicated as deined");
  // Texts are compared byte for byte, so a trailing space and the double space after a full stop
  // are part of what is checked.
  EXPECT_EQ(LongText(msg::ShorthandRedefined).back(), ' ');
  EXPECT_NE(LongText(msg::UnknownPseudo).find("element.  The"), std::string::npos);
  EXPECT_NE(LongText(msg::InternalError).find(kSupportAddress), std::string::npos);
  EXPECT_EQ(ShortText(msg::Reserved), "Reserved");
  for (int t = 1; t < kMessageTypeCount; ++t) EXPECT_FALSE(ShortText(t).empty()) << t;
  EXPECT_EQ(ShortText(kMessageTypeCount), "");
  EXPECT_EQ(LevelName(6), "");
}

TEST(LevelTable, DefaultsAndLookupsByLowSevenBits) {
  LevelTable table;
  EXPECT_EQ(table.Get(msg::UnknownProperty), level::Error);
  EXPECT_EQ(table.Get(msg::NoBackgroundColor), level::Hint);
  EXPECT_EQ(table.Get(msg::MultipleDefinition), level::Warning);
  table.Set(msg::InvalidValue, level::Note);
  // InvalidValue + 128 differs from InvalidValue only in bit 7, so it reads the same entry.
  EXPECT_EQ(table.Get(msg::InvalidValue + 128), level::Note);
  // Numbers beyond the table never read or write past it.
  table.Set(100, level::OK);
  // Type 100 is past the table, so the Set above changes nothing, and Get gives Error rather than
  // the OK that was set.
  EXPECT_EQ(table.Get(100), level::Error);
  // 9 is not a level, so the entry keeps the Note set earlier.
  table.Set(msg::InvalidValue, 9);
  EXPECT_EQ(table.Get(msg::InvalidValue), level::Note);
}

TEST(ErrorBuffer, KeepsEveryReportAndCountsByLevel) {
  TCssErrorBuffer buffer;
  for (MessageLevel lvl : {level::OK, level::Fatal, level::Error, level::Error, level::Warning, level::Note}) {
    TCssErrorHolder& m = buffer.Add();
    m.Position = 7;
    m.Type = msg::InvalidValue;
    m.Level = lvl;
  }
  EXPECT_EQ(buffer.Count(), 6);  // same type and position are still separate messages
  TCssErrorBuffer::Counts c = buffer.CountByLevel();
  // Three errors: the Fatal report counts with the two Errors. The OK report falls in none of the
  // four totals.
  EXPECT_EQ(c.errors, 3);
  EXPECT_EQ(c.warnings, 1);
  EXPECT_EQ(c.hints, 0);
  EXPECT_EQ(c.notes, 1);
  buffer.Clear();
  EXPECT_EQ(buffer.Count(), 0);
}

}  // namespace
}  // namespace stylewick
