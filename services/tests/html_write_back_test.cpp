// Writing a page back by splicing: only the bytes of what changed change.

#include <filesystem>
#include <functional>
#include <gtest/gtest.h>

#include "services/file_io.h"
#include "services/html/html_file_reader.h"
#include "services/text_encoding.h"
#include "services/text_util.h"
#include "temporary_folder.h"

namespace stylewick {
namespace {

class WriteBack : public ::testing::Test {
protected:
  std::string Write(const std::string& name, std::string_view bytes) {
    WriteFileAtomically(folder_.Path(name), bytes);
    return folder_.Path(name);
  }
  // Reads a page that must succeed.
  void Read(THTMLFileReader& reader, const std::string& path) {
    bool success = false;
    reader.ReadFromFile(path, success);
    ASSERT_TRUE(success);
  }
  // Adds the block "n{}" to page: written as expected, it is read back with
  // the page's own stylesheets.
  void ExpectNewBlockWritten(const std::string& text, const std::string& expected) {
    SCOPED_TRACE(text);
    std::string page = Write("page.html", text);
    THTMLFileReader reader(messages_);
    Read(reader, page);
    const int count = reader.StyleCount();
    reader.AddStyle().Text = "n{}";
    ASSERT_TRUE(reader.WriteToFile());
    EXPECT_EQ(ReadFileBytes(page), expected);
    THTMLFileReader again(messages_);
    Read(again, page);
    EXPECT_EQ(again.StyleCount(), count + 1);
  }

  TemporaryFolder folder_;
  HtmlMessageList messages_;
};

// ---- Unchanged pages come back byte for byte -------------------------------

struct PageEncodingCase {
  const char* name;
  PageEncoding encoding;
  std::function<std::string(const std::string&)> encode;
};

const PageEncodingCase kEncodings[] = {
    {"utf8", PageEncoding::Utf8, [](const std::string& t) { return t; }},
    {"utf8_bom", PageEncoding::Utf8, [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"utf16le", PageEncoding::Utf16LE, [](const std::string& t) { return "\xFF\xFE" + EncodeUtf16(t, false); }},
    {"utf16be", PageEncoding::Utf16BE, [](const std::string& t) { return "\xFE\xFF" + EncodeUtf16(t, true); }},
    {"windows1252", PageEncoding::Windows1252, [](const std::string& t) { return EncodeCodePage(t, 1252); }},
};

// Each page holds a non-ASCII character, so a Windows-1252 copy is not UTF-8.
const char* const kUntouchedPages[] = {
    // CRLF, upper-case tags, unquoted values, comments and a script between
    // the stylesheets, a link with integrity and crossorigin.
    "<!DOCTYPE html>\r\n<HTML>\r\n<HEAD>\r\n  <META CHARSET=utf-8>\r\n"
    "  <LINK REL=stylesheet HREF=a.css MEDIA=screen>\r\n"
    "  <!-- <style>not a stylesheet</style> -->\r\n"
    "  <SCRIPT>var s = \"<style>\";</SCRIPT>\r\n"
    "  <Style Type=text/css>\r\n    p { color: red }\r\n  </STYLE >\r\n"
    "  <link rel=\"stylesheet\" href=\"https://cdn.example/x.css\"\r\n"
    "        integrity=\"sha384-oqVuAfXRKap7fdgcCY5uykM6+R9GqQ8K\" crossorigin=\"anonymous\" />\r\n"
    "</HEAD>\r\n<BODY>\r\n<P>Caf\xC3\xA9</P>\r\n</BODY>\r\n</HTML>\r\n",
    // Single quotes, attributes without values, entities in values, a title
    // with a reference the encoding may not hold.
    "<html><head><title>a &rarr; b \xC3\xA9</title>"
    "<link rel='alternate stylesheet' title='Big &amp; bold' href='big.css' disabled>"
    "<link rel=stylesheet href=p.css title=>"
    "<style media=\"print\" title>@page { margin: 1cm }</style></head><body>x</body></html>",
    // No head or body tags; a style left open up to the end.
    "<title>\xC3\xA9</title>\n<style>a{}</style>\n<p>x</p>\n",
    "<head>\n<style>a{}\n/* never closed \xC3\xA9",
    // A stylesheet after the head's end, which the parser puts back into it.
    "<html><head><title>\xC3\xA9</title></head>\n<style>late{}</style>\n<body></body></html>",
};

class UntouchedPage : public WriteBack,
                      public ::testing::WithParamInterface<std::tuple<const char*, PageEncodingCase>> {};

TEST_P(UntouchedPage, ComesBackByteForByte) {
  const auto& [text, encoding] = GetParam();
  const std::string original = encoding.encode(text);
  std::string page = Write("page.html", original);
  THTMLFileReader reader(messages_);
  Read(reader, page);
  ASSERT_EQ(reader.Encoding, encoding.encoding);
  ASSERT_GT(reader.StyleCount(), 0);
  EXPECT_EQ(reader.WrittenText(), std::string(text));
  ASSERT_TRUE(reader.WriteToFile(folder_.Path("copy.html")));
  EXPECT_EQ(ReadFileBytes(folder_.Path("copy.html")), original);
  // Written again from what it wrote.
  ASSERT_TRUE(reader.WriteToFile());
  EXPECT_EQ(ReadFileBytes(folder_.Path("copy.html")), original);
}

INSTANTIATE_TEST_SUITE_P(Pages, UntouchedPage,
                         ::testing::Combine(::testing::ValuesIn(kUntouchedPages), ::testing::ValuesIn(kEncodings)),
                         [](const auto& info) {
                           return std::get<1>(info.param).name + std::string("_") + std::to_string(info.index);
                         });

// ---- A change touches its own bytes alone ----------------------------------

// Records: 0 the link to a.css, 1 the style block, 2 the link to b.css.
const std::string kPage =
    "<html>\n<head>\n  <title>T</title>\n"
    "  <link rel=stylesheet href=a.css media=\"screen\" integrity=\"sha-1\" crossorigin>\n"
    "  <style media='print'>\n    p { margin: 0 }\n  </style>\n"
    "  <link rel=\"stylesheet\" href=\"b.css\" title=\"B\">\n"
    "</head>\n<body><p>x</p></body>\n</html>\n";

struct EditCase {
  const char* name;
  std::function<void(THTMLFileReader&)> edit;
  std::string from, to;  // the page's bytes that become others
  std::string page = kPage;
};

std::ostream& operator<<(std::ostream& os, const EditCase& c) { return os << c.name; }

TStyleRec& At(THTMLFileReader& reader, int i) { return *reader.StyleAt(i); }

const EditCase kEdits[] = {
    {"text", [](THTMLFileReader& r) { At(r, 1).Text = "\n    p { margin: 1px }\n  "; },
     "p { margin: 0 }", "p { margin: 1px }"},
    {"text_closing_its_element", [](THTMLFileReader& r) { At(r, 1).Text = "a{}</STYLE>b"; },
     "\n    p { margin: 0 }\n  ", "a{}<\\/STYLE>b"},
    {"href_unquoted", [](THTMLFileReader& r) { At(r, 0).Href = "c d&e.css"; },
     "href=a.css", "href=\"c d&amp;e.css\""},
    {"href_quoted", [](THTMLFileReader& r) { At(r, 2).Href = "say \"b\".css"; },
     "href=\"b.css\"", "href=\"say &quot;b&quot;.css\""},
    {"media", [](THTMLFileReader& r) { At(r, 0).Media = "print"; }, "media=\"screen\"", "media=\"print\""},
    {"media_emptied", [](THTMLFileReader& r) { At(r, 0).Media = ""; }, " media=\"screen\"", ""},
    {"media_single_quoted", [](THTMLFileReader& r) { At(r, 1).Media = "print, tv"; },
     "media='print'", "media='print, tv'"},
    {"media_holding_a_single_quote", [](THTMLFileReader& r) { At(r, 1).Media = "it's"; },
     "media='print'", "media=\"it's\""},
    {"title_added", [](THTMLFileReader& r) { At(r, 0).Title = "A & B"; },
     "crossorigin>", "crossorigin title=\"A &amp; B\">"},
    {"title_added_to_a_style", [](THTMLFileReader& r) { At(r, 1).Title = "S"; },
     "media='print'>", "media='print' title=\"S\">"},
    {"title_emptied", [](THTMLFileReader& r) { At(r, 2).Title = ""; }, " title=\"B\"", ""},
    // The blank before it keeps the next attribute apart from the tag's name.
    {"media_emptied_before_an_attribute_without_blank", [](THTMLFileReader& r) { At(r, 0).Media = ""; },
     "media=\"a\"", "", "<html><head><style media=\"a\"title=\"t\">x</style></head></html>"},
    {"alternate", [](THTMLFileReader& r) { At(r, 2).Kind = stylekind::Alternate; },
     "rel=\"stylesheet\" href=\"b.css\"", "rel=\"alternate stylesheet\" href=\"b.css\""},
    {"alternate_unquoted", [](THTMLFileReader& r) { At(r, 0).Kind = stylekind::Alternate; },
     "rel=stylesheet href=a.css", "rel=\"alternate stylesheet\" href=a.css"},
    {"preferred_stays_a_stylesheet", [](THTMLFileReader& r) { At(r, 2).Kind = stylekind::Persistent; }, "", ""},
    {"linked_text_stays_in_its_file", [](THTMLFileReader& r) { At(r, 0).Text = "x{}"; }, "", ""},
    {"removed", [](THTMLFileReader& r) { r.RemoveStyle(At(r, 1)); },
     "  <style media='print'>\n    p { margin: 0 }\n  </style>\n", ""},
    {"text_emptied", [](THTMLFileReader& r) { At(r, 1).Text = ""; },
     "  <style media='print'>\n    p { margin: 0 }\n  </style>\n", ""},
    {"cleared", [](THTMLFileReader& r) { r.ClearStyles(); },
     "  <link rel=stylesheet href=a.css media=\"screen\" integrity=\"sha-1\" crossorigin>\n"
     "  <style media='print'>\n    p { margin: 0 }\n  </style>\n"
     "  <link rel=\"stylesheet\" href=\"b.css\" title=\"B\">\n",
     ""},
    {"added",
     [](THTMLFileReader& r) {
       r.AddStyle().Text = "h1{}";
       TStyleRec& link = r.AddStyle();
       link.FileName = "/site/n.css";
       link.Href = "n.css";
       link.Media = "all";
       link.Kind = stylekind::Alternate;
       r.AddStyle();  // neither text nor file: nothing to write
     },
     "</head>",
     "  <style type=\"text/css\">h1{}</style>\n"
     "  <link rel=\"alternate stylesheet\" href=\"n.css\" media=\"all\">\n</head>"},
    {"linked_made_embedded",
     [](THTMLFileReader& r) {
       At(r, 0).FileName.clear();
       At(r, 0).Href.clear();
       At(r, 0).Text = "q{}";
     },
     "<link rel=stylesheet href=a.css media=\"screen\" integrity=\"sha-1\" crossorigin>",
     "<style type=\"text/css\" media=\"screen\">q{}</style>"},
    {"embedded_made_linked",
     [](THTMLFileReader& r) {
       At(r, 1).FileName = "/site/s.css";
       At(r, 1).Href = "s.css";
     },
     "<style media='print'>\n    p { margin: 0 }\n  </style>",
     "<link rel=\"stylesheet\" href=\"s.css\" media=\"print\">"},
};

class EditedPage : public WriteBack, public ::testing::WithParamInterface<EditCase> {};

TEST_P(EditedPage, ChangesOnlyItsOwnBytes) {
  const EditCase& c = GetParam();
  std::string page = Write("page.html", c.page);
  THTMLFileReader reader(messages_);
  Read(reader, page);
  c.edit(reader);
  ASSERT_TRUE(reader.WriteToFile());
  std::string expected = c.page;
  if (!c.from.empty()) {
    size_t at = expected.find(c.from);
    ASSERT_NE(at, std::string::npos);
    expected.replace(at, c.from.size(), c.to);
  }
  EXPECT_EQ(ReadFileBytes(page), expected);

  // What was written reads back as the records that were written.
  THTMLFileReader again(messages_);
  Read(again, page);
  int written = 0;
  for (int i = 0; i < reader.StyleCount(); ++i) {
    const TStyleRec& rec = *reader.StyleAt(i);
    if (rec.FileName.empty() && rec.Text.empty()) continue;
    SCOPED_TRACE(i);
    ASSERT_LT(written, again.StyleCount());
    const TStyleRec& read = *again.StyleAt(written++);
    EXPECT_EQ(read.Href, rec.Href);
    EXPECT_EQ(read.Media, rec.Media);
    EXPECT_EQ(read.Title, rec.Title);
    EXPECT_EQ(read.Kind == stylekind::Alternate, rec.Kind == stylekind::Alternate);
    if (rec.FileName.empty()) {
      EXPECT_EQ(read.Text, ReplaceAll(rec.Text, "</STYLE", "<\\/STYLE"));
    }
  }
  EXPECT_EQ(again.StyleCount(), written);
}

INSTANTIATE_TEST_SUITE_P(Records, EditedPage, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- New records: on a line of their own, where the page's head ends -------

TEST_F(WriteBack, PutsNewRecordsWhereTheHeadEnds) {
  struct Case {
    std::string page, expected;
  } cases[] = {
      // Indented like the head's children, with the page's line break.
      {"<html>\r\n  <head>\r\n    <title>t</title>\r\n  </head>\r\n</html>",
       "<html>\r\n  <head>\r\n    <title>t</title>\r\n    <style type=\"text/css\">a{}</style>\r\n"
       "    <link rel=\"stylesheet\" href=\"b.css\">\r\n  </head>\r\n</html>"},
      // The head on one line: two blanks more than its line.
      {" <html><head><title>t</title></head><body></body></html>",
       " <html><head><title>t</title>\n   <style type=\"text/css\">a{}</style>\n"
       "   <link rel=\"stylesheet\" href=\"b.css\">\n</head><body></body></html>"},
      // No "</head>": before the body's start.
      {"<html><head><title>t</title>\n<body>x</body>",
       "<html><head><title>t</title>\n  <style type=\"text/css\">a{}</style>\n"
       "  <link rel=\"stylesheet\" href=\"b.css\">\n<body>x</body>"},
      {"<title>t</title>\n<p>x</p>",
       "<title>t</title>\n<style type=\"text/css\">a{}</style>\n<link rel=\"stylesheet\" href=\"b.css\">\n<p>x</p>"},
      // Neither head nor body: after "<html>", else at the start.
      {"<html>", "<html>\n  <style type=\"text/css\">a{}</style>\n  <link rel=\"stylesheet\" href=\"b.css\">\n"},
      {"", "<style type=\"text/css\">a{}</style>\n<link rel=\"stylesheet\" href=\"b.css\">\n"},
      {"just text", "<style type=\"text/css\">a{}</style>\n<link rel=\"stylesheet\" href=\"b.css\">\njust text"},
      // "</head>" after other text on its line.
      {"<head>\n  <title>t</title></head>",
       "<head>\n  <title>t</title>\n  <style type=\"text/css\">a{}</style>\n"
       "  <link rel=\"stylesheet\" href=\"b.css\">\n</head>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    std::string page = Write("page.html", c.page);
    THTMLFileReader reader(messages_);
    Read(reader, page);
    reader.AddStyle().Text = "a{}";
    TStyleRec& link = reader.AddStyle();
    link.FileName = "/site/b.css";
    link.Href = "b.css";
    ASSERT_TRUE(reader.WriteToFile());
    EXPECT_EQ(ReadFileBytes(page), c.expected);

    THTMLFileReader again(messages_);
    Read(again, page);
    ASSERT_EQ(again.StyleCount(), 2);
    EXPECT_EQ(again.StyleAt(0)->Text, "a{}");
    EXPECT_EQ(again.StyleAt(1)->Href, "b.css");
  }
}

// A page that ends inside a comment or an element left open would take
// anything written at its end into that (found by fuzz/html_file_reader.cpp).
TEST_F(WriteBack, NewRecordsNeverGoIntoWhatThePageLeftOpen) {
  struct Case {
    std::string page, expected;
  } cases[] = {
      {"<html><head><title>t</title>\n<!-- open",
       "<html><head><title>t</title>\n  <style type=\"text/css\">n{}</style>\n\n<!-- open"},
      {"<!DOCTYPE html>\n<html lang=en>\n <! <D",
       "<!DOCTYPE html>\n<html lang=en>\n  <style type=\"text/css\">n{}</style>\n\n <! <D"},
      {"<head>\n  <style>a{}\n/* never closed",
       "<head>\n  <style type=\"text/css\">n{}</style>\n  <style>a{}\n/* never closed"},
      // The title's end tag is cut short by the end of the page, which implies
      // the body where that tag began: inside the title still.
      {"<title>x</title media=\"a><b></b>",
       "<style type=\"text/css\">n{}</style>\n<title>x</title media=\"a><b></b>"},
  };
  for (const Case& c : cases) ExpectNewBlockWritten(c.page, c.expected);
}

// A frameset replaces a body the parser implied (a stray NUL implies one),
// dropping all that stood in it: new records go where the head ended, not
// before the frameset (found by fuzz/html_file_reader.cpp).
TEST_F(WriteBack, NewRecordsStayInTheHeadOfAFramesetPage) {
  using namespace std::string_literals;
  struct Case {
    std::string page, expected;
  } cases[] = {
      {"<!x>\n\0<link rel=stylesheet href=a.css>\n<frameset><frame src=a></frameset>"s,
       "<!x>\n<style type=\"text/css\">n{}</style>\n\0<link rel=stylesheet href=a.css>\n"
       "<frameset><frame src=a></frameset>"s},
      {"<html><head><title>t</title>\0<meta a=1>\n<frameset></frameset>"s,
       "<html><head><title>t</title>\n  <style type=\"text/css\">n{}</style>\n\0<meta a=1>\n"
       "<frameset></frameset>"s},
  };
  for (const Case& c : cases) ExpectNewBlockWritten(c.page, c.expected);
}

// New records go after the head's last element here, and that one is cut
// (found by fuzz/html_file_reader.cpp).
TEST_F(WriteBack, NewRecordsTakeThePlaceOfTheHeadsLastElementWhenItIsCut) {
  std::string page = Write("page.html", "<head>\n<title>t</title>\n<style>a{}</style>\n<!-- open");
  THTMLFileReader reader(messages_);
  Read(reader, page);
  reader.ClearStyles();
  reader.AddStyle().Text = "n{}";
  ASSERT_TRUE(reader.WriteToFile());
  EXPECT_EQ(ReadFileBytes(page), "<head>\n<title>t</title>\n<style type=\"text/css\">n{}</style>\n<!-- open");
}

TEST_F(WriteBack, CutsAnElementThatSharesItsLineWithoutTheLine) {
  std::string page = Write("page.html", "<head>\n  <style>a{}</style><title>t</title>\n</head>");
  THTMLFileReader reader(messages_);
  Read(reader, page);
  reader.ClearStyles();
  ASSERT_TRUE(reader.WriteToFile());
  EXPECT_EQ(ReadFileBytes(page), "<head>\n  <title>t</title>\n</head>");
}

// ---- Writing again, and the preview ---------------------------------------

TEST_F(WriteBack, ASecondSaveSplicesIntoWhatTheFirstWrote) {
  std::string page = Write("page.html", kPage);
  THTMLFileReader reader(messages_);
  Read(reader, page);
  At(reader, 1).Text = "p{}";
  TStyleRec& added = reader.AddStyle();
  added.Text = "h1{}";
  ASSERT_TRUE(reader.WriteToFile());

  added.Text = "h2{}";
  At(reader, 0).Media = "print";
  At(reader, 1).Title = "S";
  reader.RemoveStyle(At(reader, 2));
  reader.AddStyle().Text = "h3{}";
  ASSERT_TRUE(reader.WriteToFile());
  EXPECT_EQ(ReadFileBytes(page),
            "<html>\n<head>\n  <title>T</title>\n"
            "  <link rel=stylesheet href=a.css media=\"print\" integrity=\"sha-1\" crossorigin>\n"
            "  <style media='print' title=\"S\">p{}</style>\n"
            "  <style type=\"text/css\">h2{}</style>\n"
            "  <style type=\"text/css\">h3{}</style>\n"
            "</head>\n<body><p>x</p></body>\n</html>\n");
  EXPECT_EQ(reader.WrittenText(), reader.SourceText);
  EXPECT_EQ(reader.StrippedHtml.find("<style"), std::string::npos);
  EXPECT_NE(reader.StrippedHtml.find("<title>T</title>"), std::string::npos);
}

TEST_F(WriteBack, PreviewEmbedsEveryTextWhereItsRecordStands) {
  Write("a.css", "a{}");
  std::string page = Write("page.html", kPage);  // b.css is missing: no text
  THTMLFileReader reader(messages_);
  Read(reader, page);
  At(reader, 1).Text = "p{}";
  reader.AddStyle().Text = "h1{}";
  reader.AddStyle().FileName = "/site/none.css";
  // A link without a text stays a link; a new one without an href is left out.
  EXPECT_EQ(reader.HtmlWithEmbeddedStyles(),
            "<html>\n<head>\n  <title>T</title>\n"
            "  <style type=\"text/css\" media=\"screen\">a{}</style>\n"
            "  <style media='print'>p{}</style>\n"
            "  <link rel=\"stylesheet\" href=\"b.css\" title=\"B\">\n"
            "  <style type=\"text/css\">h1{}</style>\n"
            "</head>\n<body><p>x</p></body>\n</html>\n");
  EXPECT_EQ(ReadFileBytes(page), kPage);
}

// ---- Encodings and failures -------------------------------------------------

TEST_F(WriteBack, AttributeValuesTakeReferencesWhereTheEncodingLacksTheCharacter) {
  std::string original = EncodeCodePage(kPage + "<p>\xC3\xA9</p>", 1252);
  std::string page = Write("page.html", original);
  THTMLFileReader reader(messages_);
  Read(reader, page);
  ASSERT_EQ(reader.Encoding, PageEncoding::Windows1252);
  At(reader, 2).Title = "\xE2\x86\x92 \xC3\xA9";  // "→ é": only é is in the code page
  ASSERT_TRUE(reader.WriteToFile());
  std::string expected = original;
  expected.replace(expected.find("title=\"B\""), 9, "title=\"&#8594; \xE9\"");
  EXPECT_EQ(ReadFileBytes(page), expected);
}

TEST_F(WriteBack, AFailedWriteLeavesTheReaderAsItWas) {
  std::string original = EncodeCodePage(kPage + "<p>\xC3\xA9</p>", 1252);
  std::string page = Write("page.html", original);
  THTMLFileReader reader(messages_);
  Read(reader, page);
  std::string source = reader.SourceText;
  At(reader, 1).Text = "p::after { content: \"\xE2\x86\x92\" }";
  EXPECT_THROW(reader.WriteToFile(), EncodingError);
  At(reader, 1).Text = "p{}";
  std::string written = reader.WrittenText();
  EXPECT_THROW(reader.WriteToFile(folder_.Path("none/page.html")), FileError);
  EXPECT_EQ(reader.SourceText, source);
  EXPECT_EQ(reader.WrittenText(), written);
  EXPECT_EQ(reader.FileName, page);
  EXPECT_EQ(ReadFileBytes(page), original);

  ASSERT_TRUE(reader.WriteToFile());
  std::string expected = original;
  expected.replace(expected.find("\n    p { margin: 0 }\n  "), 23, "p{}");
  EXPECT_EQ(ReadFileBytes(page), expected);
}

TEST_F(WriteBack, TellsWhenAnotherProgramChangedThePage) {
  THTMLFileReader reader(messages_);
  EXPECT_EQ(reader.WrittenText(), "");  // nothing read
  EXPECT_FALSE(reader.HasFileChanged());
  std::string page = Write("page.html", kPage);
  Read(reader, page);
  EXPECT_FALSE(reader.HasFileChanged());
  Write("page.html", kPage + " ");
  EXPECT_TRUE(reader.HasFileChanged());
  ASSERT_TRUE(reader.WriteToFile());  // what it wrote is what it knows
  EXPECT_FALSE(reader.HasFileChanged());
  std::string changed = kPage;
  changed[changed.find("<p>x")] = '[';  // the same length
  Write("page.html", changed);
  EXPECT_TRUE(reader.HasFileChanged());
  std::filesystem::remove(page);
  EXPECT_FALSE(reader.HasFileChanged());
}

}  // namespace
}  // namespace stylewick
