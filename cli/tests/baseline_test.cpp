// stylewick-cli about, and check --baseline, on the shipped browser table.
// The features named here are ones whose status is settled: widely available
// (which never goes back) or limited for years.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

using nlohmann::json;

// The opening lines are matched as a prefix, through rfind from 0. The support and baseline lines
// are looked for anywhere after a newline, so other lines between them do not matter.
TEST(About, ShowsWhatTheLevelAndTheBrowserTableSay) {
  CliResult r = RunCli({"about", "flex-wrap"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.rfind("name: flex-wrap\nkind: property\nCSS Level 3: known\n", 0), 0u) << r.out;
  EXPECT_NE(r.out.find("\nfull support: Chrome, Edge, Firefox, "), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("\nbaseline: widely available (newly available 2015-09-30, widely available 2018-03-30)\n"),
            std::string::npos)
      << r.out;
}

// One name of each kind gives four objects in argument order. "display:grid" is asked as a value
// and named back with a space after the colon. margin, a shorthand, lists four parts.
TEST(About, JsonForEveryKindOfName) {
  CliResult r = RunCli({"about", "--format", "json", "margin", "display:grid", ":before", "@view-transition"});
  EXPECT_EQ(r.status, 0) << r.err;
  json all = json::parse(r.out);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0]["kind"], "property");
  EXPECT_EQ(all[0]["shorthand_parts"].size(), 4u);
  EXPECT_EQ(all[1]["name"], "display: grid");
  EXPECT_EQ(all[1]["kind"], "value");
  EXPECT_EQ(all[1]["known"], true);
  EXPECT_EQ(all[1]["baseline"]["status"], "high");
  EXPECT_EQ(all[2]["name"], "::before");  // as CSS 2 wrote it, found as the pseudo-element
  EXPECT_EQ(all[3]["kind"], "at-rule");
  EXPECT_EQ(all[3]["baseline"]["status"], "limited");
  EXPECT_EQ(all[3]["baseline"]["text"], "limited availability (not Baseline)");
  // The at-rule's support array has one entry per browser of the table, and its first is chrome.
  ASSERT_EQ(all[3]["support"].size(), 12u);
  EXPECT_EQ(all[3]["support"][0]["browser"], "chrome");
}

// An unknown name gives an error line and status 1, but the names after it are still shown. A call
// with no name at all is a usage error with status 2.
TEST(About, UnknownNameIsSaidAndFails) {
  CliResult r = RunCli({"about", "colr", "color"});
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.err, "stylewick-cli: about: \"colr\" is no property, value, selector or at-rule that "
                   "\"CSS Level 3\" or the browser table knows\n");
  EXPECT_EQ(r.out.rfind("name: color\n", 0), 0u) << r.out;  // the known name is still shown
  EXPECT_EQ(RunCli({"about"}).status, 2);
}

// Both thresholds give the same six lines, since every feature noted here is limited. The four
// notes are placed among the two errors by line and column, not grouped after them.
TEST(CheckBaseline, NotesComeInPositionOrderAmongTheOtherMessages) {
  std::string file = TestFile("baseline.css");
  const std::string note = ": Note: Not Baseline widely available: ";
  const std::string expected =
      file + ":1:2" + note + "\":host-context\" has limited availability (not Baseline)\n" +
      file + ":2:3: Error: Invalid value: Invalid value: bottom-outside  for property: \"caption-side\"\n" +
      file + ":2:17" + note + "\"caption-side: bottom-outside\" has limited availability (not Baseline)\n" +
      file + ":3:3: Error: Unknown property: Unknown property: \"colr\"\n" +
      file + ":7:1" + note + "\"@view-transition\" has limited availability (not Baseline)\n" +
      file + ":11:17" + note + "\"initial-letter\" has limited availability (not Baseline)\n";
  for (const char* threshold : {"widely", "newly"}) {
    CliResult r = RunCli({"check", "--baseline", threshold, file});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, expected) << threshold;
    EXPECT_EQ(r.err.rfind("stylewick-cli: 1 file checked: 2 errors, 0 warnings, 0 hints, 4 notes, ", 0), 0u)
        << r.err;
  }
  json f = json::parse(RunCli({"check", "--baseline=widely", "--format", "json", file}).out)[0];
  EXPECT_EQ(f["counts"]["notes"], 4);
  EXPECT_EQ(f["messages"][0]["type"], 37);
  EXPECT_EQ(f["messages"][0]["level"], "Note");
  // Without the option the notes are not there.
  EXPECT_EQ(RunCli({"check", file}).out.find("Note:"), std::string::npos);
}

}  // namespace
}  // namespace stylewick::cli::testing
