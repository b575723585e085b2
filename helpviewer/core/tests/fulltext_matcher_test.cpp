/*
 * Checks FulltextMatcher's counting and SearchFolders' walk over page files. The matcher is built
 * once from a phrase and options and reports a bad expression through Error(). CountPageMatches
 * counts only in page text. SearchFolders reports each file to beforeFile, whose false return ends
 * the search, and each file with hits to fileHits.
 */
#include "helpviewer/core/fulltext_matcher.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

TEST(FulltextMatcher, CountsInPageTextNotMarkup) {
  struct Case {
    const char* phrase;
    FulltextOptions options;
    const char* html;
    int count;
  };
  // The default options match substrings without regard to case, so "inherit" is found twice. The
  // first flag leaves only the lower-case "inherited" and the second keeps only whole words, each
  // giving 1. The third treats the phrase as an expression, so "a.b" also matches "axb". Text in
  // tags and style elements is not counted, and case folding covers "ÜBER". The nested repeat over
  // a long run of a's ending in b must still return 0.
  const Case cases[] = {
      {"inherit", {}, "<p>Inherit, inherited.</p>", 2},
      {"inherit", {true, false, false}, "<p>Inherit, inherited.</p>", 1},
      {"inherit", {false, true, false}, "<p>Inherit, inherited.</p>", 1},
      {"ord", {false, true, false}, "<p>word ord</p>", 1},
      {"style", {}, "<html><head><style>p{}</style><link rel=stylesheet></head><body>x</body></html>", 0},
      {"a.b", {}, "<p>a.b axb</p>", 1},
      {"a.b", {false, false, true}, "<p>a.b axb</p>", 2},
      {"x*", {false, false, true}, "<p>ab</p>", 0},  // empty matches are not counted as text
      {"über", {}, "<p>ÜBER über</p>", 2},
      {"(a+)+$", {false, false, true}, "<p>aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab</p>", 0},
  };
  for (const Case& c : cases) {
    FulltextMatcher matcher(c.phrase, c.options);
    // Every phrase here is valid, so no error is reported.
    EXPECT_TRUE(matcher.Error().empty()) << matcher.Error();
    EXPECT_EQ(matcher.CountPageMatches(c.html), c.count) << c.phrase << " in " << c.html;
  }
}

TEST(FulltextMatcher, BadExpressionsAreToldAndFindNothing) {
  // An unbalanced "(", an empty phrase and an open range "[a-" each give an error, and such a
  // matcher counts 0 even on text full of parentheses.
  for (const char* phrase : {"(", "", "[a-"}) {
    FulltextMatcher matcher(phrase, {false, false, true});
    EXPECT_FALSE(matcher.Error().empty()) << phrase;
    EXPECT_EQ(matcher.CountMatches("(((("), 0);
  }
  FulltextMatcher matcher("a", {});
  // A byte that is not UTF-8 between two matches does not stop the count, which is 2.
  EXPECT_EQ(matcher.CountMatches("a\xff" "a"), 2);
}

TEST(SearchFolders, TellsEachFileAndEndsWhereTheHookSays) {
  TemporaryFolder temp;
  std::filesystem::create_directories(temp.Path("one"));
  std::filesystem::create_directories(temp.Path("two"));
  // c.txt holds "css" but is never reported, so only .htm and .html files are searched. b.html is
  // reported but has no hits.
  const std::vector<std::pair<std::string, std::string>> pages = {
      {"one/a.htm", "<p>css css</p>"}, {"one/b.html", "<p>none</p>"}, {"one/c.txt", "css"}, {"two/d.htm", "<p>css</p>"}};
  for (const auto& [name, text] : pages) std::ofstream(temp.Path(name), std::ios::binary) << text;
  const std::vector<std::string> folders = {temp.Path("one"), temp.Path("two")};
  const FulltextMatcher matcher("css", {});

  struct Case {
    size_t stopBefore;  // files let through
    std::vector<std::string> told;
    std::vector<std::pair<std::string, int>> hits;
  };
  const Case cases[] = {
      {99, {"one/a.htm", "one/b.html", "two/d.htm"}, {{"one/a.htm", 2}, {"two/d.htm", 1}}},
      {1, {"one/a.htm", "one/b.html"}, {{"one/a.htm", 2}}},
      {0, {"one/a.htm"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stopBefore);
    std::vector<std::string> told;
    std::vector<std::pair<std::string, int>> reported;
    FulltextSearchHooks hooks;
    hooks.beforeFile = [&](const std::string& file) {
      told.push_back(std::filesystem::relative(file, temp.Path("")).generic_string());
      // With stopBefore 1, the first file makes told.size() equal 1 and passes. The second makes
      // it 2 and returns false, so b.html is reported but not searched and the walk ends. With 0,
      // even the first file is refused.
      return told.size() <= c.stopBefore;
    };
    hooks.fileHits = [&](const FulltextFileHits& hits) {
      reported.emplace_back(std::filesystem::relative(hits.file, temp.Path("")).generic_string(), hits.matches);
    };
    const auto result = SearchFolders(folders, matcher, hooks);
    EXPECT_EQ(told, c.told);
    EXPECT_EQ(reported, c.hits);
    // The returned list holds one entry per file passed to fileHits.
    EXPECT_EQ(result.size(), c.hits.size());
  }
  std::atomic<bool> stop = true;
  // A stop flag that is already set gives an empty result.
  EXPECT_TRUE(SearchFolders(folders, matcher, &stop).empty());
}

}  // namespace
}  // namespace stylewick
