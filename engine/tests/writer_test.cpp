/*
 * Tests the writer: FormatSource for whole documents in a chosen layout, RuleText for single
 * nodes, colour-name conversion, and SweepSource, which comments out or drops what the dictionary
 * rejects. Most tests parse a fixed text into a RecordingDocument after setting formatter fields,
 * then compare the written text with an expected one whose line ends are normalised. The
 * round-trip tests flatten a parsed tree into one line per node. They check that the formatted
 * text parses back to the same lines and that formatting that text again changes nothing.
 */
#include "engine/writer.h"

#include <gtest/gtest.h>

#include "engine/selector_parser.h"
#include "parse_fixture.h"
#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

using testing::RecordingDocument;

// Expected texts are written with "\n"; the writer joins lines with CRLF.
std::string Crlf(const std::string& text) { return ReplaceAll(text, "\n", "\r\n"); }

// Defaults are the layout of the cases written as {}: expanded, aligned values, no empty lines,
// and selector lists wrapped at 60. Cases override single fields with designated initializers.
struct Layout {
  uint8_t FormatType = 0;
  bool AlignValues = true;
  bool AddEmptyLines = false;
  uint8_t PropertyCase = 0;
  bool SelectorFormatterEnabled = true;
  uint8_t NamenCase = 0;
  uint16_t WrapAt = 60;
  uint8_t UnknownKeywordMode = unknownmode::ResetAtSemicolon;
};

// The tests call this before ParseText, so every setting, the dictionary's one included, is in
// place before the text is read.
void Apply(RecordingDocument& doc, const Layout& l) {
  doc.Formatter.FormatType = l.FormatType;
  doc.Formatter.AlignValues = l.AlignValues;
  doc.Formatter.AddEmptyLines = l.AddEmptyLines;
  doc.Formatter.PropertyCase = l.PropertyCase;
  doc.Formatter.SelectorFormatterEnabled = l.SelectorFormatterEnabled;
  doc.Formatter.NamenCase = l.NamenCase;
  doc.Formatter.WrapAt = l.WrapAt;
  // The unknown-keyword mode is not a formatter field; it sits on the dictionary reached through
  // the document.
  doc.Dictionary().Dictionary().UnknownKeywordMode = l.UnknownKeywordMode;
}

struct FormatCase {
  const char* label;
  Layout layout;
  const char* input;
  const char* expected;  // FormatSource, lines joined with "\n"
};

class FormatSourceTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(FormatSourceTest, WritesTheLayout) {
  const FormatCase& c = GetParam();
  RecordingDocument doc;
  Apply(doc, c.layout);
  doc.ParseText(c.input);
  std::string out = FormatSource(doc);
  // The comparison is made after turning CRLF into "\n", and the next check removes every CRLF
  // pair and finds no carriage return left, so no line ends in a bare CR.
  EXPECT_EQ(ReplaceAll(out, "\r\n", "\n"), c.expected) << c.label;
  EXPECT_FALSE(Contains(ReplaceAll(out, "\r\n", ""), "\r")) << c.label;
  // FormatSource records its result on the recording document as well as returning it.
  EXPECT_EQ(doc.LastFormattedText, out);
}

const FormatCase kFormatCases[] = {
    {"expanded values start in one column", {}, "p { color: red; background-color: blue }",
     "p {\n    color:            red;\n    background-color: blue;\n}\n"},
    {"compact is one line per rule", {.FormatType = 1}, "p { color: red; background-color: blue }",
     "p { color:red; background-color:blue}\n"},
    {"without alignment one blank follows the colon", {.AlignValues = false}, "p{color:red;background-color:blue}",
     "p {\n    color: red;\n    background-color: blue;\n}\n"},
    {"line at-rules gain their semicolon", {}, "@import url(a.css) print;\n@layer a, b;",
     "@import url(a.css) print;\n@layer a, b;\n"},
    {"unknown at-rules are commented out, a comment end inside them made harmless",
     {.UnknownKeywordMode = unknownmode::NoReset}, "@foo \"*/\" bar;",
     "/* Commented by parser: @foo \"* /\" bar */\n"},
    {"comments and wrapper tokens keep their places", {}, "<!-- /* top */ a{/*in*/color:red} -->",
     "<!--\n/* top */\na {\n    /* in */\n    color: red;\n}\n-->\n"},
    {"media children are rules, comments tight", {}, "@media print { /* c */ p { color: red } }",
     "@media print {\n    /*c*/\n    p {\n        color: red;\n    }\n}\n"},
    {"compact media puts each rule on its own line", {.FormatType = 1},
     "@media print { /* c */ p { color: red } q { margin: 0 } }",
     "@media print {\n    /*c*/\n    p { color:red}\n    q { margin:0}\n}\n"},
    {"empty lines after rules, media blocks and at-rules, none at the end", {.AddEmptyLines = true},
     "@import 'a.css'; p{} @media print { q{} }",
     "@import 'a.css';\n\np {\n}\n\n@media print {\n    q {\n    }\n\n}\n"},
    {"nested rules are blocks, recursively", {},
     ".a { color: red; &:hover { color: blue; .b { margin: 0 } } width: 1px }",
     ".a {\n    color: red;\n    &:hover {\n        color: blue;\n        .b {\n            margin: 0;\n        }\n    }\n"
     "    width: 1px;\n}\n"},
    {"compact nesting writes the outer block over several lines", {.FormatType = 1},
     ".a { color: red; &:hover { color: blue } }", ".a {\n    color:red;\n    &:hover { color:blue}\n}\n"},
    {"keyframe blocks", {.FormatType = 1}, "@keyframes k { from { margin: 0 } 50% { margin: 1px } }",
     "@keyframes k {\n    from { margin:0}\n    50% { margin:1px}\n}\n"},
    {"subset blocks inside subset blocks, with their at-rule statements", {},
     "@supports (display:grid) { @media screen { a { b: c } @layer x; } }",
     "@supports (display:grid) {\n    @media screen {\n        a {\n            b: c;\n        }\n        @layer x;\n    }\n}\n"},
    {"a rule block holding an at-rule block", {.FormatType = 1}, ".c { @media (x) { padding: 0 } }",
     ".c {\n    @media (x) { padding:0}\n}\n"},
    {"at-rule texts are not run through the selector writer", {.NamenCase = namecase::Upper},
     "@font-face { src: x } @page :first { margin: 0 } div>a { margin: 0 }",
     "@font-face {\n    src: x;\n}\n@page :first {\n    margin: 0;\n}\nDIV > A {\n    margin: 0;\n}\n"},
    {"without the selector writer the text stays", {.FormatType = 1, .SelectorFormatterEnabled = false},
     "h1,h2 , p  em { margin: 0 }", "h1,h2 , p  em { margin:0}\n"},
    {"selector lists wrap after commas", {.FormatType = 1, .WrapAt = 30},
     ".alpha, .beta, .gamma, .delta, .epsilon { margin: 0 }",
     ".alpha, .beta, .gamma, .delta,\n.epsilon { margin:0}\n"},
    {"property case, but custom properties keep theirs", {.PropertyCase = namecase::Upper},
     "p { Color: red; --Brand: 1 }", "p {\n    COLOR:   red;\n    --Brand: 1;\n}\n"},
    {"important marks are written in one form, hacks after a ! stay", {.FormatType = 1},
     "p { margin: 0 ! IMPORTANT; color: red !ie; width: 1px !important!ie }",
     "p { margin:0 !important; color:red !ie; width:1px !important!ie}\n"},
    {"a declaration without a colon keeps its text", {}, "p { margin; color: red }",
     "p {\n    margin;\n    color: red;\n}\n"},
    {"the text after an end marker stays as it was", {}, "p{}\n>>EOF\nnotes { not parsed",
     "p {\n}\n>>EOF\nnotes { not parsed\n"},
    {"an unclosed block is closed", {.FormatType = 1}, "p { color: red", "p { color:red}\n"},
    {"an empty document stays empty", {}, "  \n", ""},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatSourceTest, ::testing::ValuesIn(kFormatCases));

struct RuleTextCase {
  const char* label;
  Layout layout;
  const char* input;
  int child;  // index among the top-level children, -1 for the first child of the first
  const char* expected;
};

class RuleTextTest : public ::testing::TestWithParam<RuleTextCase> {};

TEST_P(RuleTextTest, WritesOneNode) {
  const RuleTextCase& c = GetParam();
  RecordingDocument doc;
  Apply(doc, c.layout);
  doc.ParseText(c.input);
  // A child index of -1 reaches inside the first top-level block, which is how a rule nested in a
  // media block is written on its own.
  TCSSNode* node = c.child >= 0 ? doc.Children[c.child].get()
                                : static_cast<TCssSelectorNode&>(*doc.Children[0]).Children[0].get();
  EXPECT_EQ(RuleText(*node), Crlf(c.expected)) << c.label;
}

// RuleText writes CRLF line ends and no final line end, and it leaves out the last declaration's
// semicolon unless a comment comes after it. A rule taken out of a media block starts at column
// one.
const RuleTextCase kRuleTextCases[] = {
    {"no semicolon after the last declaration", {}, "p { color: red; margin: 0 }", 0,
     "p {\n    color:  red;\n    margin: 0\n}"},
    {"a comment last keeps the declaration's semicolon", {}, "p { color: red; /* x */ }", 0,
     "p {\n    color: red;\n    /* x */\n}"},
    {"nested blocks in the same layout", {}, ".a { &:hover { color: blue } color: red }", 0,
     ".a {\n    &:hover {\n        color: blue\n    }\n    color: red\n}"},
    {"compact", {.FormatType = 1}, "p { color: red; margin: 0 }", 0, "p { color:red; margin:0}"},
    {"a rule inside a media block starts at column one", {}, "@media print { p { color: red } }", -1,
     "p {\n    color: red\n}"},
    {"a media block", {.FormatType = 1, .AddEmptyLines = true}, "@media print { p { color: red } }", 0,
     "@media print {\n    p { color:red}\n\n}"},
    {"an at-rule statement", {}, "@import 'a.css' print;", 0, "@import 'a.css' print;"},
};

INSTANTIATE_TEST_SUITE_P(Cases, RuleTextTest, ::testing::ValuesIn(kRuleTextCases));

// The three fields go to the formatter's ModifyCommonColors, ModifySystemColors and
// ModifyNamedColors; expected is compact output joined with "\n".
struct ColourCase {
  uint8_t common, system, named;
  const char* input;
  const char* expected;  // compact FormatSource
};

class FormatterColourTest : public ::testing::TestWithParam<ColourCase> {};

TEST_P(FormatterColourTest, ConvertsNamesOfTheChosenLists) {
  const ColourCase& c = GetParam();
  RecordingDocument doc;
  doc.Formatter.FormatType = 1;
  doc.Formatter.AddEmptyLines = false;
  doc.Formatter.ModifyCommonColors = c.common;
  doc.Formatter.ModifySystemColors = c.system;
  doc.Formatter.ModifyNamedColors = c.named;
  doc.ParseText(c.input);
  EXPECT_EQ(FormatSource(doc), Crlf(c.expected)) << c.input;
}

// In these cases common mode 1 writes #FF0000, mode 2 writes rgb(255,0,0) and mode 3 writes
// rgb(100%,0%,0%). AliceBlue converts only with the named list switched on. Property case,
// !important and double blanks inside the value stay as they were. Names in margin and text-shadow
// are left as written even with all three lists on.
const ColourCase kColourCases[] = {
    {1, 0, 0, "p { color: red !important }", "p { color:#FF0000 !important}\n"},
    {2, 0, 0, "p { Color: RED }", "p { Color:rgb(255,0,0)}\n"},
    {0, 0, 1, "p { color: red; background-color: AliceBlue }", "p { color:red; background-color:#F0F8FF}\n"},
    {1, 0, 0, "p { background-color: aliceblue }", "p { background-color:aliceblue}\n"},
    {3, 0, 0, "p { border: 1px solid red }", "p { border:1px solid rgb(100%,0%,0%)}\n"},
    {1, 0, 1, "p { background: url(red.png) red no-repeat, beige }",
     "p { background:url(red.png) #FF0000 no-repeat, #F5F5DC}\n"},
    {1, 0, 0, "p { border:  1px  solid }", "p { border:1px  solid}\n"},
    {1, 1, 1, "p { text-shadow: 1px 1px red; margin: red }", "p { text-shadow:1px 1px red; margin:red}\n"},
    {0, 0, 0, "p { color: red }", "p { color:red}\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, FormatterColourTest, ::testing::ValuesIn(kColourCases));

// RuleText before formatting still shows "red", and the node holds it too. FormatSource then
// writes the converted value back into the node, which the last check shows.
TEST(FormatterColour, ConvertedValuesGoIntoTheTreeButNotIntoRuleText) {
  RecordingDocument doc;
  doc.Formatter.ModifyCommonColors = 1;
  doc.ParseText("p { color: red }");
  auto& rule = static_cast<TCssSelectorNode&>(*doc.Children[0]);
  auto& color = static_cast<TCssPropertyNode&>(*rule.Children[0]);
  EXPECT_EQ(RuleText(rule), Crlf("p {\n    color: red\n}"));
  EXPECT_EQ(color.Value, "red");
  FormatSource(doc);
  EXPECT_EQ(color.Value, "#FF0000");
}

// The cases show that mode 0 comments the declaration or at-rule out, 1 removes it and 2 leaves it
// unchanged.
struct SweepCase {
  const char* label;
  uint8_t propertyMode, valueMode, atRuleMode;
  const char* input;
  const char* expected;
};

class SweepSourceTest : public ::testing::TestWithParam<SweepCase> {};

TEST_P(SweepSourceTest, SweepsBadDeclarations) {
  const SweepCase& c = GetParam();
  RecordingDocument doc;
  doc.Formatter.AddEmptyLines = false;
  doc.Formatter.FormatType = 0;  // the sweeper writes compact whatever the layout
  doc.ParseText(c.input);
  EXPECT_EQ(SweepSource(doc, c.propertyMode, c.valueMode, c.atRuleMode), Crlf(c.expected)) << c.label;
}

// A removed declaration leaves the previous one's semicolon in place, for example "p {
// color:red;}". Swept output starts the lines of nested blocks at column one, and @import and
// @font-face stay even with the at-rule mode set to remove.
const SweepCase kSweepCases[] = {
    {"unknown properties commented out", 0, 2, 2, "p { colour: red; color: red }",
     "p { /* Bad property: colour:red;*/ color:red}\n"},
    {"unknown properties removed", 1, 2, 2, "p { colour: red; color: red; zoomy: 1 }", "p { color:red;}\n"},
    {"invalid values commented out", 2, 0, 2, "p { color: notacolor; margin: 0 }",
     "p { /* Bad value: color:notacolor;*/ margin:0}\n"},
    {"invalid values removed, inside media blocks too", 2, 1, 2, "@media print { p { color: notacolor } }",
     "@media print {\np {}\n}\n"},
    {"unchanged keeps everything", 2, 2, 2, "p { colour: red; color: notacolor }",
     "p { colour:red; color:notacolor}\n"},
    {"a comment end in a swept value is made harmless", 0, 0, 2, "p { content2: \"*/\" }",
     "p { /* Bad property: content2:\"* /\"*/}\n"},
    {"shorthands are checked part by part", 2, 0, 2, "p { margin: 0 1px; margin: 0 x }",
     "p { margin:0 1px; /* Bad value: margin:0 x*/}\n"},
    {"nested rules are swept", 1, 1, 2, ".a { &:hover { colour: red; color: blue } }",
     ".a {\n&:hover { color:blue}\n}\n"},
    {"unknown at-rules removed", 2, 2, 1, "@foo bar; @bar { p { color: red } } p { color: red }",
     "p { color:red}\n"},
    {"unknown at-rules commented out", 2, 2, 0, "@foo bar; @bar { color: red }",
     "/* Unknown at-rule: @foo bar; */\n/* Unknown at-rule: @bar { color:red} */\n"},
    {"known at-rules are never swept", 2, 2, 1, "@import 'a.css'; @font-face { src: x }",
     "@import 'a.css';\n@font-face { src:x}\n"},
};

INSTANTIATE_TEST_SUITE_P(Cases, SweepSourceTest, ::testing::ValuesIn(kSweepCases));

// Unlike the recording documents, this plain root has no dictionary entries set up here. So even
// Remove in all three modes keeps "colour" and "@foo", written compact.
TEST(SweepSource, AnEmptyDictionaryJudgesNothing) {
  TCssRoot doc;
  doc.Formatter.AddEmptyLines = false;
  doc.Parse("p { colour: red } @foo bar;");
  EXPECT_EQ(SweepSource(doc, sweepmode::Remove, sweepmode::Remove, sweepmode::Remove),
            Crlf("p { colour:red}\n@foo bar;\n"));
}

TEST(SweepSource, TheGenericFamilyAdviceIsNoBadValue) {
  TCssRoot doc;
  doc.Formatter.AddEmptyLines = false;
  // The dictionary knows only font-family, typed as a font list, with two generic families.
  // "Arial" stays, while the list with an empty entry is removed.
  testing::Define(doc.Dictionary().Dictionary(), {"font-family"}, "font-list", "");
  doc.Dictionary().Dictionary().GenericFonts = "serif sans-serif";
  doc.Parse("p { font-family: Arial; font-family: a,,serif }");
  // Only two modes are passed, so the at-rule mode takes SweepSource's default.
  EXPECT_EQ(SweepSource(doc, sweepmode::Remove, sweepmode::Remove),
            Crlf("p { font-family:Arial;}\n"));
}

// ---------------------------------------------------------------------------
// Nothing is lost: formatting and parsing again gives the same tree.

// One line per node, in tree order; selectors in their written form.
void Describe(TCSSNode& n, int depth, std::vector<std::string>& out) {
  // Two blanks per depth level keep the nesting visible, so a node that moves to another parent
  // gives a different line.
  std::string pad(depth * 2, ' ');
  // A property is compared by name, value and importance, the parts a second parse must give back.
  if (IsProperty(&n)) {
    auto& p = static_cast<TCssPropertyNode&>(n);
    out.push_back(pad + p.Name + " | " + p.Value + (p.Important ? " | important" : ""));
  } else if (n.Kind() == NodeKind::Rule || n.Kind() == NodeKind::Media) {
    auto& b = static_cast<TCssSelectorNode&>(n);
    std::string head = b.Text;
    // At-rule heads are compared as raw text. A selector is rewritten with wrapping and indent set
    // to zero, so line breaks added by formatting do not count; these two fields are changed on
    // the node itself.
    if (!StartsWith(head, "@")) {
      b.Selector().WrapAt = 0;
      b.Selector().Indent = 0;
      head = b.Selector().WriteSelector();
    }
    // The kind is written as its number, and the "end" line closes the block, so child order and
    // block boundaries must match exactly.
    out.push_back(pad + "block " + std::to_string(int(n.Kind())) + " " + head);
    for (auto& c : b.Children) Describe(*c, depth + 1, out);
    out.push_back(pad + "end");
  } else {
    // Any other node, such as a comment or an at-rule statement, is compared by kind and raw text.
    out.push_back(pad + "node " + std::to_string(int(n.Kind())) + " " + n.Text);
  }
}

// Only the root's children are walked, in order, each starting at depth zero.
std::vector<std::string> Described(TCustomCssRoot& root) {
  std::vector<std::string> out;
  for (auto& c : root.Children) Describe(*c, 0, out);
  return out;
}

// The file is a path under the test data folder. The layout and the selector writer switch are set
// before the first parse.
struct RoundTrip {
  const char* file;
  uint8_t formatType;
  bool selectorWriter;
};

class WriterRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

TEST_P(WriterRoundTrip, FormattedTextParsesToTheSameTree) {
  const RoundTrip& c = GetParam();
  std::string text = ReadFileBytes(std::string(STYLEWICK_TEST_DATA) + "/" + c.file);
  // An unread or empty file fails here rather than passing by comparing two empty trees.
  ASSERT_FALSE(text.empty());
  RecordingDocument original;
  original.Formatter.FormatType = c.formatType;
  original.Formatter.SelectorFormatterEnabled = c.selectorWriter;
  original.ParseText(text);
  std::string formatted = FormatSource(original);

  RecordingDocument again;
  // The second document gets the same formatter settings, so its parse and the stability check use
  // the layout that wrote the text.
  again.Formatter = original.Formatter;
  again.ParseText(formatted);
  std::vector<std::string> before = Described(original), after = Described(again);
  // The sizes are checked first, so the loop can index both vectors, and a mismatch reports the
  // first differing line by index.
  ASSERT_EQ(before.size(), after.size()) << c.file;
  for (size_t i = 0; i < before.size(); ++i) ASSERT_EQ(before[i], after[i]) << c.file << " line " << i;
  // Formatting is stable: the formatted text formats to itself.
  EXPECT_EQ(FormatSource(again), formatted) << c.file;
}

// Bootstrap is run in both layouts and without the selector writer. The modern test file is run
// with the selector writer off in compact layout.
INSTANTIATE_TEST_SUITE_P(Files, WriterRoundTrip,
                         ::testing::Values(RoundTrip{"real/bootstrap.css", 0, true},
                                           RoundTrip{"real/bootstrap.css", 1, true},
                                           RoundTrip{"real/bootstrap.css", 0, false},
                                           RoundTrip{"real/normalize.css", 1, true},
                                           RoundTrip{"realistic.css", 0, true},
                                           RoundTrip{"realistic.css", 1, true},
                                           RoundTrip{"writer_modern.css", 0, true},
                                           RoundTrip{"writer_modern.css", 1, true},
                                           RoundTrip{"writer_modern.css", 1, false}));

TEST(WriterRoundTrip, SweepingUnchangedKeepsTheTree) {
  RecordingDocument original;
  original.ParseText(ReadFileBytes(STYLEWICK_TEST_DATA "/writer_modern.css"));
  // Nothing is swept with both modes set to Unchanged, so the swept text must parse to the same
  // flattened tree; the at-rule mode is left to its default.
  std::string swept = SweepSource(original, sweepmode::Unchanged, sweepmode::Unchanged);
  RecordingDocument again;
  again.ParseText(swept);
  EXPECT_EQ(Described(original), Described(again));
}

}  // namespace
}  // namespace stylewick
