// stylewick-cli html: the stylesheets of a page.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

using nlohmann::json;

// page/index.html: a linked local file, a missing alternate one, an online
// one and an embedded block, in that order.
const std::string kPage = TestFile("page/index.html");

// --list --format json gives one object per stylesheet, in page order. The first object, a linked
// stylesheet, is checked field by field: href as written, the file it resolves to, media, title,
// rel and its length in bytes.
TEST(Html, ListsEveryStylesheetInPageOrder) {
  CliResult r = RunCli({"html", "--list", "--format", "json", kPage});
  EXPECT_EQ(r.status, 0) << r.err;
  json list = json::parse(r.out);
  // There are exactly four entries: a missing or online stylesheet is still listed, not skipped.
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0], json({{"index", 1}, {"place", "linked"}, {"href", "css/site.css"},
                           {"file", TestFile("page/css/site.css")}, {"media", "screen"}, {"title", ""},
                           {"rel", "persistent"}, {"length", 19}}));
  EXPECT_EQ(list[1]["place"], "missing");
  EXPECT_EQ(list[1]["rel"], "alternate");
  EXPECT_EQ(list[1]["title"], "Gone");
  EXPECT_EQ(list[2]["place"], "online");
  EXPECT_EQ(list[3]["place"], "embedded");
  EXPECT_EQ(list[3]["length"], 18);

  // In text form each stylesheet gets one line, numbered from 1, showing only the fields that
  // apply. Entry 1 shows no title or rel, while entry 2 shows title "Gone" and "alternate".
  // Lengths appear only for stylesheets whose text could be read.
  CliResult text = RunCli({"html", "--list", kPage});
  EXPECT_EQ(text.out, "1: linked css/site.css -> " + TestFile("page/css/site.css") +
                          " (19 bytes) media \"screen\"\n"
                          "2: missing css/gone.css title \"Gone\" alternate\n"
                          "3: online https://cdn.example/x.css\n"
                          "4: embedded (18 bytes)\n");
}

TEST(Html, ExtractsOneStylesheet) {
  // --extract prints the stylesheet's text unchanged and also accepts the --extract=N form. The
  // embedded block keeps its leading newline.
  EXPECT_EQ(RunCli({"html", "--extract", "1", kPage}).out, "h1 { color: blue }\n");
  EXPECT_EQ(RunCli({"html", "--extract=4", kPage}).out, "\np { color: red }\n");
  // What cannot be printed fails with one line naming the page.
  for (const char* n : {"2", "3", "5"}) {
    CliResult r = RunCli({"html", "--extract", n, kPage});
    EXPECT_EQ(r.status, 2) << n;
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(kPage), std::string::npos) << r.err;
    EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << r.err;
  }
}

// The test page with its embedded block's text ("\np { color: red }\n") replaced.
std::string PageWithStyle(const std::string& text) {
  // The page is read and the first occurrence of the embedded text is replaced. If the page lacked
  // that text, find would return npos and std::string::replace would throw std::out_of_range.
  std::string page = ReadBytes(kPage);
  const std::string old = "\np { color: red }\n";
  return page.replace(page.find(old), old.size(), text);
}

TEST(Html, ReplacesAnEmbeddedStylesheetAndNothingElse) {
  std::string folder = ScratchFolder("html-replace");
  std::string sheet = folder + "/new.css";
  const std::string text = "h1 { color: \xC3\xA9 }\r\n";  // taken byte for byte, line break and all
  WriteBytes(sheet, text);

  // The replacement text comes from a file here, and from standard input when "-" is given. Both
  // runs print the whole page with only the style's text changed.
  CliResult printed = RunCli({"html", "--replace", "4", sheet, kPage});
  EXPECT_EQ(printed.status, 0) << printed.err;
  EXPECT_EQ(printed.out, PageWithStyle(text));
  CliResult piped = RunCli({"html", "--replace=4", "-", kPage}, text);
  EXPECT_EQ(piped.out, PageWithStyle(text)) << piped.err;

  // In place: the page file alone changes, and only in the style's text.
  std::string page = folder + "/index.html";
  WriteBytes(page, ReadBytes(kPage));
  // With -i nothing goes to standard output and the page copy is rewritten. Extracting stylesheet
  // 4 afterwards returns the new text byte for byte, its CRLF included.
  CliResult inPlace = RunCli({"html", "--replace", "4", sheet, "-i", page});
  EXPECT_EQ(inPlace.status, 0) << inPlace.err;
  EXPECT_TRUE(inPlace.out.empty());
  EXPECT_EQ(ReadBytes(page), PageWithStyle(text));
  EXPECT_EQ(RunCli({"html", "--extract", "4", page}).out, text);
}

TEST(Html, ReplacedPagesKeepTheirEncoding) {
  std::string folder = ScratchFolder("html-replace-utf16");
  std::string page = folder + "/page.html";
  const std::string html = "<html>\r\n<head>\r\n<style>\r\na{}\r\n</style>\r\n</head>\r\n<body>\xC3\xA9</body>\r\n";
  WriteBytes(page, Utf16Bytes(html, true));
  // Stylesheet 1 is replaced with "b{}", which takes the place of everything between the style
  // tags, so the CRLFs around "a{}" go too. The page comes back in the same UTF-16 form, and
  // without -i the page file is left as written.
  CliResult r = RunCli({"html", "--replace", "1", "-", page}, "b{}");
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out, Utf16Bytes("<html>\r\n<head>\r\n<style>b{}</style>\r\n</head>\r\n<body>\xC3\xA9</body>\r\n", true));
  EXPECT_EQ(ReadBytes(page), Utf16Bytes(html, true));
}

TEST(Html, ReplaceRefusesLinkedStylesheetsAndBadNumbers) {
  std::string page = ScratchFolder("html-replace-refused") + "/index.html";
  WriteBytes(page, ReadBytes(kPage));
  // Stylesheet 1 is linked, so replacing it is refused with status 2 and one exact line naming the
  // page and the href. The page copy is not modified.
  CliResult linked = RunCli({"html", "--replace", "1", "-", "-i", page}, "x{}");
  EXPECT_EQ(linked.status, 2);
  EXPECT_EQ(linked.err, "stylewick-cli: stylesheet 1 of \"" + page +
                            "\" is linked (href \"css/site.css\"): edit its file instead\n");

  // A page with four stylesheets has no number 5. The message states the count and points to the
  // html help.
  CliResult range = RunCli({"html", "--replace", "5", "-", page}, "x{}");
  EXPECT_EQ(range.status, 2);
  EXPECT_NE(range.err.find("has 4 stylesheets, no number 5 (see \"stylewick-cli html --help\")"), std::string::npos)
      << range.err;

  // These are usage errors: --replace given only one path, --extract combined with -i, and
  // --replace combined with --list. Each must exit 2 and mention --help. args[2] labels a failure
  // with the option value.
  for (std::vector<std::string> args : {std::vector<std::string>{"html", "--replace", "4", page},
                                        {"html", "--extract", "4", "-i", page},
                                        {"html", "--replace", "4", "--list", "-", page}}) {
    CliResult usage = RunCli(args, "x{}");
    EXPECT_EQ(usage.status, 2) << args[2];
    EXPECT_NE(usage.err.find("--help"), std::string::npos) << usage.err;
  }
  // After all the refused runs, the page copy still equals the original page byte for byte.
  EXPECT_EQ(ReadBytes(page), ReadBytes(kPage));
  EXPECT_TRUE(linked.out.empty() && range.out.empty());
}

// A missing page exits 2 with the system's "No such file or directory" text after the quoted path.
// html on standard input ("-") also ends with status 2.
TEST(Html, MissingPageAndStandardInput) {
  CliResult missing = RunCli({"html", "--list", TestFile("page/none.html")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.html\": No such file or directory"), std::string::npos) << missing.err;
  EXPECT_EQ(RunCli({"html", "--list", "-"}, "<html></html>").status, 2);
}

}  // namespace
}  // namespace stylewick::cli::testing
