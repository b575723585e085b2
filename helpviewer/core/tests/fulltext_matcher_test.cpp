#include "helpviewer/core/fulltext_matcher.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(FulltextMatcher, CountsInPageTextNotMarkup) {
  struct Case {
    const char* phrase;
    FulltextOptions options;
    const char* html;
    int count;
  };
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
    EXPECT_TRUE(matcher.Error().empty()) << matcher.Error();
    EXPECT_EQ(matcher.CountPageMatches(c.html), c.count) << c.phrase << " in " << c.html;
  }
}

TEST(FulltextMatcher, BadExpressionsAreToldAndFindNothing) {
  for (const char* phrase : {"(", "", "[a-"}) {
    FulltextMatcher matcher(phrase, {false, false, true});
    EXPECT_FALSE(matcher.Error().empty()) << phrase;
    EXPECT_EQ(matcher.CountMatches("(((("), 0);
  }
  FulltextMatcher matcher("a", {});
  EXPECT_EQ(matcher.CountMatches("a\xff" "a"), 2);
}

}  // namespace
}  // namespace stylewick
