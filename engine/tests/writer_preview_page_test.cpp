/*
 * Tests how a parsed rule picks the sample markup of its preview page, and how the page and the
 * sample lines are built from it. SampleKind takes a rule and two switches. The cases show that a
 * switch turned off falls back to a paragraph, and that among declarations asking for a table or a
 * list the later one decides. RulePreviewPage fills the given line vector and returns those same
 * lines joined with newlines, while RuleSampleElements only appends to the lines it is given.
 */
#include "engine/preview_page.h"

#include <gtest/gtest.h>

#include "parse_fixture.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

using testing::RecordingDocument;

// The rule text is parsed, tables and lists are passed on as SampleKind's two switches, and
// expected is a samplekind value.
struct KindCase {
  const char* rule;
  bool tables, lists;
  uint8_t expected;
};

class SampleKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(SampleKindTest, FollowsTheLastDeclarationThatAsks) {
  const KindCase& c = GetParam();
  RecordingDocument doc;
  doc.ParseText(c.rule);
  // Children[0] is the first top-level node; the cast holds because each case's text parses to one
  // selector block.
  EXPECT_EQ(SampleKind(static_cast<TCssSelectorNode&>(*doc.Children[0]), c.tables, c.lists), c.expected) << c.rule;
}

const KindCase kKindCases[] = {
    {"a { list-style-type: disc }", true, true, samplekind::List},
    {"a { list-style-type: disc }", true, false, samplekind::Paragraph},
    {"a { color: red }", true, true, samplekind::Paragraph},
    {"a { border-collapse: collapse }", true, true, samplekind::Table},
    {"a { Table-Layout: fixed }", false, true, samplekind::Paragraph},
    {"a { list-style: none; empty-cells: show }", true, true, samplekind::Table},
    {"a { caption-side: top; list-style: none }", true, true, samplekind::List},
};

INSTANTIATE_TEST_SUITE_P(Cases, SampleKindTest, ::testing::ValuesIn(kKindCases));

TEST(RulePreviewPage, ListRuleGetsTheListPage) {
  RecordingDocument doc;
  doc.ParseText("nav li { list-style-type: square }");
  // The "old" line is not in the expected lines, so the page replaces what the vector held instead
  // of appending to it.
  std::vector<std::string> lines{"old"};
  std::string page = RulePreviewPage(static_cast<TCssSelectorNode&>(*doc.Children[0]), lines);
  // The selector "nav li" gives way to ul, the list sample's element, and the declaration is
  // written without the blank after its colon.
  const std::vector<std::string> expected = {
      "<html>", "<head>", "<title>Test</title>", "<style type=\"text/css\">", "ul", "{",
      "list-style-type:square;", "}", "</style>", "</head>", "<body>", "<ul>", "<li>Lorem</li>", "<li>ipsum</li>",
      "<li>dolor</li>", "<li>sit</li>", "<li>amet</li>", "</ul>", "</body></html>"};
  EXPECT_EQ(lines, expected);
  EXPECT_EQ(page, Join(expected, "\n"));
}

TEST(RulePreviewPage, StyleTextCannotEndTheStyleElement) {
  RecordingDocument doc;
  doc.ParseText("p { content: \"</STYLE><script>alert(1)</script>\" }");
  std::vector<std::string> lines;
  std::string page = RulePreviewPage(static_cast<TCssSelectorNode&>(*doc.Children[0]), lines);
  // The "</" inside the string value is written as "<\/", so no spelling of the closing style tag,
  // in any case, reaches the page.
  EXPECT_EQ(FindNoCase(page, "</style><script"), std::string::npos);
  EXPECT_TRUE(Contains(page, "content:\"<\\/STYLE><script>alert(1)</script>\";")) << page;
  EXPECT_TRUE(Contains(page, "<p>Lorem ipsum dolor sit amet")) << page;
}

TEST(RuleSampleElements, AppendsWithoutTouchingEarlierLines) {
  RecordingDocument doc;
  doc.ParseText("a { color: red } b { border-spacing: 2px }");
  std::vector<std::string> lines{"<body>"};
  RuleSampleElements(static_cast<TCssSelectorNode&>(*doc.Children[0]), lines, true, true, true);
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "<body>");
  // A rule with no table or list declaration gets one paragraph sample, a single div line appended
  // after "<body>".
  EXPECT_TRUE(StartsWith(lines[1], "<div>Lorem ipsum")) << lines[1];
  EXPECT_TRUE(EndsWith(lines[1], "sed diam voluptua.</div>")) << lines[1];
  RuleSampleElements(static_cast<TCssSelectorNode&>(*doc.Children[1]), lines, true, false, true);
  // With lists switched off, border-spacing still asks for a table, and the table's lines follow
  // the two earlier ones.
  EXPECT_EQ(lines[2], "<table>");
  EXPECT_EQ(lines.back(), "</table>");
}

}  // namespace
}  // namespace stylewick
