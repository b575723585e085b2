/*
 * Tests how preview pages are built: the generated sample page for a stylesheet, the selector
 * preview page, inserting a base folder into existing HTML, and pages made from the user's own
 * HTML files. Generated wraps a CSS text in an AnalysedDocument and hands it to GeneratedPage, and
 * BodyOf cuts out the body so a case can compare it whole. Parameterised suites check one sample
 * per selector kind and one set of present and absent substrings per mending rule. The host-page
 * fixture writes files into a temporary folder and checks that PreviewFilePage and
 * OriginalHtmlPage return new bytes while the file on disk and the reader's records stay as they
 * were.
 */
#include "editor/core/preview_pages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "services/file_io.h"
#include "services/html/html_file_reader.h"
#include "services/html/html_sample.h"
#include "services/tests/temporary_folder.h"
#include "services/text_encoding.h"
#include "services/text_util.h"
#include "view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

// Filler text that every paragraph, class or ID sample carries; the expected samples below are
// built from it, so a change here changes all of them.
const std::string kLorem =
    "Lorem ipsum dolor sit amet, consetetur sadipscing elitr, sed diam nonumy eirmod tempor invidunt ut labore "
    "et dolore magna aliquyam erat, sed diam voluptua.";
// The three-byte mark that must lead a page once the whole page has been made UTF-8.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";

// Analyses the CSS text and returns the full generated page; by default the options are a
// default-constructed GeneratorOptions.
std::string Generated(const std::string& css, const GeneratorOptions& options = {}) {
  AnalysedDocument document(css);
  return GeneratedPage(document, options);
}

// What follows "<body>\n" up to "</body>".
std::string BodyOf(const std::string& page) {
  size_t start = page.find("<body>\n"), end = page.find("</body>");
  // A page lacking either tag gives a marked copy of the whole page, so an equality check fails
  // and prints what was generated.
  if (start == std::string::npos || end == std::string::npos) return "(no body) " + page;
  // Skips the seven characters of "<body>\n" so the result begins right after the newline.
  start += 7;
  return page.substr(start, end - start);
}

// ---- Document types ----------------------------------------------------------

struct DocTypeCase {
  // The document-type option; caption and line are what DocTypeCaption and DocTypeLine give for
  // it, and both are empty for an unknown index such as 8 or -1.
  int index;
  const char* caption;
  const char* line;
};

TEST(PreviewPagesTest, TheDocumentTypeLineComesBeforeHtml) {
  const DocTypeCase cases[] = {
      {0, "None (Quirks Mode)", ""},
      {1, "Strict", "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"},
      {6, "XHTML Frameset",
       "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\" "
       "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-frameset.dtd\">\n"},
      {7, "HTML5", "<!DOCTYPE html>\n"},
      {8, "", ""},
      {-1, "", ""},
  };
  for (const DocTypeCase& c : cases) {
    SCOPED_TRACE(c.index);
    EXPECT_STREQ(DocTypeCaption(c.index), c.caption);
    EXPECT_EQ(DocTypeLine(c.index), c.line);
    GeneratorOptions options;
    options.DocType = c.index;
    // The page must begin with exactly the type line and then "<html>\n<head>\n"; for indexes 0, 8
    // and -1 there is no line, so the page starts straight with <html>.
    EXPECT_TRUE(StartsWith(Generated("p{}", options), std::string(c.line) + "<html>\n<head>\n"));
  }
}

// ---- One paragraph and one sample per top-level rule ---------------------------

struct KindCase {
  // Written as a whole rule with an empty block, so each case is a one-rule document.
  const char* selector;
  // The bold caption, taken from the first simple selector: ".a.b#x" counts as a class and is
  // captioned "Universal selector", while "#x" and "div#x" are ID selectors.
  const char* kind;
  const char* element;  // "" for no element line
  std::string sample;   // the sample element's first line
};

class PreviewPagesKindTest : public ::testing::TestWithParam<KindCase> {};

TEST_P(PreviewPagesKindTest, NamesTheFirstSimpleSelectorAndShowsItsSample) {
  const KindCase& c = GetParam();
  // The paragraph id and the link both use 0, because the single rule is node 0 of its document.
  std::string expected = "<p id=\"id_0\" style=\"font-family: Verdana; font-size: 12px; color: navy\"><b>" +
                         std::string(c.kind) + "</b><br />\n";
  // The element line appears only when the selector names an element; *c.element is false for the
  // empty string.
  if (*c.element) expected += "Element name: " + std::string(c.element) + "<br />\n";
  // The selector text is the link's text, and the sample element follows the paragraph on its own
  // line.
  expected += "Selector text: <a href=\"internal_goto_object_0\" target=\"_blank\">" + std::string(c.selector) +
              "</a></p>\n" + c.sample + "\n";
  EXPECT_EQ(BodyOf(Generated(std::string(c.selector) + " { }")), expected);
}

// The a:hover sample is a link to the product home page; it is the only sample whose content is
// not the filler text.
INSTANTIATE_TEST_SUITE_P(
    Selectors, PreviewPagesKindTest,
    ::testing::Values(KindCase{"p", "Type selector", "p", "<p>" + kLorem + "</p>"},
                      KindCase{".a", "Universal selector", "", "<p class=\"a\">" + kLorem + "</p>"},
                      KindCase{"p.a", "Universal selector", "p", "<p class=\"a\">" + kLorem + "</p>"},
                      KindCase{".a.b#x", "Universal selector", "", "<p class=\"a b\">" + kLorem + "</p>"},
                      KindCase{"#x", "ID selector", "", "<p id=\"x\">" + kLorem + "</p>"},
                      KindCase{"div#x", "ID selector", "div", "<div id=\"x\">" + kLorem + "</div>"},
                      KindCase{"*", "Universal selector", "", "<p>" + kLorem + "</p>"},
                      KindCase{"a:hover", "Type selector", "a",
                               "<a href=\"" + std::string(kProductHomePage) + "\">" + kProductHomePage + "</a>"},
                      KindCase{"[href]", "Unknown selector", "", "<p>" + kLorem + "</p>"}));

// With UseDivTags, a rule made only of a class gets a div sample instead of the p seen in the kind
// cases.
TEST(PreviewPagesTest, AClassAloneTakesADivisionWithUseDivTags) {
  GeneratorOptions options;
  options.UseDivTags = true;
  EXPECT_NE(Generated(".a { color: red }", options).find("\n<div class=\"a\">" + kLorem + "</div>\n"),
            std::string::npos);
}

TEST(PreviewPagesTest, OnlyTopLevelRulesGetAParagraph) {
  // The rule nested in @media must get no link, so only rules directly under the document get a
  // paragraph.
  AnalysedDocument document("a { }\n@media print { b { } }\nc { }");
  std::string page = GeneratedPage(document, {});
  // The closing quote in each search keeps an id from matching the start of a longer id.
  EXPECT_NE(page.find("internal_goto_object_" + std::to_string(document.IdOf("a")) + "\""), std::string::npos);
  EXPECT_NE(page.find("internal_goto_object_" + std::to_string(document.IdOf("c")) + "\""), std::string::npos);
  EXPECT_EQ(page.find("internal_goto_object_" + std::to_string(document.IdOf("b")) + "\""), std::string::npos);
}

// ---- What the generated page mends ---------------------------------------------

struct MendCase {
  const char* name;
  const char* css;
  // Changes the options before generation; an empty function leaves the defaults, which the test
  // checks before calling it.
  std::function<void(GeneratorOptions&)> set;
  // Substrings the page must contain; absent lists those it must not contain.
  std::vector<std::string> present;
  std::vector<std::string> absent;
};

// Prints a case by its name, so messages about a parameter name the case instead of dumping its
// fields.
std::ostream& operator<<(std::ostream& os, const MendCase& c) { return os << c.name; }

class PreviewPagesMendTest : public ::testing::TestWithParam<MendCase> {};

TEST_P(PreviewPagesMendTest, GeneratedPage) {
  const MendCase& c = GetParam();
  GeneratorOptions options;
  if (c.set) c.set(options);
  std::string page = Generated(c.css, options);
  // Each failing check prints the missing or unwanted text, then the whole page.
  for (const std::string& text : c.present) EXPECT_NE(page.find(text), std::string::npos) << text << "\n" << page;
  for (const std::string& text : c.absent) EXPECT_EQ(page.find(text), std::string::npos) << text << "\n" << page;
}

// In order, the cases check that the selector text is HTML-escaped inside the link, that a quote
// in a class name becomes &quot; in the class attribute, and that a closing style tag in CSS text
// gets its slash escaped so the style element stays open. They also check that the paragraph style
// uses color, not font-color, and that RemovePositioning deletes position declarations, the last
// one in a block too, keeping the semicolon before it. The rest cover cutting comments, declaring
// UTF-8 first in head, placing the base after the charset with # percent-encoded, and passing
// non-ASCII bytes through unchanged.
INSTANTIATE_TEST_SUITE_P(
    Cases, PreviewPagesMendTest,
    ::testing::Values(
        MendCase{"selector_text_escaped", "a[title=\"<b>&\"] { }", {},
                 {">a[title=\"&lt;b&gt;&amp;\"]</a></p>"}, {">a[title=\"<b>"}},
        MendCase{"class_name_escaped", ".x\\\"y { }", {}, {"<p class=\"x\\&quot;y\">"}, {"x\\\"y\">"}},
        MendCase{"style_text_cannot_close_its_element",
                 "p { content: \"</style><script>x()</script>\" }", {},
                 {"content: \"<\\/style><script>x()</script>\""}, {"\"</style>"}},
        MendCase{"paragraph_colour", "p { }", {}, {"font-size: 12px; color: navy\""}, {"font-color"}},
        MendCase{"positioning_removed_in_compact_layout", "a{position:absolute;color:red}b{top:0;position:x}",
                 [](GeneratorOptions& o) { o.RemovePositioning = true; }, {"a{color:red}b{top:0;}"},
                 {"position"}},
        MendCase{"positioning_kept_unless_asked", "a{position:absolute;color:red}", {},
                 {"a{position:absolute;color:red}"}, {}},
        MendCase{"comments_cut", "a{color:red/* note */}", {}, {"a{color:red}"}, {"note"}},
        MendCase{"utf8_declared", "p { }", {}, {"<head>\n<meta charset=\"utf-8\">\n<title>Test</title>\n"}, {}},
        MendCase{"base_after_the_charset", "p { }", [](GeneratorOptions& o) { o.BaseFolder = "/home/u/a b#c"; },
                 {"<meta charset=\"utf-8\">\n<base href=\"file:///home/u/a b%23c/\">\n<title>"}, {}},
        MendCase{"non_ascii_survives", "p:after { content: \"\xC3\xA9\xE2\x86\x92\" }", {},
                 {"content: \"\xC3\xA9\xE2\x86\x92\""}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- The selector preview --------------------------------------------------------

TEST(PreviewPagesTest, TheSelectorPreviewDeclaresUtf8AndItsBase) {
  AnalysedDocument document("p { color: red }");
  // Built from the document's first child cast to a selector node, so the CSS must begin with a
  // rule.
  std::string page = SelectorPreviewPage(static_cast<const TCssSelectorNode&>(*document.Children[0]), "/home/u");
  // The folder becomes a file URL with a trailing slash, placed right after the charset.
  EXPECT_NE(page.find("<head>\n<meta charset=\"utf-8\">\n<base href=\"file:///home/u/\">\n<title>"),
            std::string::npos)
      << page;
  // The rule's declarations appear compacted, without spaces and closed by a semicolon.
  EXPECT_NE(page.find("color:red;"), std::string::npos) << page;
}

// ---- Base folder ---------------------------------------------------------------

struct BaseCase {
  const char* name;
  // The page before the base is inserted.
  const char* page;
  const char* expected;  // "@" stands for the base element
};

TEST(PreviewPagesTest, TheBaseGoesRightAfterTheHeadStartTag) {
  // The base goes right after the first head start tag, matched in any letter case, and one
  // written inside a comment is skipped. Without a head it goes after the doctype line, or else at
  // the very start. A page that already has a base, in any case, is left unchanged.
  const BaseCase cases[] = {
      {"head", "<html><HEAD lang=\"en\"><title>t</title></HEAD></html>",
       "<html><HEAD lang=\"en\">@<title>t</title></HEAD></html>"},
      {"head_after_a_comment_naming_one", "<!-- <head> --><head>\n<title>t</title>",
       "<!-- <head> --><head>@\n<title>t</title>"},
      {"no_head", "<p>x</p>", "@<p>x</p>"},
      {"no_head_after_the_doctype", "<!DOCTYPE html>\n<header>x</header>", "<!DOCTYPE html>@\n<header>x</header>"},
      {"a_base_already", "<head><title>t</title><BASE href=\"http://x/\"></head>",
       "<head><title>t</title><BASE href=\"http://x/\"></head>"},
  };
  for (const BaseCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Quotes in the folder become &quot; inside the href, while its space is kept as it is.
    EXPECT_EQ(WithBaseFolder(c.page, "/srv/site \"x\""),
              ReplaceAll(c.expected, "@", "<base href=\"file:///srv/site &quot;x&quot;/\">"));
  }
}

// ---- Pages from the user's files -------------------------------------------------

class PreviewHostPagesTest : public ::testing::Test {
protected:
  // Writes the bytes to a file in the temporary folder and returns its path, so a request can name
  // the file.
  std::string Write(const std::string& name, std::string_view bytes) {
    WriteFileAtomically(folder_.Path(name), bytes);
    return folder_.Path(name);
  }
  // The folder's path without a trailing "/".
  std::string Dir() const { return std::filesystem::path(folder_.Path("")).parent_path().string(); }

  TemporaryFolder folder_;
  // Passed to PreviewFilePage and to the reader to collect their messages; no test inspects it.
  HtmlMessageList messages_;
};

TEST_F(PreviewHostPagesTest, ALinkedStylesheetIsItsFileUrlAndThePageKeepsItsEncoding) {
  // The page is encoded in code page 1252, so on disk each of its non-ASCII characters is a single
  // byte.
  const std::string page = EncodeCodePage(
      "<html><head><title>Caf\xC3\xA9</title><link rel=stylesheet href=old.css></head>"
      "<body><p>Cr\xC3\xA8me</p></body></html>",
      1252);
  PreviewFileRequest request;
  request.PreviewFile = Write("page.html", page);
  // Link asks for the stylesheet file to be linked, so the text set below is expected to be left
  // out.
  request.Link = true;
  // A name holding a space and a # checks how the file URL is escaped: only the # becomes %23.
  request.StylesheetFile = folder_.Path("my sheet#1.css");
  request.Text = "ignored{}";
  request.BaseFolder = Dir();
  std::optional<std::string> bytes = PreviewFilePage(messages_, request);
  ASSERT_TRUE(bytes);
  // The page's own link to old.css is replaced by a link to the stylesheet file.
  EXPECT_NE(bytes->find("<link rel=\"stylesheet\" href=\"file://" + folder_.Path("my sheet%231.css") + "\">"),
            std::string::npos)
      << *bytes;
  EXPECT_NE(bytes->find("<head><base href=\"file://"), std::string::npos) << *bytes;
  // The single byte from code page 1252 is still there, so the page was not converted to UTF-8.
  EXPECT_NE(bytes->find("<p>Cr\xE8me</p>"), std::string::npos) << *bytes;
  EXPECT_EQ(bytes->find("old.css"), std::string::npos);
  EXPECT_EQ(bytes->find("ignored"), std::string::npos);
  // The file on disk is unchanged; the preview exists only as the returned bytes.
  EXPECT_EQ(ReadFileBytes(request.PreviewFile), page);
}

TEST_F(PreviewHostPagesTest, AnEmbeddedTextTheEncodingLacksMakesTheWholePageUtf8WithItsMark) {
  PreviewFileRequest request;
  request.PreviewFile = Write("page.html", EncodeCodePage("<html><head></head><body>Cr\xC3\xA8me</body></html>", 1252));
  // This text holds a character that code page 1252 lacks, so the whole page has to be converted.
  request.Text = "p:after { content: \"\xE2\x86\x92\" }";
  std::optional<std::string> bytes = PreviewFilePage(messages_, request);
  ASSERT_TRUE(bytes);
  // A converted page starts with the UTF-8 mark.
  EXPECT_TRUE(StartsWith(*bytes, kUtf8Mark)) << *bytes;
  EXPECT_NE(bytes->find(request.Text), std::string::npos) << *bytes;
  // The body's single byte comes back as a UTF-8 pair, which shows the page's own text was
  // converted too.
  EXPECT_NE(bytes->find("Cr\xC3\xA8me"), std::string::npos) << *bytes;
}

TEST_F(PreviewHostPagesTest, TheOriginalPageTakesTheDocumentsTextsWithoutChangingTheRecords) {
  Write("a.css", "a{}");
  const std::string page =
      "<html><head>\n<link rel=stylesheet href=\"https://cdn.example/x.css\">\n<style>p{}</style>\n"
      "<link rel=stylesheet href=a.css>\n</head><body>x</body></html>";
  THTMLFileReader reader(messages_);
  bool success = false;
  reader.ReadFromFile(Write("page.html", page), success);
  ASSERT_TRUE(success);
  // The reader finds three style records: the remote link, the style block and the local link to
  // a.css, so index 1 is the block.
  ASSERT_EQ(reader.StyleCount(), 3);
  const TStyleRec* block = reader.StyleAt(1);

  // Gives replacement text for the block only; returning nullopt keeps a record's own text.
  std::string preview = OriginalHtmlPage(reader, [&](const TStyleRec& rec) -> std::optional<std::string> {
    if (&rec == block) return "p{color:red}";
    return std::nullopt;
  });
  // The remote link stays a link, the block takes its replacement, and the local link becomes an
  // inline style element holding the file's text; the page also gets the mark and a base for its
  // folder.
  EXPECT_EQ(preview, std::string(kUtf8Mark) + "<html><head><base href=\"file://" + Dir() +
                         "/\">\n<link rel=stylesheet href=\"https://cdn.example/x.css\">\n"
                         "<style>p{color:red}</style>\n<style type=\"text/css\">a{}</style>\n"
                         "</head><body>x</body></html>");
  // Neither the records nor the reader's written text change, so the replacement lives only in the
  // preview.
  EXPECT_EQ(block->Text, "p{}");
  EXPECT_EQ(reader.StyleAt(2)->Text, "a{}");
  EXPECT_EQ(reader.WrittenText(), page);
}

}  // namespace
}  // namespace stylewick
