// stylewick-cli info and specs.

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

using nlohmann::json;

// An info case: the bytes written to the file, and the format, code page and byte-order-mark flag
// info must report for them in JSON.
struct InfoCase {
  const char* name;
  std::string bytes;
  const char* format;
  int codePage;
  bool mark;
};

class Info : public ::testing::TestWithParam<InfoCase> {};

TEST_P(Info, SaysWhatTheFileIsOpenedWith) {
  const InfoCase& c = GetParam();
  std::string file = ScratchFolder(std::string("info-") + c.name) + "/f.css";
  WriteBytes(file, c.bytes);
  // The same bytes are checked once as a file, through all four fields, and once through standard
  // input, where only the format is compared.
  CliResult r = RunCli({"info", "--format", "json", file});
  EXPECT_EQ(r.status, 0) << r.err;
  json j = json::parse(r.out);
  EXPECT_EQ(j["file"], file);
  EXPECT_EQ(j["format"], c.format);
  EXPECT_EQ(j["code_page"], c.codePage);
  EXPECT_EQ(j["byte_order_mark"], c.mark);
  // The same from standard input.
  EXPECT_EQ(json::parse(RunCli({"info", "--format=json", "-"}, c.bytes).out)["format"], c.format);
}

const std::string kCyrillic = "p { content: \"\xD0\x96\xD0\xB8\" }";  // two Cyrillic letters

// Plain ASCII and the Latin1Bytes text both read as 8-bit with code page 1252, while UTF-8
// Cyrillic text gives 1251 with or without the mark. Both UTF-16 forms report a mark and code page
// 1252.
INSTANTIATE_TEST_SUITE_P(
    Encodings, Info,
    ::testing::Values(InfoCase{"ascii", "p { color: red }", "8-bit", 1252, false},
                      InfoCase{"utf8", kCyrillic, "UTF-8", 1251, false},
                      InfoCase{"utf8mark", "\xEF\xBB\xBF" + kCyrillic, "UTF-8", 1251, true},
                      InfoCase{"utf16le", Utf16Bytes("p{}", false), "UTF-16 LE", 1252, true},
                      InfoCase{"utf16be", Utf16Bytes("p{}", true), "UTF-16 BE", 1252, true},
                      InfoCase{"cp1252", Latin1Bytes(".\xC3\xA9 {}"), "8-bit", 1252, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Info, TextOutputAndMissingFile) {
  std::string file = TestFile("clean.css");
  CliResult r = RunCli({"info", file});
  // The text form prints one "name: value" line each for file, format, code page, character set
  // and byte-order mark, with the mark shown as yes or no.
  EXPECT_EQ(r.out, "file: " + file + "\nformat: 8-bit\ncode page: 1252\ncharacter set: 0\nbyte-order mark: no\n");
  CliResult missing = RunCli({"info", TestFile("none.css")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.css\": No such file or directory"), std::string::npos) << missing.err;
}

TEST(Specs, ListsTheShippedLevelsWithTheirPropertyCounts) {
  CliResult r = RunCli({"specs", "--format", "json"});
  EXPECT_EQ(r.status, 0) << r.err;
  json list = json::parse(r.out);
  std::vector<std::string> names;
  // level3 stays -1 unless a spec is named exactly "CSS Level 3". The text check at the end would
  // then search for "-1 properties" and fail.
  int level3 = -1;
  for (const json& s : list) {
    names.push_back(s["name"]);
    if (s["name"] == "CSS Level 3") level3 = s["properties"];
    EXPECT_GT(s["properties"].get<int>(), 0) << s;
    // Every name is one --spec takes.
    EXPECT_EQ(RunCli({"check", "--spec", s["name"], TestFile("clean.css")}).status, 0) << s;
  }
  for (const char* level : {"CSS Level 1", "CSS Level 2", "CSS Level 3"})
    EXPECT_NE(std::find(names.begin(), names.end(), level), names.end()) << level;
  // Names must be in ascending order by std::string comparison, which compares bytes, so for
  // example "CSS Level 1" sorts before "CSS Level 2".
  EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
  CliResult text = RunCli({"specs"});
  EXPECT_NE(text.out.find("CSS Level 3: " + std::to_string(level3) + " properties\n"),
            std::string::npos)
      << text.out;
}

}  // namespace
}  // namespace stylewick::cli::testing
