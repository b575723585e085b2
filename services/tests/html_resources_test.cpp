/*
 * Tests CollectHtmlResources, which turns the resources referenced by a read page into lines of
 * three fields split by kResourceFieldSeparator: the tag as written, its address resolved against
 * a base URL, and a local path. It also tests SplitResourceLine, which turns such a line back into
 * an HtmlResource. The fixture writes a page into a per-process temporary folder, reads it with
 * THTMLFileReader and returns the split lines.
 */
#include "services/html/html_resources.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "services/file_io.h"
#include "services/html/html_file_reader.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

class HtmlResources : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("stylewick-resources-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  // ReadFromFile's result and success are not checked here; every page is plain markup written
  // just before.
  std::vector<HtmlResource> Collect(const std::string& page, const std::string& html, const std::string& base) {
    WriteFileAtomically((dir_ / page).string(), html);
    THTMLFileReader reader(messages_);
    bool success = false;
    reader.ReadFromFile((dir_ / page).string(), success);
    std::vector<std::string> lines;
    CollectHtmlResources(reader, base, lines);
    std::vector<HtmlResource> resources;
    for (const std::string& line : lines) resources.push_back(SplitResourceLine(line));
    return resources;
  }
  std::string Local(const std::string& name) const { return (dir_ / name).string(); }

  fs::path dir_;
  HtmlMessageList messages_;
};

TEST_F(HtmlResources, ListsEachResourceOnceInAttributeOrder) {
  fs::copy(fs::path(STYLEWICK_TEST_DATA) / "html_host", dir_, fs::copy_options::recursive);
  THTMLFileReader reader(messages_);
  bool success = false;
  reader.ReadFromFile(Local("page.html"), success);
  std::vector<std::string> lines;
  CollectHtmlResources(reader, "http://cafe.example/menu/page.html", lines);
  const std::string sep(1, kResourceFieldSeparator);
  // Four lines, each resource once: a local path is given only when the address lies under the
  // page's folder on the base host, otherwise the third field is empty.
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], "<img src=\"img/logo.png\">" + sep + "http://cafe.example/menu/img/logo.png" + sep +
                          Local("img/logo.png"));
  EXPECT_EQ(lines[1], "<table background=\"img/paper.jpg\">" + sep + "http://cafe.example/menu/img/paper.jpg" +
                          sep + Local("img/paper.jpg"));
  // Outside the page's folder, or on another host: no place to put it.
  EXPECT_EQ(lines[2], "<td background=\"../outside.png\">" + sep + "http://cafe.example/outside.png" + sep);
  EXPECT_EQ(lines[3], "<input src=\"http://cdn.example.org/go.png\">" + sep + "http://cdn.example.org/go.png" + sep);
}

TEST_F(HtmlResources, FindsTheLocalPlaceOfAddresses) {
  auto resources = Collect("p.html",
                           "<body background=\"bg/a%20b.png?v=2\"><img src=\"http://H/a/img/x.png\">"
                           "<img src=\"/root.png\"><img src=\"data:image/png;base64,AAAA\"><area href=\"map/m.png\">"
                           "<img src=\"\"></body>",
                           "http://h/a/p.html");
  // Six tags give five entries: the empty src is skipped. The body background comes last though it
  // is first in the text, and a host differing only in case still maps to the page folder.
  ASSERT_EQ(resources.size(), 5u);
  EXPECT_EQ(resources[0].Source, "<img src=\"http://H/a/img/x.png\">");
  EXPECT_EQ(resources[0].LocalPath, Local("img/x.png"));
  // A root-relative address resolves to the host root, outside the page's folder, so it has no
  // local place; neither has the data: address.
  EXPECT_EQ(resources[1].Url, "http://h/root.png");
  EXPECT_EQ(resources[1].LocalPath, "");
  EXPECT_EQ(resources[2].LocalPath, "");
  EXPECT_EQ(resources[3].Source, "<area href=\"map/m.png\">");
  EXPECT_EQ(resources[3].LocalPath, Local("map/m.png"));
  EXPECT_EQ(resources[4].Source, "<body background=\"bg/a%20b.png?v=2\">");
  EXPECT_EQ(resources[4].Url, "http://h/a/bg/a%20b.png?v=2");
  // The address keeps %20 and the query, while the local path decodes the escape and drops the
  // query.
  EXPECT_EQ(resources[4].LocalPath, Local("bg/a b.png"));
}

TEST_F(HtmlResources, WithoutABaseAddressOnlyRelativeResourcesHaveAPlace) {
  // Without a base, a relative address is kept as written and maps next to the page, while an
  // absolute one has no local place.
  auto resources = Collect("p.html", "<img src=\"x.png\"><img src=\"https://h/y.png\">", "");
  ASSERT_EQ(resources.size(), 2u);
  EXPECT_EQ(resources[0].Url, "x.png");
  EXPECT_EQ(resources[0].LocalPath, Local("x.png"));
  EXPECT_EQ(resources[1].Url, "https://h/y.png");
  EXPECT_EQ(resources[1].LocalPath, "");
}

TEST(HtmlResourceLine, SplitsIntoItsFields) {
  HtmlResource r = SplitResourceLine(std::string("a\xFE") + "b\xFE" + "c");
  EXPECT_EQ(r.Source, "a");
  EXPECT_EQ(r.Url, "b");
  EXPECT_EQ(r.LocalPath, "c");
  // A line with only one field leaves the others empty.
  r = SplitResourceLine("only");
  EXPECT_EQ(r.Source, "only");
  EXPECT_EQ(r.Url, "");
}

}  // namespace
}  // namespace stylewick
