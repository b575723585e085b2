/*
 * Checks HglStyler, which gives a style number to every byte of a stylesheet using the highlight
 * definition the editor ships. A table of short sheets names, for one piece of each, the
 * description of the style it must get. A second test records the styled output through a sink. It
 * checks that restarting at any line end, with the state reported there, gives the same styles and
 * states as styling from the top.
 */
#include "editor/core/hgl_styler.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace stylewick {
namespace {

// The definition the editor ships, read once for all tests.
const HglStyler& ShippedStyler() {
  // A function-local static loads the definition once, on first use. The path is built from this
  // source file's location. A failed load is reported as a test failure, but the styler is still
  // constructed.
  static const HglStyler styler = [] {
    HighlightDefinition definition;
    std::string error;
    const std::filesystem::path path = std::filesystem::path(__FILE__).parent_path() / "../../../data/css";
    EXPECT_TRUE(LoadHighlightDefinition((path / "CSS Level 3.hgl").lexically_normal().string(), definition, error))
        << error;
    return HglStyler(definition);
  }();
  return styler;
}

// Style numbers index Styles(), so rows compare descriptions rather than raw numbers.
std::string DescriptionOf(int style) { return ShippedStyler().Styles()[size_t(style)].Description; }

struct StyleCase {
  const char* text;
  const char* at;       // the first occurrence of this text is checked
  const char* style;    // the description of its style
};

class Highlighting : public ::testing::TestWithParam<StyleCase> {};

TEST_P(Highlighting, StylesEachPartOfTheSheet) {
  const std::string text = GetParam().text;
  const std::vector<uint8_t> styles = ShippedStyler().StyleAll(text);
  // StyleAll yields one style per byte, so the lengths must match before indexing by offset.
  ASSERT_EQ(styles.size(), text.size());
  const size_t at = text.find(GetParam().at);
  ASSERT_NE(at, std::string::npos);
  // Every byte of the checked piece must carry the style, not just its first byte.
  for (size_t i = at; i < at + std::string(GetParam().at).size(); ++i)
    EXPECT_EQ(DescriptionOf(styles[i]), GetParam().style) << "byte " << i;
}

// The rows test context as well as words. color gets Properties, while colr, which is not a known
// property, gets Property names. A string continued by a backslash before a line break stays a
// string. A semicolon inside a quoted url does not end the value. Rules nested in @media, or after
// &, keep their selector and property styles.
INSTANTIATE_TEST_SUITE_P(
    Sheets, Highlighting,
    ::testing::Values(StyleCase{"a { color: red; }", "color", "Properties"},
                      StyleCase{"a { colr: red; }", "colr", "Property names"},
                      StyleCase{"a { color: red; }", "red", "Colour names"},
                      StyleCase{"a { display: flex; }", "flex", "Keyword values"},
                      StyleCase{"a { color: #a0b0c0; }", "#a0b0c0", "Colours"},
                      StyleCase{"a { margin: -1.5em 0; }", "-1.5em", "Values numbers"},
                      StyleCase{"a { width: calc(100% - 2px); }", "calc", "Functions"},
                      StyleCase{"a { color: red ! important; }", "! important", "Important marks"},
                      StyleCase{"a { background: url(\"x;y.png\") no-repeat; }", "url(\"x;y.png\")", "Value URLs"},
                      StyleCase{"a { font-family: \"Times New Roman\"; }", "\"Times New Roman\"", "Strings"},
                      StyleCase{"/* one\n two */ a { }", "two */", "Comments"},
                      StyleCase{"a { content: \"line\\\nnext\"; }", "next\"", "Strings"},
                      StyleCase{"div.nav > a:hover { }", "div", "Elements"},
                      StyleCase{"div.nav > a:hover { }", ".nav", "Selectors"},
                      StyleCase{"div.nav > a:hover { }", ":hover", "Pseudo-classes"},
                      StyleCase{"p::before { }", "::before", "Pseudo-elements"},
                      StyleCase{"input[type=\"text\"] { }", "type", "Attribute selectors"},
                      StyleCase{"li:nth-child(2n+1) { }", "2n", "Selectors numbers"},
                      StyleCase{"@media screen and (min-width: 768px) { }", "@media", "At-keywords"},
                      StyleCase{"@media screen and (min-width: 768px) { }", "screen", "Media types"},
                      StyleCase{"@media screen and (min-width: 768px) { }", "min-width", "Media features"},
                      StyleCase{"@media screen and (min-width: 768px) { }", "768px", "At-rules numbers"},
                      StyleCase{"@import url(base.css);", "url(base.css)", "URLs"},
                      StyleCase{"@media print {\n  a:hover { color: red }\n}", "hover", "Pseudo-classes"},
                      StyleCase{"@media print {\n  a:hover { color: red }\n}", "color", "Properties"},
                      StyleCase{".card {\n  color: red;\n  &:hover { top: 0 }\n}", ":hover", "Pseudo-classes"},
                      StyleCase{".card {\n  color: red;\n  &:hover { top: 0 }\n}", "top", "Properties"},
                      StyleCase{"@font-face { font-family: x; src: url(a.woff); }", "src", "Properties"}));

// Records what the styler hands out: the style of every byte and the state at each line end.
class Record : public HglStyler::Sink {
public:
  // Each run appends its length in copies of its style, so styles stays parallel to the bytes of
  // the text.
  void Run(size_t length, int style) override { styles.insert(styles.end(), length, uint8_t(style)); }
  // Records the offset reached at each line end together with the state handed out there, which is
  // the state a later pass resumes with.
  void LineEnd(int state) override {
    lineEnds.push_back(styles.size());
    states.push_back(state);
  }

  std::vector<uint8_t> styles;
  std::vector<size_t> lineEnds;  // the offset after each line end
  std::vector<int> states;
};

TEST(HglStyler, ResumingAtALineWithItsStateStylesAsFromTheTop) {
  // Every line leaves a different state: open comments, strings over a line
  // break, nested blocks, a declaration across lines, CR LF line ends.
  const std::string text =
      "/* a comment\r\n over lines */ @media print {\n"
      "  .card > a:hover {\n    color: red;\n    content: \"one\\\n two\";\n"
      "    margin:\n      1px 2px;\n  }\n  &:focus { top: 0 }\n}\n"
      "p { background: url(x.png) !important }\n";
  const HglStyler& styler = ShippedStyler();
  Record top;
  // Styling from offset 0 with the start state must match StyleAll, which makes this recording the
  // reference.
  styler.StyleText(text, 0, text.size(), HglStyler::kStartState, top);
  ASSERT_EQ(top.styles, styler.StyleAll(text));
  // Guards against a sample that breaks into too few lines for the resume loop to cover the states
  // listed above.
  ASSERT_GE(top.lineEnds.size(), 10u);
  for (size_t line = 0; line < top.lineEnds.size(); ++line) {
    Record resumed;
    // Starting after a line with the state recorded there must reproduce the rest of the styles
    // exactly. A state that lost track of an open comment, a string, a block or a declaration
    // would show up as a mismatch here.
    styler.StyleText(text, top.lineEnds[line], text.size(), top.states[line], resumed);
    EXPECT_EQ(resumed.styles, std::vector<uint8_t>(top.styles.begin() + long(top.lineEnds[line]), top.styles.end()))
        << "resumed after line " << line;
    // The first state reported when resuming belongs to the next line end, hence the offset of
    // one.
    EXPECT_EQ(resumed.states, std::vector<int>(top.states.begin() + long(line) + 1, top.states.end()))
        << "resumed after line " << line;
  }
}

}  // namespace
}  // namespace stylewick
