/*
 * Tests the node classes of the stylesheet tree directly, without a parser. Declarations are split
 * into name, value and importance. @import, @media and @charset nodes read and rewrite their own
 * Text. A hand-built tree answers lookups, sibling and id queries and makes new selector names.
 * Kind tests follow the class hierarchy, and clearing or destroying a very deep tree must
 * complete. The quote and comma-list helpers are checked last.
 */
#include "engine/node_tree.h"

#include <gtest/gtest.h>

#include "engine/css_root.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

struct DeclarationCase {
  const char* text;
  const char* name;
  const char* value;
  bool important;
  int errorType;
};

// Lets gtest name a failing case by its declaration text instead of its raw bytes.
void PrintTo(const DeclarationCase& c, std::ostream* os) { *os << c.text; }

class SplitDeclarationTest : public ::testing::TestWithParam<DeclarationCase> {};

TEST_P(SplitDeclarationTest, DerivesNameValueAndImportance) {
  const DeclarationCase& c = GetParam();
  TCustomCssRoot root;
  TCssPropertyNode p(&root);
  p.Text = c.text;
  // SplitDeclaration returns whether the declaration is !important, in any case and with spaces
  // allowed after "!". Another word after "!", such as "ie", is dropped from the value but does
  // not make the declaration important.
  EXPECT_EQ(p.SplitDeclaration(), c.important);
  EXPECT_EQ(p.Name, c.name);
  EXPECT_EQ(p.Value, c.value);
  // In these cases, a declaration with no colon keeps all its text in Value and gives 11. One with
  // nothing after the colon gives 12, and a well-formed one gives 0.
  EXPECT_EQ(p.DeclarationErrorType(), c.errorType);
}

// A "!" inside quotes or url(), and a ":" after the first colon, stay part of the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, SplitDeclarationTest,
    ::testing::Values(DeclarationCase{"color: red", "color", "red", false, 0},
                      DeclarationCase{"color: red !ie", "color", "red", false, 0},
                      DeclarationCase{"color: red ! IMPORTANT", "color", "red", true, 0},
                      DeclarationCase{"color:red!important", "color", "red", true, 0},
                      DeclarationCase{"color red", "", "color red", false, 11},
                      DeclarationCase{"color:", "color", "", false, 12},
                      DeclarationCase{"content: \"Hi!\"", "content", "\"Hi!\"", false, 0},
                      DeclarationCase{"content: 'a!b' !important", "content", "'a!b'", true, 0},
                      DeclarationCase{"background: url(a!b.png)", "background", "url(a!b.png)", false, 0},
                      DeclarationCase{"font-family: a:b", "font-family", "a:b", false, 0}));

TEST(DeclarationNode, ValueTextAddsImportance) {
  TCustomCssRoot root;
  TCssPropertyNode p(&root);
  p.Text = "margin: 0 !important";
  p.SplitDeclaration();
  // ValueText puts the " !important" that SplitDeclaration stripped back after the value.
  EXPECT_EQ(p.ValueText(), "0 !important");
}

TEST(ImportNode, ToggleMediumRewritesTheRule) {
  TCustomCssRoot root;
  TCssImportNode n(&root);
  n.Text = "@import url(a.css)";
  // Toggling a medium rewrites the whole rule. The address becomes url("...") form and the media
  // list is appended.
  n.ToggleImportMedium("print");
  EXPECT_EQ(n.Text, "@import url(\"a.css\") print");
  EXPECT_EQ(n.ImportMedia(), "print");
  n.ToggleImportMedium("print");
  // Removing the only medium leaves "all" rather than an empty list.
  EXPECT_EQ(n.Text, "@import url(\"a.css\") all");
  n.ToggleImportMedium("screen");
  n.ToggleImportMedium("print");
  EXPECT_EQ(n.ImportMedia(), "screen, print");
  // Toggling "all" replaces the whole list, dropping screen and print.
  n.ToggleImportMedium("all");
  EXPECT_EQ(n.ImportMedia(), "all");
}

TEST(ImportNode, AddressAndMediaOfEveryForm) {
  // UrlForm records whether the address was written as url(...) or as a bare string. The media
  // list is everything after the address, commas and parentheses included, and it is empty when
  // none is given.
  struct Case {
    const char* text;
    const char* url;
    bool urlForm;
    const char* media;
  } cases[] = {
      {"@import url(a.css)", "a.css", true, ""},
      {"@import url('b.css') screen", "b.css", true, "screen"},
      {"@import \"c.css\" print, tv", "c.css", false, "print, tv"},
      {"@import 'd.css'", "d.css", false, ""},
      {"@import \"e.css\" screen and (min-width: 768px)", "e.css", false, "screen and (min-width: 768px)"},
      {"@import url(\"f(1).css\") all", "f(1).css", true, "all"},
  };
  TCustomCssRoot root;
  for (const Case& c : cases) {
    TCssImportNode n(&root);
    n.Text = c.text;
    EXPECT_EQ(n.ImportURL(), c.url) << c.text;
    EXPECT_EQ(n.UrlForm, c.urlForm) << c.text;
    EXPECT_EQ(n.ImportMedia(), c.media) << c.text;
  }
}

TEST(ImportNode, SetImportUrlKeepsFormAndMedia) {
  TCustomCssRoot root;
  TCssImportNode n(&root);
  n.Text = "@import url(a.css) print";
  // In both forms shown, SetImportURL keeps the url(...) or string form and the media list, and
  // writes the address in double quotes.
  n.SetImportURL("b.css");
  EXPECT_EQ(n.Text, "@import url(\"b.css\") print");
  n.Text = "@import 'a.css'";
  n.SetImportURL("c.css");
  EXPECT_EQ(n.Text, "@import \"c.css\"");
}

TEST(MediaNode, ToggleKeepsMediaQueriesWhole) {
  TCustomCssRoot root;
  TCssMediaNode n(&root);
  n.Text = "@media screen and (min-width: 768px), print";
  EXPECT_EQ(n.MediaList(), "screen and (min-width: 768px), print");
  // A query with "and" and parentheses counts as one medium, and removing "print" also removes the
  // comma before it.
  n.ToggleMedium("print");
  EXPECT_EQ(n.Text, "@media screen and (min-width: 768px)");
  n.ToggleMedium("tv");
  EXPECT_EQ(n.Text, "@media screen and (min-width: 768px), tv");
  n.Text = "@media(min-width:1px)";
  // No space is needed between "@media" and the list.
  EXPECT_EQ(n.MediaList(), "(min-width:1px)");
  // Medium names match without case. An unknown word such as "bogus" adds no bit, so the two
  // recognised media give two bits.
  EXPECT_EQ(MediaSetFromList("Screen, PRINT bogus"), (1u << 7) | (1u << 5));
}

TEST(CharsetNode, NameBetweenQuotes) {
  TCustomCssRoot root;
  TCssCharsetNode n(&root);
  n.Text = "@charset \"utf-8\"";
  EXPECT_EQ(n.CharsetName(), "utf-8");
  // The new name is written between double quotes.
  n.SetCharsetName("iso-8859-1");
  EXPECT_EQ(n.Text, "@charset \"iso-8859-1\"");
}

// A small tree built by hand: p { color: red; Margin: 0 } @media print { pnew1 {} } pnew2 {}
class TreeTest : public ::testing::Test {
protected:
  void SetUp() override {
    rule_ = Add<TCssSelectorNode>(root_, "p");
    color_ = Add<TCssPropertyNode>(*rule_, "color: red");
    margin_ = Add<TCssPropertyNode>(*rule_, " Margin : 0");
    auto* media = Add<TCssMediaNode>(root_, "@media print");
    Add<TCssSelectorNode>(*media, "pnew1");
    Add<TCssCommentNode>(root_, "note");
    Add<TCssSelectorNode>(root_, "PNEW2");
  }
  // Add makes a node owned by its parent and gives it its index in root_.Nodes as Id. It also
  // splits property text, so Name and Value are set before the queries run. The returned raw
  // pointer stays valid while the parent owns the node.
  template <typename T>
  T* Add(TCssSelectorNode& parent, const char* text) {
    auto node = std::make_unique<T>(&root_);
    node->Text = text;
    node->Id = static_cast<int32_t>(root_.Nodes.size());
    T* raw = node.get();
    if constexpr (std::is_same_v<T, TCssPropertyNode>) raw->SplitDeclaration();
    parent.AddChild(std::move(node));
    root_.Nodes.push_back(raw);
    return raw;
  }
  TCustomCssRoot root_;
  TCssSelectorNode* rule_ = nullptr;
  TCssPropertyNode* color_ = nullptr;
  TCssPropertyNode* margin_ = nullptr;
};

TEST_F(TreeTest, Queries) {
  // FindProperty trims the name and ignores case, so " MARGIN " finds the declaration written "
  // Margin : 0".
  EXPECT_EQ(rule_->FindProperty(" MARGIN "), margin_);
  EXPECT_EQ(rule_->FindProperty("padding"), nullptr);
  // The expected values are 7 for names of 5 and 6 characters and 1 for a rule with no
  // declarations. Both fit one more than the longest name.
  EXPECT_EQ(rule_->MaxNameLength(), 7);
  EXPECT_EQ(TCssSelectorNode(&root_).MaxNameLength(), 1);
  // Each line joins the trimmed Name and the Value with the separator given.
  EXPECT_EQ(rule_->DeclarationLines("="), (std::vector<std::string>{"color=red", "Margin=0"}));
  EXPECT_EQ(LastDeclaration(rule_), margin_);
  EXPECT_EQ(PreviousSibling(color_), nullptr);
  EXPECT_EQ(NextSibling(color_), margin_);
  EXPECT_EQ(NextSibling(margin_), nullptr);
  EXPECT_EQ(TCustomCssRoot::PropertyValue(rule_, "color"), "red");
  // Unlike FindProperty, PropertyValue matches the name with its case. It gives "" for a null
  // rule.
  EXPECT_EQ(TCustomCssRoot::PropertyValue(rule_, "Color"), "");
  EXPECT_EQ(TCustomCssRoot::PropertyValue(nullptr, "color"), "");
  EXPECT_EQ(root_.NodeById(0), rule_);
  // Ids past the last node and negative ids both give nullptr.
  EXPECT_EQ(root_.NodeById(static_cast<int32_t>(root_.Nodes.size())), nullptr);
  EXPECT_EQ(root_.NodeById(-1), nullptr);
  EXPECT_FALSE(root_.HasCharsetRule());
}

TEST_F(TreeTest, RuleListAndUniqueNames) {
  std::vector<std::string> texts;
  for (const RuleLine& line : root_.RuleList()) texts.push_back(line.Text);
  // Selector rules are listed in document order, including the one nested in @media. The media
  // rule and the comment are skipped.
  EXPECT_EQ(texts, (std::vector<std::string>{"p", "pnew1", "PNEW2"}));
  // "pnew1" and "PNEW2" are both taken, the latter matched without case, so the next free number
  // is 3. A name with no copies starts at 1.
  EXPECT_EQ(root_.UniqueSelectorName("p"), "pnew3");
  EXPECT_EQ(root_.UniqueSelectorName("div"), "divnew1");
}

TEST_F(TreeTest, KindTestsFollowTheClassTree) {
  // An HTML comment start counts as a comment node. The root counts as a selector node but not an
  // exact rule, an @import node counts as a selector node, and an unknown node is a line at-rule
  // and not a selector node.
  TCssHTMLCommentStartNode wrapper(&root_);
  EXPECT_TRUE(IsCommentNode(&wrapper));
  EXPECT_TRUE(IsSelectorNode(&root_));
  EXPECT_FALSE(IsExactRule(&root_));
  TCssImportNode import(&root_);
  EXPECT_TRUE(IsSelectorNode(&import));
  EXPECT_TRUE(IsImportCharsetOrMedia(&import));
  TCssUnknownNode unknown(&root_);
  EXPECT_TRUE(IsLineAtRule(&unknown));
  EXPECT_FALSE(IsSelectorNode(&unknown));
}

// Trees are freed without recursion: no depth of nesting exhausts the stack.
TEST(NodeTree, FreesATreeOfAnyDepth) {
  // Each step adds one selector node as the only child of the previous one, and a property node
  // ends the chain.
  constexpr int kDepth = 500'000;  // far past what recursion on an 8 MB stack survives
  auto build = [](TCustomCssRoot& root) {
    TCssSelectorNode* inner = &root;
    for (int k = 0; k < kDepth; ++k)
      inner = static_cast<TCssSelectorNode*>(inner->AddChild(std::make_unique<TCssSelectorNode>(&root)));
    inner->AddChild(std::make_unique<TCssPropertyNode>(&root));
  };
  TCustomCssRoot cleared;
  build(cleared);
  // Both Clear and the destructor must free every level. The test passes by completing without
  // overflowing the stack.
  cleared.Clear();
  EXPECT_TRUE(cleared.Children.empty());
  auto destroyed = std::make_unique<TCustomCssRoot>();
  build(*destroyed);
  destroyed.reset();
}

TEST(TextUtil, Unquote) {
  EXPECT_EQ(Unquote("  \"a b\"  "), "a b");
  EXPECT_EQ(Unquote("'x'"), "x");
  EXPECT_EQ(Unquote("\"it's\""), "it's");  // only the leading kind of quote goes, then single quotes if leading
  EXPECT_EQ(Unquote("a\"b"), "a\"b");
  // Items split at commas and at spaces outside quotes. Quotes are removed and empty items are
  // dropped.
  EXPECT_EQ(SplitCommaList("a, b  \"c d\",,e"), (std::vector<std::string>{"a", "b", "c d", "e"}));
}

}  // namespace
}  // namespace stylewick
