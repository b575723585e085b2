/*
 * Tests the help viewer's keyword index from page HTML to search results. IndexPageText turns a
 * page into one index line, using its keywords meta tag or else its title. KeywordIndex keeps
 * sorted keyword and line lists and replaces a page's line when that page is indexed again.
 * SearchIndexLines finds pages by keyword under case and whole-word options, and the title and
 * entity helpers are checked alone. Each table-driven check streams its input into the failure
 * message, so a failing case names itself.
 */
#include "helpviewer/core/keyword_index.h"

#include <gtest/gtest.h>

#include "helpviewer/core/index_search.h"
#include "helpviewer/core/keyword_entities.h"
#include "helpviewer/core/page_title.h"

namespace stylewick {
namespace {

// The cases show that keywords win over a title, and that a meta name spelled "Keywords" is not
// taken, so that page falls back to its trimmed title. Keyword entities are decoded except
// "&quot;". An unclosed attribute, a missing title or an empty title gives no line.
TEST(KeywordIndex, PagesAreIndexedByTheirKeywordsElseTheirTitle) {
  struct Case {
    const char* html;
    const char* line;  // "" for no line
  };
  const Case cases[] = {
      {"<meta name=\"keywords\" content=\"tables, borders\"><title>T</title>", "p.htm=\"tables\",\"borders\""},
      {"<meta name=\"Keywords\" content=\"tables\"><TITLE id=1> My page </Title>", "p.htm=\"My page\""},
      {"<meta name=\"keywords\" content=\"&lt;color&gt;, a&amp;b, &#x41;, &quot;\">", "p.htm=\"<color>\",\"a&b\",\"A\",\"&quot;\""},
      {"<meta name=\"keywords\" content=\"never closed", ""},
      {"<p>no title</p>", ""},
      {"<title></title>", ""},
  };
  for (const Case& c : cases) {
    auto entry = IndexPageText("p.htm", c.html);
    // An absent entry compares as the empty string, which is why "" in the table stands for no
    // line.
    EXPECT_EQ(entry ? entry->line : "", c.line) << c.html;
  }
}

TEST(KeywordIndex, ListsStaySortedWithoutDuplicatesAndReindexingReplacesTheLine) {
  KeywordIndex index;
  // Keywords that differ only in case keep one spelling, here "A", and the list is ordered
  // ignoring case.
  index.Assign({"b", "A", "a", "C"}, {"z.htm=\"z\"", "a.htm=\"a\"", "a.htm=\"old\""});
  EXPECT_EQ(index.Keywords(), (std::vector<std::string>{"A", "b", "C"}));
  // A later line of the same page replaces the earlier one, as re-indexing does.
  EXPECT_EQ(index.Lines(), (std::vector<std::string>{"a.htm=\"old\"", "z.htm=\"z\""}));
  // Add reports a change: "new" joins the keywords, while "B" does not because "b" is already
  // there.
  EXPECT_TRUE(index.Add(*IndexPageText("a.htm", "<meta name=\"keywords\" content=\"new, B\">")));
  EXPECT_EQ(index.Lines(), (std::vector<std::string>{"a.htm=\"new\",\"B\"", "z.htm=\"z\""}));
  EXPECT_EQ(index.Keywords(), (std::vector<std::string>{"A", "b", "C", "new"}));
  // Indexing the same page with the same text changes nothing, so Add returns false.
  EXPECT_FALSE(index.Add(*IndexPageText("a.htm", "<meta name=\"keywords\" content=\"new, B\">")));
  // The prefix lookup ignores case: "N" finds "new" at index 3, and no match gives npos.
  EXPECT_EQ(index.FirstKeywordStartingWith("N"), 3u);
  EXPECT_EQ(index.FirstKeywordStartingWith("x"), std::string::npos);
}

// Decoded keywords such as "<length>" and "a&b" must still find their page through a whole-word
// search of the stored line.
TEST(KeywordIndex, EveryKeywordOfTheListFindsItsPage) {
  KeywordIndex index;
  index.Add(*IndexPageText("x.htm", "<meta name=\"keywords\" content=\"&lt;length&gt;, a&amp;b, caf&#233;\">"));
  for (const std::string& keyword : index.Keywords())
    EXPECT_EQ(SearchIndexLines(index.Lines(), keyword, {false, true}), std::vector<std::string>{"x.htm"}) << keyword;
}

// As the cases show, the first option makes matching case-sensitive ("Color" finds only t.htm).
// The second requires whole words, split by spaces but not by hyphens, so bc.htm drops out. The
// query is trimmed, and results come back sorted by page name.
TEST(IndexSearch, MatchesKeywordPartsWithTheOptions) {
  const std::vector<std::string> lines = {
      "w.htm=\"word\"", "c.htm=\"color\"", "bc.htm=\"background-color\"", "t.htm=\"Color - CSS Level 1\"",
      "m.htm=\"tables\",\"word\"", "e.htm=",
  };
  struct Case {
    const char* query;
    IndexSearchOptions options;
    std::vector<std::string> found;
  };
  const Case cases[] = {
      {"ord", {false, false}, {"m.htm", "w.htm"}},
      {"ord", {false, true}, {}},  // the left side counts too
      {"word", {false, true}, {"m.htm", "w.htm"}},
      {"color", {false, true}, {"c.htm", "t.htm"}},
      {"color", {false, false}, {"bc.htm", "c.htm", "t.htm"}},
      {"Color", {true, false}, {"t.htm"}},
      {"  tables ", {false, true}, {"m.htm"}},
      {"", {false, false}, {}},
      {"=", {false, false}, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SearchIndexLines(lines, c.query, c.options), c.found) << c.query;
}

// The raw title text is returned without decoding and is absent when unclosed. An unreadable path
// falls back to the file's stem. Malformed or out-of-range entities are left exactly as written.
TEST(PageTitle, FindsTheTitleWithoutRegardToCase) {
  EXPECT_EQ(FindPageTitle("<HEAD><Title lang=en>A &amp; B</TITLE>"), "A &amp; B");
  EXPECT_EQ(FindPageTitle("<title>open"), std::nullopt);
  EXPECT_EQ(PageTitle("/no/such/dir/My Page.htm"), "My Page");
  EXPECT_EQ(DecodeKeywordEntities("&#0; &#34; &bogus; &#x110000; &"), "&#0; &#34; &bogus; &#x110000; &");
}

}  // namespace
}  // namespace stylewick
