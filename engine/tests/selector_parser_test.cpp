/*
 * Exercises the selector parser: text is split into comma groups of simple selectors, each holding
 * a combinator code and its own text, and written back in a normalised form. Checks go through the
 * fixture's root, whose OnParserError callback appends each report to one string, so every report
 * made during a test is compared in order. Other suites cover attribute conditions, name cases,
 * wrapping and indent, cutting a simple selector into element and pseudo parts, editing those
 * parts, and lookup. Real stylesheets and random text must read back to the same meaning and the
 * same written form.
 */
#include "engine/selector_parser.h"

#include <gtest/gtest.h>

#include "engine/css_root.h"
#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/tree_invariants.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

// The simple selectors of every group as "[combinator]text", groups joined by " | ".
std::string Structure(const TSelectorParser& parser) {
  // Each simple selector becomes "[code]text", so "ul > li" gives "[0]ul [3]li" and an empty
  // parser gives "".
  std::string out;
  for (const auto& group : parser.Groups) {
    // The separator goes only between groups, never before the first one.
    if (!out.empty()) out += " | ";
    for (size_t i = 0; i < group->Selectors.size(); ++i) {
      const TSingleSelector& s = *group->Selectors[i];
      // Within a group the blank goes between selectors, so no trailing blank is left after the
      // last one.
      if (i) out += " ";
      out += "[" + std::to_string(s.Combinator) + "]" + s.Text;
    }
  }
  return out;
}

// A root that listens, with a dictionary that knows today's pseudo names.
class SelectorFixture : public ::testing::Test {
protected:
  // The pseudo lists are plain strings, classes split by commas and elements by blanks, and
  // parsing reads them each time (see ChangedPseudoListsAreSeen).
  SelectorFixture() {
    dict_.PseudoClasses =
        "first-child, last-child, only-child, nth-child, nth-last-child, nth-of-type, first-of-type, "
        "last-of-type, link, visited, hover, active, focus, focus-visible, focus-within, lang, not, is, where, "
        "has, root, empty, checked, disabled, enabled, required, valid, invalid, placeholder-shown, target, "
        "-webkit-autofill, -moz-focusring, host, indeterminate, nth-last-child, first-of-type";
    dict_.PseudoElements =
        "first-line first-letter before after selection placeholder marker backdrop -webkit-scrollbar "
        "-webkit-scrollbar-thumb -moz-selection -webkit-input-placeholder file-selector-button "
        "-webkit-slider-thumb -webkit-slider-runnable-track -webkit-search-decoration -webkit-search-cancel-button "
        "-webkit-inner-spin-button -webkit-outer-spin-button -webkit-file-upload-button -webkit-datetime-edit "
        "-webkit-datetime-edit-fields-wrapper -webkit-datetime-edit-text -webkit-datetime-edit-year-field "
        "-webkit-datetime-edit-month-field -webkit-datetime-edit-day-field -webkit-datetime-edit-hour-field "
        "-webkit-datetime-edit-minute-field -webkit-date-and-time-value -webkit-color-swatch-wrapper "
        "-webkit-color-swatch -moz-range-track -moz-range-thumb -moz-focus-outer -moz-focus-inner "
        "-moz-color-swatch -webkit-calendar-picker-indicator";
    // "@page" has its own pseudo classes, which is why "@page :first" passes the checks while
    // ":first" alone would be unknown.
    dict_.SpecialRuleNamed("@page").PseudoClasses = "first left right";
    root_.Attributes = &dict_;
    // Each report is appended as "type:text", joined by ";", while only the last position and
    // source are kept.
    root_.OnParserError = [this](TCustomCssRoot&, int32_t position, MessageSource source, const std::string& text,
                                 MessageType type) {
      if (!reports_.empty()) reports_ += ";";
      reports_ += std::to_string(type) + ":" + text;
      lastPosition_ = position;
      lastSource_ = source;
    };
  }
  // Owned by the fixture and pointed to by root_.Attributes; tests may change it or detach it
  // after construction.
  TAttributesList dict_;
  TCustomCssRoot root_;
  // Grows across every parser that reports through root_ in one test, so a test compares all its
  // reports at once.
  std::string reports_;
  // -1 until a report arrives.
  int32_t lastPosition_ = -1;
  MessageSource lastSource_ = 0;
};

// ---------------------------------------------------------------------------
// Splitting into groups and simple selectors

struct ParseCase {
  // Input handed to Parse.
  const char* text;
  // Expected Structure output.
  const char* structure;
  // Expected WriteSelector output.
  const char* written;
};

// Lets gtest show the input text instead of raw bytes when a case fails.
void PrintTo(const ParseCase& c, std::ostream* os) { *os << c.text; }

class SelectorParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(SelectorParse, SplitsAndWritesBack) {
  const ParseCase& c = GetParam();
  // With no owner there is no root, so nothing is reported and only splitting and writing are
  // seen.
  TSelectorParser parser(nullptr);
  parser.Parse(c.text);
  EXPECT_EQ(Structure(parser), c.structure);
  EXPECT_EQ(parser.WriteSelector(), c.written);
}

// The first selector of a group has code 0, a blank gives 1, ">" gives 3, "+" gives 4 and "~"
// gives 5. Any whitespace, tabs and line breaks included, collapses. A dangling or doubled
// combinator keeps an empty selector ("ul >" gives "[0]ul [3]"). Empty groups are dropped. Commas
// inside quotes, escapes or parentheses do not split. An open "[" or string is closed only when
// written. A hex escape such as "\31" keeps the blank after it as part of the selector text, which
// is why ".\31>p" writes with two blanks before ">".
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorParse,
    ::testing::Values(
        ParseCase{"h1,h2 , p  em", "[0]h1 | [0]h2 | [0]p [1]em", "h1, h2, p em"},
        ParseCase{"ul > li a", "[0]ul [3]li [1]a", "ul > li a"},
        ParseCase{"ul>li", "[0]ul [3]li", "ul > li"},
        ParseCase{"h1+p", "[0]h1 [4]p", "h1 + p"},
        ParseCase{"h1~p", "[0]h1 [5]p", "h1 ~ p"},
        ParseCase{"a\t>\r\n  b", "[0]a [3]b", "a > b"},
        ParseCase{"a * b", "[0]a [1]* [1]b", "a * b"},
        ParseCase{".row > *", "[0].row [3]*", ".row > *"},
        ParseCase{".f :valid", "[0].f [1]:valid", ".f :valid"},
        ParseCase{"a [href]", "[0]a [1][href]", "a [href]"},
        ParseCase{":is(h1, h2) a", "[0]:is(h1, h2) [1]a", ":is(h1, h2) a"},
        ParseCase{"li:nth-child(2n + 1)", "[0]li:nth-child(2n + 1)", "li:nth-child(2n + 1)"},
        ParseCase{"[title=\"a,b\"], p", "[0][title=\"a,b\"] | [0]p", "[title=\"a,b\"], p"},
        ParseCase{"[ data-x = \"1\" ]", "[0][ data-x=\"1\"]", "[data-x=\"1\"]"},
        ParseCase{"[title=\"a\\\nb\"]", "[0][title=\"ab\"]", "[title=\"ab\"]"},
        ParseCase{".md\\:flex, .w-1\\/2", "[0].md\\:flex | [0].w-1\\/2", ".md\\:flex, .w-1\\/2"},
        ParseCase{".a\\,b", "[0].a\\,b", ".a\\,b"},
        ParseCase{".\\31 0 p", "[0].\\31 0 [1]p", ".\\31 0 p"},
        ParseCase{"& > li, &:hover", "[0]& [3]li | [0]&:hover", "& > li, &:hover"},
        ParseCase{"> li", "[3]li", "> li"},
        ParseCase{"ul >", "[0]ul [3]", "ul >"},
        ParseCase{"a > > b", "[0]a [3] [3]b", "a > > b"},
        ParseCase{"@page :first", "[0]@page [1]:first", "@page :first"},
        ParseCase{"@media screen and (max-width: 600px)", "[0]@media [1]screen [1]and [1](max-width: 600px)",
                  "@media screen and (max-width: 600px)"},
        ParseCase{"a,,b,", "[0]a | [0]b", "a, b"},
        ParseCase{" \r\n ", "", ""},
        ParseCase{"a[href", "[0]a[href", "a[href]"},
        ParseCase{"[title=\"]", "[0][title=\"]", "[title=\"]\"]"},
        ParseCase{"[a[b], c", "[0][a[b] | [0]c", "[a[b], c"},
        ParseCase{".\\31>p", "[0].\\31  [3]p", ".\\31  > p"},
        ParseCase{"p:not(", "[0]p:not(", "p:not("}));

// ---------------------------------------------------------------------------
// Attribute conditions

struct AttributeCase {
  // Condition text without its brackets, as given to SetText.
  const char* raw;
  // Expected attrop code.
  uint8_t op;
  const char* name;
  const char* value;
  // The "i" or "s" flag after the value, or "" when there is none.
  const char* modifier;
  // Written with names as written.
  const char* written;
};

void PrintTo(const AttributeCase& c, std::ostream* os) { *os << c.raw; }

class SelectorAttribute : public ::testing::TestWithParam<AttributeCase> {};

TEST_P(SelectorAttribute, SplitsNameOperatorAndValue) {
  const AttributeCase& c = GetParam();
  // SetText keeps the raw text unchanged in Text and fills Operator, Name, Value and Modifier from
  // it.
  TSelectorAttribut a(nullptr);
  a.SetText(c.raw);
  EXPECT_EQ(a.Text, c.raw);
  EXPECT_EQ(a.Operator, c.op);
  EXPECT_EQ(a.Name, c.name);
  EXPECT_EQ(a.Value, c.value);
  EXPECT_EQ(a.Modifier, c.modifier);
  EXPECT_EQ(a.Written(namecase::AsWritten), c.written);
}

// Quotes are stripped from Value but remembered for writing. A "|" before the operator is part of
// the name ("ns|lang|=en" has name "ns|lang"). An escaped quote stays in Value with its backslash.
// Blanks around the parts are dropped. An unclosed string ends at the end of the text and is
// closed when written.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorAttribute,
    ::testing::Values(AttributeCase{"lang|=en", attrop::FirstValue, "lang", "en", "", "[lang|=en]"},
                      AttributeCase{"title=\"a b\"", attrop::Exact, "title", "a b", "", "[title=\"a b\"]"},
                      AttributeCase{"href", attrop::Present, "href", "", "", "[href]"},
                      AttributeCase{"class~=note", attrop::HasValue, "class", "note", "", "[class~=note]"},
                      AttributeCase{"href^=\"http\"", attrop::Prefix, "href", "http", "", "[href^=\"http\"]"},
                      AttributeCase{"href$='.pdf'", attrop::Suffix, "href", ".pdf", "", "[href$='.pdf']"},
                      AttributeCase{"class*=col-", attrop::Substring, "class", "col-", "", "[class*=col-]"},
                      AttributeCase{"type=\"checkbox\" i", attrop::Exact, "type", "checkbox", "i",
                                    "[type=\"checkbox\" i]"},
                      AttributeCase{"type=a s", attrop::Exact, "type", "a", "s", "[type=a s]"},
                      AttributeCase{"data-x=\"1\"", attrop::Exact, "data-x", "1", "", "[data-x=\"1\"]"},
                      AttributeCase{"data-a=\"x=y\"", attrop::Exact, "data-a", "x=y", "", "[data-a=\"x=y\"]"},
                      AttributeCase{"title='say \"hi\"'", attrop::Exact, "title", "say \"hi\"", "",
                                    "[title='say \"hi\"']"},
                      AttributeCase{"title=\"a\\\"b\"", attrop::Exact, "title", "a\\\"b", "", "[title=\"a\\\"b\"]"},
                      AttributeCase{"xlink|href", attrop::Present, "xlink|href", "", "", "[xlink|href]"},
                      AttributeCase{"ns|lang|=en", attrop::FirstValue, "ns|lang", "en", "", "[ns|lang|=en]"},
                      AttributeCase{" title = x ", attrop::Exact, "title", "x", "", "[title=x]"},
                      AttributeCase{"title=\"open", attrop::Exact, "title", "open", "", "[title=\"open\"]"}));

// Written picks the quote from the current Value. A blank forces quotes, double by default. A
// double quote in the value switches to single quotes. The quote the text was written in is given
// up if the value now holds it. With both kinds present the original single quote stays and the
// apostrophe is escaped.
TEST(SelectorAttributeValue, IsQuotedWhenItMustBe) {
  TSelectorAttribut a(nullptr);
  a.SetText("title=x");
  a.Value = "a b";
  // The argument of Written is the name case. The case with namecase::Lower below shows it affects
  // only the name.
  EXPECT_EQ(a.Written(0), "[title=\"a b\"]");
  a.Value = "say \"hi\" now";
  EXPECT_EQ(a.Written(0), "[title='say \"hi\" now']");
  a.SetText("title='x'");
  a.Value = "it's";  // the quote it was written in now occurs in it
  EXPECT_EQ(a.Written(0), "[title=\"it's\"]");
  a.Value = "it's \"x\"";
  EXPECT_EQ(a.Written(0), "[title='it\\'s \"x\"']");
  a.Value = "dir\\";  // a last backslash must not escape the closing quote
  EXPECT_EQ(a.Written(0), "[title='dir\\\\']");
  a.Name = "TITLE";
  a.Operator = attrop::Present;
  // With Present no value is written at all, and Lower turns "TITLE" into "title".
  EXPECT_EQ(a.Written(namecase::Lower), "[title]");
}

// Only brackets outside parentheses and before the pseudo part become Attributes. The ":not"
// condition and the one after ":checked" stay in the text, yet the whole selector still writes
// back unchanged.
TEST(SelectorAttributeValue, ConditionsAreCollectedOutsideParenthesesAndBeforeThePseudoPart) {
  TSelectorParser parser(nullptr);
  parser.Parse("a[href][data-x=\"1\"]:not([size=\"1\"]) input:checked[type=checkbox]");
  const auto& a = *parser.Groups[0]->Selectors[0];
  ASSERT_EQ(a.Attributes.size(), 2u);
  EXPECT_EQ(a.Attributes[1]->Text, "data-x=\"1\"");
  // PseudoPart starts after the first colon, so the colon itself is not included.
  EXPECT_EQ(a.PseudoPart(), "not([size=\"1\"])");
  EXPECT_TRUE(parser.Groups[0]->Selectors[1]->Attributes.empty());
  EXPECT_EQ(parser.WriteSelector(), "a[href][data-x=\"1\"]:not([size=\"1\"]) input:checked[type=checkbox]");
}

// The arrays must match the count constants in length. An index outside the range, above or below,
// gives "".
TEST(SelectorNames, DisplayNames) {
  const char* combinators[] = {"Single", "Child", "First", "Second", "Next", "Sibling"};
  for (int i = 0; i < kCombinatorCount; ++i) EXPECT_EQ(CombinatorDisplayName(i), combinators[i]);
  const char* operators[] = {"Empty attribut", "Exact match",  "Has value",      "First value",
                             "Prefix match",   "Suffix match", "Substring match"};
  for (int i = 0; i < kOperatorCount; ++i) EXPECT_EQ(OperatorDisplayName(i), operators[i]);
  EXPECT_EQ(SelectorKindName(selectorkind::Id), "ID selector");
  EXPECT_EQ(CombinatorDisplayName(6), "");
  EXPECT_EQ(OperatorDisplayName(-1), "");
  TSingleSelector s(nullptr);
  s.Combinator = combinator::Sibling;
  EXPECT_EQ(s.CombinatorName(), "Sibling");
  TSelectorAttribut a(nullptr);
  a.SetText("href*=x");
  EXPECT_EQ(a.OperatorName(), "Substring match");
}

// ---------------------------------------------------------------------------
// Checks

struct CheckCase {
  // Text handed to Parse on a parser owned by the listening root.
  const char* text;
  // "" means no report at all.
  const char* reports;  // "type:text", joined by ";"
};

void PrintTo(const CheckCase& c, std::ostream* os) { *os << c.text; }

// Mixes the listening fixture with parameters, so each case starts with an empty reports_.
class SelectorChecks : public SelectorFixture, public ::testing::WithParamInterface<CheckCase> {};

TEST_P(SelectorChecks, ReportsMalformedSelectorsOnly) {
  TSelectorParser parser(&root_);
  parser.Parse(GetParam().text);
  // The whole string is compared, so both the count and the order of reports matter.
  EXPECT_EQ(reports_, GetParam().reports);
}

// In these cases 22 marks a stray character or dangling combinator and carries the whole group
// text. 24 marks an unknown pseudo and carries it with its colons. 25 marks a name starting with a
// digit, 26 an empty class after ".", and 27 an empty id after "#". Pseudo names match regardless
// of case and the single-colon element form is accepted, but a pseudo class written with "::" is
// not. Only the unknown name is reported in a chain, and one selector may give two reports
// ("1col:hovr"). Escapes, non-ASCII names, "&" and at-rules pass; "@PAGE" does not reach the
// "@page" list.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorChecks,
    ::testing::Values(CheckCase{"1col", "25:1col"}, CheckCase{"p.", "26:p."}, CheckCase{"div#", "27:div#"},
                      CheckCase{"a:hovr", "24::hovr"}, CheckCase{"p::first-line", ""},
                      CheckCase{"p:first-line", ""},  // the older single-colon form
                      CheckCase{"p::hover", "24:::hover"}, CheckCase{"a:HOVER", ""},
                      CheckCase{"a:hovr:focus", "24::hovr"}, CheckCase{"a:hover:fcus", "24::fcus"},
                      CheckCase{"a:hover.x", ""}, CheckCase{"li:nth-child(2n+1)", ""},
                      CheckCase{"a:not(.b)", ""}, CheckCase{"a:", "24::"}, CheckCase{"a:hov", "24::hov"},
                      CheckCase{".a.1b", "25:.a.1b"}, CheckCase{"#1x", "25:#1x"}, CheckCase{"p.[x]", "26:p.[x]"},
                      CheckCase{"1col:hovr", "25:1col:hovr;24::hovr"}, CheckCase{"a$b", "22:a$b"},
                      CheckCase{"a%", "22:a%"}, CheckCase{"a\"b\"", "22:a\"b\""}, CheckCase{"a\\", "22:a\\"},
                      CheckCase{"a:hover!", "22:a:hover!"}, CheckCase{"ul >", "22:ul >"},
                      CheckCase{"a > > b", "22:a > > b"}, CheckCase{"a_b, #_x, .__c", ""},
                      CheckCase{".café, .日本", ""}, CheckCase{".md\\:flex, .w-1\\/2, .\\31 0", ""},
                      CheckCase{"&:hover, & > li, &.active", ""}, CheckCase{"@page :first", ""},
                      CheckCase{"@page:left", ""}, CheckCase{"@page :fist", "24::fist"},
                      CheckCase{"@PAGE :first", "24::first"}, CheckCase{"@font-face", ""},
                      CheckCase{"@media screen and (max-width: 600px), print and (orientation:landscape)", ""},
                      CheckCase{"@fo$nt", "22:@fo$nt"}, CheckCase{"div@x", "22:div@x"}));

// The position is not computed by the parser: it is the root's CurrentPosition at the moment of
// the report, here 42.
TEST_F(SelectorFixture, ReportsAtTheRootsPositionFromTheSelectorParser) {
  root_.CurrentPosition = 42;
  TSelectorParser parser(&root_);
  parser.Parse("p.");
  EXPECT_EQ(reports_, "26:p.");
  EXPECT_EQ(lastPosition_, 42);
  EXPECT_EQ(lastSource_, source::SelectorParser);
}

// Three silent paths: Reporting turned off, no root, and a root with no OnParserError set.
TEST_F(SelectorFixture, ReportsOnlyWhileReportingAndListened) {
  TSelectorParser quiet(&root_);
  quiet.Reporting = false;
  quiet.Parse("1col, a:hovr");
  TSelectorParser orphan(nullptr);
  orphan.Parse("1col");
  TCustomCssRoot deaf;
  TSelectorParser unheard(&deaf);
  unheard.Parse("1col");
  EXPECT_EQ(reports_, "");

  // Selector() parses the node text on first use without reporting. ParseSelector reports, and the
  // parser returned by Selector() stays silent on later Parse calls.
  TCssSelectorNode rule(&root_);
  rule.Text = "a:hovr";
  EXPECT_EQ(rule.Selector().Groups.size(), 1u);  // parsed on demand, silently
  EXPECT_EQ(reports_, "");
  rule.ParseSelector();
  EXPECT_EQ(reports_, "24::hovr");
  rule.Selector().Parse("1col");
  EXPECT_EQ(reports_, "24::hovr");
}

// With no dictionary there is nothing to match, so even ":hover" is reported.
TEST_F(SelectorFixture, WithoutADictionaryEveryPseudoIsUnknown) {
  root_.Attributes = nullptr;
  TSelectorParser parser(&root_);
  parser.Parse("a:hover");
  EXPECT_EQ(reports_, "24::hover");
}

// The first parse passes; after the list shrinks to "link" the same text is reported, so the list
// is not cached between parses.
TEST_F(SelectorFixture, ChangedPseudoListsAreSeen) {
  TSelectorParser parser(&root_);
  parser.Parse("a:hover");
  dict_.PseudoClasses = "link";
  parser.Parse("a:hover");
  EXPECT_EQ(reports_, "24::hover");
}

// SetPseudoPart checks the new pseudo at once. SetElementPart then rechecks the whole new text
// "p.:hovr", giving both the empty class and the pseudo again.
TEST_F(SelectorFixture, EditedSimpleSelectorsAreChecked) {
  TSelectorParser parser(&root_);
  parser.Parse("p");
  TSingleSelector& p = *parser.Groups[0]->Selectors[0];
  p.SetPseudoPart("hovr");
  p.SetElementPart("p.");
  EXPECT_EQ(reports_, "24::hovr;26:p.:hovr;24::hovr");
}

// ---------------------------------------------------------------------------
// Writing

struct WriteCase {
  // 1 lowers and 2 raises element names, as the cases show; classes, ids, pseudos and at-keywords
  // keep their case.
  const char* text;
  uint8_t namenCase;
  // The same codes for attribute names; values keep their case.
  uint8_t attributesCase;
  // 0 means no wrapping.
  uint16_t wrapAt;
  // Blanks put before each written line.
  uint16_t indent;
  const char* written;
};

void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.text << " wrap " << c.wrapAt; }

class SelectorWrite : public ::testing::TestWithParam<WriteCase> {};

TEST_P(SelectorWrite, AppliesCasesWrappingAndIndent) {
  const WriteCase& c = GetParam();
  TSelectorParser parser(nullptr);
  parser.Parse(c.text);
  parser.NamenCase = c.namenCase;
  parser.AttributesCase = c.attributesCase;
  parser.WrapAt = c.wrapAt;
  parser.Indent = c.indent;
  EXPECT_EQ(parser.WriteSelector(), c.written);
}

// Breaks use "\r\n" after a group's comma and repeat the indent. At 30, ".alpha, .beta, .gamma,
// .delta," is exactly 30 characters and stays on one line, and ".epsilon" moves down. At 29 with
// indent 2, "  .alpha, .beta, .gamma," is 24 characters, and " .delta," would reach 32. A group
// longer than the width is written whole, and commas inside ":is()" never break. The h1 list is
// expected unwrapped at 20.
INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorWrite,
    ::testing::Values(
        WriteCase{"DIV.Note#Main > A:HOVER", 1, 0, 0, 0, "div.Note#Main > a:HOVER"},
        WriteCase{"div.note, p", 2, 0, 0, 0, "DIV.note, P"},
        WriteCase{"A[HREF=\"X\"][Title]", 0, 1, 0, 0, "A[href=\"X\"][title]"},
        WriteCase{"a[href]", 1, 2, 0, 0, "a[HREF]"},
        WriteCase{".A\\:B, *.X, &.Y", 1, 0, 0, 0, ".A\\:B, *.X, &.Y"},
        WriteCase{"@font-face", 2, 0, 0, 0, "@font-face"},
        WriteCase{"@page :First", 1, 0, 0, 0, "@page :First"},
        WriteCase{"h1, h2", 0, 0, 0, 4, "    h1, h2"},
        WriteCase{"h1, h2, h3, h4, h5, h6, p, ul, ol, li, dl, dt, dd", 0, 0, 20, 0,
                  "h1, h2, h3, h4, h5, h6, p, ul, ol, li, dl, dt, dd"},
        WriteCase{".alpha, .beta, .gamma, .delta, .epsilon", 0, 0, 30, 0,
                  ".alpha, .beta, .gamma, .delta,\r\n.epsilon"},
        WriteCase{".alpha, .beta, .gamma, .delta, .epsilon", 0, 0, 29, 2,
                  "  .alpha, .beta, .gamma,\r\n  .delta, .epsilon"},
        WriteCase{".a-very-long-selector-name, b, c", 0, 0, 21, 0, ".a-very-long-selector-name,\r\nb, c"},
        WriteCase{":is(h1, h2, h3, h4, h5) a, b", 0, 0, 21, 0, ":is(h1, h2, h3, h4, h5) a,\r\nb"},
        WriteCase{".alpha, .beta", 0, 0, 60, 0, ".alpha, .beta"}));

// ---------------------------------------------------------------------------
// Parts of a simple selector

struct PartsCase {
  // Input to SetText.
  const char* text;
  // ElementPart keeps the tag, classes and id but drops conditions and the pseudo part.
  const char* element;
  const char* pseudo;
  // Kind of the element part, and below the kind SplitSelector gives; SelectorKindName names
  // selectorkind::Id "ID selector".
  uint8_t kind;
  // Tag name alone, "" when none, and "*" for the universal selector.
  const char* splitElement;
  uint8_t splitKind;
  // Class or id name without its "." or "#", or the whole text when there is no element part.
  const char* splitRest;
};

void PrintTo(const PartsCase& c, std::ostream* os) { *os << c.text; }

class SelectorParts : public ::testing::TestWithParam<PartsCase> {};

// In these cases an id wins over a tag ("p#top" is 3), a tag wins over a class ("a.note" is 2),
// and "*" counts as 1 while its split kind is 2. Escaped ":" and "#" stay inside the class name.
// The pseudo part of "a::before" keeps one colon, ":before".
TEST_P(SelectorParts, CutsElementPseudoAndKind) {
  const PartsCase& c = GetParam();
  TSingleSelector s(nullptr);
  s.SetText(c.text);
  EXPECT_EQ(s.ElementPart(), c.element);
  EXPECT_EQ(s.PseudoPart(), c.pseudo);
  EXPECT_EQ(s.SelectorKind(), c.kind);
  TSelectorSplit split = s.SplitSelector();
  EXPECT_EQ(split.Element, c.splitElement);
  EXPECT_EQ(split.Kind, c.splitKind);
  EXPECT_EQ(split.Rest, c.splitRest);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SelectorParts,
    ::testing::Values(PartsCase{"a.note[href]:hover", "a.note", "hover", 2, "a", 1, "note"},
                      PartsCase{"p", "p", "", 2, "p", 2, ""}, PartsCase{".note", ".note", "", 1, "", 1, "note"},
                      PartsCase{"#top", "#top", "", 3, "", 3, "top"}, PartsCase{"p#top", "p#top", "", 3, "p", 3, "top"},
                      PartsCase{"*", "*", "", 1, "*", 2, ""}, PartsCase{"*.x", "*.x", "", 1, "*", 1, "x"},
                      PartsCase{":hover", "", "hover", 0, "", 0, ":hover"},
                      PartsCase{"[href]", "", "", 0, "", 0, "[href]"},
                      PartsCase{"a::before", "a", ":before", 2, "a", 2, ""},
                      PartsCase{"a[x].ext:hover", "a.ext", "hover", 2, "a", 1, "ext"},
                      PartsCase{"a:not([x]):hover", "a", "not([x]):hover", 2, "a", 2, ""},
                      PartsCase{".md\\:flex", ".md\\:flex", "", 1, "", 1, "md\\:flex"},
                      PartsCase{".a\\#b", ".a\\#b", "", 1, "", 1, "a\\#b"}));

struct EditCase {
  const char* text;
  // True calls SetElementPart, false calls SetPseudoPart.
  bool element;  // SetElementPart, else SetPseudoPart
  // New part handed to the setter.
  const char* part;
  // Expected Text after the edit.
  const char* result;
};

void PrintTo(const EditCase& c, std::ostream* os) { *os << c.text << " <- " << c.part; }

class SelectorEdit : public ::testing::TestWithParam<EditCase> {};

TEST_P(SelectorEdit, ReplacesOnePart) {
  const EditCase& c = GetParam();
  TSingleSelector s(nullptr);
  s.SetText(c.text);
  if (c.element) {
    s.SetElementPart(c.part);
  } else {
    s.SetPseudoPart(c.part);
  }
  EXPECT_EQ(s.Text, c.result);
}

// SetElementPart keeps conditions and the pseudo part but writes the conditions after the new
// element part ("a[x].ext:hover" becomes "b.ext[x]:hover"). An empty pseudo removes it, a new
// pseudo is always written with one colon, and a colon inside a quoted value is not taken as the
// start of a pseudo part.
INSTANTIATE_TEST_SUITE_P(Cases, SelectorEdit,
                         ::testing::Values(EditCase{"p.note[href]:hover", true, "div.note", "div.note[href]:hover"},
                                           EditCase{".note", true, "div.note", "div.note"},
                                           EditCase{"#top", true, "div#top", "div#top"},
                                           EditCase{"p", true, "p.x", "p.x"}, EditCase{"p.note", true, "p", "p"},
                                           EditCase{"a[x].ext:hover", true, "b.ext", "b.ext[x]:hover"},
                                           EditCase{"a", false, "hover", "a:hover"},
                                           EditCase{"a:hover", false, "", "a"}, EditCase{"a", false, "", "a"},
                                           EditCase{"a::before", false, "after", "a:after"},
                                           EditCase{"a[t=\":\"]", false, "focus", "a[t=\":\"]:focus"}));

// Fields changed directly on a condition reach Text only through Rebuild, which requotes the value
// and keeps the rest of the text around it.
TEST(SelectorEditing, RebuildWritesChangedConditions) {
  TSelectorParser parser(nullptr);
  parser.Parse("a[title=x].ext:hover");
  TSingleSelector& a = *parser.Groups[0]->Selectors[0];
  a.Attributes[0]->Value = "a b";
  a.Attributes[0]->Operator = attrop::Prefix;
  a.Rebuild();
  EXPECT_EQ(a.Text, "a[title^=\"a b\"].ext:hover");
}

// Groups and Selectors are lists of owning pointers that callers may edit freely. WriteSelector
// writes from the lists, while Text keeps the old text, as Structure shows "a[href]" but the
// writer gives "a". The group added with SetText parses into its own selector, and the Universal
// combinator code 2 is written as " * ".
TEST(SelectorEditing, EditedListsAreWrittenAsTheyStand) {
  TSelectorParser parser(nullptr);
  parser.Parse("ul > li a[href]");
  TSelectorGroup& group = *parser.Groups[0];
  group.Selectors.erase(group.Selectors.begin() + 1);
  group.Selectors[1]->Attributes.clear();
  auto added = std::make_unique<TSelectorGroup>(&parser);
  added->SetText(".new");
  parser.Groups.push_back(std::move(added));
  auto single = std::make_unique<TSingleSelector>(&group);
  single->SetText(".new");
  single->Combinator = combinator::Universal;
  group.Selectors.push_back(std::move(single));
  EXPECT_EQ(parser.WriteSelector(), "ul a * .new, .new");  // conditions are written from the list
  EXPECT_EQ(Structure(parser), "[0]ul [1]a[href] [2].new | [0].new");
}

// ---------------------------------------------------------------------------
// Lookup

TEST(SelectorLookup, ContainsSelectorComparesNormalisedGroups) {
  TSelectorParser parser(nullptr);
  parser.Parse("h1, H2 , p  em, :is(a, b)");
  EXPECT_TRUE(parser.ContainsSelector(" h2 ", false));
  EXPECT_FALSE(parser.ContainsSelector("h2", true));
  EXPECT_TRUE(parser.ContainsSelector("p\t em", true));
  EXPECT_TRUE(parser.ContainsSelector(":is(a, b)", true));
  EXPECT_FALSE(parser.ContainsSelector("h1, H2", false));
  EXPECT_FALSE(parser.ContainsSelector("", false));
  EXPECT_FALSE(parser.ContainsSelector("p", false));
}

// Case and blanks around ">" are ignored, so ".b>li" finds the group ".B > li" and returns the
// pointer AddChild gave. nullptr means no match.
TEST(SelectorLookup, FindRuleFindsATopLevelRuleBySelector) {
  TCustomCssRoot root;
  auto rule = std::make_unique<TCssSelectorNode>(&root);
  rule->Text = ".a, .B > li";
  TCSSNode* added = root.AddChild(std::move(rule));
  EXPECT_EQ(root.FindRule(".b>li"), added);
  EXPECT_EQ(root.FindRule(".c"), nullptr);
}

// ---------------------------------------------------------------------------
// Selectors of real stylesheets

struct RealWorldCase {
  // Selector text expected to pass every check.
  const char* text;
  const char* written;  // null: written as given
};

void PrintTo(const RealWorldCase& c, std::ostream* os) { *os << c.text; }

class RealWorldSelectors : public SelectorFixture, public ::testing::WithParamInterface<RealWorldCase> {};

// Besides no reports, the written form must parse to the same SelectorMeaning and write back
// identically, so a second write changes nothing.
TEST_P(RealWorldSelectors, AreAcceptedAndKeepTheirMeaningWhenWritten) {
  const RealWorldCase& c = GetParam();
  TSelectorParser parser(&root_);
  parser.Parse(c.text);
  EXPECT_EQ(reports_, "");
  std::string written = parser.WriteSelector();
  EXPECT_EQ(written, c.written ? c.written : c.text);
  TSelectorParser again(&root_);
  again.Parse(written);
  EXPECT_EQ(SelectorMeaning(again), SelectorMeaning(parser));
  EXPECT_EQ(again.WriteSelector(), written);
}

// The cases that list a written form differ only in blanks around combinators and after commas.
INSTANTIATE_TEST_SUITE_P(
    Cases, RealWorldSelectors,
    ::testing::Values(
        RealWorldCase{".btn-check:checked + .btn", nullptr},
        RealWorldCase{".table > :not(caption) > * > *", nullptr},
        RealWorldCase{".md\\:flex", nullptr},
        RealWorldCase{"a[href^=\"http\"]", nullptr},
        RealWorldCase{":is(h1, h2) a", nullptr},
        RealWorldCase{"input[type=\"checkbox\" i]", nullptr},
        RealWorldCase{"&:hover", nullptr},
        RealWorldCase{"::-webkit-scrollbar", nullptr},
        RealWorldCase{".row > *", nullptr},
        RealWorldCase{".f :valid", nullptr},
        RealWorldCase{":not([size=\"1\"])", nullptr},
        RealWorldCase{".w-1\\/2", nullptr},
        RealWorldCase{".btn-group > .btn-check:checked + .btn, .btn-group > .btn:focus", nullptr},
        RealWorldCase{".table-striped > tbody > tr:nth-of-type(odd) > *", nullptr},
        RealWorldCase{".visually-hidden-focusable:not(:focus):not(:focus-within)", nullptr},
        RealWorldCase{"a:not([href]):not([class]), a:not([href]):not([class]):hover", nullptr},
        RealWorldCase{"abbr[title], abbr[data-bs-original-title]", nullptr},
        RealWorldCase{".was-validated .form-control:valid ~ .valid-feedback", nullptr},
        RealWorldCase{".was-validated :invalid~.invalid-feedback", ".was-validated :invalid ~ .invalid-feedback"},
        RealWorldCase{".form-check-input:checked[type=checkbox]", nullptr},
        RealWorldCase{".form-floating>.form-control:-webkit-autofill~label",
                      ".form-floating > .form-control:-webkit-autofill ~ label"},
        RealWorldCase{"[data-bs-theme=dark] .navbar-toggler-icon", nullptr},
        RealWorldCase{"html[dir=\"rtl\"] .ms-auto", nullptr},
        RealWorldCase{".form-select[multiple], .form-select[size]:not([size=\"1\"])", nullptr},
        RealWorldCase{"select:-moz-focusring", nullptr},
        RealWorldCase{"input::-webkit-input-placeholder, ::-moz-selection", nullptr},
        RealWorldCase{".hover\\:bg-blue-500:hover", nullptr},
        RealWorldCase{".sm\\:w-1\\/2, .\\!mt-0, .h-\\[calc\\(100\\%-1rem\\)\\]", nullptr},
        RealWorldCase{".group:hover .group-hover\\:text-white", nullptr},
        RealWorldCase{".peer:checked~.peer-checked\\:bg-blue-600", ".peer:checked ~ .peer-checked\\:bg-blue-600"},
        RealWorldCase{".prose :where(code):not(:where([class~=\"not-prose\"] *))", nullptr},
        RealWorldCase{"input:is([type=\"checkbox\"], [type=\"radio\"])", nullptr},
        RealWorldCase{"[title=\"a,b\"]", nullptr},
        RealWorldCase{"a[href$=\".pdf\" s], a[href*='example']", nullptr},
        RealWorldCase{"ul li:nth-child(2n+1), ol > li:last-child::marker", nullptr},
        RealWorldCase{"& > li, &.is-active, & + &", nullptr},
        RealWorldCase{"p::first-line, p:first-letter, q::before, q::after", nullptr},
        RealWorldCase{":root, :host(.dark), ::selection, ::placeholder", nullptr},
        RealWorldCase{"body > header nav ul li a:hover", nullptr},
        RealWorldCase{"a:link, a:visited, a:focus-visible", nullptr},
        RealWorldCase{"*, *::before, *::after", nullptr},
        RealWorldCase{"button:not(:disabled), [type=button]:not(:disabled)", nullptr},
        RealWorldCase{"svg|circle, *|*", nullptr},
        RealWorldCase{".café, ._private, #__next", nullptr},
        RealWorldCase{"dialog::backdrop, input::file-selector-button", nullptr},
        RealWorldCase{"a[href]:not([href^=\"#\"])::after", nullptr},
        RealWorldCase{"h1+h2,h2 +h3", "h1 + h2, h2 + h3"},
        RealWorldCase{".card>.list-group:first-child", ".card > .list-group:first-child"},
        RealWorldCase{"@page :first", nullptr}));

// Every rule of two framework stylesheets: accepted, and written back as it
// was given (groups joined by ", ") with the same meaning.
TEST_F(SelectorFixture, FrameworkStylesheetsAreAcceptedAndWrittenBackUnchanged) {
  // Both files are read from the test data folder, and each runs the same check on its own
  // document.
  for (const char* name : {"bootstrap.css", "normalize.css"}) {
    TCssRoot doc;
    // These at-keywords are added to the document's dictionary before it parses.
    for (const char* k : {"@media", "@supports", "@keyframes"}) doc.Dictionary().Dictionary().AddAtKeyword({k, 2});
    doc.Parse(ReadFileBytes(std::string(STYLEWICK_TEST_DATA "/real/") + name));
    int rules = 0;
    for (const TCSSNode* node : doc.Nodes) {
      // Keyframe steps such as percentages are not selectors, and "%" would be reported, as the
      // "a%" check case shows.
      bool inKeyframes = node->Parent && StartsWith(node->Parent->Text, "@keyframes");
      // Only exact rules count; at-rules themselves are skipped as well.
      if (!IsExactRule(node) || StartsWith(node->Text, "@") || inKeyframes) continue;
      ++rules;
      TSelectorParser parser(&root_);
      parser.Parse(node->Text);
      std::string written = parser.WriteSelector();
      // The expected text is the rule's own group list joined by ", ", so only the separators may
      // change.
      EXPECT_EQ(written, Join(SplitSelectorList(node->Text), ", "));
      TSelectorParser again(nullptr);
      again.Parse(written);
      EXPECT_EQ(SelectorMeaning(again), SelectorMeaning(parser)) << node->Text;
    }
    // More than 30 rules guards against a file that loaded empty, which would make the loop pass
    // with no checks.
    EXPECT_GT(rules, 30) << name;
  }
  // Checked once after both files, so any report from either stylesheet fails the test.
  EXPECT_EQ(reports_, "");
}

// All four mistakes in one list are reported in group order, joined by ";".
TEST_F(SelectorFixture, InvalidRealWorldMistakesAreStillReported) {
  TSelectorParser parser(&root_);
  parser.Parse("1col, p., div#, a:hovr");
  EXPECT_EQ(reports_, "25:1col;26:p.;27:div#;24::hovr");
}

// ---------------------------------------------------------------------------
// Arbitrary input

// A string left open inside a condition swallows its "]", a backslash at the
// end escapes nothing, and a hex escape may take the blank after it; the
// writer closes the first and keeps a blank after the others, and the
// selector reads back the same (found by fuzz/selector_parser.cpp).
TEST_F(SelectorFixture, ConditionsWithAnOpenStringReadBackTheSameWhenWritten) {
  // Each input must give the same meaning after one write and the same text after a second write.
  for (const char* text : {"a[title~=\"x y\" y\"]", "a[t=x\"y]", "a[t\"x]", "a[t=\"x\\]", "a[t='x]", "a[t=x i']",
                           ".btn!-c\n&:hoveu( ~l \\", "a \\", "*|*, [lattt \\", "\\1~1, a \\31 b", "a \\\n , b"}) {
    TSelectorParser parser(nullptr);
    parser.Parse(text);
    std::string written = parser.WriteSelector();
    TSelectorParser again(nullptr);
    again.Parse(written);
    EXPECT_EQ(SelectorMeaning(again), SelectorMeaning(parser)) << text << " written " << written;
    EXPECT_EQ(again.WriteSelector(), written) << text;
  }
}

// Random short texts from a fixed alphabet, with blanks, quotes, escapes, UTF-8 bytes and a stray
// continuation byte, must parse, write and edit without failing.
TEST_F(SelectorFixture, ArbitraryTextNeverBreaksParsingOrWriting) {
  const std::string alphabet = "ab1 .#:[]()\"'\\=~|^$*+>,&@_-\t\n\r\x80\xC3\xA9%!{";
  // A fixed seed makes every run draw the same 3000 inputs.
  uint32_t seed = 12345;
  auto next = [&seed] {
    // A linear congruential step; next returns bits 16 to 30, a value from 0 to 32767.
    seed = seed * 1103515245u + 12345u;
    return (seed >> 16) & 0x7FFF;
  };
  for (int round = 0; round < 3000; ++round) {
    std::string text;
    // The length is 0 to 23 characters, so empty input is drawn as well.
    for (int n = next() % 24; n > 0; --n) text += alphabet[next() % alphabet.size()];
    // Parsed through the listening root so the checking code runs too; its reports are not
    // compared.
    TSelectorParser parser(&root_);
    parser.Parse(text);
    std::string written = parser.WriteSelector();
    TSelectorParser again(nullptr);
    again.Parse(written);
    // Only the second write is compared, because a random input may change on its first write.
    EXPECT_EQ(again.WriteSelector(), written) << "from " << text;
    for (const auto& group : parser.Groups)
      for (const auto& s : group->Selectors) {
        // The split result and the edits are not checked: these calls only have to run on any
        // parsed selector.
        s->SplitSelector();
        s->SetPseudoPart("x");
        s->SetElementPart("p");
        s->Rebuild();
      }
  }
}

}  // namespace
}  // namespace stylewick
