/*
 * Unit tests of the parser that parse short texts with RecordingDocument. They check node kinds
 * and texts, the offsets StartPos, EndPos, BlockStart, BlockEnd and StopPos, node ids, BadWords,
 * and the reports sent through OnParserError. Rule and Decl narrow a child node after checking its
 * kind. The cases cover strings, comments, wrappers, at-keywords, unbalanced blocks and blocks
 * nested too deep. Lexer mode is tested with TLexParser. The last suites add definitions to the
 * test dictionary before parsing, to check how whole values and shorthands are judged.
 */
#include <gtest/gtest.h>

#include "engine/parser.h"
#include "engine/tree_invariants.h"
#include "hostile_sheets.h"
#include "parse_fixture.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

using testing::RecordingDocument;

// Each helper returns null instead of casting when the node is of another kind.
TCssSelectorNode* Rule(TCSSNode* n) { return IsSelectorNode(n) ? static_cast<TCssSelectorNode*>(n) : nullptr; }
TCssPropertyNode* Decl(TCSSNode* n) { return IsProperty(n) ? static_cast<TCssPropertyNode*>(n) : nullptr; }

TEST(Parser, OffsetsOfRulesAndDeclarations) {
  RecordingDocument doc;
  //          0123456789012345678901234567890
  doc.ParseText("a { width: 1px; margin:0 }\n  b{}");
  ASSERT_EQ(doc.Children.size(), 2u);
  TCssSelectorNode* a = Rule(doc.Children[0].get());
  EXPECT_EQ(a->Text, "a");
  // In "a { width: 1px; margin:0 }" the "{" sits at 2, so the selector's EndPos is 2 and
  // BlockStart is 3, just past it. BlockEnd and StopPos are 26, one past the "}" at 25. BlockText
  // runs from 3 up to that "}", which is 22 characters.
  EXPECT_EQ(a->StartPos, 0);
  EXPECT_EQ(a->EndPos, 2);
  EXPECT_EQ(a->BlockStart, 3);
  EXPECT_EQ(a->BlockEnd, 26);
  EXPECT_EQ(a->StopPos, 26);
  EXPECT_EQ(a->BlockText(), " width: 1px; margin:0 ");
  EXPECT_EQ(a->BlockLength(), 22);
  TCssPropertyNode* color = Decl(a->Children[0].get());
  EXPECT_EQ(color->Text, "width: 1px");
  // "width" starts at 4; EndPos 14 is where the ";" sits, just past "1px", and StopPos 15 takes
  // the ";" in.
  EXPECT_EQ(color->StartPos, 4);
  EXPECT_EQ(color->EndPos, 14);
  EXPECT_EQ(color->StopPos, 15);
  TCssPropertyNode* margin = Decl(a->Children[1].get());
  EXPECT_EQ(margin->Text, "margin:0");
  EXPECT_EQ(margin->StartPos, 16);
  EXPECT_EQ(margin->EndPos, 24);  // no ";": just past its last character
  EXPECT_EQ(margin->StopPos, 24);
  TCssSelectorNode* b = Rule(doc.Children[1].get());
  // "b" is at 29, after the newline at 26 and two blanks. NodeCount 4 counts a, its two
  // declarations and b, and Nodes is indexed by Id in parse order.
  EXPECT_EQ(b->StartPos, 29);
  EXPECT_EQ(doc.NodeCount, 4);
  for (int i = 0; i < doc.NodeCount; ++i) EXPECT_EQ(doc.Nodes[i]->Id, i);
  EXPECT_TRUE(doc.reports.empty());
}

// In "a{colour:red}" the unknown name starts at index 2, so with offset 100 both the report and
// the bad word sit at 102.
TEST(Parser, PositionOffsetShiftsEveryOffset) {
  RecordingDocument doc;
  doc.PositionOffset = 100;
  doc.ParseText("a{colour:red}");
  EXPECT_EQ(doc.Children[0]->StartPos, 100);
  ASSERT_EQ(doc.reports.size(), 1u);
  EXPECT_EQ(doc.reports[0].position, 102);
  EXPECT_EQ(doc.BadWords[0].StartPos, 102);
}

TEST(Parser, EofMarkerEndsTheStylesheet) {
  RecordingDocument doc;
  // Everything after ">>EOF" is ignored, including a misspelt property and stray braces, so no
  // report is made.
  doc.ParseText("a{}\n>>EOF\nb{colour:red} }}}");
  EXPECT_EQ(doc.Children.size(), 1u);
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, BraceInsideAStringDoesNotCloseTheBlock) {
  RecordingDocument doc;
  // The string holds escaped quotes around a "}", so the block closes only at the final "}". Value
  // keeps the quotes and backslashes as written.
  doc.ParseText("div { voice-family: \"\\\"}\\\"\"; content: none }");
  ASSERT_EQ(doc.Children.size(), 1u);
  TCssSelectorNode* div = Rule(doc.Children[0].get());
  ASSERT_EQ(div->Children.size(), 2u);
  EXPECT_EQ(Decl(div->Children[0].get())->Value, "\"\\\"}\\\"\"");
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, CommentsKeepTheirPlaceBesideDeclarations) {
  // Whether the comment follows the ";" or stands before the "}" with no ";", it becomes a sibling
  // right after the declaration, with the next Id.
  for (const char* text : {"a { color: red; /* c */ }", "a { color: red /* c */ }"}) {
    RecordingDocument doc;
    doc.ParseText(text);
    TCssSelectorNode* a = Rule(doc.Children[0].get());
    ASSERT_EQ(a->Children.size(), 2u) << text;
    EXPECT_TRUE(IsProperty(a->Children[0].get())) << text;
    EXPECT_EQ(a->Children[1]->Kind(), NodeKind::Comment) << text;
    EXPECT_EQ(a->Children[1]->Text, "c");
    EXPECT_EQ(a->Children[0]->Id + 1, a->Children[1]->Id) << text;
    EXPECT_EQ(doc.Nodes[a->Children[0]->Id], a->Children[0].get());
  }
  RecordingDocument doc;
  doc.ParseText("a { color: red /* c */ }");
  // In the second form the declaration's EndPos is 14, just past "red", so the comment stays
  // outside it.
  EXPECT_EQ(Decl(Rule(doc.Children[0].get())->Children[0].get())->EndPos, 14);
}

TEST(Parser, UnterminatedStringIsReportedOnceAtItsQuote) {
  RecordingDocument doc;
  // The quote at 13 opens a string that runs over two line ends. It is reported once, and the
  // report text runs from that quote through the ";". The declaration still stays the rule's only
  // child.
  doc.ParseText("a { content: \"abc\n def\n ghi\"; }");
  ASSERT_EQ(doc.reports.size(), 1u);
  EXPECT_EQ(doc.reports[0].type, msg::UnexpectedEndOfString);
  EXPECT_EQ(doc.reports[0].position, 13);
  EXPECT_EQ(doc.reports[0].text, "\"abc\n def\n ghi\";");
  EXPECT_EQ(Rule(doc.Children[0].get())->Children.size(), 1u);  // the string went on
}

TEST(Parser, MediaBlocksHoldTheirRules) {
  RecordingDocument doc;
  // The first @media block keeps the comment between its two rules as a child. The empty second
  // @media is still a Media node, and "p" returns to the top level.
  doc.ParseText("@media print { a{} /* c */ b{} }\n@media screen{}\np{}");
  ASSERT_EQ(doc.Children.size(), 3u);
  ASSERT_EQ(doc.Children[0]->Kind(), NodeKind::Media);
  auto* media = Rule(doc.Children[0].get());
  ASSERT_EQ(media->Children.size(), 3u);
  EXPECT_EQ(media->Children[1]->Kind(), NodeKind::Comment);
  // The Media mask parsed from "print"; the @import test below expects the same value.
  EXPECT_EQ(static_cast<TCssMediaNode*>(media)->Media, 1u << 5);
  EXPECT_EQ(doc.Children[1]->Kind(), NodeKind::Media);
  EXPECT_EQ(doc.Children[2]->Text, "p");
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, TextEndedBySemicolonAtTopLevelIsDropped) {
  RecordingDocument doc;
  doc.ParseText("stray text; p{color:red} */ q{}");
  ASSERT_EQ(doc.Children.size(), 2u);
  EXPECT_EQ(doc.Children[0]->Text, "p");
  EXPECT_EQ(doc.Children[1]->Text, "*/ q");  // a stray comment end is ordinary text
}

// The dictionary mode under test, the kind expected of the first top-level node, and the count of
// top-level nodes.
struct UnknownModeCase {
  uint8_t mode;
  NodeKind kind;
  size_t nodes;
};

TEST(Parser, UnknownAtKeywordFollowsTheDictionarysMode) {
  // ResetAtSemicolon keeps "@foo bar" as an AtSemicolon node and NoReset as an Unknown node. Fatal
  // leaves no nodes at all, not even "p{}". Each mode reports UnknownAtKeyword once, naming "foo"
  // without its "@", with the System source.
  for (UnknownModeCase c : {UnknownModeCase{unknownmode::ResetAtSemicolon, NodeKind::AtSemicolon, 2},
                            UnknownModeCase{unknownmode::NoReset, NodeKind::Unknown, 2},
                            UnknownModeCase{unknownmode::Fatal, NodeKind::Rule, 0}}) {
    RecordingDocument doc;
    doc.Dictionary().Dictionary().UnknownKeywordMode = c.mode;
    doc.ParseText("@foo bar; p{}");
    ASSERT_EQ(doc.Children.size(), c.nodes);
    if (c.nodes) {
      EXPECT_EQ(doc.Children[0]->Kind(), c.kind);
    }
    ASSERT_EQ(doc.reports.size(), 1u);
    EXPECT_EQ(doc.reports[0].type, msg::UnknownAtKeyword);
    EXPECT_EQ(doc.reports[0].text, "foo");
    EXPECT_EQ(doc.reports[0].source, source::System);
  }
}

TEST(Parser, WrapperTokens) {
  RecordingDocument doc;
  // Each CDATA wrapper is a node of its own. EndPos 9 is just past the nine characters of
  // "<![CDATA[".
  doc.ParseText("<![CDATA[ a{} ]]>");
  ASSERT_EQ(doc.Children.size(), 3u);
  EXPECT_EQ(doc.Children[0]->Kind(), NodeKind::CDataStart);
  EXPECT_EQ(doc.Children[0]->Text, "<![CDATA[");
  EXPECT_EQ(doc.Children[0]->EndPos, 9);
  EXPECT_EQ(doc.Children[1]->Text, "a");
  EXPECT_EQ(doc.Children[2]->Kind(), NodeKind::CDataEnd);
  EXPECT_TRUE(doc.reports.empty());

  // An unclosed "<!--" is reported, yet the selector after it is only "a". ParseText reuses the
  // same document, and each parse clears the earlier reports.
  doc.ParseText("<!--a{}");
  ASSERT_EQ(doc.Children.size(), 2u);
  EXPECT_EQ(doc.Children[1]->Text, "a");  // nothing of the token joins the selector
  EXPECT_EQ(doc.Types(), std::vector<MessageType>{msg::UnclosedHtmlComment});

  // "<[CDATA[" is not a wrapper. The "-->" and "]]>" that close nothing give one
  // SingleClosedHtmlComment and one SingleClosedCData, in that order.
  doc.ParseText("<[CDATA[ a{} --> ]]> ]]>");
  EXPECT_EQ(doc.Types(), std::vector<MessageType>({msg::SingleClosedHtmlComment, msg::SingleClosedCData}));
}

TEST(Parser, CharsetAndImportPositions) {
  struct Case {
    const char* text;
    std::vector<MessageType> types;
  } cases[] = {
      {"@charset \"utf-8\"; @import \"a.css\"; a{}", {}},
      {"@charset \"utf-8\";\n@charset \"utf-8\";", {msg::CharsetMoreThanOnce}},
      {"a{} @charset \"utf-8\";", {msg::WrongCharsetPosition}},
      {"a{} @import url(a.css);", {msg::IllegalImportPosition}},
      {"@media print { @import \"a.css\"; }", {msg::IllegalImportPosition}},
  };
  // @charset first and @import right after it pass. A second @charset, an @charset after a rule,
  // and an @import after a rule or inside @media each give one report.
  for (const Case& c : cases) {
    RecordingDocument doc;
    doc.ParseText(c.text);
    EXPECT_EQ(doc.Types(), c.types) << c.text;
  }
  RecordingDocument doc;
  // The media list after an @import address gives the same mask as "@media print", and a sheet
  // without @charset has no charset rule.
  doc.ParseText("@import url(a.css) print;");
  ASSERT_EQ(doc.Children[0]->Kind(), NodeKind::Import);
  EXPECT_EQ(static_cast<TCssImportNode*>(doc.Children[0].get())->Media, 1u << 5);
  EXPECT_TRUE(doc.HasCharsetRule() == false);
}

TEST(Parser, ReportsOfDeclarations) {
  RecordingDocument doc;
  // Seven declarations in one rule. Reports come in source order, so each expected type lines up
  // with a declaration or check in the text.
  doc.ParseText("a { colour: red; color: purple; color red; width:; *zoom: 1; \xC3\xA4: 1; margin: 1px 2px 3px }");
  std::vector<MessageType> expected = {msg::UnknownProperty, msg::InvalidValue, msg::ColonMissing, msg::ValueMissing,
                                       msg::InvalidTokenInProperty, msg::InvalidShorthandFormat,
                                       msg::NoBackgroundColor};
  EXPECT_EQ(doc.Types(), expected);
  // "colour" starts at 4 and is reported from the Lexer source.
  EXPECT_EQ(doc.reports[0].position, 4);
  EXPECT_EQ(doc.reports[0].source, source::Lexer);
  EXPECT_EQ(doc.reports[1].text, "Invalid value: purple  for property: \"color\"");
  // "a { colour: red; color: purple; color red;": the second "red" ends at 40, so the missing
  // colon is reported at 41, where the ";" sits.
  EXPECT_EQ(doc.reports[2].position, 41);  // the end of "color red"
  // Three values against the two parts of the margin shorthand: the extra 3px is named as invalid
  // and the fitting values are listed.
  EXPECT_EQ(doc.reports[5].text, "margin:  invalid shorthand value. Invalid: 3px; Valid: 1px,2px ");
  // Only the unknown name and the invalid value become bad words, with Kind 0 for the first; the
  // other reports add none.
  ASSERT_EQ(doc.BadWords.size(), 2u);
  EXPECT_EQ(doc.BadWords[0].Kind, 0);
  EXPECT_EQ(doc.Source.substr(doc.BadWords[0].StartPos, doc.BadWords[0].EndPos - doc.BadWords[0].StartPos), "colour");
  EXPECT_EQ(doc.Source.substr(doc.BadWords[1].StartPos, doc.BadWords[1].EndPos - doc.BadWords[1].StartPos), "purple");
}

TEST(Parser, WithoutAHandlerNothingIsReportedButBadWordsAreKept) {
  testing::RecordingDocument doc;
  // With the handler removed nothing reaches reports, yet "colour" is still kept as a bad word.
  doc.OnParserError = nullptr;
  doc.Parse("a { colour: red; color red }");
  EXPECT_EQ(doc.BadWords.size(), 1u);
}

TEST(Parser, BlockReports) {
  struct Case {
    const char* text;
    std::vector<MessageType> types;
    int32_t firstPosition;
  } cases[] = {
      {"a { display: block", {msg::UnexpectedEndOfSheet}, 2},
      {"@media print { a {} ", {msg::UnexpectedEndOfSheet}, 13},
      {"a { b { c { ", {msg::UnexpectedEndOfSheet}, 2},  // once, at the outermost block
      {"a {} }", {msg::DoubleClosedBlock}, 2},
      {"a {} } } b {} }", {msg::DoubleClosedBlock, msg::DoubleClosedBlock}, 2},  // once per run
      {"a[[[", {msg::UnclosedSquareBracket, msg::UnclosedSquareBracket}, 1},   // the run, then the last
      {"} a {}", {}, -1},
      {"a[href {}", {msg::UnclosedSquareBracket}, 1},
      {"a { content: calc(1px + (2px) }", {msg::UnclosedBracket}, 17},
      {"a { content: calc(1px + (2px)) }", {}, -1},
      {"a {} /* open", {msg::UnexpectedEndOfComment}, 11},
  };
  // "a { b { c { " is reported once, at the "{" at 2 of the outermost block. A run of extra "}" is
  // reported once per run. A "}" before any block is not reported. "calc(" at 17 is the bracket
  // left open when "(2px)" closes.
  for (const Case& c : cases) {
    RecordingDocument doc;
    doc.ParseText(c.text);
    EXPECT_EQ(doc.Types(), c.types) << c.text;
    if (!c.types.empty()) {
      EXPECT_EQ(doc.reports[0].position, c.firstPosition) << c.text;
    }
  }
}

TEST(Parser, BlocksNestedTooDeepAreKeptAsText) {
  const std::string deep = "b /* c */ { x: \"}\"; d { } }";
  // kMaxBlockNesting levels of "a{" fill the nesting limit, so the block of "b" can go no deeper
  // and is kept whole as text.
  const std::string above = testing::Repeated("a{", kMaxBlockNesting);
  RecordingDocument doc;
  doc.ParseText(above + deep + " width: 1px; " + testing::Repeated("}", kMaxBlockNesting));
  TCssSelectorNode* innermost = Rule(doc.Children[0].get());
  // The loop starts at level 1 because Children[0] already is the outermost rule; after it,
  // innermost is the deepest rule that still became a node.
  for (size_t level = 1; level < kMaxBlockNesting; ++level) innermost = Rule(innermost->Children[0].get());
  ASSERT_EQ(innermost->Children.size(), 2u);
  const TCSSNode* kept = innermost->Children[0].get();
  EXPECT_EQ(kept->Kind(), NodeKind::DeepBlock);
  EXPECT_EQ(kept->Text, deep);  // the comment in its selector with it, not a node of its own
  // The kept text starts where the opening braces end. It runs to the "}" that matches its "{",
  // past the quoted "}" and the inner "d { }" block, and has no separate StopPos.
  EXPECT_EQ(kept->StartPos, static_cast<int32_t>(above.size()));
  EXPECT_EQ(kept->EndPos, static_cast<int32_t>(above.size() + deep.size()));
  EXPECT_EQ(kept->StopPos, kept->EndPos);
  EXPECT_EQ(Decl(innermost->Children[1].get())->Name, "width");  // parsing goes on after it
  // Nodes are the kMaxBlockNesting rules, the kept text and the width declaration.
  EXPECT_EQ(doc.NodeCount, static_cast<int32_t>(kMaxBlockNesting) + 2);
  EXPECT_EQ(CheckTreeInvariants(doc), "");
  ASSERT_EQ(doc.reports.size(), 1u);
  EXPECT_EQ(doc.reports[0].type, msg::UnclosedBlock);
  // The report points at the "{" of the block that was kept as text.
  EXPECT_EQ(doc.reports[0].position, static_cast<int32_t>(above.size() + deep.find('{')));
  EXPECT_EQ(doc.reports[0].text, "Blocks nested deeper than 256 levels are kept as text");
}

TEST(Parser, NestedBlocksBecomeChildRules) {
  RecordingDocument doc;
  // Blocks inside a rule become child rules in source order among its declarations. A declaration
  // after them, such as "display: block", still belongs to ul, whose StopPos is the end of the
  // source.
  doc.ParseText("ul { width: 0; &:hover { display: none; } > li { margin: 0 } display: block }");
  ASSERT_EQ(doc.Children.size(), 1u);
  TCssSelectorNode* ul = Rule(doc.Children[0].get());
  ASSERT_EQ(ul->Children.size(), 4u);
  EXPECT_TRUE(IsProperty(ul->Children[0].get()));
  TCssSelectorNode* hover = Rule(ul->Children[1].get());
  ASSERT_NE(hover, nullptr);
  EXPECT_EQ(hover->Text, "&:hover");
  EXPECT_EQ(hover->Children.size(), 1u);
  EXPECT_EQ(ul->Children[2]->Text, "> li");
  EXPECT_EQ(Decl(ul->Children[3].get())->Name, "display");
  EXPECT_EQ(ul->StopPos, static_cast<int32_t>(doc.Source.size()));
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, SubsetBlocksNest) {
  RecordingDocument doc;
  // @supports holds the @media block, which holds "a"; "b" stays inside @supports, and "c" is at
  // the top level.
  doc.ParseText("@supports (display: grid) { @media (min-width: 1px) { a { display: grid } } b {} } c {}");
  ASSERT_EQ(doc.Children.size(), 2u);
  TCssSelectorNode* supports = Rule(doc.Children[0].get());
  ASSERT_EQ(supports->Children.size(), 2u);
  EXPECT_EQ(supports->Children[0]->Kind(), NodeKind::Media);
  EXPECT_EQ(Rule(supports->Children[0].get())->Children[0]->Text, "a");
  EXPECT_EQ(supports->Children[1]->Text, "b");
  EXPECT_EQ(doc.Children[1]->Text, "c");
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, KeyframeSelectorsAreNotSelectors) {
  RecordingDocument doc;
  // "from", "to" and the percentage list "50.5%, 75%" raise no selector reports, and each becomes
  // one of the three children.
  doc.ParseText("@keyframes spin { from { width: 0 } 50.5%, 75% { width: 1px } to { width: 2px } }");
  EXPECT_TRUE(doc.reports.empty());
  ASSERT_EQ(Rule(doc.Children[0].get())->Children.size(), 3u);
}

TEST(Parser, AtRuleStatementsEndAtTheirSemicolon) {
  RecordingDocument doc;
  // @layer followed by ";" ends at that ";", with no ";" in its Text, although the dictionary
  // lists @layer as a subset keyword. The next rule is therefore an ordinary rule at the top
  // level.
  doc.ParseText("@layer reset, base;\na { display: flex }");
  ASSERT_EQ(doc.Children.size(), 2u);
  EXPECT_EQ(doc.Children[0]->Kind(), NodeKind::AtSemicolon);
  EXPECT_EQ(doc.Children[0]->Text, "@layer reset, base");
  EXPECT_EQ(doc.Children[1]->Kind(), NodeKind::Rule);  // not a subset block
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, AtKeywordEndsWhereANameCannotGoOn) {
  RecordingDocument doc;
  // The "(" right after "@media" ends the keyword, so it is still known as @media.
  doc.ParseText("@media(min-width:768px){a{}}");
  ASSERT_EQ(doc.Children.size(), 1u);
  EXPECT_EQ(doc.Children[0]->Kind(), NodeKind::Media);
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, EscapesAndAddresses) {
  RecordingDocument doc;
  doc.ParseText(
      "a { content: \"\\\"{\"; background: url(data:image/png;base64,iVBOR/*x*/w0K{}) }\n"
      ".b\\{ { content: '\\\\'; }");
  ASSERT_EQ(doc.Children.size(), 2u);
  TCssSelectorNode* a = Rule(doc.Children[0].get());
  ASSERT_EQ(a->Children.size(), 2u);
  EXPECT_EQ(Decl(a->Children[1].get())->Value, "url(data:image/png;base64,iVBOR/*x*/w0K{})");
  EXPECT_EQ(doc.Children[1]->Text, ".b\\{");
  EXPECT_EQ(Decl(Rule(doc.Children[1].get())->Children[0].get())->Value, "'\\\\'");
  EXPECT_TRUE(doc.reports.empty());
}

TEST(Parser, CommentsInsideSelectorsDoNotShiftOffsets) {
  RecordingDocument doc;
  // The comment is cut from the selector's Text, leaving both blanks as "a  b". StartPos 2 skips
  // the leading blanks, and the declaration starts at 16, where "color" sits, not shifted by the
  // cut.
  doc.ParseText("  a /* x */ b { color : red /* y */ ; }");
  TCssSelectorNode* rule = Rule(doc.Children[0].get());
  ASSERT_NE(rule, nullptr);
  EXPECT_EQ(rule->StartPos, 2);
  EXPECT_EQ(rule->Text, "a  b");
  EXPECT_EQ(rule->Children[0]->StartPos, 16);
}

TEST(Parser, LexerModeRewritesValuesAndChecksNothing) {
  TLexParser lexer;
  lexer.LexerMode = true;
  int reports = 0;
  // In lexer mode the handler is set, yet even "bogus" with no colon must give no report.
  lexer.OnParserError = [&](TCustomCssRoot&, int32_t, MessageSource, const std::string&, MessageType) { ++reports; };
  lexer.LexerValueRewriter = [](TCustomCssRoot&, TCssPropertyNode& p) { p.Value = "<" + p.Value + ">"; };
  // The rewriter runs on each declaration's value, so "length" gets angle brackets around its
  // pattern.
  lexer.Parse("@units { length: ^[0-9]+px$ } color { enum: red blue; bogus }");
  ASSERT_EQ(lexer.Children.size(), 2u);
  EXPECT_EQ(lexer.Children[0]->Text, "@units");
  EXPECT_EQ(Decl(Rule(lexer.Children[0].get())->Children[0].get())->Value, "<^[0-9]+px$>");
  EXPECT_EQ(reports, 0);
}

TEST(Parser, AnInternalFailureIsReportedNotThrown) {
  TLexParser lexer;
  lexer.LexerMode = true;
  // The exception thrown by the rewriter is caught inside Parse. OnAfterRead then gets false, and
  // OnCriticalError gets one InternalError with the text "By Handler: 0"; OnParserError is not set
  // here.
  lexer.LexerValueRewriter = [](TCustomCssRoot&, TCssPropertyNode&) { throw std::runtime_error("boom"); };
  std::vector<bool> afterRead;
  lexer.OnAfterRead = [&](TCustomCssRoot&, bool ok) { afterRead.push_back(ok); };
  std::vector<std::pair<MessageType, std::string>> critical;
  lexer.OnCriticalError = [&](TCustomCssRoot&, int32_t, MessageSource, const std::string& text, MessageType type) {
    critical.push_back({type, text});
  };
  EXPECT_NO_THROW(lexer.Parse("a { b: c }"));
  EXPECT_EQ(afterRead, std::vector<bool>{false});
  ASSERT_EQ(critical.size(), 1u);
  EXPECT_EQ(critical[0].first, msg::InternalError);
  EXPECT_EQ(critical[0].second, "By Handler: 0");
}

}  // namespace
}  // namespace stylewick

namespace stylewick {
namespace {

TEST(ParserShorthands, WholeValuesSelfShorthandsAndDescriptorBlocks) {
  testing::RecordingDocument doc;
  TAttributesList& dict = doc.Dictionary().Dictionary();
  // "12px/30px serif" must match the font pattern as a whole value; "outline" gets a "self"
  // shorthand and "font-family-x" the "font-list" type, with "serif" as the only generic family.
  testing::Define(dict, {"font"}, "^[0-9]+px/[0-9]+px\\s[a-z]+$ ", "");
  testing::Define(dict, {"outline"}, "", "none,thin");
  testing::Define(dict, {"font-family-x"}, "font-list ", "");
  dict.GenericFonts = "serif";
  dict.AddShorthand({"font", "font-size, font-family"});
  dict.AddShorthand({"outline", "self"});
  dict.AddShorthand({"outline", ""});
  doc.ParseText("a { font: 12px/30px serif; outline: thin } @font-face { font-family-x: MyFont } b { font-family-x: MyFont }");
  ASSERT_EQ(doc.reports.size(), 1u);  // only the family advice in the ordinary rule, a note
  EXPECT_EQ(doc.reports[0].type, msg::Advice);
  EXPECT_EQ(LevelOf(doc.reports[0].type), level::Note);
  // In this text the @font-face declaration starts at 56, so a position past 60 lies after it and
  // inside rule "b".
  EXPECT_GT(doc.reports[0].position, 60);
}

}  // namespace
}  // namespace stylewick

namespace stylewick {
namespace {

// A loose whole-value definition must not hide two tokens that fight for the
// same part: only a token that fits no part sends the value to that definition.
TEST(ParserShorthands, TokensThatFitPartsButNotTogetherAreReported) {
  // "edge" takes up to three values from the union of its parts' keywords. "thick double" fills
  // width and style once each, while "thick double thin" gives two width keywords.
  testing::RecordingDocument doc;
  TAttributesList& dict = doc.Dictionary().Dictionary();
  testing::Define(dict, {"edge-width"}, "", "thin,thick");
  testing::Define(dict, {"edge-style"}, "", "solid,double");
  auto edge = std::make_unique<TAttribut>();
  edge->AddName("edge");
  edge->Enum = "thin,thick,solid,double";
  edge->Multiple = true;
  edge->MaxValues = 3;
  dict.AddDefinition(std::move(edge));
  dict.AddShorthand({"edge", "edge-width, edge-style"});
  doc.ParseText("a { edge: thick double } b { edge: thick double thin }");
  ASSERT_EQ(doc.reports.size(), 1u);
  EXPECT_EQ(doc.reports[0].type, msg::InvalidShorthandFormat);
  // Rule "a" ends at 24, so a report past it belongs to rule "b".
  EXPECT_GT(doc.reports[0].position, 24);
}

}  // namespace
}  // namespace stylewick
