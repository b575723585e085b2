// Lines and columns found by one forward walk are those counted afresh from
// the line's start for every offset.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cli/text_position.h"
#include "services/text_encoding.h"

namespace stylewick::cli::testing {
namespace {

// Every offset on its own: the line from a list of line starts, the column
// from the characters of the line's text cut at the offset.
TextPosition CountedAfresh(std::string_view text, int64_t offset) {
  size_t at = static_cast<size_t>(std::clamp<int64_t>(offset, 0, static_cast<int64_t>(text.size())));
  std::vector<size_t> starts{0};
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\n' || text[i] == '\r') starts.push_back(i + 1);
  }
  size_t line = static_cast<size_t>(std::upper_bound(starts.begin(), starts.end(), at) - starts.begin()) - 1;
  return {static_cast<int>(line) + 1, static_cast<int>(Utf8Length(text.substr(starts[line], at - starts[line]))) + 1};
}

struct PositionCase {
  const char* name;
  std::string text;
};

void PrintTo(const PositionCase& c, std::ostream* out) { *out << c.name; }

class TextPositionsTable : public ::testing::TestWithParam<PositionCase> {};

// The offsets of the text (and one before and after it) in ascending order,
// as messages come: every one, and every 13th, which walks longer stretches at
// once; then a few backwards, which start the walk again.
TEST_P(TextPositionsTable, MatchesCountingAfresh) {
  const std::string& text = GetParam().text;
  const int64_t size = static_cast<int64_t>(text.size());
  for (int64_t step : {1, 13}) {
    TextPositions walker(text);
    for (int64_t offset = -1; offset <= size + 1; offset += step) {
      for (int repeat = 0; repeat < 2; ++repeat) {  // messages share offsets
        TextPosition got = walker.At(offset), expected = CountedAfresh(text, offset);
        ASSERT_EQ(got.Line, expected.Line) << "offset " << offset << " step " << step;
        ASSERT_EQ(got.Column, expected.Column) << "offset " << offset << " step " << step;
      }
    }
  }
  TextPositions walker(text);
  for (int64_t offset : {size, size / 2, int64_t{1}, size - 1, int64_t{0}}) {
    TextPosition got = walker.At(offset), expected = CountedAfresh(text, offset);
    EXPECT_EQ(got.Line, expected.Line) << "offset " << offset;
    EXPECT_EQ(got.Column, expected.Column) << "offset " << offset;
  }
}

std::string LongLine() {
  std::string line;
  for (int i = 0; i < 300; ++i) line += "a{colr:red}";
  return line + "é\tb{}";
}

// Blank lines by the hundred, then short ones.
std::string ManyLines() {
  std::string text(600, '\n');
  for (int i = 0; i < 400; ++i) text += i % 7 ? "a { x: y }\n" : "\n";
  return text;
}

INSTANTIATE_TEST_SUITE_P(
    Texts, TextPositionsTable,
    ::testing::Values(PositionCase{"Empty", ""},
                      PositionCase{"OneLongLine", LongLine()},
                      PositionCase{"LineFeeds", "a{}\n\nb { color: red }\nc{}"},
                      PositionCase{"ManyLines", ManyLines()},
                      PositionCase{"CarriageReturnLineFeed", "a{}\r\nb{}\r\n\r\nc {\r\n  x: y }\r\n"},
                      PositionCase{"LoneCarriageReturns", "a{}\rb{}\r\r\nc\n\rd\r"},
                      PositionCase{"Tabs", "\ta {\n\t\tcolor:\tred; }\t\n"},
                      PositionCase{"MultiByte", "é{}\n.ü€𝄞 { x: \"日本語\" }\n€€€€€€€€€€"},
                      PositionCase{"InvalidBytes", std::string("a\xC3\n\xE2\x82 b\xFF\xF0\x9F\x98\r\n\x80\x80ok\xED\xA0\x80x")},
                      PositionCase{"EndsInsideACharacter", "abcdefgh\xE2\x82"}),
    [](const ::testing::TestParamInfo<PositionCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylewick::cli::testing
