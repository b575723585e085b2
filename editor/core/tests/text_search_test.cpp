/*
 * Tests TextSearch, which finds plain or regular-expression patterns in UTF-8 text. It can search
 * forward or backward, within a byte range, for whole words or not, and with case folding beyond
 * ASCII, and it builds replacement edits. Each parameterised case gives a pattern, options, text,
 * start byte, direction, range and the expected byte span. The other tests cover invalid patterns,
 * empty matches, group expansion, giving up on runaway expressions, and SearchState with
 * RememberText keeping history.
 */
#include "editor/core/search_state.h"
#include "editor/core/text_search.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace stylewick {
namespace {

// Chooses between FindForward and FindBackward in a case.
enum class Direction { Forward, Backward };

struct SearchCase {
  const char* name;
  std::string pattern;
  SearchOptions options;
  std::string text;
  // Byte offset to search from; kEnd means the end of the text.
  size_t from;
  Direction direction;
  // Matches must lie inside this range; kAll sets no limit.
  TextRange range;
  std::optional<TextMatch> expected;
};

SearchOptions Plain() { return {}; }
SearchOptions Regex() { return {.RegularExpression = true}; }
SearchOptions WithCase(SearchOptions options) {
  options.CaseSensitive = true;
  return options;
}
SearchOptions Whole(SearchOptions options) {
  options.WholeWords = true;
  return options;
}

constexpr size_t kEnd = std::string::npos;
constexpr TextRange kAll{};
const std::optional<TextMatch> kNone;

// Builds an expected match from its start and end bytes.
TextMatch At(size_t start, size_t end) { return {start, end}; }

// Applies edits that are left to right and do not overlap.
std::string Applied(const std::string& text, const std::vector<TextEdit>& edits) {
  std::string out;
  // The byte after the last edit copied so far. Each step copies the untouched text up to the next
  // edit, then that edit's replacement.
  size_t done = 0;
  for (const TextEdit& edit : edits) {
    out.append(text, done, size_t(edit.Start) - done);
    out += edit.Text;
    done = size_t(edit.End);
  }
  return out + text.substr(done);
}

class SearchTest : public ::testing::TestWithParam<SearchCase> {};

TEST_P(SearchTest, FindsTheExpectedMatch) {
  const SearchCase& c = GetParam();
  const TextSearch search(c.pattern, c.options);
  // Every case's pattern has to compile; if one does not, its error is printed.
  ASSERT_TRUE(search.Valid()) << search.Error();
  const std::optional<TextMatch> found = c.direction == Direction::Forward
                                             ? search.FindForward(c.text, c.from, c.range)
                                             : search.FindBackward(c.text, c.from, c.range);
  ASSERT_EQ(found.has_value(), c.expected.has_value()) << (found ? found->Start : 0);
  if (found) {
    EXPECT_EQ(found->Start, c.expected->Start);
    EXPECT_EQ(found->End, c.expected->End);
  }
}

using enum Direction;
// Offsets are in bytes, so "é" is two. Whole-word checks treat '-' as a word break and non-ASCII
// bytes as word bytes. A backward match must end at or before `from`: in "ab ab" from 4, the match
// at 3..5 ends at 5, so 0..2 is found. Matches must fit inside the range, yet lookbehind sees the
// text before it and $ matches at its end. LF, CRLF and CR each start a line. Invalid bytes are
// not characters, and a start inside a character moves on to the next one.
INSTANTIATE_TEST_SUITE_P(
    , SearchTest,
    ::testing::Values(
        SearchCase{"PlainFindsTheFirst", "color", Plain(), "a { color: red; color: blue }", 0, Forward, kAll, At(4, 9)},
        SearchCase{"PlainStartsAtFrom", "color", Plain(), "a { color: red; color: blue }", 5, Forward, kAll,
                   At(16, 21)},
        SearchCase{"PlainTakesDotLiterally", "a.c", Plain(), "abc a.c", 0, Forward, kAll, At(4, 7)},
        SearchCase{"RegexDotIsAnyCharacter", "a.c", Regex(), "abc a.c", 0, Forward, kAll, At(0, 3)},
        SearchCase{"IgnoresAsciiCase", "COLOR", Plain(), "Color", 0, Forward, kAll, At(0, 5)},
        SearchCase{"KeepsAsciiCase", "COLOR", WithCase(Plain()), "Color COLOR", 0, Forward, kAll, At(6, 11)},
        SearchCase{"PlainFoldsNonAsciiCase", "é", Plain(), "x É", 0, Forward, kAll, At(2, 4)},
        SearchCase{"RegexFoldsNonAsciiCase", "É+", Regex(), "aéÉ", 0, Forward, kAll, At(1, 5)},
        SearchCase{"KeepsNonAsciiCase", "é", WithCase(Plain()), "É é", 0, Forward, kAll, At(3, 5)},
        SearchCase{"RegexWordKnowsNonAsciiLetters", "\\w+", Regex(), " café;", 0, Forward, kAll, At(1, 6)},
        // A candidate inside a longer word does not hide the word that follows.
        SearchCase{"WholeWordSkipsPartOfAWord", "aa", Whole(Plain()), "aaa aa", 0, Forward, kAll, At(4, 6)},
        SearchCase{"WholeWordRefusesPrefix", "color", Whole(Plain()), "colors", 0, Forward, kAll, kNone},
        // '-' is no word byte, so the property name's tail is a word of its own.
        SearchCase{"WholeWordAfterHyphen", "color", Whole(Plain()), "background-color: red", 0, Forward, kAll,
                   At(11, 16)},
        SearchCase{"WholeWordNonAsciiIsWordByte", "caf", Whole(Plain()), "café caf", 0, Forward, kAll, At(6, 9)},
        SearchCase{"WholeWordRegex", "a+", Whole(Regex()), "ba aa", 0, Forward, kAll, At(3, 5)},
        SearchCase{"WholeWordRangeEdgesAreNoWord", "b", Whole(Plain()), "abc", 0, Forward, {1, 2}, At(1, 2)},
        SearchCase{"BackwardFindsTheLastBeforeFrom", "a", Plain(), "a a a", 4, Backward, kAll, At(2, 3)},
        SearchCase{"BackwardSkipsAMatchEndingAfterFrom", "ab", Plain(), "ab ab", 4, Backward, kAll, At(0, 2)},
        SearchCase{"BackwardAtTheEnd", "ab", Plain(), "ab ab", kEnd, Backward, kAll, At(3, 5)},
        SearchCase{"BackwardNothingBefore", "ab", Plain(), "x ab", 3, Backward, kAll, kNone},
        SearchCase{"BackwardWholeWord", "aa", Whole(Plain()), "aa aaa", kEnd, Backward, kAll, At(0, 2)},
        SearchCase{"RangeCutsTheMatchOff", "color", Plain(), "color", 0, Forward, {0, 3}, kNone},
        SearchCase{"RangeStartSkipsAMatch", "ab", Plain(), "ab ab", 0, Forward, {1, kEnd}, At(3, 5)},
        SearchCase{"BackwardRangeEnd", "ab", Plain(), "ab ab", kEnd, Backward, {0, 4}, At(0, 2)},
        SearchCase{"DollarMatchesAtTheRangeEnd", "b$", Regex(), "abc", 0, Forward, {0, 2}, At(1, 2)},
        SearchCase{"LookbehindSeesTheTextBefore", "(?<=a)b", Regex(), "ab", 0, Forward, {1, kEnd}, At(1, 2)},
        SearchCase{"CaretIsALineStartAfterLf", "^b", Regex(), "ab\nb", 0, Forward, kAll, At(3, 4)},
        SearchCase{"CaretIsALineStartAfterCrLf", "^b", Regex(), "ab\r\nb", 0, Forward, kAll, At(4, 5)},
        SearchCase{"CaretIsALineStartAfterCr", "^b", Regex(), "ab\rb", 0, Forward, kAll, At(3, 4)},
        SearchCase{"DollarIsALineEndBeforeCrLf", "a$", Regex(), "ba\r\nb", 0, Forward, kAll, At(1, 2)},
        SearchCase{"BrokenUtf8BeforeTheMatch", "b", Plain(), "a\xff\xfe b", 0, Forward, kAll, At(4, 5)},
        SearchCase{"TruncatedSequenceBeforeTheMatch", "é", Plain(), "\xc3 é", 0, Forward, kAll, At(2, 4)},
        SearchCase{"BrokenUtf8IsNoCharacter", "a.b", Regex(), "a\xff" "b a b", 0, Forward, kAll, At(4, 7)},
        SearchCase{"FromInsideACharacter", "é", Plain(), "éé", 1, Forward, kAll, At(2, 4)},
        SearchCase{"FromPastTheText", "a", Plain(), "a", 5, Forward, kAll, kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SearchTest, AnInvalidExpressionNamesTheReasonAndCharacter) {
  // The error gives the reason and a 1-based character position: "(ab" reports 4, one past its
  // last character. An invalid search finds and replaces nothing.
  const TextSearch search("(ab", Regex());
  EXPECT_FALSE(search.Valid());
  EXPECT_EQ(search.Error(), "missing closing parenthesis at character 4");
  EXPECT_FALSE(search.FindForward("(ab", 0));
  EXPECT_TRUE(search.FindAll("(ab").empty());
  // Characters, not bytes: "é" is one.
  EXPECT_EQ(TextSearch("é)", Regex()).Error(), "unmatched closing parenthesis at character 2");
  // The same pattern as plain text is fine.
  EXPECT_TRUE(TextSearch("(ab", Plain()).Valid());
}

TEST_F(SearchTest, AnEmptyPatternIsNotValidWithoutAnError) {
  // An empty pattern is invalid with an empty error text, and it finds nothing.
  const TextSearch search("", Regex());
  EXPECT_FALSE(search.Valid());
  EXPECT_EQ(search.Error(), "");
  EXPECT_FALSE(search.FindBackward("abc", 3));
}

TEST_F(SearchTest, EmptyMatchesMoveOnByAWholeCharacter) {
  const TextSearch star("x*", Regex());
  const std::string text = "axé";
  // An empty match at 0, "x" at 1..2, and an empty match at 2. Then both bytes of "é" are skipped,
  // so the next empty match is at 4, not 3.
  EXPECT_EQ(star.FindAll(text), (std::vector<TextMatch>{{0, 0}, {1, 2}, {2, 2}, {4, 4}}));
  EXPECT_EQ(Applied(text, star.ReplaceAll(text, "-")), "-a--é-");

  const TextSearch caret("^", Regex());
  const std::string lines = "a\nb\r\nc";
  // In "a\nb\r\nc", "^" matches at 0, after the LF at 2, and after the CRLF at 5, never at 4
  // between the CR and LF.
  EXPECT_EQ(caret.ReplaceAll(lines, "> "), (std::vector<TextEdit>{{0, 0, "> "}, {2, 2, "> "}, {5, 5, "> "}}));
  EXPECT_EQ(Applied(lines, caret.ReplaceAll(lines, "> ")), "> a\n> b\r\n> c");
  // "$" finds each line end once, never between CR and LF.
  EXPECT_EQ(TextSearch("$", Regex()).FindAll(lines), (std::vector<TextMatch>{{1, 1}, {3, 3}, {6, 6}}));
}

TEST_F(SearchTest, ReplaceAllExpandsGroups) {
  const TextSearch search("(\\w+): (\\w+)", Regex());
  const std::string text = "a { color: red }";
  // The match "color: red" covers bytes 4..14. $2 and $1 expand to groups, $$ gives "$", $0 gives
  // the whole match, and $3, which has no group, stays literal, as does a trailing lone "$".
  EXPECT_EQ(search.ReplaceAll(text, "$2 $1 $$ $3 $0 $"),
            (std::vector<TextEdit>{{4, 14, "red color $ $3 color: red $"}}));
  // A group that took no part is empty.
  EXPECT_EQ(TextSearch("(a)|(b)", Regex()).ReplaceAll("b", "[$1$2]"), (std::vector<TextEdit>{{0, 1, "[b]"}}));
}

TEST_F(SearchTest, ReplaceAllEditsEveryOccurrence) {
  const TextSearch search("red", Plain());
  const std::string text = "red; Red; RED";
  // A plain search takes "$1" literally, and ignoring case finds all three spellings.
  const std::vector<TextEdit> edits = search.ReplaceAll(text, "$1");
  EXPECT_EQ(edits, (std::vector<TextEdit>{{0, 3, "$1"}, {5, 8, "$1"}, {10, 13, "$1"}}));
  EXPECT_EQ(Applied(text, edits), "$1; $1; $1");
  // The range {1, 9} leaves out the match at 0, which starts before it, and the one at 10..13,
  // which ends past it.
  EXPECT_EQ(search.ReplaceAll(text, "x", {1, 9}), (std::vector<TextEdit>{{5, 8, "x"}}));
}

TEST_F(SearchTest, ARunawayExpressionGivesUp) {
  // This nested quantifier on 30 a's followed by b makes every search give up and report no match.
  const TextSearch search("(a+)+$", Regex());
  const std::string text = std::string(30, 'a') + "b";
  EXPECT_FALSE(search.FindForward(text, 0));
  EXPECT_FALSE(search.FindBackward(text, text.size()));
  EXPECT_TRUE(search.FindAll(text).empty());
}

TEST_F(SearchTest, AnExpressionSlowAtEveryLineGivesUp) {
  // Each line stays under the limits of one start position; the many lines
  // together would take minutes.
  std::string text;
  // 3000 lines of 18 a's ending in b, so no line matches, then a final "aa" that does.
  for (int line = 0; line < 3000; ++line) text += std::string(18, 'a') + "b\n";
  text += "aa";
  const TextSearch search("(a+)+$", Regex());
  EXPECT_TRUE(search.FindAll(text).empty());
  // The budget is per call: a later search finds what is there.
  EXPECT_EQ(search.FindForward(text, text.size() - 2), (TextMatch{text.size() - 2, text.size()}));
}

TEST_F(SearchTest, AcceptRemembersTextsAndOptions) {
  SearchState state;
  const std::string replace = "blue";
  // Texts go to the front of their history, and empty texts are left out. A null replace text
  // keeps the earlier one, and the options of the latest call replace the old ones.
  state.Accept("red", &replace, {.FromCaret = true, .WholeWords = true});
  state.Accept("green", nullptr, {});
  state.Accept("red", nullptr, {.Backward = true});
  state.Accept("", nullptr, {});
  EXPECT_EQ(state.SearchText, "");
  EXPECT_EQ(state.SearchHistory, (std::vector<std::string>{"red", "green"}));
  EXPECT_EQ(state.ReplaceText, "blue");
  EXPECT_EQ(state.ReplaceHistory, (std::vector<std::string>{"blue"}));
  EXPECT_EQ(state.Options, SearchOptions{});
  EXPECT_FALSE(state.Continue);
  // Continue is false after the call with default options, and true after a call with FromCaret.
  state.Accept("red", nullptr, {.FromCaret = true});
  EXPECT_TRUE(state.Continue);
}

TEST_F(SearchTest, HistoryKeepsTheMostRecentTexts) {
  std::vector<std::string> history;
  // Keeps the newest first. "29" at the front and "5" at the back means a cap of 25 texts.
  for (int i = 0; i < 30; ++i) RememberText(history, std::to_string(i), SearchState::kHistoryLength);
  ASSERT_EQ(history.size(), SearchState::kHistoryLength);
  EXPECT_EQ(history.front(), "29");
  EXPECT_EQ(history.back(), "5");
  // Adding a text already there moves it to the front without a duplicate, and the length stays
  // the same.
  RememberText(history, "20", SearchState::kHistoryLength);
  EXPECT_EQ(history.size(), SearchState::kHistoryLength);
  EXPECT_EQ(history[0], "20");
  EXPECT_EQ(history[1], "29");
  EXPECT_EQ(std::count(history.begin(), history.end(), "20"), 1);
}

}  // namespace
}  // namespace stylewick
