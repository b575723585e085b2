// A megabyte of one character or token repeated: the parse keeps a sound tree
// no deeper than the parser follows, reports what repeats only once, and the
// writer keeps the text of every block nested too deep as it was.

#include <gtest/gtest.h>

#include "engine/parser.h"
#include "engine/tree_invariants.h"
#include "engine/writer.h"
#include "hostile_sheets.h"
#include "parse_fixture.h"

namespace stylewick {
namespace {

using testing::HostileSheet;

class HostileSheetTest : public ::testing::TestWithParam<HostileSheet> {};

TEST_P(HostileSheetTest, ParsesWritesAndFrees) {
  auto doc = std::make_unique<testing::RecordingDocument>();
  doc->ParseText(testing::HostileText(GetParam().Token));
  EXPECT_EQ(CheckTreeInvariants(*doc), "");
  // At most one message per level the parser follows, and one for the rest.
  EXPECT_LE(doc->reports.size(), kMaxBlockNesting + 2);

  const std::string written = FormatSource(*doc);
  for (const TCSSNode* node : doc->Nodes) {
    if (node->Kind() == NodeKind::DeepBlock) {
      EXPECT_NE(written.find(node->Text), std::string::npos) << "a deep block's text is lost";
    }
  }
  doc.reset();
}

INSTANTIATE_TEST_SUITE_P(Sheets, HostileSheetTest, ::testing::ValuesIn(testing::kHostileSheets),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace stylewick
