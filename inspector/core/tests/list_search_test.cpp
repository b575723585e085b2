// Incremental search in the open drop-down list, with a clock the test turns.
#include <gtest/gtest.h>

#include "inspector/core/list_search.h"

namespace {

// Outside the project's namespace, so the suite can carry the class's name.
class ListSearch : public ::testing::Test {
protected:
  stylewick::ListSearch search{[this] { return now; }};
  int64_t now = 1000;
  const std::vector<std::string> entries = {"auto", "crosshair", "Default", "move", "n-resize", "ne-resize",
                                            "nw-resize", "pointer"};
};

TEST_F(ListSearch, EachCharacterNarrowsTheSearchIgnoringCase) {
  EXPECT_EQ(search.Type("N", entries), 4);
  EXPECT_EQ(search.Type("e", entries), 5);
  EXPECT_EQ(search.Type("x", entries), -1);  // nothing begins so: the selection stays
  EXPECT_EQ(search.Text(), "Nex");
  search.Clear();  // Backspace
  EXPECT_EQ(search.Type("d", entries), 2);
}

TEST_F(ListSearch, APauseOfMoreThanTwoSecondsStartsANewSearch) {
  EXPECT_EQ(search.Type("n", entries), 4);
  now += 2000;
  EXPECT_EQ(search.Type("w", entries), 6);  // "nw": exactly two seconds still continue
  now += 2001;
  EXPECT_EQ(search.Type("p", entries), 7);
  EXPECT_EQ(search.Text(), "p");
}

TEST_F(ListSearch, TheSearchTextHoldsAtMost32Characters) {
  const std::string longEntry = std::string(32, 'a') + "z";
  const std::vector<std::string> list = {"a", longEntry};
  for (int i = 0; i < 40; ++i) search.Type("a", list);
  EXPECT_EQ(search.Text(), std::string(32, 'a'));
  EXPECT_EQ(search.Type("\xC3\xA9", list), 1);  // a 33rd character is not added
  search.Clear();
  for (int i = 0; i < 40; ++i) search.Type("\xC3\xA9", list);
  EXPECT_EQ(search.Text().size(), 64u);  // 32 two-byte characters
}

}  // namespace
