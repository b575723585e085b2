// The commands that rewrite a stylesheet: format and sweep through the source
// writer, colors, urls and strip through the rewriting tools.

#include <gtest/gtest.h>

#include <filesystem>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

// A rewrite case: the command with its options, the test data file appended last, and the full
// expected standard output.
struct ToolCase {
  std::vector<std::string> args;  // the file comes last
  std::string file;
  std::string expected;
};

class RewriteCommands : public ::testing::TestWithParam<ToolCase> {};

// Every case must exit 0 with an empty standard error, and its standard output must match the
// expected text exactly.
TEST_P(RewriteCommands, WriteTheRewrittenText) {
  std::vector<std::string> args = GetParam().args;
  args.push_back(TestFile(GetParam().file));
  CliResult r = RunCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().expected);
  EXPECT_TRUE(r.err.empty()) << r.err;
}

const std::string kSpec = TestFile("small.lex");

// layout.css: a long selector list written loosely, a colour name of each
// kind and a media block.
const std::string kMedia = "@media print {\n    p {\n        margin: 0;\n    }\n}\n";

// format runs on layout.css with different options. The default breaks the selector list before
// "thead", --wrap-at=30 gives three lines, and --wrap-at 0 keeps one line. --compact puts
// declarations on the brace line with no space after the colons. --basic-colors rgb and
// --named-colors hex turn "Red" into rgb(255,0,0) and "azure" into #F0FFFF.
INSTANTIATE_TEST_SUITE_P(
    Format, RewriteCommands,
    ::testing::Values(
        ToolCase{{"format", "--spec", kSpec}, "layout.css",
                 "A.Big > LI[Title=x], h1, h2, h3, h4, h5, h6, table, caption,\nthead, tbody {\n"
                 "    COLOR:            Red;\n    background-color: azure;\n}\n" + kMedia},
        ToolCase{{"format", "--spec", kSpec, "--compact", "--indent", "0"}, "layout.css",
                 "A.Big > LI[Title=x], h1, h2, h3, h4, h5, h6, table, caption,\n"
                 "thead, tbody { COLOR:Red; background-color:azure}\n@media print {\np { margin:0}\n}\n"},
        ToolCase{{"format", "--spec", kSpec, "--indent", "2", "--no-align", "--wrap-at", "20"}, "layout.css",
                 "A.Big > LI[Title=x], h1, h2, h3, h4, h5, h6, table, caption, thead, tbody {\n"
                 "  COLOR: Red;\n  background-color: azure;\n}\n@media print {\n  p {\n    margin: 0;\n  }\n}\n"},
        ToolCase{{"format", "--spec", kSpec, "--empty-lines", "--wrap-at=30"}, "layout.css",
                 "A.Big > LI[Title=x], h1, h2,\nh3, h4, h5, h6, table,\ncaption, thead, tbody {\n"
                 "    COLOR:            Red;\n    background-color: azure;\n}\n\n"
                 "@media print {\n    p {\n        margin: 0;\n    }\n\n}\n"},
        ToolCase{{"format", "--spec", kSpec, "--property-case", "lower", "--element-case", "lower",
                  "--attribute-case", "upper", "--wrap-at", "0"},
                 "layout.css",
                 "a.Big > li[TITLE=x], h1, h2, h3, h4, h5, h6, table, caption, thead, tbody {\n"
                 "    color:            Red;\n    background-color: azure;\n}\n" + kMedia},
        ToolCase{{"format", "--spec", kSpec, "--no-selector-format", "--basic-colors", "rgb", "--named-colors", "hex"},
                 "layout.css",
                 "A.Big  >  LI[Title=x], h1,h2,h3,h4,h5,h6,table,caption,thead,tbody {\n"
                 "    COLOR:            rgb(255,0,0);\n    background-color: #F0FFFF;\n}\n" + kMedia}));

// sweep.css: an unknown property, an invalid value and an at-rule the
// specification does not know.
INSTANTIATE_TEST_SUITE_P(
    Sweep, RewriteCommands,
    ::testing::Values(
        ToolCase{{"sweep", "--spec", kSpec}, "sweep.css",
                 "h1 { color:red; /* Bad value: width:wide*/}\n@font-feature-values Font One;\n"},
        ToolCase{{"sweep", "--spec", kSpec, "--unknown", "comment", "--invalid", "remove", "--at-rules", "remove"},
                 "sweep.css", "h1 { /* Bad property: colr:red;*/ color:red;}\n"},
        ToolCase{{"sweep", "--spec", kSpec, "--unknown=keep", "--invalid=keep", "--at-rules=comment"}, "sweep.css",
                 "h1 { colr:red; color:red; width:wide}\n/* Unknown at-rule: @font-feature-values Font One; */\n"}));

// A CRLF-ended input gives CRLF on every line format writes, including the lines it adds around
// the declaration.
TEST(Format, KeepsWindowsLineBreaks) {
  std::string folder = ScratchFolder("format-crlf");
  WriteBytes(folder + "/crlf.css", "p{margin:0}\r\n");
  CliResult r = RunCli({"format", "--spec", kSpec, folder + "/crlf.css"});
  EXPECT_EQ(r.out, "p {\r\n    margin: 0;\r\n}\r\n");
}

// "65" is above the 0 to 64 range, "-1" is negative, "4x" has a trailing letter and the last value
// is empty. All four exit 2 with the same range message.
TEST(Format, BadNumbersAreUsageErrors) {
  for (const char* bad : {"65", "-1", "4x", ""}) {
    CliResult r = RunCli({"format", "--indent", bad, TestFile("layout.css")});
    EXPECT_EQ(r.status, 2) << bad;
    EXPECT_NE(r.err.find("option --indent takes a whole number from 0 to 64"), std::string::npos) << r.err;
  }
}

// colors.css: single colours in three notations, and values that are no single colour.
const std::string kColoursRest = "h1 { color: inherit; border-top-color: rgb(100%,0%,0%); text-shadow: 2px 2px red }\n";

// colors converts values that are a single colour and leaves the rest alone. With --to hex, red
// becomes #FF0000, while "inherit" and the red inside text-shadow stay as written. --important is
// kept after the new value. With --to percent --web-safe, the h1 line comes out as kColoursRest.
INSTANTIATE_TEST_SUITE_P(
    Colours, RewriteCommands,
    ::testing::Values(
        ToolCase{{"colors", "--to", "hex"}, "colors.css",
                 "p { color: #FF0000 !important; background-color: #00FF00 }\n"
                 "h1 { color: inherit; border-top-color: #FF0000; text-shadow: 2px 2px red }\n"},
        ToolCase{{"colors", "--to=named"}, "colors.css",
                 "p { color: red !important; background-color: lime }\n"
                 "h1 { color: inherit; border-top-color: red; text-shadow: 2px 2px red }\n"},
        ToolCase{{"colors", "--to", "rgb"}, "colors.css",
                 "p { color: rgb(255,0,0) !important; background-color: rgb(0,255,0) }\n"
                 "h1 { color: inherit; border-top-color: rgb(255,0,0); text-shadow: 2px 2px red }\n"},
        ToolCase{{"colors", "--to", "percent", "--web-safe"}, "colors.css",
                 "p { color: rgb(100%,0%,0%) !important; background-color: rgb(0%,100%,0%) }\n" + kColoursRest}));

INSTANTIATE_TEST_SUITE_P(
    Urls, RewriteCommands,
    ::testing::Values(
        ToolCase{{"urls", "--list"}, "urls.css",
                 "url(img/bg.png)\tbody\tbackground\nurl(\"../logo.gif\")\t.logo\tbackground-image\n"},
        ToolCase{{"urls", "--absolute", "--base", "http://example.com/css/main.css"}, "urls.css",
                 "body { background: url(\"http://example.com/css/img/bg.png\") no-repeat; color: red; }\n"
                 ".logo { background-image: url(\"http://example.com/logo.gif\"); }\n"},
        ToolCase{{"urls", "--absolute"}, "urls.css",
                 "body { background: url(" + TestFile("img/bg.png") + ") no-repeat; color: red; }\n" +
                 ".logo { background-image: url(\"" +
                 (std::filesystem::path(STYLEWICK_TEST_DATA).parent_path() / "logo.gif").string() + "\"); }\n"}));

// --comments removes the comments but keeps the spaces and line breaks around them. --wrappers
// leaves both comments in place.
INSTANTIATE_TEST_SUITE_P(Strip, RewriteCommands,
                         ::testing::Values(ToolCase{{"strip", "--comments"}, "strip.css",
                                                    "\n p { margin: 0 } \n a { width: 1px } \n\n"},
                                           ToolCase{{"strip", "--wrappers"}, "strip.css",
                                                    "\n/* one */ p { margin: 0 } /* two */\n a { width: 1px } \n\n"}));

TEST(RewriteTools, RelativeAddressesFromStandardInput) {
  CliResult r = RunCli({"urls", "--relative", "--base", "http://example.com/a/b.css", "-"},
                       "p { background: url(http://example.com/a/img/x.png) }");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "p { background: url(img/x.png) }");
}

// Each of these exits 2 with no output: colors without --to, urls with no operation, --list
// combined with --relative or with -i, and strip with neither or both of --comments and
// --wrappers.
TEST(RewriteTools, ChoiceOfOperationIsNeeded) {
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"colors", TestFile("colors.css")},
           {"urls", TestFile("urls.css")},
           {"urls", "--list", "--relative", TestFile("urls.css")},
           {"urls", "--list", "-i", TestFile("urls.css")},
           {"strip", TestFile("strip.css")},
           {"strip", "--comments", "--wrappers", TestFile("strip.css")}}) {
    CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_TRUE(r.out.empty());
  }
}

// A rewrite that the file's code page cannot hold leaves the file as it was.
TEST(RewriteTools, TextTheEncodingCannotHoldIsRefused) {
  std::string file = ScratchFolder("rewrite-encoding") + "/latin.css";
  std::string bytes = Latin1Bytes(".\xC3\xA9 { background: url(x.png) }\n");
  WriteBytes(file, bytes);
  // The base address contains bytes outside ASCII, so the absolute address written into the file
  // is text its Latin-1 code page cannot hold.
  CliResult r = RunCli({"urls", "--absolute", "--base", "http://\xE4\xBE\x8B.jp/a.css", "-i", file});
  EXPECT_EQ(r.status, 2);
  // The failure is one line starting with "Cannot write" and the quoted file name. The file keeps
  // its original bytes.
  EXPECT_EQ(r.err.rfind("stylewick-cli: Cannot write \"" + file + "\": ", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
  EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(RewriteTools, InPlaceColoursKeepUtf16) {
  std::string file = ScratchFolder("rewrite-utf16") + "/wide.css";
  WriteBytes(file, Utf16Bytes("p { color: red }\n", false));
  // colors -i rewrites "red" as #FF0000 and writes the file back in the same UTF-16 form it was
  // read in.
  CliResult r = RunCli({"colors", "--to", "hex", "-i", file});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(file), Utf16Bytes("p { color: #FF0000 }\n", false));
}

}  // namespace
}  // namespace stylewick::cli::testing
