/*
 * Checks the planning of text edits that write the inspector's changes back into a style sheet:
 * replacing, inserting and deleting declarations, rewriting a selector, refusing names, values and
 * selectors the parser would not read back whole, taking line breaks and indents from the
 * document, and finding a rule again after a new parse. Most tests parse a source through Sheet
 * and call PlanWriteBack with a rule, a PropertyChange and the layout from LayoutFor. They then
 * splice the plan's one TextEdit into the source with Applied and often parse the result again, to
 * check that SelectName and SelectOccurrence point at the written declaration. A plan that is not
 * Ok carries its Problem text and no edit to apply.
 */
#include "inspector/core/write_back.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/css_root.h"
#include "engine/document.h"
#include "engine/node_tree.h"
#include "engine/spec_file.h"
#include "inspector/core/inspector_rows.h"
#include "inspector/core/rule_snapshot.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

// Replaces the bytes from Start up to End with the edit's text. The range is checked first so that
// a bad plan shows up as a failed expectation; substr still throws if Start lies beyond the text.
std::string Applied(const std::string& text, const TextEdit& edit) {
  EXPECT_LE(0, edit.Start);
  EXPECT_LE(edit.Start, edit.End);
  EXPECT_LE(size_t(edit.End), text.size());
  return text.substr(0, size_t(edit.Start)) + edit.Text + text.substr(size_t(edit.End));
}

// The first rule whose trimmed text is selector.
TCssSelectorNode* RuleNamed(const TCustomCssRoot& root, std::string_view selector) {
  // Looks through the root's nodes in order and skips every node that is not a selector. The
  // trimmed text must equal selector exactly, case included; nullptr when no rule matches.
  for (TCSSNode* node : root.Nodes)
    if (IsSelectorNode(node) && TrimView(node->Text) == selector) return static_cast<TCssSelectorNode*>(node);
  return nullptr;
}

// A parsed sheet with a rule to change, the edit applied to its text.
struct Sheet {
  // formatType is stored on the formatter before the text is parsed; the layout tests pass 1 to
  // get a one-line layout.
  explicit Sheet(const std::string& text, uint8_t formatType = 0) {
    root.Formatter.FormatType = formatType;
    root.Parse(text);
  }
  // On a missing rule the failure is recorded and a static empty rule is returned, so the caller
  // still gets a reference. That one node is shared by every call.
  const TCssSelectorNode& Rule(std::string_view selector = "a") const {
    const TCssSelectorNode* rule = RuleNamed(root, selector);
    EXPECT_NE(rule, nullptr) << selector;
    static TCssSelectorNode none(nullptr);
    return rule ? *rule : none;
  }
  // The layout always comes from the same rule the plan edits.
  WriteBackPlan Plan(const PropertyChange& change, std::string_view selector = "a") const {
    return PlanWriteBack(Rule(selector), change, LayoutFor(root, Rule(selector)));
  }
  TCustomCssRoot root;
};

// The value the parser reads for the declaration the plan selects.
std::string SelectedValue(const std::string& text, const WriteBackPlan& plan, std::string_view selector = "a") {
  Sheet after(text);
  const RuleSnapshot snapshot = SnapshotOf(after.Rule(selector));
  const int index = snapshot.Find(plan.SelectName, plan.SelectOccurrence);
  return index < 0 ? "<none>" : snapshot.Declarations[size_t(index)].Value;
}

// occurrence counts same-named declarations from 0, and -1 asks for a new one. An empty or blank
// value deletes. expected is the whole source after the edit.
struct EditCase {
  const char* source;
  const char* name;
  const char* value;
  int occurrence;
  const char* expected;
};
// Lets gtest name a failing case by its source, name and occurrence instead of by its bytes.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.source << " / " << c.name << "#" << c.occurrence; }

// The plan for a case's change, and the case's source with its edit applied
// ("" when nothing is written).
std::pair<WriteBackPlan, std::string> PlanCase(const EditCase& c) {
  Sheet sheet(c.source);
  // The last field is false: the change is to a declaration, not to the selector.
  WriteBackPlan plan = sheet.Plan({c.name, c.value, c.occurrence, false});
  // Only an Ok plan has an edit to apply; the others leave "" for comparison.
  std::string after = plan.Ok ? Applied(c.source, plan.Edit) : "";
  return {std::move(plan), std::move(after)};
}

// ---------------------------------------------------------------------------

class WriteBackReplace : public ::testing::TestWithParam<EditCase> {};

TEST_P(WriteBackReplace, RewritesTheDeclarationAndSelectsIt) {
  const EditCase& c = GetParam();
  const auto [plan, after] = PlanCase(c);
  ASSERT_TRUE(plan.Ok) << plan.Problem;
  EXPECT_EQ(after, c.expected);
  // The plan selects the trimmed name. After a new parse the value reads back trimmed, and without
  // " !important", which the parser keeps apart.
  EXPECT_EQ(plan.SelectName, Trim(c.name));
  EXPECT_EQ(plan.SelectOccurrence, c.occurrence);
  EXPECT_EQ(SelectedValue(after, plan), Trim(ReplaceAll(c.value, " !important", "")));
}

// The written declaration uses the change's name and ": " whatever spacing and case the old one
// had. An existing !important is kept whether or not the new value repeats it. A comment after the
// value, and the blank before the terminator, stay in place. Semicolons and braces inside quotes
// or url() are written as they are.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, WriteBackReplace,
    ::testing::Values(
        EditCase{"a{color:blue}", "color", "red", 0, "a{color: red}"},
        EditCase{"a{ COLOR : blue ; }", "color", " red ", 0, "a{ color: red; }"},
        EditCase{"a{color: blue !important;}", "color", "red", 0, "a{color: red !important;}"},
        EditCase{"a{color: blue !important;}", "color", "red !important", 0, "a{color: red !important;}"},
        EditCase{"a{display: -webkit-box; display: flex}", "display", "grid", 1,
                 "a{display: -webkit-box; display: grid}"},
        EditCase{"a{display: -webkit-box; display: flex}", "display", "box", 0, "a{display: box; display: flex}"},
        EditCase{"a {\r\n    color: blue;\r\n    margin: 0;\r\n}", "margin", "1px 2px", 0,
                 "a {\r\n    color: blue;\r\n    margin: 1px 2px;\r\n}"},
        EditCase{"a{color: blue /* brand */;b:1}", "color", "red", 0, "a{color: red /* brand */;b:1}"},
        EditCase{"a{content: 'x'}", "content", "'a;b{}'", 0, "a{content: 'a;b{}'}"},
        EditCase{"a{background: none}", "background", "url(a;b.png)", 0, "a{background: url(a;b.png)}"},
        // The blank a backslash escapes is part of the value.
        EditCase{"a{content: x;}", "content", "a\\ ", 0, "a{content: a\\ ;}"}));

// ---------------------------------------------------------------------------

class WriteBackInsert : public ::testing::TestWithParam<EditCase> {};

TEST_P(WriteBackInsert, AddsTheDeclarationInTheRulesLayout) {
  const EditCase& c = GetParam();
  const auto [plan, after] = PlanCase(c);
  ASSERT_TRUE(plan.Ok) << plan.Problem;
  EXPECT_EQ(after, c.expected);
  // The new declaration is selected under the name as given.
  EXPECT_EQ(plan.SelectName, c.name);
  EXPECT_EQ(SelectedValue(after, plan), c.value);
}

// A new declaration follows the last one, which gains a ";" if it lacks one; the new one ends with
// ";" only if the last one did. It takes the indent and line break of its neighbours. An empty
// block gets one blank around a one-line declaration, or a four-space indent when it spans lines.
// When the block holds nested rules, the new declaration goes before them unless a declaration
// comes after them.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, WriteBackInsert,
    ::testing::Values(
        // After the last declaration, with its terminator habit.
        EditCase{"a{b:1}", "color", "red", -1, "a{b:1; color: red}"},
        EditCase{"a{b:1;}", "color", "red", -1, "a{b:1; color: red;}"},
        EditCase{"a{ b: 1; }", "color", "red", -1, "a{ b: 1; color: red; }"},
        EditCase{"a {\n    b: 1;\n}", "color", "red", -1, "a {\n    b: 1;\n    color: red;\n}"},
        EditCase{"a {\n  b: 1\n}", "color", "red", -1, "a {\n  b: 1;\n  color: red\n}"},
        EditCase{"a {\r\n\tb: 1;\r\n}", "color", "red", -1, "a {\r\n\tb: 1;\r\n\tcolor: red;\r\n}"},
        EditCase{"a{color: blue}", "color", "red", -1, "a{color: blue; color: red}"},
        EditCase{"a{b:1/*x*/}", "color", "red", -1, "a{b:1; color: red;/*x*/}"},
        // Into an empty block.
        EditCase{"a{}", "color", "red", -1, "a{ color: red }"},
        EditCase{"a{  }", "color", "red", -1, "a{ color: red }"},
        EditCase{"a {\n}", "color", "red", -1, "a {\n    color: red\n}"},
        EditCase{"a {\r\n}\r\n", "color", "red", -1, "a {\r\n    color: red\r\n}\r\n"},
        EditCase{"a{/*x*/}", "color", "red", -1, "a{ color: red; /*x*/}"},
        // Nested rules never run into the new declaration.
        EditCase{"a{b:1; c{d:2}}", "color", "red", -1, "a{b:1; color: red; c{d:2}}"},
        EditCase{"a{ c{d:2} }", "color", "red", -1, "a{ color: red; c{d:2} }"},
        EditCase{"a {\n  c {\n    d: 2;\n  }\n}", "color", "red", -1,
                 "a {\n  color: red;\n  c {\n    d: 2;\n  }\n}"},
        EditCase{"a{b:1; c{d:2} e:3}", "color", "red", -1, "a{b:1; c{d:2} e:3; color: red}"}));

// Occurrences are counted ignoring case, so a new "color" after "color" and "COLOR" is selected as
// occurrence 2.
TEST(WriteBack, InsertCountsTheOccurrencesBeforeIt) {
  Sheet sheet("a{color: blue; b: 1; COLOR: green}");
  const WriteBackPlan plan = sheet.Plan({"color", "red", 2, false});
  ASSERT_TRUE(plan.Ok);
  EXPECT_EQ(plan.SelectOccurrence, 2);
  EXPECT_EQ(Applied(sheet.root.Source, plan.Edit), "a{color: blue; b: 1; COLOR: green; color: red}");
}

TEST(WriteBack, InsertIntoAOneLineBlockWithALayoutForSeveralLines) {
  Sheet sheet("a{}");
  // The layout is given by hand as line break, indent and one-line flag, so even "a{}" opens onto
  // separate lines.
  const WriteBackPlan plan = PlanWriteBack(sheet.Rule(), {"color", "red", -1, false}, {"\n", "  ", false});
  ASSERT_TRUE(plan.Ok);
  EXPECT_EQ(Applied(sheet.root.Source, plan.Edit), "a{\n  color: red\n}");
}

// ---------------------------------------------------------------------------

class WriteBackDelete : public ::testing::TestWithParam<EditCase> {};

TEST_P(WriteBackDelete, RemovesTheDeclarationAndSelectsTheRule) {
  const EditCase& c = GetParam();
  const auto [plan, after] = PlanCase(c);
  ASSERT_TRUE(plan.Ok) << plan.Problem;
  EXPECT_EQ(after, c.expected);
  // After a delete nothing is left to select but the rule, so the name is empty.
  EXPECT_EQ(plan.SelectName, "");
}

// With a declaration goes its ";" and the blanks up to the next one. Deleting the last declaration
// leaves the previous one ending in ";". A comment between declarations stays. A comment inside
// the deleted declaration goes with it, and a comment inside a kept one stays. When a nested rule
// stands between declarations, deleting keeps it whole.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, WriteBackDelete,
    ::testing::Values(
        EditCase{"a{b:1}", "b", "", 0, "a{}"},
        EditCase{"a{b:1;}", "b", "", 0, "a{}"},
        EditCase{"a{ b: 1; c: 2 }", "b", "", 0, "a{ c: 2 }"},
        EditCase{"a{ b: 1; c: 2 }", "c", "", 0, "a{ b: 1; }"},
        EditCase{"a{b:1;c:2;}", "b", "", 0, "a{c:2;}"},
        EditCase{"a{b:1;c:2;}", "c", "", 0, "a{b:1;}"},
        EditCase{"a{b:1;c:2;d:3;}", "c", "  ", 0, "a{b:1;d:3;}"},
        EditCase{"a{b:1;c:2;d:3}", "d", "", 0, "a{b:1;c:2;}"},
        EditCase{"a {\r\n  b: 1;\r\n  c: 2;\r\n  d: 3\r\n}", "b", "", 0, "a {\r\n  c: 2;\r\n  d: 3\r\n}"},
        EditCase{"a {\r\n  b: 1;\r\n  c: 2;\r\n  d: 3\r\n}", "c", "", 0, "a {\r\n  b: 1;\r\n  d: 3\r\n}"},
        EditCase{"a {\r\n  b: 1;\r\n  c: 2;\r\n  d: 3\r\n}", "d", "", 0, "a {\r\n  b: 1;\r\n  c: 2;\r\n}"},
        EditCase{"a{b:1;/*x*/c:2}", "b", "", 0, "a{/*x*/c:2}"},
        EditCase{"a{b:1;/*x*/c:2}", "c", "", 0, "a{b:1;/*x*/}"},
        EditCase{"a {\n  b: 1; /* keep */\n  c: 2;\n}", "b", "", 0, "a {\n  /* keep */\n  c: 2;\n}"},
        // A comment inside a declaration belongs to its range, not to the next one.
        EditCase{"a{b:/*x*/1;c:2}", "c", "", 0, "a{b:/*x*/1;}"},
        EditCase{"a{b:/*x*/1;c:2}", "b", "", 0, "a{/*x*/ c:2}"},
        EditCase{"a{display: -webkit-box; display: flex}", "display", "", 1, "a{display: -webkit-box;}"},
        EditCase{"a{b:1; c{d:2} e:3}", "e", "", 0, "a{b:1; c{d:2}}"},
        EditCase{"a{b:1; c{d:2} e:3}", "b", "", 0, "a{c{d:2} e:3}"}));

// Emptying a name that is not declared, or an occurrence beyond the ones present, plans no edit.
// The Problem stays empty because there is nothing wrong, only nothing to do.
TEST(WriteBack, EmptyingAnUndeclaredPropertyWritesNothing) {
  Sheet sheet("a{b:1}");
  for (const PropertyChange& change : {PropertyChange{"color", "", 0}, PropertyChange{"b", "", -1},
                                       PropertyChange{"b", " ", 1}}) {
    const WriteBackPlan plan = sheet.Plan(change);
    EXPECT_FALSE(plan.Ok) << change.Name << change.Occurrence;
    EXPECT_EQ(plan.Problem, "") << change.Name << change.Occurrence;
  }
}

// ---------------------------------------------------------------------------

struct ProblemCase {
  const char* text;
  // The expected message must contain this text; the whole message is not compared.
  const char* problem;  // "" for none; else a part of the message
};
void PrintTo(const ProblemCase& c, std::ostream* os) { *os << c.text; }

class WriteBackValueProblem : public ::testing::TestWithParam<ProblemCase> {};

// Refused exactly when the parser would not read the value back whole.
TEST_P(WriteBackValueProblem, RefusesWhatTheParserWouldCut) {
  const ProblemCase& c = GetParam();
  // The three checks tie one message to one behaviour: ValueProblem's text, what the parser makes
  // of the value, and what PlanWriteBack refuses.
  const std::string problem = ValueProblem(c.text);
  if (*c.problem) EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  else EXPECT_EQ(problem, "");

  // The value is placed before a second declaration. It was read whole if "c: 2" still parses as
  // the rule's second declaration and the tree holds no more than four nodes.
  const std::string source = std::string("a{b: ") + c.text + ";c:2}";
  Sheet sheet(source);
  const RuleSnapshot snapshot = SnapshotOf(sheet.Rule());
  const bool keptWhole = snapshot.Declarations.size() == 2 && snapshot.Declarations[1].Name == "c" &&
                         snapshot.Declarations[1].Value == "2" && sheet.root.Nodes.size() <= 4;
  EXPECT_EQ(problem.empty(), keptWhole) << source;

  // The plan refuses with exactly the text ValueProblem gives.
  Sheet other("a{b:1}");
  const WriteBackPlan plan = other.Plan({"b", c.text, 0, false});
  EXPECT_EQ(plan.Ok, problem.empty());
  EXPECT_EQ(plan.Problem, problem);
}

// Quotes, url() and comments shelter ";", "{" and "}", and a backslash escapes the next character.
// calc() and brackets shelter nothing, and a url() with a blank inside does not either. An open
// quote, comment or url(), or a trailing backslash, is refused.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, WriteBackValueProblem,
    ::testing::Values(ProblemCase{"red", ""}, ProblemCase{"'a;b{c}'", ""}, ProblemCase{"\"it\\\"s;\"", ""},
                      ProblemCase{"url(a;b)", ""}, ProblemCase{"url(x})", ""}, ProblemCase{"url( a;b )", ""},
                      ProblemCase{"x\\;y", ""}, ProblemCase{"x\\\\", ""}, ProblemCase{"1 /* ; } */", ""},
                      ProblemCase{"a;b", "cannot hold \";\" outside quotes: it would end the declaration."},
                      ProblemCase{"x}", "\"}\""}, ProblemCase{"x{y", "\"{\""},
                      ProblemCase{"calc(1;2)", "\";\""}, ProblemCase{"calc(1})", "\"}\""},
                      ProblemCase{"[a;b]", "\";\""}, ProblemCase{"url(a b;c)", "\";\""},
                      ProblemCase{"'open", "quote \"'\" open"}, ProblemCase{"\"open;", "quote \"\"\" open"},
                      ProblemCase{"1 /* open", "comment \"/*\" open"}, ProblemCase{"url(x", "\"url(\" open"},
                      ProblemCase{"url(", "\"url(\" open"}, ProblemCase{"x\\", "cannot end with"}));

TEST(WriteBack, NamesThatCannotBeWrittenAreRefused) {
  Sheet sheet("a{}");
  // Empty or blank names are refused, as are names holding ":", ";", a blank or a comment opening.
  for (const char* name : {"", "  ", "a:b", "a;b", "a b", "/*x"}) {
    const WriteBackPlan plan = sheet.Plan({name, "red", -1, false});
    EXPECT_FALSE(plan.Ok) << name;
    EXPECT_NE(plan.Problem, "") << name;
  }
}

// ---------------------------------------------------------------------------

class WriteBackSelectorProblem : public ::testing::TestWithParam<ProblemCase> {};

TEST_P(WriteBackSelectorProblem, RefusesWhatWouldNotStayTheSelector) {
  const ProblemCase& c = GetParam();
  // Only a part of the message is compared; an empty expectation means the selector is accepted.
  const std::string problem = SelectorProblem(c.text);
  if (*c.problem) EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
  else EXPECT_EQ(problem, "");
}

// A quoted attribute value or an escape shelters braces and semicolons, while :not() does not.
// "-->" is refused too.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, WriteBackSelectorProblem,
    ::testing::Values(ProblemCase{"", "A rule needs a selector."}, ProblemCase{" \t", "A rule needs a selector."},
                      ProblemCase{"a, b > c", ""}, ProblemCase{"a[x=';{}']", ""}, ProblemCase{"a\\{", ""},
                      ProblemCase{"a;b", "\";\""}, ProblemCase{"a{", "\"{\""}, ProblemCase{"a}", "\"}\""},
                      ProblemCase{"a[x=;]", "\";\""}, ProblemCase{":not(a;b)", "\";\""},
                      ProblemCase{"a[x=\"y", "open"}, ProblemCase{"a /* c", "comment"},
                      ProblemCase{"a-->b", "\"-->\""}));

struct SelectorCase {
  const char* source;
  const char* rule;
  const char* value;
  const char* expected;
  // Copied onto the formatter's NamenCase; 1 writes names in lower case ("DIV > P" becomes "div >
  // p").
  uint8_t namenCase = 0;
};
void PrintTo(const SelectorCase& c, std::ostream* os) { *os << c.source << " / " << c.value; }

class WriteBackSelector : public ::testing::TestWithParam<SelectorCase> {};

TEST_P(WriteBackSelector, WritesTheSelectorAsTheFormatterDoes) {
  const SelectorCase& c = GetParam();
  Sheet sheet(c.source);
  // Set after parsing and before planning, so only the writing of the selector sees it.
  sheet.root.Formatter.NamenCase = c.namenCase;
  const WriteBackPlan plan = sheet.Plan({"selector", c.value, -1, true}, c.rule);
  ASSERT_TRUE(plan.Ok) << plan.Problem;
  EXPECT_EQ(Applied(c.source, plan.Edit), c.expected);
  EXPECT_EQ(plan.SelectName, "");
}

// The selector is trimmed, its list is joined with ", ", and one blank is put before "{". An
// at-rule's header can be rewritten the same way. A comment between the selector and the brace
// stays. A selector list too long for one line breaks before the item that would pass the limit,
// here the fourth.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, WriteBackSelector,
    ::testing::Values(
        SelectorCase{"a{b:1}", "a", "p.note", "p.note {b:1}"},
        SelectorCase{"a {b:1}", "a", " h1 ,h2 ", "h1, h2 {b:1}"},
        SelectorCase{"a {b:1}", "a", "DIV > P", "div > p {b:1}", 1},
        SelectorCase{"@media print {\n  a {\n    b: 1;\n  }\n}", "a", "em", "@media print {\n  em {\n    b: 1;\n  }\n}"},
        SelectorCase{"@media print{a{b:1}}", "@media print", "@media screen", "@media screen {a{b:1}}"},
        SelectorCase{"a /*q*/ {b:1}", "a", "p", "p /*q*/ {b:1}"},
        SelectorCase{"x{}\na {b:1}", "a",
                     "article.first-item, article.second-item, article.third-item, article.fourth-item",
                     "x{}\narticle.first-item, article.second-item, article.third-item,\narticle.fourth-item {b:1}"}));

TEST(WriteBack, RefusedSelectorsWriteNothing) {
  Sheet sheet("a{b:1}");
  for (const char* value : {"", "  ", "a{b", "a;"}) {
    const WriteBackPlan plan = sheet.Plan({"selector", value, -1, true});
    EXPECT_FALSE(plan.Ok) << value;
    // Every refusal carries exactly SelectorProblem's text for the same value.
    EXPECT_EQ(plan.Problem, SelectorProblem(value)) << value;
  }
  EXPECT_EQ(SelectorProblem(""), "A rule needs a selector.");
}

// ---------------------------------------------------------------------------

struct LayoutCase {
  const char* source;
  const char* rule;
  uint8_t formatType;
  const char* lineBreak;
  const char* indent;
  bool oneLine;
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.source; }

class WriteBackLayout : public ::testing::TestWithParam<LayoutCase> {};

// LineBreak, Indent and OneLine are what an insert uses when the plan is given LayoutFor's result.
TEST_P(WriteBackLayout, FollowsTheDocumentAndTheRule) {
  const LayoutCase& c = GetParam();
  Sheet sheet(c.source, c.formatType);
  const DocumentLayout layout = LayoutFor(sheet.root, sheet.Rule(c.rule));
  EXPECT_EQ(layout.LineBreak, c.lineBreak);
  EXPECT_EQ(layout.Indent, c.indent);
  EXPECT_EQ(layout.OneLine, c.oneLine);
}

// The line break is the document's first one, even where the rule uses another. The indent is read
// from the first declaration line, and four spaces stand in when none is seen. A rule whose
// declarations share its opening line counts as spanning lines if its brace closes on a later one.
// FormatType 1 makes the layout one-line even for a rule that spans lines. A rule nested one level
// inside an at-rule doubles the indent.
INSTANTIATE_TEST_SUITE_P(
    WriteBack, WriteBackLayout,
    ::testing::Values(LayoutCase{"a{b:1}", "a", 0, "\n", "    ", true},
                      LayoutCase{"a {\n  b: 1;\n}", "a", 0, "\n", "  ", false},
                      LayoutCase{"a {\r\n\t b: 1;\r\n}", "a", 0, "\r\n", "\t ", false},
                      LayoutCase{"x{}\ra {\r  b: 1;\r}", "a", 0, "\r", "  ", false},
                      LayoutCase{"x{}\na {\r\n  b: 1;\r\n}", "a", 0, "\n", "  ", false},
                      LayoutCase{"a { b: 1;\n}", "a", 0, "\n", "    ", false},
                      LayoutCase{"a {\n}", "a", 0, "\n", "    ", false},
                      LayoutCase{"a {\n  b: 1;\n}", "a", 1, "\n", "  ", true},
                      LayoutCase{"@media p {\n  a { b: 1; }\n}", "a", 0, "\n", "        ", true}));

// ---------------------------------------------------------------------------

TEST(WriteBack, FindRuleAgainFollowsShiftedIds) {
  // After a new parse with a rule added in front, the ids have shifted. The rule is found again by
  // its selector at its new offset, 14.
  Sheet sheet("a{b:1} c{d:2}");
  const RuleSnapshot snapshot = SnapshotOf(sheet.Rule("c"));
  sheet.root.Parse("x{y:1} a{b:1} c{d:2}");
  TCssSelectorNode* found = FindRuleAgain(sheet.root, snapshot);
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found->Text, "c");
  EXPECT_EQ(found->StartPos, 14);
}

TEST(WriteBack, FindRuleAgainKeepsItsIdAmongTwins) {
  Sheet sheet("c{d:1} c{e:2}");
  // Two rules share the selector "c", and the snapshot holds the id of the one with id 2. After
  // the new parse, FindRuleAgain returns the node with that id and not the first twin.
  const RuleSnapshot snapshot = SnapshotOf(*static_cast<TCssSelectorNode*>(sheet.root.NodeById(2)));
  sheet.root.Parse("c{d:1} c{e:3}");
  EXPECT_EQ(FindRuleAgain(sheet.root, snapshot), sheet.root.NodeById(2));
}

TEST(WriteBack, FindRuleAgainIgnoresOtherNodesAndMissesAGoneRule) {
  Sheet sheet("b{c} c{d:2}");
  // Node 1 is the "c" inside "b{c}", which has the rule's text but is no selector node. Pointing
  // the snapshot at it, or at an id that does not exist, falls back to the rule found by its
  // selector. Once the rule is gone, nothing is found.
  RuleSnapshot snapshot = SnapshotOf(sheet.Rule("c"));
  ASSERT_EQ(sheet.root.NodeById(1)->Text, "c");
  snapshot.RuleId = 1;  // a declaration with the selector's text
  EXPECT_EQ(FindRuleAgain(sheet.root, snapshot), &sheet.Rule("c"));
  snapshot.RuleId = 99;
  EXPECT_EQ(FindRuleAgain(sheet.root, snapshot), &sheet.Rule("c"));
  sheet.root.Parse("b{c}");
  EXPECT_EQ(FindRuleAgain(sheet.root, snapshot), nullptr);
}

// The editor's round: plan, apply, parse again, find the rule and the
// selected declaration, with the inspector's level loaded.
TEST(WriteBack, EditsRoundTripThroughAParsedDocument) {
  TCssRoot document;
  LoadDictionary(document, STYLEWICK_TEST_DATA "/inspector.lex");
  document.Parse("p{color: red}\na {\n    color: black;\n    display: -webkit-box;\n    display: flex;\n}\n");
  RuleSnapshot snapshot = SnapshotOf(*RuleNamed(document, "a"));

  // Each change finds the rule again, plans against it, applies the edit and parses again. The
  // snapshot is then refreshed from the rule found anew, so the next change starts from the new
  // text.
  auto apply = [&](const PropertyChange& change) {
    TCssSelectorNode* rule = FindRuleAgain(document, snapshot);
    EXPECT_NE(rule, nullptr);
    if (!rule) return WriteBackPlan{};
    const WriteBackPlan plan = PlanWriteBack(*rule, change, LayoutFor(document, *rule));
    EXPECT_TRUE(plan.Ok) << plan.Problem;
    if (plan.Ok) document.Parse(Applied(document.Source, plan.Edit));
    // A renamed rule is looked for under its new selector.
    if (change.Selector) snapshot.Selector = Trim(plan.Edit.Text);
    rule = FindRuleAgain(document, snapshot);
    EXPECT_NE(rule, nullptr);
    if (rule) snapshot = SnapshotOf(*rule);
    return plan;
  };

  WriteBackPlan plan = apply({"display", "grid", 1, false});
  EXPECT_EQ(snapshot.Declarations[size_t(snapshot.Find(plan.SelectName, plan.SelectOccurrence))].Value, "grid");
  plan = apply({"margin", "0 auto", -1, false});
  EXPECT_EQ(snapshot.Declarations[size_t(snapshot.Find(plan.SelectName, plan.SelectOccurrence))].Value, "0 auto");
  // An empty value deletes "color" from the rule.
  apply({"color", "", 0, false});
  apply({"selector", "A.Main", -1, true});
  // Changing the selector's case alters nothing else. The insert of "margin" follows the rule's
  // four-space indent and its ";" habit.
  EXPECT_EQ(document.Source,
            "p{color: red}\nA.Main {\n    display: -webkit-box;\n    display: grid;\n    margin: 0 auto;\n}\n");
}

TEST(WriteBack, StaleOffsetsNeverReadPastTheText) {
  Sheet sheet("a {\n  b: 1;\n}");
  const TCssSelectorNode& rule = sheet.Rule();
  // The tree keeps the offsets of the old text while the text is cut to one character.
  sheet.root.Source = "a";  // the text changed under the tree
  const DocumentLayout layout = LayoutFor(sheet.root, rule);
  // No results are checked. Every kind of plan, from delete, replace and insert to the selector,
  // must run on stale offsets without reading past the shortened text.
  for (const char* value : {"", "2"})
    for (const char* name : {"b", "c"}) PlanWriteBack(rule, {name, value, 0, false}, layout);
  PlanWriteBack(rule, {"selector", "p", -1, true}, layout);
}

}  // namespace
}  // namespace stylewick
