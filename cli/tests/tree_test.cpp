// stylewick-cli tree: every node with its offsets, as JSON.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

using nlohmann::json;

// tree.css holds a node of every kind; unknown-kept.lex keeps unknown at-rules as text.
const std::string kSpec = TestFile("unknown-kept.lex");

TEST(Tree, EveryKindWithItsOffsets) {
  CliResult r = RunCli({"tree", "--spec", kSpec, TestFile("tree.css")});
  EXPECT_EQ(r.status, 0) << r.err;
  json tree = json::parse(r.out);
  EXPECT_EQ(tree, json::parse(ReadBytes(TestFile("tree.json"))));
  // The offsets point into the text: a declaration's text runs from start to end.
  std::string source = ReadBytes(TestFile("tree.css"));
  for (const json& node : tree["nodes"]) {
    if (node["kind"] != "declaration") continue;
    size_t start = node["start"], end = node["end"];
    EXPECT_EQ(source.substr(start, end - start), node["text"]) << node;
  }
}

TEST(Tree, OffsetsAreIntoTheUtf8TextWhateverTheEncoding) {
  std::string text = ReadBytes(TestFile("tree.css"));
  CliResult utf8 = RunCli({"tree", "--spec", kSpec, TestFile("tree.css")});
  CliResult utf16 = RunCli({"tree", "--spec", kSpec, "-"}, Utf16Bytes(text, true));
  EXPECT_EQ(utf16.status, 0) << utf16.err;
  EXPECT_EQ(json::parse(utf16.out), json::parse(utf8.out));
}

TEST(Tree, TextThatIsNotUtf8StaysValidJson) {
  // A lone continuation byte in a UTF-8 file with a mark, and a control character.
  std::string file = ScratchFolder("tree-bytes") + "/odd.css";
  WriteBytes(file, "\xEF\xBB\xBF/* \x80\x01x */");
  CliResult r = RunCli({"tree", "--spec", kSpec, file});
  EXPECT_EQ(r.status, 0) << r.err;
  json tree = json::parse(r.out);
  EXPECT_EQ(tree["nodes"][0]["text"], std::string("\xEF\xBF\xBD\x01x"));
}

TEST(Tree, MissingFile) {
  CliResult r = RunCli({"tree", "--spec", kSpec, TestFile("none.css")});
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty());
  EXPECT_NE(r.err.find("none.css"), std::string::npos);
}

}  // namespace
}  // namespace stylewick::cli::testing
