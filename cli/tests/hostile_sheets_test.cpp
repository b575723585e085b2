// A megabyte of one character or token repeated: check (text and JSON) and
// tree finish normally, with few messages, and a block nested too deep comes
// out in the tree as its exact source text.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "engine/parser.h"
#include "engine/tests/hostile_sheets.h"
#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

using nlohmann::json;
using stylewick::testing::HostileSheet;

class HostileSheetCli : public ::testing::TestWithParam<HostileSheet> {};

TEST_P(HostileSheetCli, CheckAndTreeFinish) {
  const std::string text = stylewick::testing::HostileText(GetParam().Token);
  const std::string file = ScratchFolder("hostile") + "/sheet.css";
  WriteBytes(file, text);

  CliResult lines = RunCli({"check", file});
  EXPECT_TRUE(lines.status == 0 || lines.status == 1) << lines.err;
  CliResult checked = RunCli({"check", "--format", "json", file});
  ASSERT_TRUE(checked.status == 0 || checked.status == 1) << checked.err;
  EXPECT_LE(json::parse(checked.out)[0]["messages"].size(), kMaxBlockNesting + 2);

  CliResult tree = RunCli({"tree", file});
  ASSERT_EQ(tree.status, 0) << tree.err;
  for (const json& node : json::parse(tree.out)["nodes"]) {
    if (node["kind"] != "deep-block") continue;
    size_t start = node["start"], stop = node["stop"];
    EXPECT_EQ(text.substr(start, stop - start), node["text"]);
  }
}

INSTANTIATE_TEST_SUITE_P(Sheets, HostileSheetCli, ::testing::ValuesIn(stylewick::testing::kHostileSheets),
                         [](const auto& info) { return std::string(info.param.Name); });

}  // namespace
}  // namespace stylewick::cli::testing
