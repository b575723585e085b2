/*
 * Exercises PageHosts, which keeps one shared THTMLFileReader per HTML page, and the helpers that
 * work on a page's style records. These cover the "Select style" rows, the tabs to detach,
 * merging, creating missing linked files, building and rebasing hrefs, switching records between
 * embedded and linked, and the "Properties" texts. Pages and stylesheets are real files in a
 * TemporaryFolder; the fixture writes them, opens pages through its PageHosts and compares paths
 * in canonical form. A DocumentList ties tabs to records through Attach, Remove and Detach, and
 * the shown tests keep a page's reader alive only while a test or an attached document holds it.
 */
#include "editor/core/page_hosts.h"

#include <filesystem>
#include <gtest/gtest.h>

#include <tuple>

#include "editor/core/document_list.h"
#include "editor/core/document_properties.h"
#include "editor/core/page_embedding.h"
#include "editor/core/page_style_rows.h"
#include "services/file_io.h"
#include "services/tests/temporary_folder.h"
#include "view_fixture.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Wraps the given head markup in a minimal page with a title and one paragraph, so style blocks
// and links always sit in the head.
std::string Page(const std::string& head) {
  return "<html><head><title>t</title>\n" + head + "</head>\n<body><p>text</p></body></html>\n";
}

// The href is inserted verbatim, so blanks, escapes and query parts in the tests reach the reader
// unchanged.
std::string Link(const std::string& href) { return "<link rel=\"stylesheet\" href=\"" + href + "\">\n"; }

// Real pages and stylesheets in a private folder; the pages lie in "site".
class PageHostsFixture : public ::testing::Test {
protected:
  // Makes the parent folders first, writes atomically and returns the canonical form, so the
  // result compares equal to the paths the lookups report.
  std::string Write(const std::string& relative, const std::string& bytes) {
    fs::create_directories(fs::path(temp.Path(relative)).parent_path());
    WriteFileAtomically(temp.Path(relative), bytes);
    return Canonical(relative);
  }
  // The path as the confined lookups give it (links resolved).
  std::string Canonical(const std::string& relative) const {
    // weakly_canonical also accepts a path whose tail does not exist yet, which the missing-file
    // cases rely on.
    return fs::weakly_canonical(temp.Path(relative)).string();
  }
  // Uses EXPECT rather than ASSERT because gtest's ASSERT macros only work in functions returning
  // void; on failure the caller still gets a null reader.
  std::shared_ptr<THTMLFileReader> OpenPage(const std::string& relative, const std::string& head) {
    Write(relative, Page(head));
    std::shared_ptr<THTMLFileReader> reader = hosts.Open(temp.Path(relative)).Reader;
    EXPECT_TRUE(reader);
    return reader;
  }

  TemporaryFolder temp;
  HtmlMessageList messages;
  // Declared after messages, so it is built with a live list and destroyed before that list.
  PageHosts hosts{messages};
};

// --- one reader per page ---------------------------------------------------

using PageHostsSharing = PageHostsFixture;

// The second path differs only by ".." and "." parts, yet must give the same live reader with
// Fresh false. Once every shared_ptr is reset, the entry is gone and the next Open reads the page
// from disk again.
TEST_F(PageHostsSharing, OpeningThePageAgainGivesTheLiveReader) {
  Write("site/index.html", Page("<style>a { b: c }</style>\n"));
  PageHosts::Opened first = hosts.Open(temp.Path("site/index.html"));
  ASSERT_TRUE(first.Reader);
  EXPECT_TRUE(first.Fresh);
  PageHosts::Opened again = hosts.Open(temp.Path("site/../site/./index.html"));
  EXPECT_EQ(again.Reader, first.Reader);
  EXPECT_FALSE(again.Fresh);
  EXPECT_EQ(hosts.Count(), 1);

  first.Reader.reset();
  again.Reader.reset();  // no document took a record: the page is read anew
  EXPECT_EQ(hosts.Count(), 0);
  EXPECT_TRUE(hosts.Open(temp.Path("site/index.html")).Fresh);
}

// Two tabs attach to the two embedded records of one page, and after the test drops its pointer
// only the documents keep the reader alive. Removing tab 0 clears that record's Document and moves
// the other tab to index 0. Detaching that tab ends the reader and empties PageHosts.
TEST_F(PageHostsSharing, TwoDocumentsOfOnePageShareItsReaderWhichEndsWithTheLast) {
  std::shared_ptr<THTMLFileReader> reader =
      OpenPage("site/index.html", "<style>a { b: c }</style>\n<style>d { e: f }</style>\n");
  ASSERT_EQ(reader->StyleCount(), 2);
  TStyleRec& first = *reader->StyleAt(0);
  TStyleRec& second = *reader->StyleAt(1);

  DocumentList documents;
  documents.Add("[embedded] index.html");
  documents.Add("[embedded] index.html");
  documents.Attach(0, reader, first, HtmlMethod::Embedded);
  documents.Attach(1, reader, second, HtmlMethod::Embedded);
  EXPECT_EQ(&documents.Host(1)->Reader(), reader.get());
  EXPECT_EQ(documents.Host(0)->HtmlFileName(), reader->FileName);
  // A weak_ptr watches when the reader ends without keeping it alive.
  std::weak_ptr<THTMLFileReader> watch = reader;
  reader.reset();  // from here on only the documents hold the page
  EXPECT_EQ(hosts.Count(), 1);
  EXPECT_EQ(documents.IndexOfStyle(&second), 1);

  documents.Remove(0);  // closing one tab releases only its record
  EXPECT_EQ(hosts.Count(), 1);
  EXPECT_EQ(first.Document, nullptr);
  // After Remove the remaining tab is index 0, and the second record now points at that document.
  EXPECT_EQ(second.Document, &documents.Document(0));
  EXPECT_EQ(hosts.Find(temp.Path("site/index.html")).get(), &documents.Host(0)->Reader());

  documents.Detach(0);
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(hosts.Count(), 0);
  EXPECT_EQ(hosts.Find(temp.Path("site/index.html")), nullptr);
  EXPECT_EQ(documents.Document(0).HtmlHost, nullptr);
  EXPECT_EQ(documents.Host(0), nullptr);
}

// A page that cannot be read throws FileError, and no entry is left behind for later lookups.
TEST_F(PageHostsSharing, AnUnreadablePageThrowsAndIsNotKept) {
  EXPECT_THROW(hosts.Open(temp.Path("site/none.html")), FileError);
  EXPECT_EQ(hosts.Count(), 0);
  EXPECT_EQ(hosts.Find(temp.Path("site/none.html")), nullptr);
}

// Rename changes both the reader's FileName and the name that finds it; the old name finds
// nothing.
TEST_F(PageHostsSharing, SaveAsMovesThePageToItsNewName) {
  std::shared_ptr<THTMLFileReader> reader = OpenPage("site/index.html", "<style>a { b: c }</style>\n");
  hosts.Rename(*reader, temp.Path("site/copy.html"));
  EXPECT_EQ(reader->FileName, temp.Path("site/copy.html"));
  EXPECT_EQ(hosts.Find(temp.Path("site/copy.html")), reader);
  EXPECT_EQ(hosts.Find(temp.Path("site/index.html")), nullptr);
  EXPECT_EQ(hosts.Count(), 1);
}

// --- the "Select style" rows -----------------------------------------------

using PageHostsRows = PageHostsFixture;

// Five records in page order: an embedded block with media print, a local link, a missing link
// edited in tab 0, an online link, and an empty local file. The expected rows show an embedded
// caption built from its media and the others as "Style [n]" with a 1-based n. Only existing local
// files get their own path as FullUrl and icon, the rest fall back to page.css, and OpenInTab is
// the tab index or -1.
TEST_F(PageHostsRows, EachRecordShowsItsKindStateAndIcon) {
  const std::string local = Write("site/local.css", "a { b: c }");
  const std::string empty = Write("site/empty.css", "");
  std::shared_ptr<THTMLFileReader> reader =
      OpenPage("site/index.html", "<style media=\"print\">p { q: r }</style>\n" + Link("local.css") +
                                      Link("missing.css") + Link("http://example.org/o.css") + Link("empty.css"));
  ASSERT_EQ(reader->StyleCount(), 5);
  DocumentList documents;
  documents.Add("missing.css");
  // StyleAt(2) is the missing.css link, the only record given a tab here.
  documents.Attach(0, reader, *reader->StyleAt(2), HtmlMethod::Link);

  struct Row {
    std::string caption, url, fullUrl, state, icon;
    int tab;
  };
  const std::vector<Row> expected = {
      {"print [1]", "Embedded", "", "Text only", "page.css", -1},
      {"Style [2]", "local.css", local, "Local", local, -1},
      {"Style [3]", "missing.css", "missing.css", "Unknown", "page.css", 0},
      {"Style [4]", "http://example.org/o.css", "http://example.org/o.css", "Online", "page.css", -1},
      {"Style [5]", "empty.css", empty, "Local", empty, -1},  // an empty file still exists
  };
  std::vector<PageStyleRow> rows = PageStyleRows(*reader, documents);
  ASSERT_EQ(rows.size(), expected.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    SCOPED_TRACE(expected[k].caption);
    EXPECT_EQ(rows[k].Caption, expected[k].caption);
    EXPECT_EQ(rows[k].Url, expected[k].url);
    EXPECT_EQ(rows[k].FullUrl, expected[k].fullUrl);
    EXPECT_EQ(rows[k].State, expected[k].state);
    EXPECT_EQ(rows[k].IconFile, expected[k].icon);
    EXPECT_EQ(rows[k].OpenInTab, expected[k].tab);
  }
}

// The dialog text switches on the count, one against several; InsertStylesheetText is checked for
// 2 and for 0 styles.
TEST(PageHostsTexts, DialogTextsNameThePage) {
  const std::string one =
      "File /w/p.html contains exactly one style definition. Select it and press OK to continue or Cancel to exit. "
      "Use also additional options to modify stylesheet info";
  const std::string several =
      "File /w/p.html contains multiple styles. Select one and press OK to continue or Cancel to exit. Use also "
      "additional options to modify stylesheet info";
  EXPECT_EQ(SelectStyleText("/w/p.html", 1), one);
  EXPECT_EQ(SelectStyleText("/w/p.html", 3), several);
  EXPECT_EQ(NoStylesFoundText("/w/p.html"),
            "No styles found in /w/p.html. Select an option to embed or link stylesheet and press OK to continue or "
            "Cancel to abort");
  EXPECT_EQ(InsertStylesheetText("/w/p.html", 2), "File /w/p.html contains following style(s)");
  EXPECT_EQ(InsertStylesheetText("/w/p.html", 0), "File /w/p.html contains no style(s)");
}

// --- tabs to detach before the page's records change ------------------------

using PageHostsTabs = PageHostsFixture;

// Tab 0 edits an unrelated file, while tabs 1 and 2 hold the page's second and first records.
// TabsEditingPage lists them in ascending tab order, and its third argument leaves tab 2 out.
// TabsEditingStyles counts only tabs of the records passed, so record 2, which has no tab, adds
// nothing.
TEST_F(PageHostsTabs, NamesTheTabsEditingThePage) {
  Write("site/a.css", "a { b: c }");
  std::shared_ptr<THTMLFileReader> reader =
      OpenPage("site/index.html", Link("a.css") + "<style>x { y: z }</style>\n<style>u { v: w }</style>\n");
  DocumentList documents;
  documents.Add("other.css");
  documents.Add("[embedded] index.html");
  documents.Add("a.css");
  documents.Attach(2, reader, *reader->StyleAt(0), HtmlMethod::Link);
  documents.Attach(1, reader, *reader->StyleAt(1), HtmlMethod::Embedded);

  EXPECT_EQ(TabsEditingPage(*reader, documents), (std::vector<int>{1, 2}));
  EXPECT_EQ(TabsEditingPage(*reader, documents, 2), (std::vector<int>{1}));
  EXPECT_EQ(TabsEditingStyles({reader->StyleAt(0), reader->StyleAt(2)}, documents), (std::vector<int>{2}));
  // The question joins the tab names with ", " in the order of the indexes given.
  EXPECT_EQ(DetachTabsQuestion(documents, {1, 2}),
            "The stylesheets of this page are open in: [embedded] index.html, a.css. Detach them and continue?");
}

// --- merging ---------------------------------------------------------------

using PageHostsMerge = PageHostsFixture;

// MergeEmbedded replaces both blocks with one record, returned by reference, whose text is each
// block followed by a newline and which has no file name. Writing the page and reading it back
// gives one style with that text.
TEST_F(PageHostsMerge, EmbeddingKeepsOneStyleWithEveryTextAndThePageSaysSo) {
  std::shared_ptr<THTMLFileReader> reader =
      OpenPage("site/index.html", "<style>a { b: c }</style>\n<style>d { e: f }</style>\n");
  TStyleRec& merged = MergeEmbedded(*reader);
  ASSERT_EQ(reader->StyleCount(), 1);
  EXPECT_EQ(reader->StyleAt(0), &merged);
  EXPECT_EQ(merged.Text, "a { b: c }\nd { e: f }\n");
  EXPECT_TRUE(merged.FileName.empty());

  ASSERT_TRUE(reader->WriteToFile());
  THTMLFileReader again(messages);
  bool success = false;
  // ReadFromFile returns the number of styles read, which is what is checked; success is an out
  // flag.
  ASSERT_EQ(again.ReadFromFile(reader->FileName, success), 1);
  EXPECT_EQ(again.StyleAt(0)->Text, "a { b: c }\nd { e: f }\n");
}

// StylesWithoutText names records 2 and 3, the online and the missing link, which have no local
// text. MergeLinked must throw FileError and keep all four records while the target folder is
// absent. On success the file holds each record's text plus a newline, so the two textless records
// add one bare newline each.
TEST_F(PageHostsMerge, LinkingWritesTheFileFirstAndNamesWhatHasNoText) {
  Write("site/b.css", "b { c: d }");
  std::shared_ptr<THTMLFileReader> reader = OpenPage(
      "site/index.html", "<style>a { x: y }</style>\n" + Link("b.css") + Link("http://example.org/o.css") +
                             Link("gone.css"));
  std::vector<const TStyleRec*> dropped = StylesWithoutText(*reader);
  ASSERT_EQ(dropped.size(), 2u);
  EXPECT_EQ(dropped[0], reader->StyleAt(2));
  EXPECT_EQ(dropped[1], reader->StyleAt(3));
  EXPECT_EQ(MergeDropsQuestion(dropped),
            "Merging drops stylesheets that have no text here (online or missing): http://example.org/o.css, "
            "gone.css. Continue?");

  // A file that cannot be written leaves the page as it was.
  EXPECT_THROW(MergeLinked(*reader, temp.Path("site/no-such-folder/all.css")), FileError);
  EXPECT_EQ(reader->StyleCount(), 4);

  // The "." in "site/./all.css" does not reach the href, which is relative to the page's folder.
  TStyleRec& merged = MergeLinked(*reader, temp.Path("site/./all.css"));
  ASSERT_EQ(reader->StyleCount(), 1);
  EXPECT_EQ(ReadFileBytes(temp.Path("site/all.css")), "a { x: y }\nb { c: d }\n\n\n");
  EXPECT_EQ(merged.Text, ReadFileBytes(temp.Path("site/all.css")));
  EXPECT_EQ(merged.Href, "all.css");
  EXPECT_EQ(merged.Missing, 0);
  EXPECT_FALSE(merged.Online);
}

// With a tab still attached to record 1, both merges throw logic_error before changing anything:
// the page keeps two records and no all.css is written.
TEST_F(PageHostsMerge, IsRefusedWhileATabStillEditsARecord) {
  std::shared_ptr<THTMLFileReader> reader =
      OpenPage("site/index.html", "<style>a { b: c }</style>\n<style>d { e: f }</style>\n");
  DocumentList documents;
  documents.Add("[embedded] index.html");
  documents.Attach(0, reader, *reader->StyleAt(1), HtmlMethod::Embedded);
  EXPECT_THROW(MergeEmbedded(*reader), std::logic_error);
  EXPECT_THROW(MergeLinked(*reader, temp.Path("site/all.css")), std::logic_error);
  EXPECT_EQ(reader->StyleCount(), 2);
  EXPECT_FALSE(fs::exists(temp.Path("site/all.css")));
  documents.Remove(0);  // the record is still there to be released
}

// --- the file a missing link names ----------------------------------------

struct MissingCase {
  // Names each instantiated test through the name generator below.
  const char* label;
  const char* href;
  const char* existing;  // the file's content before, nullptr when there is none
  const char* path;      // the file opened, relative to the page's folder; "" when refused
  // Whether CreateMissingStylesheet made a new file rather than opening an existing one.
  bool created;
  const char* error;  // "" when opened
};

class PageHostsMissing : public PageHostsFixture, public ::testing::WithParamInterface<MissingCase> {};

// The page sits in a/site, so ".." links can reach above its folder while staying inside the
// temporary folder. For each href, LocalPathOfHref must give the expected path without creating
// anything. CreateMissingStylesheet must report that same path and write ".new {\n\n}" only when
// no file exists, leaving existing content, even empty, as it was.
TEST_P(PageHostsMissing, CreatesOnlyInsideThePageFolderAndNeverReplaces) {
  const MissingCase& c = GetParam();
  if (c.existing) Write(std::string("a/site/") + c.path, c.existing);
  std::shared_ptr<THTMLFileReader> reader = OpenPage("a/site/index.html", Link(c.href));
  ASSERT_EQ(reader->StyleCount(), 1);
  const TStyleRec& style = *reader->StyleAt(0);
  // The working directory is recorded to check that resolving and creating leave it unchanged.
  const fs::path before = fs::current_path();
  // Refused cases expect an empty path from both functions.
  const std::string wanted = *c.path ? Canonical(std::string("a/site/") + c.path) : "";

  EXPECT_EQ(LocalPathOfHref(*reader, style), wanted);
  if (!c.existing && *c.path) {
    EXPECT_FALSE(fs::exists(wanted));  // looking creates nothing
  }

  MissingStylesheet made = CreateMissingStylesheet(*reader, style);
  EXPECT_EQ(made.Path, wanted);
  EXPECT_EQ(made.Created, c.created);
  EXPECT_EQ(made.Error, c.error);
  if (*c.path) {
    EXPECT_EQ(ReadFileBytes(wanted), c.existing ? c.existing : ".new {\n\n}");
  }
  // From a/site, "../../x.css" resolves to x.css at the temporary folder's root, so that file must
  // not appear.
  EXPECT_FALSE(fs::exists(temp.Path("x.css")));
  EXPECT_EQ(fs::current_path(), before);
}

// DecodedWithoutQuery shows the href trimmed, its "?v=1" dropped and %20 decoded to a space. Each
// refusal gives an empty path and an error naming the href as written in the page.
const MissingCase kMissingCases[] = {
    {"SubFolderCreated", "css/main.css", nullptr, "css/main.css", true, ""},
    {"DecodedWithoutQuery", " css/my%20sheet.css?v=1 ", nullptr, "css/my sheet.css", true, ""},
    {"EmptyFileOpened", "empty.css", "", "empty.css", false, ""},
    {"FullFileKept", "kept.css", "a { b: c }", "kept.css", false, ""},
    {"ParentRefused", "../../x.css", nullptr, "", false,
     "File ../../x.css can't be created: it lies outside the page's folder"},
    {"AbsoluteOutsideRefused", "/nonexistent-stylewick/x.css", nullptr, "", false,
     "File /nonexistent-stylewick/x.css can't be created: it lies outside the page's folder"},
    {"SchemeRefused", "ftp://example.org/x.css", nullptr, "", false,
     "File ftp://example.org/x.css can't be created: it is not a local file"},
    {"FolderRefused", "css/", nullptr, "", false, "File css/ can't be created: it names a folder"},
};

// Each instance takes its case's label as its name.
INSTANTIATE_TEST_SUITE_P(PageHostsCases, PageHostsMissing, ::testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.label); });

// The link in the page folder points to a file that does not exist in another folder; only the
// folder is created, after the link. Creation must refuse with an error starting "File " and leave
// the link's target absent, so it never writes through the link.
TEST_F(PageHostsFixture, ADanglingLinkInThePageFolderIsNeverWrittenThrough) {
  fs::create_directories(temp.Path("site"));
  fs::create_symlink(temp.Path("outside/evil.css"), temp.Path("site/link.css"));
  fs::create_directories(temp.Path("outside"));
  std::shared_ptr<THTMLFileReader> reader = OpenPage("site/index.html", Link("link.css"));
  MissingStylesheet made = CreateMissingStylesheet(*reader, *reader->StyleAt(0));
  EXPECT_TRUE(made.Path.empty());
  // rfind with position 0 only matches at the start, so this checks the prefix.
  EXPECT_EQ(made.Error.rfind("File ", 0), 0u) << made.Error;
  EXPECT_FALSE(fs::exists(temp.Path("outside/evil.css")));
}

// Without a BaseUrl no address is given. With one, the trimmed href resolves against the page's
// address, replacing its last segment.
TEST_F(PageHostsFixture, AMissingStylesheetIsFetchedFromThePagesAddress) {
  std::shared_ptr<THTMLFileReader> reader = OpenPage("site/index.html", Link(" css/x.css "));
  EXPECT_EQ(MissingStylesheetAddress(*reader, *reader->StyleAt(0)), "");
  reader->BaseUrl = "http://example.org/site/index.html";
  EXPECT_EQ(MissingStylesheetAddress(*reader, *reader->StyleAt(0)), "http://example.org/site/css/x.css");
}

// --- hrefs -----------------------------------------------------------------

struct HrefCase {
  const char* page;
  const char* file;
  const char* href;
};

class PageHostsRelativeHref : public ::testing::TestWithParam<HrefCase> {};

// RelativeHref resolves dot parts and percent-encodes spaces, "#", "?", "%" and "\". It puts "./"
// before a first segment holding ":" so it is not read as a scheme, and returns a URL as it is.
TEST_P(PageHostsRelativeHref, NamesExactlyThatFileFromThePagesFolder) {
  EXPECT_EQ(RelativeHref(GetParam().page, GetParam().file), GetParam().href);
}

// For example, "/w/site/sub/index.html" to "/w/site/a.css" climbs one folder and gives "../a.css".
const HrefCase kHrefCases[] = {
    {"/w/site/index.html", "/w/site/a.css", "a.css"},
    {"/w/site/index.html", "/w/site/css/a.css", "css/a.css"},
    {"/w/site/sub/index.html", "/w/site/a.css", "../a.css"},
    {"/w/site/./x/../index.html", "/w/site/css/./../b.css", "b.css"},
    {"/w/site/index.html", "/w/site/my sheet #1?%.css", "my%20sheet%20%231%3F%25.css"},
    {"/w/site/index.html", "/w/site/odd dir/a\\b.css", "odd%20dir/a%5Cb.css"},
    {"/w/site/index.html", "/w/site/ab:x.css", "./ab:x.css"},  // not a scheme
    {"/w/site/index.html", "http://example.org/a.css", "http://example.org/a.css"},
};

INSTANTIATE_TEST_SUITE_P(PageHostsCases, PageHostsRelativeHref, ::testing::ValuesIn(kHrefCases));

using PageHostsHrefs = PageHostsFixture;

// The sheet's folder and file names need escaping. After the page is written and read back, the
// href must decode to the same canonical path with Missing 0, so the escaping and the reader's
// decoding agree.
TEST_F(PageHostsHrefs, AnEscapedHrefFindsItsFileWhenThePageIsReadAgain) {
  const std::string sheet = Write("site/my dir/50% #1?.css", "a { b: c }");
  std::shared_ptr<THTMLFileReader> reader = OpenPage("site/index.html", "");
  AddLinkedStyle(*reader, sheet, "a { b: c }");
  ASSERT_TRUE(reader->WriteToFile());
  THTMLFileReader again(messages);
  bool success = false;
  ASSERT_EQ(again.ReadFromFile(reader->FileName, success), 1);
  EXPECT_EQ(again.StyleAt(0)->FileName, sheet);
  EXPECT_EQ(again.StyleAt(0)->Missing, 0);
}

// An embedded record, marked Missing, gets its document saved to a new file. The record then takes
// the saved text, the file name, an href relative to the page with the space escaped, and Missing
// 0.
TEST_F(PageHostsHrefs, SavingALinkedStylesheetHandsTheRecordItsTextAndHref) {
  std::shared_ptr<THTMLFileReader> reader = OpenPage("site/index.html", "<style>a { b: c }</style>\n");
  DocumentList documents;
  TCssRoot& document = documents.Add("[embedded] index.html");
  documents.Attach(0, reader, *reader->StyleAt(0), HtmlMethod::Embedded);
  // Set beforehand so the test shows that saving clears it.
  reader->StyleAt(0)->Missing = 1;
  document.Source = "x { y: z }";
  // The target folder is made first because saving writes into it.
  fs::create_directories(temp.Path("site/css"));
  document.SaveToFile(temp.Path("site/css/new sheet.css"));
  const TStyleRec& style = *reader->StyleAt(0);
  EXPECT_EQ(style.Text, "x { y: z }");
  EXPECT_EQ(style.FileName, temp.Path("site/css/new sheet.css"));
  EXPECT_EQ(style.Href, "css/new%20sheet.css");
  EXPECT_EQ(style.Missing, 0);
}

// RebaseHrefs recomputes only the href of the existing local file, against a page two folders deep
// under "other". The missing and online links keep their text, and the embedded block has no href.
// Writing the page at the new place and reading it back must reach the same sheet through the
// rebased href.
TEST_F(PageHostsHrefs, MovingThePageRebasesTheLinksOfLocalFilesOnly) {
  const std::string sheet = Write("site/css/a.css", "a { b: c }");
  std::shared_ptr<THTMLFileReader> reader =
      OpenPage("site/index.html", Link("css/a.css") + Link("missing.css") + Link("http://example.org/o.css") +
                                      "<style>x { y: z }</style>\n");
  const std::string moved = temp.Path("other/deep/index.html");
  RebaseHrefs(*reader, moved);
  // From other/deep the href climbs two folders and then descends into site/css.
  EXPECT_EQ(reader->StyleAt(0)->Href, "../../site/css/a.css");
  EXPECT_EQ(reader->StyleAt(1)->Href, "missing.css");
  EXPECT_EQ(reader->StyleAt(2)->Href, "http://example.org/o.css");
  EXPECT_EQ(reader->StyleAt(3)->Href, "");

  fs::create_directories(fs::path(moved).parent_path());
  ASSERT_TRUE(reader->WriteToFile(moved));
  THTMLFileReader again(messages);
  bool success = false;
  ASSERT_EQ(again.ReadFromFile(moved, success), 4);
  EXPECT_EQ(again.StyleAt(0)->FileName, sheet);
  EXPECT_EQ(again.StyleAt(0)->Text, "a { b: c }");
}

// An extension in any case counts, while a dot in a folder name does not.
TEST(PageHostsSaveAs, AddsHtmlOnlyToANameWithoutExtension) {
  const std::pair<const char*, const char*> cases[] = {
      {"/w/page", "/w/page.html"},
      {"/w/page.htm", "/w/page.htm"},
      {"/w/dir.d/page", "/w/dir.d/page.html"},
      {"/w/page.HTML", "/w/page.HTML"},
  };
  for (const auto& [chosen, name] : cases) EXPECT_EQ(PageSaveAsName(chosen), name) << chosen;
}

// The document shows a block trimmed; what stood around it in the page goes back.
TEST(PageHostsEmbeddedText, KeepsTheBlanksAroundTheBlock) {
  // Each case is the record's old text, the document's trimmed text and the result. The old
  // leading and trailing blanks wrap the new text, a record of blanks only gives the new text
  // unchanged, and an empty document text keeps just the blanks.
  const std::tuple<const char*, const char*, const char*> cases[] = {
      {"\r\n  a { }\r\n", "b { }", "\r\n  b { }\r\n"},
      {"a { }", "b { }", "b { }"},
      {"\n", "b { }", "b { }"},  // nothing but blanks: nothing to keep
      {"", ".new {\n\n}", ".new {\n\n}"},
      {"\n\ta { }\n  ", "", "\n\t\n  "},
  };
  for (const auto& [record, document, written] : cases)
    EXPECT_EQ(EmbeddedTextOf(record, document), written) << record;
}

// --- switching a record between embedded and linked --------------------------

using PageHostsMethod = PageHostsFixture;

// ApplyLinkProperties copies the link's media, kind and title onto the record. MakeEmbedded clears
// the file name and href and sets the text, but keeps media and title, and the written page holds
// that text and no longer names a.css. MakeLinked then sets the file name, a relative href and the
// text, clears Missing, and keeps kind and media.
TEST_F(PageHostsMethod, TheRecordFollowsTheDocumentsPlaceInThePage) {
  Write("site/a.css", "a { b: c }");
  std::shared_ptr<THTMLFileReader> reader = OpenPage("site/index.html", Link("a.css"));
  DocumentList documents;
  documents.Add("a.css");
  HtmlHostLink& link = documents.Attach(0, reader, *reader->StyleAt(0), HtmlMethod::Link);
  link.MediaType = "print";
  link.LinkType = stylekind::Alternate;
  link.LinkTitle = "Plain";
  TStyleRec& style = link.Style();

  ApplyLinkProperties(link);
  EXPECT_EQ(style.Media, "print");
  EXPECT_EQ(style.Kind, stylekind::Alternate);
  EXPECT_EQ(style.Title, "Plain");

  MakeEmbedded(link, "e { f: g }");
  EXPECT_EQ(link.Method, HtmlMethod::Embedded);
  EXPECT_EQ(style.FileName, "");
  EXPECT_EQ(style.Href, "");
  EXPECT_EQ(style.Text, "e { f: g }");
  EXPECT_EQ(style.Media, "print");
  EXPECT_EQ(style.Title, "Plain");
  ASSERT_TRUE(reader->WriteToFile());
  EXPECT_NE(ReadFileBytes(reader->FileName).find("e { f: g }"), std::string::npos);
  EXPECT_EQ(ReadFileBytes(reader->FileName).find("a.css"), std::string::npos);

  // Marked missing so the reset by MakeLinked can be seen.
  style.Missing = 1;
  MakeLinked(link, temp.Path("site/css/n.css"), "h { i: j }");
  EXPECT_EQ(link.Method, HtmlMethod::Link);
  EXPECT_EQ(style.FileName, temp.Path("site/css/n.css"));
  EXPECT_EQ(style.Href, "css/n.css");
  EXPECT_EQ(style.Text, "h { i: j }");
  EXPECT_EQ(style.Missing, 0);
  EXPECT_EQ(style.Kind, stylekind::Alternate);
  EXPECT_EQ(style.Media, "print");
}

// --- "Properties" ----------------------------------------------------------

TEST(PageHostsProperties, ExplainsTheChosenMethod) {
  // The expected texts show the "current document status" suffix exactly where the chosen method
  // equals the current one. None chosen with options disabled gives the no-HTML text.
  const std::string current = ". This is current document status";
  struct {
    HtmlMethod chosen, current;
    bool enabled;
    std::string text;
  } const cases[] = {
      {HtmlMethod::None, HtmlMethod::Link, true, "Detach stylesheet from HTML file to edit it as a separate document"},
      {HtmlMethod::None, HtmlMethod::None, false,
       "No HTML file specified. HTML options are not available for current stylesheet." + current},
      {HtmlMethod::Embedded, HtmlMethod::Link, true,
       "Embed stylesheet into HTML file to edit it as a fragment of HTML document"},
      {HtmlMethod::Embedded, HtmlMethod::Embedded, true,
       "Embed stylesheet into HTML file to edit it as a fragment of HTML document" + current},
      {HtmlMethod::Link, HtmlMethod::Link, true,
       "Link stylesheet to HTML file to edit and save it as a separate document" + current},
  };
  for (const auto& c : cases)
    EXPECT_EQ(MethodExplanation(c.chosen, c.current, c.enabled), c.text) << int(c.chosen) << int(c.current);
}

// An existing page with a nonzero link type enables the title even with None chosen, and a zero
// link type with Embedded disables it. A page that does not exist disables it unless Link is
// chosen.
TEST(PageHostsProperties, LinkTitleNeedsALinkOrAnExistingPageWithALinkType) {
  struct {
    bool exists;
    int linkType;
    HtmlMethod chosen;
    bool enabled;
  } const cases[] = {
      {true, 1, HtmlMethod::None, true},       {true, 0, HtmlMethod::Embedded, false},
      {false, 2, HtmlMethod::Embedded, false}, {false, 0, HtmlMethod::Link, true},
  };
  for (const auto& c : cases)
    EXPECT_EQ(LinkTitleEnabled(c.exists, c.linkType, c.chosen), c.enabled)
        << c.exists << c.linkType << int(c.chosen);
}

// Matching ignores case and surrounding blanks. The empty string and a list of several media both
// map to entry 0, and that entry's choice maps back to an empty media string.
TEST(PageHostsProperties, FindsTheStoredMediaInTheList) {
  const std::pair<const char*, int> cases[] = {{"", 0}, {"all", 1}, {"PRINT", 6}, {" tv ", 10}, {"screen, print", 0}};
  for (const auto& [media, index] : cases) EXPECT_EQ(MediaChoiceIndex(media), index) << media;
  EXPECT_EQ(MediaOfChoice(MediaTypeChoices()[0]), "");
  EXPECT_EQ(MediaOfChoice("print"), "print");
}

// The three rules a, b and c count as selectors, font-family as the one font declaration, and the
// two color declarations as colors. The two url() values count as links, one of them as an image.
TEST(PageHostsProperties, CountsRulesDeclarationsAndLinks) {
  testing::AnalysedDocument document(
      "/* note */\n"
      "a { font-family: x; color: red; background: url(i.png) }\n"
      "@media print { b { color: blue; src: url(f.woff) } c { margin: 0 } }\n");
  DocumentStatistics statistics = StatisticsOf(document);
  EXPECT_EQ(statistics.Selectors, 3);
  EXPECT_EQ(statistics.Fonts, 1);
  EXPECT_EQ(statistics.Colors, 2);
  EXPECT_EQ(statistics.Images, 1);
  EXPECT_EQ(statistics.Links, 2);
  EXPECT_EQ(statistics.Bytes, document.Source.size());
  // StatisticsLines formats the six counts in field order, the last as a byte size.
  EXPECT_EQ(StatisticsLines({12, 3, 4, 5, 6, 789}),
            (std::vector<std::string>{"Selectors total: 12", "Font declarations: 3", "Color declarations: 4",
                                      "Image links: 5", "Total links: 6", "File size: 789 bytes"}));
}

}  // namespace
}  // namespace stylewick
