#include "editor/core/comment_toggle.h"

#include <gtest/gtest.h>
#include <string>

#include "services/text_encoding.h"

namespace stylewick {
namespace {

// Text with the selection marked by '|': one for a caret, two around a selection.
struct Marked {
  std::string Text;
  int Start = 0;
  int End = 0;
};

Marked Unmark(std::string_view marked) {
  Marked m;
  int marks[2] = {-1, -1};
  int count = 0;
  for (char c : marked) {
    if (c == '|' && count < 2) {
      marks[count++] = int(m.Text.size());
    } else {
      m.Text += c;
    }
  }
  m.Start = marks[0];
  m.End = count == 2 ? marks[1] : marks[0];
  return m;
}

std::string Mark(std::string text, int start, int end) {
  if (start != end) text.insert(size_t(end), "|");
  text.insert(size_t(start), "|");
  return text;
}

Marked Apply(const Marked& before) {
  TextReplacement r = ToggleComment(before.Text, before.Start, before.End);
  Marked after;
  after.Text = before.Text.substr(0, size_t(r.Start)) + r.Text + before.Text.substr(size_t(r.End));
  after.Start = r.SelectionStart;
  after.End = r.SelectionEnd;
  return after;
}

struct ToggleCase {
  const char* name;
  const char* before;  // selection marked
  const char* after;   // text and selection afterwards, marked
  bool roundTrip;      // toggling twice gives the text before back, not only a normalised form of it
};

class ToggleCommentTest : public ::testing::TestWithParam<ToggleCase> {};

TEST_P(ToggleCommentTest, GivesTheTextAndTheSelectionAfterwards) {
  Marked after = Apply(Unmark(GetParam().before));
  EXPECT_EQ(Mark(after.Text, after.Start, after.End), GetParam().after);
  EXPECT_TRUE(IsValidUtf8(after.Text));
}

TEST_P(ToggleCommentTest, TogglingTwiceGivesTheTextBack) {
  Marked before = Unmark(GetParam().before);
  // A comment without the blanks a toggle writes gets them back; from there on it round-trips.
  if (!GetParam().roundTrip) before = Apply(Apply(before));
  EXPECT_EQ(Apply(Apply(before)).Text, before.Text);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ToggleCommentTest,
    ::testing::Values(
        ToggleCase{"DeclarationLine", "a {\n  col|or: red;\n}", "a {\n  |/* color: red; */|\n}", true},
        ToggleCase{"IndentedLineSelected", "|    margin: 0;\n|", "    |/* margin: 0; */|\n", true},
        ToggleCase{"MultiLineSelection", "a {\n|  color: red;\n  margin: 0;\n|}",
                   "a {\n  |/* color: red;\n  margin: 0; */|\n}", true},
        ToggleCase{"WholeRule", "|a { color: red }|\nb {}", "|/* a { color: red } */|\nb {}", true},
        ToggleCase{"CrLfLine", "a {\r\n  co|lor: red;\r\n}\r\n", "a {\r\n  |/* color: red; */|\r\n}\r\n", true},
        ToggleCase{"CaretBetweenCrAndLf", "a: b;\r|\nc: d;", "|/* a: b; */|\r\nc: d;", true},
        ToggleCase{"PartOfALine", "color: |red|;", "color: |/* red */|;", true},
        ToggleCase{"NonAscii", "|  content: \"\xC3\x9C" "ber \xE2\x86\x92\";|",
                   "  |/* content: \"\xC3\x9C" "ber \xE2\x86\x92\"; */|", true},
        // Comments inside the range stay in it; their ends are escaped so the new comment does not end early.
        ToggleCase{"CommentInside", "|a: b; /* note */ c: d;|", "|/* a: b; /* note *\\/ c: d; */|", true},
        ToggleCase{"TwoComments", "|/* a */ /* b */|", "|/* /* a *\\/ /* b *\\/ */|", true},
        ToggleCase{"CommentEndInAString", "|content: '*/';|", "|/* content: '*\\/'; */|", true},
        ToggleCase{"EscapedCommentEndInAString", "|a: '*\\/';|", "|/* a: '*\\\\/'; */|", true},
        ToggleCase{"UnclosedComment", "|a; /* b|", "|/* a; /* b */|", true},
        // A range inside a comment or a string grows to all of it.
        ToggleCase{"CaretInAComment", "/* co|lor: red; */", "|color: red;|", true},
        ToggleCase{"SelectionInAComment", "/* a |b| c */", "|a b c|", true},
        ToggleCase{"SelectionCuttingAComment", "|a; /* b| */ c;", "|/* a; /* b *\\/ */| c;", true},
        ToggleCase{"SelectionCuttingAString", "a: 'x |/* y'; b: c;|", "a: |/* 'x /* y'; b: c; */|", true},
        ToggleCase{"CommentWithoutBlanks", "|/*x*/|", "|x|", false},
        ToggleCase{"CommentOnItsOwnLines", "|/*\n  a {}\n*/|", "|\n  a {}\n|", false},
        // A blank line gets an empty comment to type into.
        ToggleCase{"EmptyLine", "a {\n|\n}", "a {\n/* | */\n}", true},
        ToggleCase{"BlankIndentedLine", "a {\n  |  \n}", "a {\n    /* | */\n}", true},
        ToggleCase{"EmptyText", "|", "/* | */", true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ToggleComment, ClampsAndOrdersTheOffsets) {
  TextReplacement r = ToggleComment("a: b;", 100, -3);
  EXPECT_EQ(r.Start, 0);
  EXPECT_EQ(r.End, 5);
  EXPECT_EQ(r.Text, "/* a: b; */");
  EXPECT_EQ(r.SelectionStart, 0);
  EXPECT_EQ(r.SelectionEnd, 11);
}

TEST(ToggleComment, NeverSplitsACharacter) {
  const std::string text = "\xC3\x9C\xE2\x86\x92";  // two characters of two and three bytes
  TextReplacement r = ToggleComment(text, 1, 3);
  EXPECT_EQ(r.Start, 0);
  EXPECT_EQ(r.End, 5);
  EXPECT_EQ(r.Text, "/* " + text + " */");
}

}  // namespace
}  // namespace stylewick
