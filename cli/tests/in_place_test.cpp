// -i: the file rewritten in place, atomically, in the encoding and
// byte-order-mark state it was read in; never standard input.

#include <gtest/gtest.h>

#include <filesystem>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

const std::string kSpec = TestFile("small.lex");
const std::string kText = "p{color:red}\n.\xC3\xA9{margin:0}\n";  // ".é"
// This is kText as format writes it with four-space indents. Each encoding below is applied to
// both strings, so input and expected file differ only in layout.
const std::string kFormatted = "p {\n    color: red;\n}\n.\xC3\xA9 {\n    margin: 0;\n}\n";

// An encoding case: a name used for the scratch file, and a function turning UTF-8 text into that
// encoding's bytes.
struct Encoding {
  const char* name;
  std::string (*encode)(const std::string& utf8);
};

// Five byte forms of the same text: UTF-8 with and without the EF BB BF mark, UTF-16 with the flag
// false and true, and Latin1Bytes.
const Encoding kEncodings[] = {
    {"utf8", [](const std::string& t) { return t; }},
    {"utf8-mark", [](const std::string& t) { return "\xEF\xBB\xBF" + t; }},
    {"utf16le", [](const std::string& t) { return Utf16Bytes(t, false); }},
    {"utf16be", [](const std::string& t) { return Utf16Bytes(t, true); }},
    {"cp1252", [](const std::string& t) { return Latin1Bytes(t); }},
};

TEST(InPlace, KeepsEveryEncodingAndMarkState) {
  std::string folder = ScratchFolder("in-place");
  for (const Encoding& e : kEncodings) {
    std::string file = folder + "/" + e.name + ".css";
    WriteBytes(file, e.encode(kText));
    // info is run before and after the rewrite and must print the same result. This shows the
    // detected encoding and mark state survive, not just the expected bytes.
    std::string infoBefore = RunCli({"info", file}).out;
    CliResult r = RunCli({"format", "--spec", kSpec, "-i", file});
    EXPECT_EQ(r.status, 0) << e.name << r.err;
    EXPECT_TRUE(r.out.empty()) << e.name;
    EXPECT_EQ(ReadBytes(file), e.encode(kFormatted)) << e.name;
    EXPECT_EQ(RunCli({"info", file}).out, infoBefore) << e.name;
  }
  // Only the files themselves: no temporary file is left behind.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), {}), std::size(kEncodings));
}

// Without -i, the output is UTF-8 even though the file is UTF-16, and the file on disk is left as
// it was.
TEST(InPlace, StandardOutputIsUtf8WhateverTheFile) {
  std::string file = ScratchFolder("in-place-stdout") + "/utf16.css";
  WriteBytes(file, Utf16Bytes(kText, true));
  CliResult r = RunCli({"format", "--spec", kSpec, file});
  EXPECT_EQ(r.out, kFormatted);
  EXPECT_EQ(ReadBytes(file), Utf16Bytes(kText, true));
}

TEST(InPlace, UnchangedFileIsNotWritten) {
  std::string file = ScratchFolder("in-place-unchanged") + "/done.css";
  WriteBytes(file, kFormatted);
  // The file's modification time is set one hour back, so any write, even of identical bytes,
  // would change it. Equal times afterwards show format did not write.
  auto before = std::filesystem::last_write_time(file) - std::chrono::hours(1);
  std::filesystem::last_write_time(file, before);
  CliResult r = RunCli({"format", "--spec", kSpec, "-i", file});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(std::filesystem::last_write_time(file), before);
}

// -i with "-" is a usage error: status 2 and no output. -i on a missing file gives one exact
// "Cannot read" line, and the attempt must not create the file.
TEST(InPlace, RefusedForStandardInputAndMissingFiles) {
  CliResult in = RunCli({"format", "-i", "-"}, kText);
  EXPECT_EQ(in.status, 2);
  EXPECT_NE(in.err.find("-i rewrites a file, not standard input"), std::string::npos) << in.err;
  EXPECT_TRUE(in.out.empty());

  std::string missing = ScratchFolder("in-place-missing") + "/gone.css";
  CliResult gone = RunCli({"sweep", "--spec", kSpec, "-i", missing});
  EXPECT_EQ(gone.status, 2);
  EXPECT_EQ(gone.err, "stylewick-cli: Cannot read \"" + missing + "\": No such file or directory\n");
  EXPECT_FALSE(std::filesystem::exists(missing));
}

TEST(InPlace, StandardInputIsFormatted) {
  // UTF-16 input (flag false) on standard input without -i is decoded and printed as UTF-8.
  CliResult r = RunCli({"format", "--spec", kSpec, "-"}, Utf16Bytes(kText, false));
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, kFormatted);
}

}  // namespace
}  // namespace stylewick::cli::testing
