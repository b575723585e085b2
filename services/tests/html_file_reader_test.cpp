/*
 * Tests THTMLFileReader end to end: each test writes or copies pages into a per-process temporary
 * folder, reads them with ReadFromFile, and checks the stylesheet records that StyleAt returns.
 * Most tests then edit a record, write the page back with WriteToFile and read it again to prove
 * that text, order and encoding survive the round trip. HtmlHost owns the folder and one message
 * list shared by every reader in a test, and HtmlHostPage adds a copy of the html_host test data.
 * Parameterised suites cover how link rel values map to a stylesheet kind and how each page
 * encoding is written back. LocateStylesheet and InsertStyleInfo are also tested directly.
 */
#include "services/html/html_file_reader.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "services/file_io.h"
#include "services/text_encoding.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Gives the text from the first "<body" on, so two pages can be compared past their heads. With no
// "<body", find returns npos, and std::min clamps the start to the size, so the result is an empty
// string rather than an out_of_range throw.
std::string FromBody(const std::string& text) { return text.substr(std::min(text.size(), text.find("<body"))); }

class HtmlHost : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps parallel test processes apart, and remove_all first clears anything an
    // earlier run with the same id left behind.
    dir_ = fs::temp_directory_path() / ("stylewick-html-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // Creates any missing parent folders so nested names like "site/css/main.css" work, and returns
  // the full path ready to hand to a reader or LocateStylesheet.
  std::string Write(const std::string& name, std::string_view bytes) const {
    fs::create_directories((dir_ / name).parent_path());
    WriteFileAtomically(Path(name), bytes);
    return Path(name);
  }
  // Reads a page that must succeed.
  int Read(THTMLFileReader& reader, const std::string& path) {
    // success starts false, so a ReadFromFile that returns without setting it fails the
    // expectation.
    bool success = false;
    int count = reader.ReadFromFile(path, success);
    EXPECT_TRUE(success);
    return count;
  }

  fs::path dir_;
  // Shared by every reader a test makes, so warnings from a first read and a re-read land in the
  // same list.
  HtmlMessageList messages_;
};

// The real-looking page of the test data: linked, embedded, alternate,
// online and missing stylesheets beside others that are not stylesheets.
class HtmlHostPage : public HtmlHost {
protected:
  void SetUp() override {
    HtmlHost::SetUp();
    // The recursive copy puts the page and its css and img folders side by side under dir_, so
    // relative hrefs resolve there and writes never touch the test data itself.
    fs::copy(fs::path(STYLEWICK_TEST_DATA) / "html_host", dir_, fs::copy_options::recursive);
    page_ = Path("page.html");
    // Keeps the bytes as they were before any write, for the byte-for-byte comparisons below.
    original_ = ReadFileBytes(page_);
  }
  std::string page_, original_;
};

TEST_F(HtmlHostPage, TakesEveryStylesheetOutOfTheHeadInOrder) {
  THTMLFileReader reader(messages_);
  // Six records in head order: main.css, the embedded block, the alternate, print, the online
  // sheet and the missing one; the favicon and css/ignored.css links are not taken as stylesheets.
  ASSERT_EQ(Read(reader, page_), 6);
  EXPECT_TRUE(reader.Loaded);
  EXPECT_TRUE(messages_.Warnings.empty());

  // A linked file keeps its href as written, gets FileName resolved against the page's folder and
  // Text read from disk, and Reader points back to the reader that owns it.
  const TStyleRec* main = reader.StyleAt(0);
  EXPECT_EQ(main->FileName, Path("css/main.css"));
  EXPECT_EQ(main->Href, "css/main.css");
  EXPECT_EQ(main->Text, ReadFileBytes(Path("css/main.css")));
  EXPECT_EQ(main->Media, "screen");
  EXPECT_EQ(main->Kind, stylekind::Persistent);
  EXPECT_EQ(main->Missing, 0);
  EXPECT_EQ(main->Reader, &reader);

  const TStyleRec* embedded = reader.StyleAt(1);
  // An embedded block has no file name, and its Text is exactly what lies between the tags,
  // leading newline and trailing indent included; the "</p>" inside does not end it.
  EXPECT_EQ(embedded->FileName, "");
  EXPECT_EQ(embedded->Media, "screen");
  EXPECT_EQ(embedded->Text,
            "\n    /* Opening hours banner. A stray </p> here must survive. */\n"
            "    .banner { background: url(\"img/waves.png\") repeat-x; }\n"
            "    .banner > p::after { content: \"\\2014  open\"; }\n  ");

  const TStyleRec* contrast = reader.StyleAt(2);
  EXPECT_EQ(contrast->Kind, stylekind::Alternate);
  EXPECT_EQ(contrast->Title, "High Contrast");  // as written, not lower-cased
  EXPECT_EQ(contrast->Href, "css/Contrast.css");
  EXPECT_EQ(contrast->FileName, Path("css/Contrast.css"));
  EXPECT_FALSE(contrast->Text.empty());

  // A title on a plain stylesheet link gives Preferred; the query string stays in Href but is
  // dropped when finding the file.
  const TStyleRec* print = reader.StyleAt(3);
  EXPECT_EQ(print->Kind, stylekind::Preferred);
  EXPECT_EQ(print->Href, "print.css?v=3");
  EXPECT_EQ(print->FileName, Path("print.css"));
  EXPECT_EQ(print->Text, ReadFileBytes(Path("print.css")));

  // An online sheet is not fetched, so Text stays empty, yet Missing stays 0: only a local file
  // that is not found is marked missing.
  const TStyleRec* online = reader.StyleAt(4);
  EXPECT_TRUE(online->Online);
  EXPECT_EQ(online->FileName, "https://cdn.example.org/normalize.css");
  EXPECT_EQ(online->Text, "");
  EXPECT_EQ(online->Missing, 0);

  const TStyleRec* missing = reader.StyleAt(5);
  EXPECT_EQ(missing->Missing, 1);
  EXPECT_EQ(missing->FileName, "missing/gone.css");
  EXPECT_FALSE(missing->Online);
  // Indices past either end give nullptr rather than failing.
  EXPECT_EQ(reader.StyleAt(6), nullptr);
  EXPECT_EQ(reader.StyleAt(-1), nullptr);

  // Only the stylesheet elements left the head.
  const std::string& stripped = reader.StrippedHtml;
  // StrippedHtml loses the style block and the taken links but keeps every other link and the
  // script text.
  EXPECT_EQ(stripped.find("<style"), std::string::npos);
  EXPECT_EQ(stripped.find("main.css"), std::string::npos);
  EXPECT_NE(stripped.find("favicon.ico"), std::string::npos);
  EXPECT_NE(stripped.find("css/ignored.css"), std::string::npos);
  EXPECT_NE(stripped.find("var opened = new Date(); // \"</p>\" stays in scripts too"), std::string::npos);
}

TEST_F(HtmlHostPage, WritesThePageBackWithItsBodyUnchanged) {
  THTMLFileReader reader(messages_);
  Read(reader, page_);
  // Writing under a new name also makes that name the reader's FileName, which the later
  // WriteToFile() without a name relies on.
  ASSERT_TRUE(reader.WriteToFile(Path("copy.html")));
  EXPECT_EQ(reader.FileName, Path("copy.html"));
  std::string written = ReadFileBytes(Path("copy.html"));
  ASSERT_NE(written.find("<body"), std::string::npos);
  // The body is compared on its own first, so a mismatch there is reported apart from one in the
  // head.
  EXPECT_EQ(FromBody(written), FromBody(original_));
  // Nothing changed, so nothing of the head changes either.
  EXPECT_EQ(written, original_);

  // Read again, the page holds the same stylesheets in the same order.
  THTMLFileReader again(messages_);
  ASSERT_EQ(Read(again, Path("copy.html")), 6);
  // Each field of all six records must match between the first read and the re-read of the written
  // copy.
  for (int i = 0; i < 6; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(again.StyleAt(i)->Text, reader.StyleAt(i)->Text);
    EXPECT_EQ(again.StyleAt(i)->Href, reader.StyleAt(i)->Href);
    EXPECT_EQ(again.StyleAt(i)->FileName, reader.StyleAt(i)->FileName);
    EXPECT_EQ(again.StyleAt(i)->Kind, reader.StyleAt(i)->Kind);
    EXPECT_EQ(again.StyleAt(i)->Media, reader.StyleAt(i)->Media);
    EXPECT_EQ(again.StyleAt(i)->Title, reader.StyleAt(i)->Title);
  }
  // The original is untouched; writing with no name goes to the current one.
  EXPECT_EQ(ReadFileBytes(page_), original_);
  // StyleAt hands back a mutable record, and edits to its Text reach the next write.
  reader.StyleAt(1)->Text = "p { margin: 0 }";
  ASSERT_TRUE(reader.WriteToFile());
  EXPECT_NE(ReadFileBytes(Path("copy.html")).find("p { margin: 0 }"), std::string::npos);
}

TEST_F(HtmlHostPage, EmbedsEveryTextForThePreview) {
  THTMLFileReader reader(messages_);
  Read(reader, page_);
  // Every record with text becomes a style block carrying its media and title in place of its
  // link; links whose records have no text stay as they are, and neither the body nor the page
  // file changes.
  std::string preview = reader.HtmlWithEmbeddedStyles();
  EXPECT_EQ(preview.find("href=\"css/main.css\""), std::string::npos);
  EXPECT_NE(preview.find("<style type=\"text/css\" media=\"screen\">" + reader.StyleAt(0)->Text + "</style>"),
            std::string::npos);
  EXPECT_NE(preview.find("title=\"High Contrast\">" + reader.StyleAt(2)->Text), std::string::npos);
  // No text yet: the links stay.
  EXPECT_NE(preview.find("<link rel=\"stylesheet\" href=\"https://cdn.example.org/normalize.css\">"),
            std::string::npos);
  EXPECT_NE(preview.find("<link rel=\"stylesheet\" href=\"missing/gone.css\">"), std::string::npos);
  EXPECT_EQ(FromBody(preview), FromBody(original_));
  EXPECT_EQ(ReadFileBytes(page_), original_);
}

// Editing only the block rewrites just its content: the link before it keeps its unquoted
// attributes exactly as written, and the order of link and block is kept.
TEST_F(HtmlHost, KeepsTheOrderOfLinksAndBlocks) {
  Write("a.css", "a{}");
  std::string page = Write("p.html", "<html><head><link rel=stylesheet href=a.css><style>b{}</style></head>"
                                     "<body>x</body></html>");
  THTMLFileReader reader(messages_);
  ASSERT_EQ(Read(reader, page), 2);
  EXPECT_EQ(reader.StyleAt(0)->Text, "a{}");
  EXPECT_EQ(reader.StyleAt(1)->Text, "b{}");
  reader.StyleAt(1)->Text = "c{}";
  ASSERT_TRUE(reader.WriteToFile());
  std::string written = ReadFileBytes(page);
  EXPECT_EQ(written, "<html><head><link rel=stylesheet href=a.css><style>c{}</style></head><body>x</body></html>");
  THTMLFileReader again(messages_);
  ASSERT_EQ(Read(again, page), 2);
  EXPECT_EQ(again.StyleAt(0)->Text, "a{}");
  EXPECT_EQ(again.StyleAt(1)->Text, "c{}");
}

// count is how many stylesheets the one link should yield; kind is checked only when count is 1.
struct RelCase {
  const char* attributes;
  int count;
  uint8_t kind;
};

// Lets gtest name a failing case by its attribute text.
std::ostream& operator<<(std::ostream& os, const RelCase& c) { return os << c.attributes; }

class HtmlHostRel : public HtmlHost, public ::testing::WithParamInterface<RelCase> {};

TEST_P(HtmlHostRel, DecidesWhichLinksAreStylesheetsAndTheirKind) {
  std::string page = Write("p.html", std::string("<head><link ") + GetParam().attributes + "></head>");
  THTMLFileReader reader(messages_);
  ASSERT_EQ(Read(reader, page), GetParam().count);
  if (GetParam().count == 1) {
    EXPECT_EQ(reader.StyleAt(0)->Kind, GetParam().kind);
  }
}

// rel matches without regard to case or surrounding blanks, even spelled " style sheet ";
// "alternate" must come first to give Alternate, with or without a title; a title on a plain
// stylesheet gives Preferred, none gives Persistent; a link with no href or another rel is not
// taken.
INSTANTIATE_TEST_SUITE_P(
    Links, HtmlHostRel,
    ::testing::Values(RelCase{"rel=\"Alternate Stylesheet\" title=t href=a.css", 1, stylekind::Alternate},
                      RelCase{"rel=\"alternate stylesheet\" href=a.css", 1, stylekind::Alternate},
                      RelCase{"rel=stylesheet title=t href=a.css", 1, stylekind::Preferred},
                      RelCase{"rel=STYLESHEET href=a.css", 1, stylekind::Persistent},
                      RelCase{"rel=\" style sheet \" href=a.css", 1, stylekind::Persistent},
                      RelCase{"rel=\"stylesheet alternate\" href=a.css", 0, 0},
                      RelCase{"rel=stylesheet", 0, 0}, RelCase{"href=a.css", 0, 0},
                      RelCase{"rel=icon href=a.css", 0, 0}));

// Each case pairs an href with the place and path LocateStylesheet must find relative to the site
// folder.
TEST_F(HtmlHost, LocatesLinkedFiles) {
  Write("site/css/main.css", "x");
  Write("site/both.css", "x");
  Write("site/sub/both.css", "x");
  Write("site/bare.css", "x");
  Write("site/my style.css", "x");
  std::string site = Path("site");
  struct Case {
    std::string href;
    StylesheetPlace place;
    std::string path;
  } cases[] = {
      {"css/main.css", StylesheetPlace::Local, Path("site/css/main.css")},
      {"  css/main.css?v=2#x ", StylesheetPlace::Local, Path("site/css/main.css")},
      {"./css/../css/main.css", StylesheetPlace::Local, Path("site/css/main.css")},
      {"sub/both.css", StylesheetPlace::Local, Path("site/sub/both.css")},
      {"nowhere/bare.css", StylesheetPlace::Local, Path("site/bare.css")},
      {"my%20style.css", StylesheetPlace::Local, Path("site/my style.css")},
      {"CSS/MAIN.CSS", StylesheetPlace::NotFound, "CSS/MAIN.CSS"},
      {"nowhere/gone.css", StylesheetPlace::NotFound, "nowhere/gone.css"},
      {Path("site/bare.css"), StylesheetPlace::Local, Path("site/bare.css")},
      {"file://" + Path("site/bare.css"), StylesheetPlace::Local, Path("site/bare.css")},
      {"/no/such/file.css", StylesheetPlace::NotFound, "/no/such/file.css"},
      {"http://h/a.css", StylesheetPlace::Online, "http://h/a.css"},
      {" HTTPS://h/a.css ", StylesheetPlace::Online, "HTTPS://h/a.css"},
      {"//cdn.org/a.css", StylesheetPlace::Online, "https://cdn.org/a.css"},
      {"ftp://h/a.css", StylesheetPlace::NotFound, "ftp://h/a.css"},
      {"   ", StylesheetPlace::NotFound, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.href);
    StylesheetLocation where = LocateStylesheet(site, c.href);
    EXPECT_EQ(where.Place, c.place);
    EXPECT_EQ(where.Path, c.path);
  }
  // A site folder that does not exist gives NotFound even for a bare file name.
  EXPECT_EQ(LocateStylesheet(Path("no-folder"), "bare.css").Place, StylesheetPlace::NotFound);
}

// A linked file that exists but is empty is marked missing, though its FileName is still resolved.
TEST_F(HtmlHost, AnEmptyLinkedFileCountsAsMissing) {
  Write("empty.css", "");
  std::string page = Write("p.html", "<head><link rel=stylesheet href=empty.css></head>");
  THTMLFileReader reader(messages_);
  Read(reader, page);
  EXPECT_EQ(reader.StyleAt(0)->Missing, 1);
  EXPECT_EQ(reader.StyleAt(0)->FileName, Path("empty.css"));
}

// The page is split into head and body so the test can require the body bytes back unchanged after
// the head is rewritten.
struct EncodingCase {
  const char* name;
  std::string head;  // bytes before the body
  std::string body;  // bytes from the body on
  PageEncoding encoding;
};

std::ostream& operator<<(std::ostream& os, const EncodingCase& c) { return os << c.name; }

class HtmlHostEncoding : public HtmlHost, public ::testing::WithParamInterface<EncodingCase> {};

TEST_P(HtmlHostEncoding, WritesThePageInTheEncodingItWasReadIn) {
  const EncodingCase& c = GetParam();
  std::string page = Write("p.html", c.head + c.body);
  THTMLFileReader reader(messages_);
  ASSERT_EQ(Read(reader, page), 1);
  EXPECT_EQ(reader.Encoding, c.encoding);
  EXPECT_EQ(reader.StyleAt(0)->Text, "a{}");
  reader.StyleAt(0)->Text = "b{}";
  ASSERT_TRUE(reader.WriteToFile());
  std::string written = ReadFileBytes(page);
  ASSERT_GE(written.size(), c.body.size());
  // Only the tail is compared with the original body, because the head has changed with the new
  // style text.
  EXPECT_EQ(written.substr(written.size() - c.body.size()), c.body);
  EXPECT_EQ(written.substr(0, 2), c.head.substr(0, 2));  // the byte-order mark, if any
  THTMLFileReader again(messages_);
  ASSERT_EQ(Read(again, page), 1);
  EXPECT_EQ(again.Encoding, c.encoding);
  EXPECT_EQ(again.StyleAt(0)->Text, "b{}");
}

// Puts the byte-order mark for the chosen byte order before the encoded text; bodies use
// EncodeUtf16 alone, since the mark appears only once, at the start of the file.
std::string Utf16(std::string_view utf8, bool bigEndian) {
  return std::string(bigEndian ? "\xFE\xFF" : "\xFF\xFE") + EncodeUtf16(utf8, bigEndian);
}

// Windows-1252 bytes: "Café" with é = 0xE9, and 0x81, which the code page leaves undefined.
const std::string k1252Body = "<body>Caf\xE9 \x81 \x80</body></html>\r\n";

// Covers UTF-8 with and without its mark, bytes that are not valid UTF-8 which must read as
// Windows1252, and UTF-16 in both byte orders, one body holding a four-byte UTF-8 sequence that
// UTF-16 needs a surrogate pair for.
INSTANTIATE_TEST_SUITE_P(
    Pages, HtmlHostEncoding,
    ::testing::Values(
        EncodingCase{"utf8", "<html><head><style>a{}</style></head>", "<body>Caf\xC3\xA9</body></html>\n",
                     PageEncoding::Utf8},
        EncodingCase{"utf8_bom", "\xEF\xBB\xBF<html><head><style>a{}</style></head>", "<body>\xE2\x82\xAC</body>",
                     PageEncoding::Utf8},
        EncodingCase{"windows1252", "<html><head><style>a{}</style></head>", k1252Body, PageEncoding::Windows1252},
        EncodingCase{"utf16le", Utf16("<html><head><style>a{}</style></head>", false),
                     EncodeUtf16("<body>\xE2\x82\xAC \xF0\x9F\x98\x80</body>", false), PageEncoding::Utf16LE},
        EncodingCase{"utf16be", Utf16("<html><head><style>a{}</style></head>", true),
                     EncodeUtf16("<body>\xC3\xA9</body>", true), PageEncoding::Utf16BE}));

TEST_F(HtmlHost, A1252PageRefusesAStylesheetItCannotHoldAndKeepsHeadCharacters) {
  // The "&rarr;" reference in the head must be written back as the reference, not turned into a
  // character.
  std::string original = "<html><head><title>a &rarr; b</title><style>a{}</style></head>" + k1252Body;
  std::string page = Write("p.html", original);
  THTMLFileReader reader(messages_);
  Read(reader, page);
  ASSERT_TRUE(reader.WriteToFile());
  std::string written = ReadFileBytes(page);
  EXPECT_EQ(written, original);  // the head's reference stays as written

  // A stylesheet character outside the code page makes WriteToFile throw EncodingError, and the
  // file keeps the bytes of the previous write.
  reader.StyleAt(0)->Text = "p::after { content: \"\xE2\x86\x92\" }";
  EXPECT_THROW(reader.WriteToFile(), EncodingError);
  EXPECT_EQ(ReadFileBytes(page), written);
}

// A NUL byte in a head's name or comment reaches the tree as U+FFFD, which
// no reference could stand for if the head were written from the tree: a
// 1252 page still writes back byte for byte (found by fuzz/html_file_reader.cpp).
TEST_F(HtmlHost, A1252PageWithNulBytesInItsHeadIsWrittenBack) {
  // The explicit length of 63 is needed because the literal holds NUL bytes, and the const char*
  // constructor would stop at the first one.
  std::string original = std::string("<html><head><meta a\0b=\"1\"><!-- x\0y --><style>a{}</style></head>", 63) +
                         k1252Body;
  std::string page = Write("p.html", original);
  THTMLFileReader reader(messages_);
  Read(reader, page);
  ASSERT_EQ(reader.Encoding, PageEncoding::Windows1252);
  ASSERT_TRUE(reader.WriteToFile());
  std::string written = ReadFileBytes(page);
  EXPECT_EQ(written, original);  // NUL bytes and all
  EXPECT_TRUE(written.ends_with(k1252Body));
}

// Without a body tag, everything after the head is kept: a closing html tag, a frameset, or bare
// content after a head-less style block; a "<body>" inside a comment is not taken for the body,
// and an upper-case BODY is found. The written page must equal the original with only the style
// text swapped.
TEST_F(HtmlHost, PagesWithoutABodyTagKeepEverythingAfterTheHead) {
  struct Case {
    const char* page;
    const char* kept;
  } cases[] = {
      {"<html><head><style>old{}</style></head></html>", "</html>"},
      {"<html><head><style>old{}</style></head><frameset><frame src=a.html></frameset></html>",
       "<frameset><frame src=a.html></frameset></html>"},
      {"<style>old{}</style><p>Hello", "<p>Hello"},
      {"<html><head><!-- <body> --><style>old{}</style></head><BODY>x</BODY>", "<BODY>x</BODY>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    std::string page = Write("p.html", c.page);
    THTMLFileReader reader(messages_);
    ASSERT_EQ(Read(reader, page), 1);
    reader.StyleAt(0)->Text = "new{}";
    ASSERT_TRUE(reader.WriteToFile());
    std::string written = ReadFileBytes(page);
    EXPECT_EQ(written, ReplaceAll(c.page, "old{}", "new{}"));
    EXPECT_TRUE(written.ends_with(c.kept)) << written;
  }
}

// Before any read there is nothing to write, so WriteToFile returns false and
// HtmlWithEmbeddedStyles gives an empty string.
TEST_F(HtmlHost, WritesRecordsSafely) {
  std::string page = Write("p.html", "<html><head></head><body>x</body></html>");
  THTMLFileReader reader(messages_);
  EXPECT_FALSE(reader.WriteToFile(page));  // nothing read yet
  EXPECT_EQ(reader.HtmlWithEmbeddedStyles(), "");
  Read(reader, page);
  // AddStyle appends a record and returns a reference to it; a linked record's quote, angle
  // brackets and ampersand must be escaped in the markup, since reading back restores them
  // exactly.
  TStyleRec& linked = reader.AddStyle();
  linked.FileName = Path("q.css");
  linked.Href = "q\".css";
  linked.Title = "<T&T>";
  linked.Kind = stylekind::Alternate;
  TStyleRec& embedded = reader.AddStyle();
  embedded.Text = "a{} </style><script>alert(1)</script>";
  // A record with neither a file nor text is not written, which is why the re-read finds two
  // records and not three.
  reader.AddStyle();  // neither file nor text: dropped
  ASSERT_TRUE(reader.WriteToFile());

  THTMLFileReader again(messages_);
  ASSERT_EQ(Read(again, page), 2);
  EXPECT_EQ(again.StyleAt(0)->Href, "q\".css");
  EXPECT_EQ(again.StyleAt(0)->Title, "<T&T>");
  EXPECT_EQ(again.StyleAt(0)->Kind, stylekind::Alternate);
  // "</style" in a block's text is written as "<\/style" so it cannot end the block early, and the
  // re-read text keeps that backslash.
  EXPECT_EQ(again.StyleAt(1)->Text, "a{} <\\/style><script>alert(1)</script>");
  // The first "<script" in the file is the one inside the escaped style text, so no script element
  // was let out of the block.
  EXPECT_EQ(ReadFileBytes(page).find("<script"), ReadFileBytes(page).find("<script>alert"));
}

// The record list works without a read: MergedText joins each text followed by a newline,
// RemoveStyle gives false for a record the reader does not hold, and ClearStyles empties the list.
TEST_F(HtmlHost, KeepsItsRecords) {
  THTMLFileReader reader(messages_);
  TStyleRec& a = reader.AddStyle();
  a.Text = "a{}";
  TStyleRec& b = reader.AddStyle();
  b.Text = "b{}";
  EXPECT_EQ(reader.StyleCount(), 2);
  EXPECT_EQ(reader.MergedText(), "a{}\nb{}\n");
  TStyleRec stranger;
  EXPECT_FALSE(reader.RemoveStyle(stranger));
  EXPECT_TRUE(reader.RemoveStyle(a));
  EXPECT_EQ(reader.StyleAt(0)->Text, "b{}");
  reader.ClearStyles();
  EXPECT_EQ(reader.StyleCount(), 0);
  EXPECT_EQ(reader.MergedText(), "");
}

// Any readable text counts as a page with no stylesheets and no warnings.
TEST_F(HtmlHost, ReadsAnyTextAsAPageAndFailsOnlyOnUnreadableFiles) {
  THTMLFileReader reader(messages_);
  bool success = false;
  EXPECT_EQ(reader.ReadFromFile(Write("t.txt", "just text, no markup"), success), 0);
  EXPECT_TRUE(success);
  EXPECT_TRUE(reader.Loaded);
  EXPECT_TRUE(messages_.Warnings.empty());

  // A page that cannot be read leaves nothing of the last one to write.
  reader.AddStyle().Text = "a{}";
  // A file that cannot be read throws FileError, clears success, Loaded and the records, so a
  // later WriteToFile returns false and creates no file.
  EXPECT_THROW(reader.ReadFromFile(Path("none.html"), success), FileError);
  EXPECT_FALSE(success);
  EXPECT_FALSE(reader.Loaded);
  EXPECT_EQ(reader.StyleCount(), 0);
  EXPECT_FALSE(reader.WriteToFile());
  EXPECT_FALSE(fs::exists(Path("none.html")));
}

TEST_F(HtmlHost, InsertsOneStylesheetForThePreview) {
  std::string body = "<body>\n<p>x</p>\n</body></html>";
  std::string page = Write("p.html",
                           "<html><head><title>t</title><style>old{}</style><link rel=StyleSheet href=a.css>"
                           "<link rel=\"alternate stylesheet\" href=alt.css title=A></head>" +
                               body);
  // With embedding on, old style blocks and persistent links (rel matched regardless of case) are
  // removed, alternate links stay, and one style block is inserted with "</style" escaped.
  std::string embedded = InsertStyleInfo(messages_, page, "", "p{} </style>", true);
  EXPECT_EQ(embedded.find("old{}"), std::string::npos);
  EXPECT_EQ(embedded.find("a.css"), std::string::npos);
  EXPECT_NE(embedded.find("alt.css"), std::string::npos);
  EXPECT_NE(embedded.find("<style type=\"text/css\">p{} <\\/style></style>"), std::string::npos) << embedded;
  EXPECT_TRUE(embedded.ends_with(body));

  // With embedding off, a single link is inserted with quotes in its href written as &quot;, and
  // no style block; the body is unchanged either way, and a missing page throws FileError.
  std::string linked = InsertStyleInfo(messages_, page, "my \"sheet\".css", "", false);
  EXPECT_NE(linked.find("<link rel=\"stylesheet\" href=\"my &quot;sheet&quot;.css\">"), std::string::npos)
      << linked;
  EXPECT_EQ(linked.find("<style"), std::string::npos);
  EXPECT_TRUE(linked.ends_with(body));
  EXPECT_TRUE(messages_.Warnings.empty());
  EXPECT_THROW(InsertStyleInfo(messages_, Path("none.html"), "", "", true), FileError);
}

}  // namespace
}  // namespace stylewick
