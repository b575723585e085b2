// stylewick-cli check: message lines, JSON, exit status, inputs and levels.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <regex>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

using nlohmann::json;

// Most tests check against this small specification rather than the default level.
const std::string kSpec = TestFile("small.lex");

TEST(Check, TextLinesInPositionOrderWithSummary) {
  std::string file = TestFile("faults.css");
  CliResult r = RunCli({"check", "--spec", kSpec, file});
  EXPECT_EQ(r.status, 1);
  // Line 4 starts ".é {": the column counts characters, not bytes.
  EXPECT_EQ(r.out,
            file + ":2:5: Error: Invalid value: Invalid value: purple  for property: \"color\"\n" +
            file + ":2:5: Hint: You have no background-color with your color: color: purple\n" +
            file + ":3:6: Error: Unknown property: Unknown property: \"colr\"\n" +
            file + ":4:19: Error: Invalid value: Invalid value: wide  for property: \"width\"\n" +
            file + ":5:19: Hint: You have no background-color with your color: color: blue\n" +
            file + ":5:19: Warning: Multiple property definition: Property color defined more then once\n");
  // The editor's status line with the length in bytes; faults.css has 162
  // bytes, one character of them two long.
  EXPECT_TRUE(std::regex_match(
      r.err, std::regex("stylewick-cli: 1 file checked: 3 errors, 1 warnings, 2 hints, 0 notes, "
                        "162 bytes, [0-9]+\\.[0-9]{4} ms\n")))
      << r.err;
}

TEST(Check, ReportsMadeLateComeOutInPositionOrder) {
  // The unclosed "<!--" is only known at the end of the text.
  CliResult r = RunCli({"check", "--spec", kSpec, "--format", "json", TestFile("order.css")});
  json messages = json::parse(r.out)[0]["messages"];
  ASSERT_EQ(messages.size(), 2u);
  EXPECT_EQ(messages[0]["type"], 31);
  EXPECT_EQ(messages[0]["line"], 1);
  EXPECT_EQ(messages[1]["type"], 28);
  EXPECT_EQ(messages[1]["line"], 2);
}

// Checks one message field by field and the file's totals. "length" must equal the byte count
// ReadBytes gives for the file.
TEST(Check, JsonHoldsEveryField) {
  std::string file = TestFile("faults.css");
  CliResult r = RunCli({"check", "--spec", kSpec, "--format", "json", file});
  EXPECT_EQ(r.status, 1);
  json all = json::parse(r.out);
  ASSERT_EQ(all.size(), 1u);
  const json& f = all[0];
  EXPECT_EQ(f["file"], file);
  EXPECT_EQ(f["spec"], kSpec);
  EXPECT_EQ(f["length"], ReadBytes(file).size());
  EXPECT_EQ(f["counts"], json::parse(R"({"errors":3,"warnings":1,"hints":2,"notes":0})"));
  ASSERT_EQ(f["messages"].size(), 6u);
  EXPECT_EQ(f["messages"][3], json::parse(R"({"offset":100,"line":4,"column":19,"type":29,
      "short":"Invalid value","level":"Error","source":"Lexer",
      "text":"Invalid value: wide  for property: \"width\""})"));
  EXPECT_EQ(f["messages"][5]["short"], "Multiple property definition");
  EXPECT_EQ(f["messages"][5]["level"], "Warning");
  EXPECT_EQ(f["messages"][5]["source"], "Parser");
}

// Without --spec the default specification's name is what "spec" holds.
TEST(Check, CleanFileExitsZeroWithDefaultSpecification) {
  CliResult r = RunCli({"check", "--format", "json", TestFile("clean.css")});
  EXPECT_EQ(r.status, 0) << r.err;
  json f = json::parse(r.out)[0];
  EXPECT_EQ(f["spec"], "CSS Level 3");
  EXPECT_TRUE(f["messages"].empty());
  EXPECT_EQ(r.err.rfind("stylewick-cli: 1 file checked: 0 errors, 0 warnings, 0 hints, 0 notes, ", 0), 0u) << r.err;
}

TEST(Check, StandardInputIsNamedStdin) {
  // The second argument to RunCli becomes standard input, and messages then name the file
  // "<stdin>".
  CliResult r = RunCli({"check", "--spec", kSpec, "-"}, ReadBytes(TestFile("faults.css")));
  EXPECT_EQ(r.status, 1);
  EXPECT_EQ(r.out.rfind("<stdin>:2:5: Error: Invalid value", 0), 0u) << r.out;
}

// The same text in every encoding gives the same messages at the same places.
TEST(Check, EveryEncodingGivesTheSameMessages) {
  std::string text = ReadBytes(TestFile("faults.css"));
  std::string folder = ScratchFolder("check-encodings");
  // The UTF-8 text with a byte-order mark, UTF-16 in both byte orders, and a single-byte form.
  // Each must give exactly the plain file's JSON messages, offsets and columns included.
  std::vector<std::pair<std::string, std::string>> files{
      {"utf8-mark.css", "\xEF\xBB\xBF" + text},
      {"utf16le.css", Utf16Bytes(text, false)},
      {"utf16be.css", Utf16Bytes(text, true)},
      {"cp1252.css", Latin1Bytes(text)}};
  CliResult plain = RunCli({"check", "--spec", kSpec, "--format", "json", TestFile("faults.css")});
  json expected = json::parse(plain.out)[0]["messages"];
  for (const auto& [name, bytes] : files) {
    WriteBytes(folder + "/" + name, bytes);
    CliResult r = RunCli({"check", "--spec", kSpec, "--format", "json", folder + "/" + name});
    EXPECT_EQ(r.status, 1) << name << r.err;
    EXPECT_EQ(json::parse(r.out)[0]["messages"], expected) << name;
  }
}

// An unreadable file raises the status to 2 over the 1 that the errors give, and the file after it
// is still checked and counted.
TEST(Check, MissingFileIsNamedAndTheOthersAreStillChecked) {
  std::string missing = TestFile("no-such.css");
  CliResult r = RunCli({"check", "--spec", kSpec, missing, TestFile("faults.css")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("Cannot read \"" + missing + "\": No such file or directory\n"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("1 file checked: 3 errors"), std::string::npos) << r.err;
  EXPECT_NE(r.out.find("faults.css:3:6: Error: Unknown property"), std::string::npos);
}

// Two files give an array of two in argument order, and the summary adds up the errors of both.
TEST(Check, SeveralFilesInOneArray) {
  CliResult r = RunCli({"check", "--spec", kSpec, "--format", "json", TestFile("clean.css"), TestFile("order.css")});
  EXPECT_EQ(r.status, 1);
  json all = json::parse(r.out);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0]["counts"]["errors"], 0);
  EXPECT_EQ(all[1]["counts"]["errors"], 2);
  EXPECT_NE(r.err.find("2 files checked: 2 errors"), std::string::npos) << r.err;
}

// Where the nth (from 1) occurrence of part begins in text; npos when there is none.
size_t NthFind(const std::string& text, const std::string& part, int n) {
  // Each search restarts one past the previous hit, so overlapping occurrences count. For example,
  // "aa" in "aaa" with n=2 gives 1. When n is 0 the loop never runs and npos is returned.
  size_t at = std::string::npos;
  for (int k = 0; k < n; ++k) {
    at = text.find(part, at == std::string::npos ? 0 : at + 1);
    if (at == std::string::npos) break;
  }
  return at;
}

// Files checked at once come out as one thread writes them, the line of a
// missing file at its place among them; only the time differs.
TEST(Check, ManyFilesGiveTheSameOutputWithAnyNumberOfThreads) {
  // Six rounds of five files, 30 in all. The missing file is inserted at index 13, within the
  // third round, and is not counted among the files checked.
  std::vector<std::string> files;
  for (int i = 0; i < 6; ++i)
    for (const char* name : {"faults.css", "order.css", "clean.css", "colors.css", "urls.css"})
      files.push_back(TestFile(name));
  const std::string missing = TestFile("no-such.css");
  files.insert(files.begin() + 13, missing);  // after the third order.css
  auto args = [&](const std::string& format, const std::string& jobs) {
    std::vector<std::string> all{"check", "--spec", kSpec, "--format", format};
    if (!jobs.empty()) all.insert(all.end(), {"--jobs", jobs});
    all.insert(all.end(), files.begin(), files.end());
    return all;
  };
  auto merged = [&](const std::string& format, const std::string& jobs) {
    // Standard output and error are merged, so the position of the missing file's error line among
    // the results is compared too.
    CliResult r = RunCliMerged(args(format, jobs));
    EXPECT_EQ(r.status, 2) << r.out;
    // Only the trailing time differs between runs, so it is replaced by "T ms" before comparing.
    return std::regex_replace(r.out, std::regex("[0-9]+\\.[0-9]{4} ms\n$"), "T ms\n");
  };
  const std::string error = "stylewick-cli: Cannot read \"" + missing + "\": No such file or directory\n";
  for (const std::string format : {"text", "json"}) {
    std::string one = merged(format, "1");
    EXPECT_EQ(merged(format, "4"), one) << format;
    EXPECT_EQ(merged(format, ""), one) << format;  // one thread per core
    if (format == "json") {
      size_t at = one.find(error);
      // The third order.css sits at index 11 and the fourth faults.css at index 15, so the missing
      // file's error at index 13 must fall between their JSON objects.
      EXPECT_GT(at, NthFind(one, "\"file\":\"" + TestFile("order.css"), 3));
      EXPECT_LT(at, NthFind(one, "\"file\":\"" + TestFile("faults.css"), 4));
      continue;
    }
    // Each file's lines as it gives them alone, the error line in the missing file's place.
    std::map<std::string, std::string> alone;
    std::string expected;
    for (const std::string& file : files) {
      if (file == missing) {
        expected += error;
        continue;
      }
      if (!alone.count(file)) alone[file] = RunCli({"check", "--spec", kSpec, file}).out;
      expected += alone[file];
    }
    // Everything before the summary line must equal the single-file outputs joined in argument
    // order.
    EXPECT_EQ(one.substr(0, one.rfind("stylewick-cli: 30 files checked: ")), expected);
  }
  // Each file's messages and counts are those it has when checked alone.
  json all = json::parse(RunCli(args("json", "3")).out);
  // The missing file gets no object. Index 25 is the sixth faults.css, the first of the last round
  // of five, and it must match faults.css checked alone.
  ASSERT_EQ(all.size(), 30u);
  json alone = json::parse(RunCli({"check", "--spec", kSpec, "--format", "json", TestFile("faults.css")}).out);
  EXPECT_EQ(all[25], alone[0]);
}

TEST(Check, MissingSpecificationFileIsAFileError) {
  std::string spec = TestFile("none.lex");
  CliResult r = RunCli({"check", "--spec", spec, TestFile("clean.css")});
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("\"" + spec + "\""), std::string::npos) << r.err;
}

// With Invalid value turned off and the other two types regraded, no error remains and the status
// is 0. No type-29 message, Invalid value as the JSON test shows, is left.
TEST(Check, LevelsComeFromTheConfigurationFile) {
  std::string folder = ScratchFolder("check-config");
  std::string config = folder + "/levels.cfg";
  // "OK" turns a type off; the other two keep only their grade.
  WriteBytes(config, "[Errors]\nInvalid value=0\nUnknown property=3\nMultiple property definition=5\n");
  CliResult r = RunCli({"check", "--spec", kSpec, "--config", config, "--format", "json", TestFile("faults.css")});
  EXPECT_EQ(r.status, 0) << r.err;
  json f = json::parse(r.out)[0];
  EXPECT_EQ(f["counts"], json::parse(R"({"errors":0,"warnings":1,"hints":2,"notes":1})"));
  for (const json& m : f["messages"]) EXPECT_NE(m["type"], 29);
  // Nothing is written beside the configuration file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), 1);

  // A configuration file that cannot be read is a file error with status 2, and its name appears
  // in the message.
  CliResult missing = RunCli({"check", "--config", folder + "/none.cfg", TestFile("clean.css")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.cfg"), std::string::npos) << missing.err;
}

}  // namespace
}  // namespace stylewick::cli::testing
