// stylewick-cli colors, urls and strip: the rewriting tools on whole files.

#include <gtest/gtest.h>

#include <filesystem>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

// A rewriting-tool case: the tool with its options, the data file appended last, and the exact
// text expected on standard output.
struct ToolCase {
  std::vector<std::string> args;  // the file comes last
  std::string file;
  std::string expected;
};

class RewriteTools : public ::testing::TestWithParam<ToolCase> {};

// Each case must exit 0 and print exactly the expected text. Standard error is not checked here.
TEST_P(RewriteTools, WriteTheRewrittenText) {
  std::vector<std::string> args = GetParam().args;
  args.push_back(TestFile(GetParam().file));
  CliResult r = RunCli(args);
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, GetParam().expected);
}

// colors.css: single colours in three notations, and values that are no single colour.
const std::string kColoursRest = "h1 { color: inherit; border-top-color: rgb(100%,0%,0%); text-shadow: 2px 2px red }\n";

// Only single-colour values change. With --to named, #FF0000-style reds become "red" and green
// becomes "lime". "inherit" and the red inside text-shadow are left as written in every case, and
// !important stays after the new value.
INSTANTIATE_TEST_SUITE_P(
    Colours, RewriteTools,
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

// --list gives url(), selector and property on one tab-separated line per address. With a base,
// relative addresses are resolved against the base's folder and written quoted. Without one, they
// resolve against the folder holding the data file, so "../logo.gif" lands in its parent folder.
INSTANTIATE_TEST_SUITE_P(
    Urls, RewriteTools,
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

INSTANTIATE_TEST_SUITE_P(Strip, RewriteTools,
                         ::testing::Values(ToolCase{{"strip", "--comments"}, "strip.css",
                                                    "\n p { margin: 0 } \n a { width: 1px } \n\n"},
                                           ToolCase{{"strip", "--wrappers"}, "strip.css",
                                                    "\n/* one */ p { margin: 0 } /* two */\n a { width: 1px } \n\n"}));

// "-" reads the sheet from standard input. An address under the base's folder becomes relative to
// it, and the output keeps the input's lack of a final newline.
TEST(RewriteTools, RelativeAddressesFromStandardInput) {
  CliResult r = RunCli({"urls", "--relative", "--base", "http://example.com/a/b.css", "-"},
                       "p { background: url(http://example.com/a/img/x.png) }");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, "p { background: url(img/x.png) }");
}

// Each argument list lacks exactly one required operation or combines two that cannot go together.
// Each must exit 2 with nothing on standard output.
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
  // -i asks for the Latin-1 file to be rewritten with an absolute address built from a base whose
  // bytes lie outside ASCII.
  CliResult r = RunCli({"urls", "--absolute", "--base", "http://\xE4\xBE\x8B.jp/a.css", "-i", file});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.err.rfind("stylewick-cli: Cannot write \"" + file + "\": ", 0), 0u) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1);
  // The refused write leaves the file's original bytes unchanged.
  EXPECT_EQ(ReadBytes(file), bytes);
}

TEST(RewriteTools, InPlaceColoursKeepUtf16) {
  std::string file = ScratchFolder("rewrite-utf16") + "/wide.css";
  WriteBytes(file, Utf16Bytes("p { color: red }\n", false));
  // The in-place colour rewrite must keep the file in the UTF-16 form it was read in, flag false.
  CliResult r = RunCli({"colors", "--to", "hex", "-i", file});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadBytes(file), Utf16Bytes("p { color: #FF0000 }\n", false));
}

}  // namespace
}  // namespace stylewick::cli::testing
