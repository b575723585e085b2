// A new analysis that only moved rows is told apart from one that changed them.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editor/core/navigator_shape.h"

namespace stylewick {
namespace {

// Only the start is given; the end and stop follow 2 and 5 bytes after it, so changing start moves
// all three.
NavigatorRow Row(const char* caption, int id, int start, std::vector<NavigatorRow> children = {}) {
  NavigatorRow row;
  row.Caption = caption;
  row.NodeId = id;
  row.StartPos = start;
  row.EndPos = start + 2;
  row.StopPos = start + 5;
  row.Children = std::move(children);
  return row;
}

// shift moves b, c and d but leaves a and the @media row in place, so only those three count as
// moved.
std::vector<NavigatorRow> Sheet(int shift) {
  return {Row("a", 0, 0), Row("@media print", 1, 10, {Row("b", 2, 20 + shift), Row("c", 3, 30 + shift)}),
          Row("d", 4, 40 + shift)};
}

// Same shape means the same captions, node ids and child counts at every place; positions do not
// count, so a shifted sheet keeps its shape.
TEST(NavigatorShape, OnlyMovedRowsKeepTheShape) {
  EXPECT_TRUE(SameNavigatorShape(Sheet(0), Sheet(0)));
  EXPECT_TRUE(SameNavigatorShape(Sheet(0), Sheet(3)));
  std::vector<NavigatorRow> renamed = Sheet(0);
  renamed[1].Children[0].Caption = "bb";
  std::vector<NavigatorRow> fewer = Sheet(0);
  fewer[1].Children.pop_back();
  std::vector<NavigatorRow> otherNode = Sheet(0);
  otherNode[2].NodeId = 7;
  for (const auto& changed : {renamed, fewer, otherNode}) EXPECT_FALSE(SameNavigatorShape(Sheet(0), changed));
  EXPECT_FALSE(SameNavigatorShape(Sheet(0), {}));
}

// Moved rows come depth-first with the index path to them: 1/0 is the first child of the second
// top row.
TEST(NavigatorShape, MovedRowsAreFoundByTheirPath) {
  std::vector<std::string> moved;
  ForEachMovedRow(Sheet(0), Sheet(3), [&](const std::vector<int>& path, const NavigatorRow& row) {
    std::string p;
    for (int i : path) p += std::to_string(i) + "/";
    moved.push_back(p + row.Caption + "@" + std::to_string(row.StartPos));
  });
  EXPECT_EQ(moved, (std::vector<std::string>{"1/0/b@23", "1/1/c@33", "2/d@43"}));
}

// Two chains 100001 rows deep differ only in the start of the deepest row, and both functions must
// cope without a stack that deep. That row's path has 100001 indexes: the top row plus one per
// level.
TEST(NavigatorShape, DeepTreesNeedNoDeepStack) {
  std::vector<NavigatorRow> a(1), b(1);
  NavigatorRow* x = &a[0];
  NavigatorRow* y = &b[0];
  for (int depth = 0; depth < 100000; ++depth) {
    x->Children.resize(1);
    y->Children.resize(1);
    x = &x->Children[0];
    y = &y->Children[0];
  }
  y->StartPos = 1;
  EXPECT_TRUE(SameNavigatorShape(a, b));
  size_t depthOfMoved = 0;
  ForEachMovedRow(a, b, [&](const std::vector<int>& path, const NavigatorRow&) { depthOfMoved = path.size(); });
  EXPECT_EQ(depthOfMoved, 100001u);
  // Free the deep rows from the bottom up: the rows' own destructor recurses.
  for (std::vector<NavigatorRow>* rows : {&a, &b}) {
    // Each pass moves the single child list out and assigns it over the parent list. The row being
    // destroyed then has no children left, so only one level goes at a time.
    while (!(*rows)[0].Children.empty()) {
      std::vector<NavigatorRow> child = std::move((*rows)[0].Children);
      *rows = std::move(child);
    }
  }
}

}  // namespace
}  // namespace stylewick
