// Help, version and usage errors of the command line as a whole.

#include <gtest/gtest.h>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

TEST(CommandLine, VersionAndProgramHelp) {
  CliResult version = RunCli({"--version"});
  EXPECT_EQ(version.status, 0);
  EXPECT_EQ(version.out.rfind("stylewick-cli ", 0), 0u) << version.out;
  CliResult help = RunCli({"--help"});
  EXPECT_EQ(help.status, 0);
  for (const char* name : {"check", "tree", "format", "sweep", "colors", "urls", "strip", "html", "info", "specs"}) EXPECT_NE(help.out.find(name), std::string::npos);
}

// Each command's own --help must exit 0 and write nothing to standard error. Its standard output
// must begin with "Usage: stylewick-cli " followed by the command name. For example, "format" must
// begin "Usage: stylewick-cli format".
TEST(CommandLine, EveryCommandHasHelp) {
  for (const char* name : {"check", "tree", "format", "sweep", "colors", "urls", "strip", "html", "info", "specs"}) {
    CliResult r = RunCli({name, "--help"});
    EXPECT_EQ(r.status, 0) << name;
    EXPECT_EQ(r.out.rfind(std::string("Usage: stylewick-cli ") + name, 0), 0u) << r.out;
    EXPECT_TRUE(r.err.empty()) << r.err;
  }
}

// A usage error case: the argument list given, and a fragment the error message must contain. The
// fragment is matched anywhere in the line, not as the whole message.
struct UsageCase {
  std::vector<std::string> args;
  std::string said;  // part of the one-line message
};

class UsageErrors : public ::testing::TestWithParam<UsageCase> {};

// A usage error exits with status 2 and prints nothing to standard output. The first newline in
// err must also be its last character, so the message is exactly one line ending in a line break.
TEST_P(UsageErrors, ExitTwoWithOneLine) {
  CliResult r = RunCli(GetParam().args);
  EXPECT_EQ(r.status, 2);
  EXPECT_TRUE(r.out.empty()) << r.out;
  EXPECT_NE(r.err.find(GetParam().said), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
}

// The cases cover no command, an unknown command, an unknown option, a bad choice value, an option
// given last without its value, and no file or too many files. They also cover a --jobs value of 0
// outside 1 to 1024, a --spec name that is not shipped, and a file given to specs.
INSTANTIATE_TEST_SUITE_P(
    Cases, UsageErrors,
    ::testing::Values(UsageCase{{}, "no command given"}, UsageCase{{"lint", "a.css"}, "unknown command \"lint\""},
                      UsageCase{{"check", "--colour", "a.css"}, "unknown option \"--colour\""},
                      UsageCase{{"check", "--format", "xml", "a.css"}, "takes one of text, json, not \"xml\""},
                      UsageCase{{"check", "a.css", "--spec"}, "option --spec needs a value"},
                      UsageCase{{"check"}, "no file given"}, UsageCase{{"tree", "a.css", "b.css"}, "one file only"},
                      UsageCase{{"check", "--jobs", "0", "a.css"}, "--jobs takes a whole number from 1 to 1024, not \"0\""},
                      UsageCase{{"check", "--spec", "CSS Level 9", "a.css"}, "no shipped specification \"CSS Level 9\""},
                      UsageCase{{"specs", "a.css"}, "specs takes no file"}));

}  // namespace
}  // namespace stylewick::cli::testing
