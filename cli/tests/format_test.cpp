// stylewick-cli format and sweep: the writer's layouts chosen by options.

#include <gtest/gtest.h>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

// The specification file given with --spec in every format and sweep run here. It is a
// namespace-scope constant, so all cases use the same path.
const std::string kSpec = TestFile("small.lex");

// A format case: the options placed between the --spec pair and the file, and the whole standard
// output they must produce.
struct LayoutCase {
  std::vector<std::string> options;
  std::string expected;
};

class FormatLayouts : public ::testing::TestWithParam<LayoutCase> {};

// layout.css: a long selector list written loosely, a colour name of each
// kind and a media block.
TEST_P(FormatLayouts, WritesTheChosenLayout) {
  std::vector<std::string> args{"format", "--spec", kSpec};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  args.push_back(TestFile("layout.css"));
  CliResult r = RunCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  // Output is compared in full, so any change in spacing, wrapping, case or alignment by the
  // writer fails a case.
  EXPECT_EQ(r.out, GetParam().expected);
  EXPECT_TRUE(r.err.empty()) << r.err;
}

// The media block as the default layout writes it, with four spaces per nesting level. It is
// shared by the cases whose options leave its layout as the default.
const std::string kMedia = "@media print {\n    p {\n        margin: 0;\n    }\n}\n";

// Worked cases: the default breaks the selector list once, before "thead". --wrap-at=30 breaks it
// into three lines, while --wrap-at 20 with --no-align and --wrap-at 0 both keep it on one line.
// Aligned values pad "COLOR:" so that "Red" starts in the same column as "azure". --no-align
// leaves one space after the colon.
INSTANTIATE_TEST_SUITE_P(
    Options, FormatLayouts,
    ::testing::Values(
        LayoutCase{{},
                   "A.Big > LI[Title=x], h1, h2, h3, h4, h5, h6, table, caption,\nthead, tbody {\n"
                   "    COLOR:            Red;\n    background-color: azure;\n}\n" + kMedia},
        LayoutCase{{"--compact", "--indent", "0"},
                   "A.Big > LI[Title=x], h1, h2, h3, h4, h5, h6, table, caption,\n"
                   "thead, tbody { COLOR:Red; background-color:azure}\n@media print {\np { margin:0}\n}\n"},
        LayoutCase{{"--indent", "2", "--no-align", "--wrap-at", "20"},
                   "A.Big > LI[Title=x], h1, h2, h3, h4, h5, h6, table, caption, thead, tbody {\n"
                   "  COLOR: Red;\n  background-color: azure;\n}\n@media print {\n  p {\n    margin: 0;\n  }\n}\n"},
        LayoutCase{{"--empty-lines", "--wrap-at=30"},
                   "A.Big > LI[Title=x], h1, h2,\nh3, h4, h5, h6, table,\ncaption, thead, tbody {\n"
                   "    COLOR:            Red;\n    background-color: azure;\n}\n\n"
                   "@media print {\n    p {\n        margin: 0;\n    }\n\n}\n"},
        LayoutCase{{"--property-case", "lower", "--element-case", "lower", "--attribute-case", "upper",
                    "--wrap-at", "0"},
                   "a.Big > li[TITLE=x], h1, h2, h3, h4, h5, h6, table, caption, thead, tbody {\n"
                   "    color:            Red;\n    background-color: azure;\n}\n" + kMedia},
        LayoutCase{{"--no-selector-format", "--basic-colors", "rgb", "--named-colors", "hex"},
                   "A.Big  >  LI[Title=x], h1,h2,h3,h4,h5,h6,table,caption,thead,tbody {\n"
                   "    COLOR:            rgb(255,0,0);\n    background-color: #F0FFFF;\n}\n" + kMedia}));

// The input ends in CRLF, and every line the writer adds ends in CRLF too, including the ones it
// inserts inside the rule.
TEST(Format, KeepsWindowsLineBreaks) {
  std::string folder = ScratchFolder("format-crlf");
  WriteBytes(folder + "/crlf.css", "p{margin:0}\r\n");
  CliResult r = RunCli({"format", "--spec", kSpec, folder + "/crlf.css"});
  EXPECT_EQ(r.out, "p {\r\n    margin: 0;\r\n}\r\n");
}

// Four bad values for --indent all give status 2 and the same message naming the 0 to 64 range:
// one above 64, a negative number, a number with a trailing letter, and an empty string.
TEST(Format, BadNumbersAreUsageErrors) {
  for (const char* bad : {"65", "-1", "4x", ""}) {
    CliResult r = RunCli({"format", "--indent", bad, TestFile("layout.css")});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("option --indent takes a whole number from 0 to 64"), std::string::npos) << r.err;
  }
}

// A sweep case: the sweep options, and the exact text sweep must print for sweep.css.
struct SweepCase {
  std::vector<std::string> options;
  std::string expected;
};

class SweepModes : public ::testing::TestWithParam<SweepCase> {};

// Sweep exits 0 whatever it keeps, comments out or removes. Only the rewritten text is compared.
TEST_P(SweepModes, TreatsBadDeclarationsAsAsked) {
  std::vector<std::string> args{"sweep", "--spec", kSpec};
  args.insert(args.end(), GetParam().options.begin(), GetParam().options.end());
  args.push_back(TestFile("sweep.css"));
  CliResult r = RunCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().expected);
}

// sweep.css: an unknown property, an invalid value and an at-rule the
// specification does not know.
INSTANTIATE_TEST_SUITE_P(
    Modes, SweepModes,
    ::testing::Values(
        SweepCase{{}, "h1 { color:red; /* Bad value: width:wide*/}\n@font-feature-values Font One;\n"},
        SweepCase{{"--unknown", "comment", "--invalid", "remove", "--at-rules", "remove"},
                  "h1 { /* Bad property: colr:red;*/ color:red;}\n"},
        SweepCase{{"--unknown=keep", "--invalid=keep", "--at-rules=comment"},
                  "h1 { colr:red; color:red; width:wide}\n/* Unknown at-rule: @font-feature-values Font One; */\n"}));

}  // namespace
}  // namespace stylewick::cli::testing
