/*
 * Tests the commands that turn an analysed stylesheet into a SourceEdit: one text change, plus
 * which node to select and where to put the caret. It also tests the text helpers behind them:
 * changed spans, comment text, CDATA and HTML-comment wrappers, clipboard joining, the HTML
 * element list and charset names. The parameterised test applies each edit to the original text
 * and analyses the result again. It then resolves the selection in that new document, so each case
 * checks the new text, the selected node's source and the caret together.
 */
#include "editor/core/source_edits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <ostream>

#include "services/text_encoding.h"
#include "view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

// A command with its arguments; nodes are named by their Text in the
// document before the edit.
struct Command {
  // Appears in test names and failure output.
  std::string name;
  // Runs on the document before the edit and returns nullopt when the command does nothing.
  std::function<std::optional<SourceEdit>(AnalysedDocument&)> run;
};

// An empty mediaRule means no parent and passes -1. Otherwise it passes the id of the node with
// that text, which the cases show need not be a @media rule.
Command AddSelectorCommand(std::string selector, std::string mediaRule = "", int indent = 2) {
  return {"AddSelector " + selector, [=](AnalysedDocument& d) -> std::optional<SourceEdit> {
            return AddSelector(d, selector, mediaRule.empty() ? -1 : d.IdOf(mediaRule), indent);
          }};
}
Command AddMediaCommand() {
  return {"AddMediaRule", [](AnalysedDocument& d) -> std::optional<SourceEdit> { return AddMediaRule(d); }};
}
Command AddImportCommand() {
  return {"AddImportRule", [](AnalysedDocument& d) -> std::optional<SourceEdit> { return AddImportRule(d); }};
}
Command AddCharsetCommand(std::string encoding) {
  return {"AddCharsetRule",
          [=](AnalysedDocument& d) -> std::optional<SourceEdit> { return AddCharsetRule(d, encoding); }};
}
// An empty current passes -1, meaning there is no current node to add the comment after.
Command AddCommentCommand(std::string current = "") {
  return {"AddComment " + current, [=](AnalysedDocument& d) -> std::optional<SourceEdit> {
            return AddComment(d, current.empty() ? -1 : d.IdOf(current));
          }};
}
Command DeleteCommand(std::string node) {
  // An id that is not found is passed on unchanged; the "no such node" case expects no edit from
  // it.
  return {"Delete " + node, [=](AnalysedDocument& d) { return DeleteComponent(d, d.IdOf(node)); }};
}
Command MoveCommand(std::string node, bool up) {
  return {std::string(up ? "MoveUp " : "MoveDown ") + node,
          [=](AnalysedDocument& d) { return MoveNode(d, d.IdOf(node), up); }};
}
Command FormatCommand(std::string node) {
  return {"Format " + node, [=](AnalysedDocument& d) { return FormatRule(d, d.IdOf(node)); }};
}

struct EditCase {
  std::string document;
  Command command;
  // A null `after` means the case expects no edit at all.
  const char* after;     // nullptr: the command does nothing
  const char* selected;  // the selected node's source text; "" for none
  // The caret the edit reports; -1 when the command sets none.
  int32_t caret;
};

// Lets gtest print a failing case as its command name and document rather than as raw bytes.
void PrintTo(const EditCase& c, std::ostream* out) { *out << c.command.name << " on \"" << c.document << "\""; }

// Returns the source between a node's StartPos and StopPos, or "" when the id has no node. That ""
// is how a case expects no selection.
std::string SourceText(const AnalysedDocument& document, int32_t id) {
  const TCSSNode* node = document.NodeById(id);
  if (!node) return "";
  return document.Source.substr(size_t(node->StartPos), size_t(node->StopPos - node->StartPos));
}

class SourceEditsCommandTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(SourceEditsCommandTest, EditsTheTextAndSelectsTheNode) {
  const EditCase& c = GetParam();
  AnalysedDocument before(c.document);
  const std::optional<SourceEdit> edit = c.command.run(before);
  if (!c.after) {
    EXPECT_FALSE(edit.has_value());
    return;
  }
  ASSERT_TRUE(edit.has_value());
  const std::string text = Applied(c.document, edit->Edit);
  EXPECT_EQ(text, c.after);
  AnalysedDocument after(text);
  // When the edit sets no caret, the selection is resolved at the end of the inserted text. For
  // example, deleting "a { color: red }\n" inserts "" at 0, and position 0 resolves to "b {
  // margin: 0 }".
  const int32_t caret = edit->Caret >= 0 ? edit->Caret : edit->Edit.Start + int32_t(edit->Edit.Text.size());
  EXPECT_EQ(SourceText(after, ResolveTarget(after, edit->Select, caret)), c.selected);
  // The reported caret is checked as well, including -1.
  EXPECT_EQ(edit->Caret, c.caret);
}

INSTANTIATE_TEST_SUITE_P(
    SourceEditsOnSmallSheets, SourceEditsCommandTest,
    ::testing::Values(
        EditCase{"", AddSelectorCommand(".new1"), ".new1 {\n\n}", ".new1 {\n\n}", 8},
        EditCase{".new1 {\n\n}", AddSelectorCommand(".new2"), ".new1 {\n\n}\n.new2 {\n\n}", ".new2 {\n\n}", 19},
        EditCase{"a { color: red }\r\n", AddSelectorCommand("#new1"), "a { color: red }\r\n#new1 {\r\n\r\n}\r\n",
                 "#new1 {\r\n\r\n}", 27},
        EditCase{"@media screen {\n}\n", AddSelectorCommand("#new1", "@media screen", 3),
                 "@media screen {\n   #new1 {\n\n   }\n}\n", "@media screen {\n   #new1 {\n\n   }\n}", 27},
        EditCase{"@media print {\n  a {}\n}", AddSelectorCommand("h1.new1", "@media print"),
                 "@media print {\n  a {}\n  h1.new1 {\n\n  }\n}", "@media print {\n  a {}\n  h1.new1 {\n\n  }\n}",
                 34},
        EditCase{"a {}\n@media print {\n}", AddSelectorCommand(".new1", "a"),  // not a @media rule: at the end
                 "a {}\n@media print {\n}\n.new1 {\n\n}", ".new1 {\n\n}", 30},
        EditCase{"a {}", AddMediaCommand(), "a {}\n@media all {\n\n}", "@media all {\n\n}", 9},
        EditCase{"a {}\r\n", AddMediaCommand(), "a {}\r\n@media all {\r\n\r\n}\r\n", "@media all {\r\n\r\n}", 10},
        EditCase{"", AddMediaCommand(), "@media all {\n\n}", "@media all {\n\n}", 4},
        EditCase{"a {}", AddImportCommand(), "@import \"foo.css\" all;\n\na {}", "@import \"foo.css\" all;", 9},
        EditCase{"@charset \"UTF-8\";\na {}", AddImportCommand(), "@charset \"UTF-8\";\n@import \"foo.css\" all;\na {}",
                 "@import \"foo.css\" all;", 27},
        EditCase{"a {}", AddCharsetCommand("UTF-8"), "@charset \"UTF-8\";\n\na {}", "@charset \"UTF-8\";", 10},
        EditCase{"a { color: red; margin: 0 }", AddCommentCommand("color: red"),
                 "a { color: red;\n/*  */ margin: 0 }", "/*  */", 19},
        EditCase{"a {}\n", AddCommentCommand(), "a {}\n/*  */\n", "/*  */", 8},
        EditCase{"", AddCommentCommand(), "/*  */", "/*  */", 3},
        EditCase{"a { color: red }\nb { margin: 0 }", DeleteCommand("a"), "\nb { margin: 0 }", "b { margin: 0 }", -1},
        EditCase{"a {}", DeleteCommand("a"), "", "", -1},
        EditCase{"a { color: red; margin: 0 }", DeleteCommand("margin: 0"), "a { color: red;  }", "color: red;", -1},
        EditCase{"a {}", DeleteCommand("no such node"), nullptr, "", -1},
        EditCase{"a { color: red; margin: 0 }", MoveCommand("margin: 0", true), "a { margin: 0; color: red; }",
                 "margin: 0;", 4},
        EditCase{"a { color: red; /* c */ margin: 0 }", MoveCommand("color: red", false),
                 "a { margin: 0; /* c */ color: red; }", "color: red;", 23},
        EditCase{"a { color: red;\n  margin: 0;\n}", MoveCommand("color: red", false),
                 "a { margin: 0;\n  color: red;\n}", "color: red;", 17},
        EditCase{"a {}\n/* c */\nb {}", MoveCommand("b", true), "a {}\nb {}\n/* c */", "b {}", 5},
        EditCase{"a {}\nb {}\n", MoveCommand("a", false), "b {}\na {}\n", "a {}", 5},
        EditCase{"a { color: red; margin: 0 }", MoveCommand("color: red", true), nullptr, "", -1},
        EditCase{"a { color: red; /* c */ }", MoveCommand("color: red", false), nullptr, "", -1},
        EditCase{"a {}\nb {}", MoveCommand("b", false), nullptr, "", -1},
        EditCase{"@media print { a {} b {} }", MoveCommand("b", true), nullptr, "", -1},  // not top level
        EditCase{"x {}\na{color:red;margin:0}\n", FormatCommand("a"), "x {}\na {\n    color:  red;\n    margin: 0\n}\n",
                 "a {\n    color:  red;\n    margin: 0\n}", -1},
        EditCase{"a{color:red}\r\n", FormatCommand("a"), "a {\r\n    color: red\r\n}\r\n", "a {\r\n    color: red\r\n}",
                 -1},
        EditCase{"a{color:red}", FormatCommand("color:red"), nullptr, "", -1}));

// The edit asks to jump to the moved node. MoveNeighbour gives the node it would swap with, or
// nullptr for the first node moving up.
TEST(SourceEditsMove, JumpsToTheMovedNode) {
  AnalysedDocument document("a {}\nb {}");
  const auto edit = MoveNode(document, document.IdOf("b"), true);
  ASSERT_TRUE(edit.has_value());
  EXPECT_TRUE(edit->JumpToNode);
  EXPECT_EQ(MoveNeighbour(document, document.IdOf("b"), true), document.NodeWithText("a"));
  EXPECT_EQ(MoveNeighbour(document, document.IdOf("a"), true), nullptr);
}

// ChangedSpan keeps the common prefix and suffix. For example, "abc" to "abxc" keeps "ab" and "c",
// which leaves the insertion {2, 2, "x"}. Equal texts give no edit.
TEST(SourceEditsChangedSpan, CoversOnlyWhatChanged) {
  EXPECT_FALSE(ChangedSpan("abc", "abc").has_value());
  EXPECT_EQ(ChangedSpan("abc", "xabc"), (TextEdit{0, 0, "x"}));
  EXPECT_EQ(ChangedSpan("abc", "abxc"), (TextEdit{2, 2, "x"}));
  EXPECT_EQ(ChangedSpan("abc", "abcx"), (TextEdit{3, 3, "x"}));
  EXPECT_EQ(ChangedSpan("abc", "ac"), (TextEdit{1, 2, ""}));
  EXPECT_EQ(ChangedSpan("", "a"), (TextEdit{0, 0, "a"}));
  // "é" and "è" share their first byte; the span takes the whole character.
  EXPECT_EQ(ChangedSpan("a\xC3\xA9z", "a\xC3\xA8z"), (TextEdit{1, 3, "\xC3\xA8"}));
  EXPECT_EQ(ChangedSpan("\xC3\xA9", "\xC3\xA8"), (TextEdit{0, 2, "\xC3\xA8"}));
  // For each pair, applying the span to the old text must rebuild the new text, and the span's
  // text must be valid UTF-8. This holds even for three-byte characters and for an ASCII byte
  // replaced by a two-byte character.
  for (const auto& [oldText, newText] : std::vector<std::pair<std::string, std::string>>{
           {"x\xC3\xA9\xC3\xA9y", "x\xC3\xA9\xC3\xA8y"}, {"\xE2\x82\xAC", "\xE2\x82\xAD"}, {"ab", "a\xC3\xA9"}}) {
    const auto edit = ChangedSpan(oldText, newText);
    ASSERT_TRUE(edit.has_value());
    EXPECT_EQ(Applied(oldText, *edit), newText);
    EXPECT_TRUE(IsValidUtf8(edit->Text)) << newText;
  }
}

TEST(SourceEditsTexts, CommentedTextIsTrimmedAndSafe) {
  EXPECT_EQ(CommentedText("  a */ b\r\n"), "/* a * / b */");
  EXPECT_EQ(CommentedText("\n\tcolor: red;\n"), "/* color: red; */");
  EXPECT_EQ(CommentedText(""), "/*  */");
}

TEST(SourceEditsTexts, EnclosedTextsUseTheTextsLineBreak) {
  // A text without a line break gets LF around the wrapper lines, and a CRLF text gets CRLF.
  EXPECT_EQ(EnclosedInCData("a {}"), "<![CDATA[\na {}\n]]>");
  EXPECT_EQ(EnclosedInHtmlComment("a {}\r\nb {}"), "<!--\r\na {}\r\nb {}\r\n-->");
}

TEST(SourceEditsTexts, AppendedClipboard) {
  // The separator goes in only when the old clipboard text is non-empty. An empty separator simply
  // joins the two texts.
  EXPECT_EQ(AppendedClipboard("", "new", "\n"), "new");
  EXPECT_EQ(AppendedClipboard("old", "new", "\r\n"), "old\r\nnew");
  EXPECT_EQ(AppendedClipboard("old", "new", ""), "oldnew");
}

TEST(SourceEditsTexts, HtmlElementsAndSelectors) {
  const auto& list = HtmlElementList();
  // The list holds 94 entries from "a" to "ul". Typed variants such as button[type="submit"] come
  // right after their element.
  EXPECT_EQ(list.size(), 94u);
  EXPECT_EQ(list.front(), "a");
  EXPECT_EQ(list.back(), "ul");
  EXPECT_NE(std::find(list.begin(), list.end(), "input[type=\"radio\"]"), list.end());
  EXPECT_EQ(std::find(list.begin(), list.end(), "radiobutton"), list.end());
  const auto button = std::find(list.begin(), list.end(), "button");
  ASSERT_NE(button, list.end());
  EXPECT_EQ(*(button + 1), "button[type=\"submit\"]");
  // Kind 0 gives the bare element, 1 adds an id and 2 adds a class.
  EXPECT_EQ(ElementSelectorText("h1", 0, "new1"), "h1");
  EXPECT_EQ(ElementSelectorText("h1", 1, "new1"), "h1#new1");
  EXPECT_EQ(ElementSelectorText("h1", 2, "new1"), "h1.new1");
}

TEST(SourceEditsCharset, NamesABrowserKnows) {
  // Unicode files are named by their format, and both UTF-16 byte orders give "UTF-16". Eight-bit
  // files are named from their code page, where 65001 gives "UTF-8".
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::Utf8, 1252), "UTF-8");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::Utf16LE, 1252), "UTF-16");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::Utf16BE, 1252), "UTF-16");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::EightBit, 1252), "windows-1252");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::EightBit, 28592), "iso-8859-2");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::EightBit, 20866), "koi8-r");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::EightBit, 932), "Shift_JIS");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::EightBit, 936), "GBK");
  EXPECT_EQ(CharsetRuleEncoding(FileFormat::EightBit, 65001), "UTF-8");
}

}  // namespace
}  // namespace stylewick
