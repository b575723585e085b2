#include "editor/core/internal_goto_index.h"

#include <gtest/gtest.h>

#include "view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

struct LinkCase {
  const char* address;
  std::optional<int> index;
};

TEST(PreviewLinkTest, TheLinkLeadsToARuleOfTheDocument) {
  // Nodes: 0 "a", 1 "color: red", 2 "@media print", 3 "b", 4 "c".
  AnalysedDocument document("a { color: red }\n@media print { b { } }\nc { }");
  ASSERT_EQ(document.IdOf("color: red"), 1);
  ASSERT_EQ(document.IdOf("b"), 3);
  ASSERT_EQ(document.IdOf("c"), 4);
  const LinkCase cases[] = {
      {"internal_goto_object_0", 0},
      {"file:///home/u/my_pages/internal_goto_object_4", 4},
      {"about:internal_goto_object_3", 3},  // a rule nested in an at-rule is a rule too
      {"internal_goto_object_1", std::nullopt},  // a declaration
      {"internal_goto_object_2", std::nullopt},  // an at-rule
      {"internal_goto_object_5", std::nullopt},
      {"internal_goto_object_-1", std::nullopt},
      {"internal_goto_object_", std::nullopt},
      {"internal_goto_object_x", std::nullopt},
      {"internal_goto_object_4x", std::nullopt},
      {"internal_goto_object_99999999999999999999", std::nullopt},
      {"internal_goto_object_0/", std::nullopt},
      {"file:///a_0", std::nullopt},  // not such a link at all
  };
  for (const LinkCase& c : cases) EXPECT_EQ(InternalGotoIndex(c.address, document), c.index) << c.address;
  EXPECT_TRUE(IsInternalGotoAddress("file:///x/internal_goto_object_7"));
  EXPECT_FALSE(IsInternalGotoAddress("file:///x/page.html"));
}

}  // namespace
}  // namespace stylewick
