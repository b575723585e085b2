/*
 * Tests of the tools that list and rewrite a parsed document. FindUrls finds url(...) tokens, and
 * UrlList, ImageUrlList, UrlValues, ColourList and FontFamilyList append entries to a string list
 * and return how many they added. QuotedUrl, MakeUrlsAbsolute and MakeUrlsRelative against
 * BaseURL, ConvertColours, RemoveComments, RemoveWrappers and PreviewText are also covered.
 * Rewrites change doc.Source, and the tests compare the whole text; some also check the tree
 * afterwards, such as the node count or the absence of comment nodes. The last suite runs removal,
 * URL round trips and repeated colour conversion over real stylesheet files.
 */
#include "engine/rewrite.h"

#include <gtest/gtest.h>

#include "engine/folding.h"
#include "parse_fixture.h"
#include "services/file_io.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {
namespace {

using testing::RecordingDocument;

std::string Fields(std::initializer_list<const char*> fields) {
  std::vector<std::string> parts(fields.begin(), fields.end());
  // List entries join their fields with kListFieldSeparator, in the order value, selector,
  // property; FontFamilyList entries carry only value and selector.
  return Join(parts, std::string(1, kListFieldSeparator));
}

struct FindCase {
  const char* text;
  std::vector<std::string> addresses;
};

class FindUrlsTest : public ::testing::TestWithParam<FindCase> {};

TEST_P(FindUrlsTest, FindsEachAddressUpToItsOwnParenthesis) {
  const FindCase& c = GetParam();
  std::vector<std::string> found;
  // Start must be the "u" or "U" of "url(" and End one past its closing ")", so each range can cut
  // the whole token from the text.
  for (const UrlToken& t : FindUrls(c.text)) {
    found.push_back(t.Address);
    // The ranges point into the text.
    EXPECT_EQ(std::string_view(c.text).substr(t.Start, 4) == "url(" ||
                  std::string_view(c.text).substr(t.Start, 4) == "URL(",
              true);
    EXPECT_EQ(c.text[t.End - 1], ')');
  }
  EXPECT_EQ(found, c.addresses) << c.text;
}

// Addresses inside strings and comments are skipped, a ")" inside quotes does not end the address,
// "myurl(" is not a url token, and an unclosed token yields nothing.
const FindCase kFindCases[] = {
    {"url(a.png)", {"a.png"}},
    {"#fff url( 'x y.png' ) no-repeat", {"x y.png"}},
    {"url(a.woff2) format(\"woff2\"), url(\"a.woff\") format(\"woff\")", {"a.woff2", "a.woff"}},
    {"image-set(url(a.png) 1x, url(b.png) 2x)", {"a.png", "b.png"}},
    {"url(\"a)b.png\")", {"a)b.png"}},
    {"URL(Y.PNG)", {"Y.PNG"}},
    {"url(data:image/svg+xml;charset=utf-8,%3Csvg%3E)", {"data:image/svg+xml;charset=utf-8,%3Csvg%3E"}},
    {"\"url(x.png)\" url(y.png)", {"y.png"}},
    {"/* url(c.png) */ url(d.png)", {"d.png"}},
    {"myurl(x.png) url(", {}},
    {"url(\"never closed)", {}},
};

INSTANTIATE_TEST_SUITE_P(Cases, FindUrlsTest, ::testing::ValuesIn(kFindCases));

class InventoryTest : public ::testing::Test {
protected:
  void SetUp() override {
    // Three rules, one inside @media, with an empty url() and a url inside a string that the lists
    // must skip.
    doc.ParseText(
        "a { background: #fff url(img/x.PNG?v=2) no-repeat; font-family: Arial, serif; color: red }\n"
        "@media print { b { src: url(a.woff2) format(\"woff2\"), url('b.gif'); COLOR: blue; Font-Family: x } }\n"
        "c { background-image: url(); content: \"url(no.png)\" }");
  }
  RecordingDocument doc;
  // The list starts with "kept" to show that each list function appends to it and never clears it.
  std::vector<std::string> list{"kept"};
};

TEST_F(InventoryTest, UrlListHasEveryAddressOfEveryValue) {
  // Three addresses: the empty url() and the one inside the string are not counted. Each entry
  // keeps the whole token with its quotes, the selector and the property name.
  EXPECT_EQ(UrlList(doc, list), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", Fields({"url(img/x.PNG?v=2)", "a", "background"}),
                                            Fields({"url(a.woff2)", "b", "src"}),
                                            Fields({"url('b.gif')", "b", "src"})}));
}

TEST_F(InventoryTest, ImageUrlListTakesPictureFilesOnly) {
  // The .PNG and .gif addresses are kept and the font file is skipped.
  EXPECT_EQ(ImageUrlList(doc, list), 2);
  EXPECT_EQ(list[1], Fields({"url(img/x.PNG?v=2)", "a", "background"}));
  EXPECT_EQ(list[2], Fields({"url('b.gif')", "b", "src"}));
}

TEST_F(InventoryTest, UrlValuesAreTheAddressesThemselves) {
  // Only the address itself is stored, with quotes and "url(" removed.
  EXPECT_EQ(UrlValues(doc, list), 3);
  EXPECT_EQ(list, (std::vector<std::string>{"kept", "img/x.PNG?v=2", "a.woff2", "b.gif"}));
}

TEST_F(InventoryTest, ColourAndFontLists) {
  // Only color properties are listed, with the property name in its written case, "COLOR"; "#fff"
  // inside background is not. "Font-Family" is found despite its case, and its value keeps commas
  // and blanks.
  EXPECT_EQ(ColourList(doc, list), 2);
  EXPECT_EQ(list[1], Fields({"red", "a", "color"}));
  EXPECT_EQ(list[2], Fields({"blue", "b", "COLOR"}));
  std::vector<std::string> fonts;
  EXPECT_EQ(FontFamilyList(doc, fonts), 2);
  EXPECT_EQ(fonts, (std::vector<std::string>{Fields({"Arial, serif", "a"}), Fields({"x", "b"})}));
}

// The second argument is the preferred quote, 0 for none. A plain path stays bare, while one with
// a blank or a scheme is quoted. A quote of the preferred kind inside the address switches to the
// other kind, and when the address holds both kinds the preferred one is escaped with a backslash.
TEST(QuotedUrl, QuotesOnlyWhatWouldBreak) {
  EXPECT_EQ(QuotedUrl("img/x.png", 0), "img/x.png");
  EXPECT_EQ(QuotedUrl("my file.png", 0), "\"my file.png\"");
  EXPECT_EQ(QuotedUrl("http://h/x.png", 0), "\"http://h/x.png\"");
  EXPECT_EQ(QuotedUrl("a\"b.png", 0), "'a\"b.png'");
  EXPECT_EQ(QuotedUrl("img/x.png", '\''), "'img/x.png'");
  EXPECT_EQ(QuotedUrl("it's.png", '\''), "\"it's.png\"");
  EXPECT_EQ(QuotedUrl("a\"'b", '"'), "\"a\\\"'b\"");
}

struct UrlCase {
  const char* label;
  const char* base;
  bool absolute;
  const char* input;
  const char* expected;
};

class UrlRewriteTest : public ::testing::TestWithParam<UrlCase> {};

TEST_P(UrlRewriteTest, RewritesEachPathAndNothingElse) {
  const UrlCase& c = GetParam();
  RecordingDocument doc;
  doc.BaseURL = c.base;
  doc.ParseText(c.input);
  // Each rewrite parses Source again, so the node count must be unchanged.
  size_t nodes = doc.Nodes.size();
  c.absolute ? MakeUrlsAbsolute(doc) : MakeUrlsRelative(doc);
  EXPECT_EQ(doc.Source, c.expected) << c.label;
  EXPECT_EQ(doc.Nodes.size(), nodes) << c.label;  // parsed again, nothing lost
}

// The address base is a directory of the stylesheet, so "../img" against "/home/u/site/css/a.css"
// becomes "/home/u/site/img". Existing quotes are kept, and an address that gains "://" is quoted.
// Data, "//", "#", mailto and absolute addresses on other hosts stay; an empty base changes
// nothing.
const UrlCase kUrlCases[] = {
    {"a path against an address", "http://h/css/site.css", true, "a { background: url(img/x.png) no-repeat }",
     "a { background: url(\"http://h/css/img/x.png\") no-repeat }"},
    {"a path against a file path", "/home/u/site/css/a.css", true, "a{background:url(../img/x.png)!important}",
     "a{background:url(/home/u/site/img/x.png)!important}"},
    {"the quotes stay", "http://h/css/", true, "a { background: url( 'img/x.png' ) }",
     "a { background: url( 'http://h/css/img/x.png' ) }"},
    {"every address of a value, inside media blocks too", "http://h/f/", true,
     "@media screen { @font-face { src: url(a.woff2) format(\"woff2\"), url(\"a.woff\") format(\"woff\") } }",
     "@media screen { @font-face { src: url(\"http://h/f/a.woff2\") format(\"woff2\"), url(\"http://h/f/a.woff\") "
     "format(\"woff\") } }"},
    {"addresses that are not paths stay", "http://h/css/", true,
     "a { b: url(data:image/png;base64,AAAA) url(//cdn/x.png) url(#f) url(mailto:x@y) url(http://o/x.png) }",
     "a { b: url(data:image/png;base64,AAAA) url(//cdn/x.png) url(#f) url(mailto:x@y) url(http://o/x.png) }"},
    {"comments and strings are no addresses", "http://h/", true,
     "a { background: /* url(c.png) */ url(d.png); content: \"url(e.png)\" }",
     "a { background: /* url(c.png) */ url(\"http://h/d.png\"); content: \"url(e.png)\" }"},
    {"no base, no change", "", true, "a { background: url(x.png) }", "a { background: url(x.png) }"},
    {"an address on the same host becomes relative", "http://h/a/b.css", false,
     "a { background: url(\"http://h/a/img/x.png\") #fff; b: url(http://o/x.png) url(data:x) }",
     "a { background: url(\"img/x.png\") #fff; b: url(http://o/x.png) url(data:x) }"},
    {"escapes in an address stay as written", "/home/u/site/a.css", false,
     "a { background: url(/home/u/site/img/my\\ file.png) }", "a { background: url(\"img/my\\ file.png\") }"},
    {"a path relative to a file path", "/home/u/site/css/a.css", false,
     "a { background: url(/home/u/site/my%20file.png) }", "a { background: url(../my%20file.png) }"},
};

INSTANTIATE_TEST_SUITE_P(Cases, UrlRewriteTest, ::testing::ValuesIn(kUrlCases));

TEST(UrlRewrite, AddressThatGainsABlankIsQuoted) {
  RecordingDocument doc;
  // The blank in the base makes the new address need quotes, so double quotes are added.
  doc.BaseURL = "/home/u/my site/a.css";
  doc.ParseText("a { background: url(x.png) }");
  MakeUrlsAbsolute(doc);
  EXPECT_EQ(doc.Source, "a { background: url(\"/home/u/my site/x.png\") }");
}

struct ColourCase {
  const char* input;
  ColorTarget target;
  bool webSafe;
  const char* expected;
};

class ConvertColoursTest : public ::testing::TestWithParam<ColourCase> {};

// Only a single colour value of a colour property changes. Out-of-range, rgba and hsl values,
// malformed values, keywords, and colours among other tokens stay as they are.
TEST_P(ConvertColoursTest, RewritesSingleRealColoursOnly) {
  const ColourCase& c = GetParam();
  RecordingDocument doc;
  doc.ParseText(c.input);
  ConvertColours(doc, c.target, c.webSafe);
  EXPECT_EQ(doc.Source, c.expected) << c.input;
}

const ColourCase kColourCases[] = {
    {"p { color: red !important }", ColorTarget::Hex, false, "p { color: #FF0000 !important }"},
    {"p { color: RED }", ColorTarget::Rgb, false, "p { color: rgb(255,0,0) }"},
    {"p { color: #ABC }", ColorTarget::Rgb, false, "p { color: rgb(170,187,204) }"},
    {"p { color: rgb(100%, 0%, 0%) }", ColorTarget::Named, false, "p { color: red }"},
    {"p { color: rgb(255 0 0) }", ColorTarget::Hex, false, "p { color: #FF0000 }"},
    {"p { color: #123456 }", ColorTarget::Hex, true, "p { color: #003366 }"},
    {"@media print { p { color: blue } }", ColorTarget::PercentRgb, false,
     "@media print { p { color: rgb(0%,0%,100%) } }"},
    {"p { color: /* c */ red }", ColorTarget::Hex, false, "p { color: /* c */ #FF0000 }"},
    {"p { color: inherit; text-shadow: 2px 2px red; background: red }", ColorTarget::Hex, false,
     "p { color: inherit; text-shadow: 2px 2px red; background: red }"},
    {"p { color: none; outline-color: transparent; border-top-color: currentColor }", ColorTarget::Hex, false,
     "p { color: none; outline-color: transparent; border-top-color: currentColor }"},
    {"p { color: rgb(300,0,0); background-color: rgba(0,0,0,.5); border-left-color: hsl(0,100%,50%) }",
     ColorTarget::Hex, false,
     "p { color: rgb(300,0,0); background-color: rgba(0,0,0,.5); border-left-color: hsl(0,100%,50%) }"},
    {"p { color: redd; outline-color: #zzz; border-right-color: rgb(1,,2,3); background-color: rgb(a,b,c) }",
     ColorTarget::Hex, false,
     "p { color: redd; outline-color: #zzz; border-right-color: rgb(1,,2,3); background-color: rgb(a,b,c) }"},
    {"p { color: rgb(101%,0%,0%); background-color: rgb(50%, 0, 0) }", ColorTarget::Hex, false,
     "p { color: rgb(101%,0%,0%); background-color: rgb(50%, 0, 0) }"},
};

INSTANTIATE_TEST_SUITE_P(Cases, ConvertColoursTest, ::testing::ValuesIn(kColourCases));

// Comments and Wrappers rewrite Source; Preview and PreviewUnpositioned only return text.
enum class Cut { Comments, Wrappers, Preview, PreviewUnpositioned };

struct CutCase {
  Cut op;
  const char* input;
  const char* expected;
};

class CutTest : public ::testing::TestWithParam<CutCase> {};

TEST_P(CutTest, CutsAndKeepsTokensApart) {
  const CutCase& c = GetParam();
  RecordingDocument doc;
  doc.ParseText(c.input);
  if (c.op == Cut::Preview || c.op == Cut::PreviewUnpositioned) {
    // The preview is built from the text and must leave Source untouched.
    EXPECT_EQ(PreviewText(doc, c.op == Cut::PreviewUnpositioned), c.expected) << c.input;
    EXPECT_EQ(doc.Source, c.input);
    return;
  }
  c.op == Cut::Comments ? RemoveComments(doc) : RemoveWrappers(doc);
  EXPECT_EQ(doc.Source, c.expected) << c.input;
}

// A removed comment between two tokens becomes one blank so they stay apart, as "0 1px" shows.
// Next to a brace or ";" it leaves nothing, and blanks around it stay. RemoveComments drops the
// HTML wrappers too, while RemoveWrappers keeps comments.
const CutCase kCutCases[] = {
    {Cut::Comments, "a { margin:0/**/1px }", "a { margin:0 1px }"},
    {Cut::Comments, "a{margin:0/**//* x */1px}", "a{margin:0 1px}"},
    {Cut::Comments, "/* c */a{color:red;/* x */}", "a{color:red;}"},
    {Cut::Comments, "a { color: red; /* x */ }\n/* end */", "a { color: red;  }\n"},
    {Cut::Comments, "<!-- a{} /* c */ -->", " a{}  "},
    {Cut::Comments, "a{background:url(x)/**/no-repeat}", "a{background:url(x) no-repeat}"},
    {Cut::Wrappers, "<!-- /* c */ a{} -->", " /* c */ a{} "},
    {Cut::Wrappers, "<![CDATA[a{}]]>", "a{}"},
    {Cut::Preview, "a { color: red }", "a { color: red }"},
    {Cut::Preview, "<!--a{margin:0/**/1px}-->", "a{margin:0 1px}"},
    // Exactly the "position" declarations go, each with its own ";"; a comment inside one goes along.
    {Cut::PreviewUnpositioned, "a{position:absolute;color:red}b{color:red;POSITION :x/*c*/}",
     "a{color:red}b{color:red;}"},
    {Cut::PreviewUnpositioned, "a{ /* position: x */ position-x: 1; top: 0; position: fixed }",
     "a{  position-x: 1; top: 0;  }"},
};

INSTANTIATE_TEST_SUITE_P(Cases, CutTest, ::testing::ValuesIn(kCutCases));

TEST(PreviewText, FoldedBlocksAreStillInThePreview) {
  RecordingDocument doc;
  // Folding changes DisplayedText, but PreviewText still takes the full source, so the folded rule
  // appears.
  doc.FoldingEnabled = true;
  doc.ParseText("a { color: red }\nb { margin: 0 }");
  SetFolded(doc, static_cast<TCssSelectorNode&>(*doc.Children[0]), true);
  ASSERT_NE(DisplayedText(doc), doc.Source);
  EXPECT_EQ(PreviewText(doc), doc.Source);
}

TEST(RemoveComments, TheTreeHasNoCommentsAfterwards) {
  RecordingDocument doc;
  doc.ParseText("<!-- /* a */ p { color: red /* b */ } -->");
  // The count of 4 covers the two comments and the two wrapper tokens, which the first cut case
  // shows RemoveComments removing. Only the rule "p" remains at the top level.
  EXPECT_EQ(RemoveComments(doc), 4);
  for (const TCSSNode* n : doc.Nodes) EXPECT_FALSE(IsCommentNode(n)) << n->Text;
  EXPECT_EQ(doc.Children.size(), 1u);
}

}  // namespace
}  // namespace stylewick

namespace stylewick {
namespace {

// One string per declaration, holding name, value and " !" when important, in Nodes order, so
// lists from before and after a rewrite can be compared entry by entry.
std::vector<std::string> DeclarationsOf(const TCustomCssRoot& root) {
  std::vector<std::string> out;
  for (const TCSSNode* n : root.Nodes)
    if (IsProperty(n)) {
      auto* p = static_cast<const TCssPropertyNode*>(n);
      out.push_back(p->Name + " | " + p->Value + (p->Important ? " !" : ""));
    }
  return out;
}

// An address MakeUrlsAbsolute rewrites: a path.
bool IsPathOrRelative(const std::string& address) {
  // An address with no scheme that starts neither with "//" nor with "#".
  return UrlScheme(address).empty() && !StartsWith(address, "//") && !StartsWith(address, "#");
}

class RealRewrite : public ::testing::TestWithParam<const char*> {
protected:
  // The file name is the test parameter, read from the test data folder.
  void SetUp() override { doc.ParseText(ReadFileBytes(std::string(STYLEWICK_TEST_DATA) + "/" + GetParam())); }
  RecordingDocument doc;
};

TEST_P(RealRewrite, RemovingCommentsKeepsEveryDeclaration) {
  std::vector<std::string> before = DeclarationsOf(doc);
  RemoveComments(doc);
  EXPECT_EQ(DeclarationsOf(doc), before);
  for (const TCSSNode* n : doc.Nodes) ASSERT_FALSE(IsCommentNode(n)) << n->Text;
}

// The round trip must give every address back unchanged, and the number of declarations must stay
// the same. Only path addresses have to gain the base host; addresses of other kinds keep their
// index in the list because each rewrite keeps the count.
TEST_P(RealRewrite, AbsoluteThenRelativeGivesTheAddressesBack) {
  doc.BaseURL = "https://example.org/css/site.css";
  std::vector<std::string> before;
  UrlValues(doc, before);
  size_t declarations = DeclarationsOf(doc).size();
  MakeUrlsAbsolute(doc);
  std::vector<std::string> absolute;
  UrlValues(doc, absolute);
  ASSERT_EQ(absolute.size(), before.size());
  for (size_t i = 0; i < before.size(); ++i) {
    if (IsPathOrRelative(before[i])) {
      EXPECT_TRUE(StartsWith(absolute[i], "https://example.org/")) << absolute[i];
    }
  }
  MakeUrlsRelative(doc);
  std::vector<std::string> after;
  UrlValues(doc, after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(DeclarationsOf(doc).size(), declarations);
}

TEST_P(RealRewrite, ConvertingColoursTwiceChangesNothingMore) {
  ConvertColours(doc, ColorTarget::Hex, false);
  std::string once = doc.Source;
  // A second conversion to Hex returns 0, meaning nothing more changed, and converting to Rgb and
  // back to Hex gives the same text as the first pass.
  EXPECT_EQ(ConvertColours(doc, ColorTarget::Hex, false), 0);
  EXPECT_EQ(doc.Source, once);
  ConvertColours(doc, ColorTarget::Rgb, false);
  ConvertColours(doc, ColorTarget::Hex, false);
  EXPECT_EQ(doc.Source, once);
}

INSTANTIATE_TEST_SUITE_P(Files, RealRewrite,
                         ::testing::Values("realistic.css", "writer_modern.css", "real/bootstrap.css",
                                           "real/normalize.css"));

}  // namespace
}  // namespace stylewick
