/*
 * Checks MessageRange, which picks the byte span a message at a position refers to. That span is
 * the detail when it matches there without regard to case. Otherwise it is the token from the
 * position up to a blank, semicolon, parenthesis or line end, or a whole quoted string.
 */
#include "editor/core/message_range.h"

#include <gtest/gtest.h>
#include <string>

namespace stylewick {
namespace {

struct RangeCase {
  const char* name;
  std::string text;
  int position;
  const char* detail;
  int start;            // expected
  std::string covered;  // expected text of the range
};

class MessageRangeTest : public ::testing::TestWithParam<RangeCase> {};

// Bounds are asserted before substr, so a bad range stops the test before substr gets an
// out-of-range span.
TEST_P(MessageRangeTest, CoversTheTextTheMessageIsAbout) {
  const RangeCase& c = GetParam();
  ByteRange r = MessageRange(c.text, c.position, c.detail);
  EXPECT_EQ(r.Start, c.start);
  ASSERT_LE(r.Start, r.End);
  ASSERT_LE(r.End, int(c.text.size()));
  EXPECT_EQ(c.text.substr(size_t(r.Start), size_t(r.End - r.Start)), c.covered);
}

// Positions past the end clamp to the text length and negative ones to 0. A start inside a UTF-8
// character moves back to its first byte, 14 to 13, and a detail ending inside one grows to cover
// it. A detail that does not match, such as Unknown property, falls back to the token, which keeps
// the colon. An unclosed quote ends at the line end.
INSTANTIATE_TEST_SUITE_P(
    Cases, MessageRangeTest,
    ::testing::Values(
        RangeCase{"DetailIgnoringCase", "a { COLOR: inherit; }", 4, "color: inherit", 4, "COLOR: inherit"},
        RangeCase{"BadValue", "a { width: 10pz; }", 11, "10pz", 11, "10pz"},
        RangeCase{"UnknownPropertyName", "a { colr: red }", 4, "Unknown property", 4, "colr:"},
        RangeCase{"TokenEndsAtAParenthesis", "a { color: rgb(1,2) }", 11, "", 11, "rgb"},
        RangeCase{"TokenEndsAtALineEnd", "a { width: 10pz\r\n}", 11, "", 11, "10pz"},
        RangeCase{"TokenAtTheEndOfTheText", "a { width: 10pz", 11, "", 11, "10pz"},
        RangeCase{"DetailLongerThanTheText", "a { colo", 4, "color", 4, "colo"},
        RangeCase{"OnABlank", "a {  }", 3, "", 3, " "},
        RangeCase{"OnADelimiter", "a { ; }", 4, "", 4, ";"},
        RangeCase{"AtTheEnd", "a {}", 4, "a", 4, ""},
        RangeCase{"PastTheEnd", "a {}", 9, "", 4, ""},
        RangeCase{"EmptyText", "", 0, "", 0, ""},
        RangeCase{"NegativePosition", "a {}", -4, "", 0, "a"},
        RangeCase{"NonAsciiToken", "a { font-family: Gr\xC3\xB6\xC3\x9F" "e; }", 17, "", 17,
                  "Gr\xC3\xB6\xC3\x9F" "e"},
        RangeCase{"InsideACharacter", "p { content: \xC3\xB6 }", 14, "", 13, "\xC3\xB6"},
        RangeCase{"DetailEndingInsideACharacter", "a { b: Gr\xC3\xB6\xC3\x9F }", 7, "Gr\xC3", 7, "Gr\xC3\xB6"},
        RangeCase{"QuotedString", "a { content: \"x; y\" }", 13, "", 13, "\"x; y\""},
        RangeCase{"QuoteWithAnEscapedQuote", "a { content: 'it\\'s' }", 13, "", 13, "'it\\'s'"},
        RangeCase{"UnclosedQuoteEndsAtTheLineEnd", "a { content: 'x; y\n}", 13, "", 13, "'x; y"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylewick
