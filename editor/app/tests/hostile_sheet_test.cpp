// A megabyte of one character or token repeated opens like any stylesheet:
// no crash, the whole text in the editor, a handful of messages. Two sheets
// stand for the rest: a million unclosed blocks (once a message and a row
// each) and rules nested as deep as the text goes (once a crash on opening).

#include <gtest/gtest.h>

#include <stdexcept>
#include <string_view>

#include "editor/app/tests/main_window_fixture.h"
#include "engine/parser.h"
#include "engine/tests/hostile_sheets.h"

namespace stylewick {
namespace {

class HostileSheetWindowTest : public MainWindowTest, public ::testing::WithParamInterface<testing::HostileSheet> {};

TEST_P(HostileSheetWindowTest, OpensAndPaints) {
  const std::string text = testing::HostileText(GetParam().Token);
  ASSERT_TRUE(Files().OpenDocument(File("hostile.css", text)));
  Settle();
  EXPECT_EQ(Editor().TextLength(), static_cast<int>(text.size()));
  EXPECT_LE(Current().Messages().Count(), static_cast<int>(kMaxBlockNesting) + 2);
  EXPECT_FALSE(Paint().isNull());
}

const testing::HostileSheet& Sheet(std::string_view name) {
  for (const testing::HostileSheet& sheet : testing::kHostileSheets)
    if (sheet.Name == name) return sheet;
  throw std::invalid_argument(std::string(name));
}

INSTANTIATE_TEST_SUITE_P(Sheets, HostileSheetWindowTest,
                         ::testing::Values(Sheet("OpenBraces"), Sheet("RulesWithDeclarations")),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace stylewick
