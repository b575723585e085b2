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

TEST(Html, ListsEveryStylesheetInPageOrder) {
  CliResult r = RunCli({"html", "--list", "--format", "json", kPage});
  EXPECT_EQ(r.status, 0) << r.err;
  json list = json::parse(r.out);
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

  CliResult text = RunCli({"html", "--list", kPage});
  EXPECT_EQ(text.out, "1: linked css/site.css -> " + TestFile("page/css/site.css") +
                          " (19 bytes) media \"screen\"\n"
                          "2: missing css/gone.css title \"Gone\" alternate\n"
                          "3: online https://cdn.example/x.css\n"
                          "4: embedded (18 bytes)\n");
}

TEST(Html, ExtractsOneStylesheet) {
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

TEST(Html, MissingPageAndStandardInput) {
  CliResult missing = RunCli({"html", "--list", TestFile("page/none.html")});
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.err.find("none.html\": No such file or directory"), std::string::npos) << missing.err;
  EXPECT_EQ(RunCli({"html", "--list", "-"}, "<html></html>").status, 2);
}

}  // namespace
}  // namespace stylewick::cli::testing
