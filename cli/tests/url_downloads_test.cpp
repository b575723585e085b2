// urls --downloads: where a download of a stylesheet's addresses would write,
// and which addresses it refuses.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// HOME as the program sees it, for one test.
class HomeFolder {
public:
  // Sets HOME in this process's environment; Run passes environ on to the child, so the program
  // sees this path.
  explicit HomeFolder(const std::string& path) {
    if (const char* old = std::getenv("HOME")) old_ = old;
    ::setenv("HOME", path.c_str(), 1);
  }
  ~HomeFolder() { ::setenv("HOME", old_.c_str(), 1); }

private:
  std::string old_;
};

// Runs urls --downloads and expects exit 0. A reply that is not JSON makes json::parse throw,
// which fails the test.
json Downloads(const std::string& base, const std::string& file) {
  CliResult r = RunCli({"urls", "--downloads", "--base", base, file});
  EXPECT_EQ(r.status, 0) << r.err;
  return json::parse(r.out);
}

// A destination of nullptr serializes as JSON null, which is the value a refused address is
// expected to carry.
json Row(const std::string& source, const std::string& url, const json& destination, const std::string& reason,
         bool exists) {
  return {{"source", source}, {"url", url}, {"destination", destination}, {"reason", reason}, {"exists", exists}};
}

TEST(UrlsDownloads, RowsStayInsideTheMirroredSite) {
  // canonical resolves the temporary path to an absolute form without links, so the expected
  // strings are built from the same form of the path.
  const std::string home = fs::canonical(ScratchFolder("downloads-site")).string();
  const std::string site = home + "/try/site";
  fs::create_directories(site + "/css");
  fs::create_directories(site + "/img");
  WriteBytes(site + "/img/there.png", "old");
  // The addresses cover a file that exists, a query string, a different letter case, an escape
  // above the site, a data: URL, a fragment and another host.
  WriteBytes(site + "/css/site.css",
             "body { background: url(../img/there.png) }\n"
             ".a { background: url('../img/new.png?v=2') }\n"
             ".b { background: url(../IMG/There.png) }\n"
             ".c { background: url(\"../../../.config/autostart/x.desktop\") }\n"
             ".d { background: url(data:image/png;base64,AAAA) }\n"
             ".e { behavior: url(#shape) }\n"
             ".f { background: url(https://other.example/x.png) }\n");
  HomeFolder use(home);
  // Only four of the seven addresses appear, ordered by source. The data:, "#shape" and
  // "../IMG/There.png" addresses are absent, and exists is true only for there.png, which was
  // written above. The target is the site folder itself, because the base's /css/site.css maps
  // onto site/css/site.css.
  json expected = {
      {"target", site},
      {"rows",
       {Row("../../../.config/autostart/x.desktop", "http://127.0.0.1:8000/.config/autostart/x.desktop", nullptr,
            "names a hidden or parent folder", false),
        Row("../img/new.png?v=2", "http://127.0.0.1:8000/img/new.png?v=2", site + "/img/new.png", "", false),
        Row("../img/there.png", "http://127.0.0.1:8000/img/there.png", site + "/img/there.png", "", true),
        Row("https://other.example/x.png", "https://other.example/x.png", nullptr, "another host", false)}},
  };
  EXPECT_EQ(Downloads("http://127.0.0.1:8000/css/site.css", site + "/css/site.css"), expected);
}

// A stylesheet right below $HOME keeps its own folder as the target, so its
// "../" addresses have no place.
TEST(UrlsDownloads, NeverRaisedToHome) {
  // The stylesheet sits at home/css/a.css, so a target one level up would be HOME itself.
  const std::string home = fs::canonical(ScratchFolder("downloads-home")).string();
  fs::create_directories(home + "/css");
  WriteBytes(home + "/css/a.css", "p { background: url(../img/x.png) } q { background: url(i/y.png) }\n");
  HomeFolder use(home);
  json result = Downloads("https://host/css/a.css", home + "/css/a.css");
  EXPECT_EQ(result["target"], home + "/css");
  // "../img/x.png" would leave home/css, while "i/y.png" stays inside it.
  EXPECT_EQ(result["rows"][0]["reason"], "outside the stylesheet's site");
  EXPECT_EQ(result["rows"][1]["destination"], home + "/css/i/y.png");
}

// Each argument list must exit with 2 and write nothing to stdout. args[2] in the message tells
// the cases apart.
TEST(UrlsDownloads, NeedsTheBaseAndAFile) {
  const std::string file = TestFile("urls.css");
  // The cases are: no --base; standard input as FILE; -i; and --list given together with
  // --downloads, which RunUrls counts as two modes.
  for (const std::vector<std::string>& args : std::vector<std::vector<std::string>>{
           {"urls", "--downloads", file},
           {"urls", "--downloads", "--base", "http://h/a.css", "-"},
           {"urls", "--downloads", "--base", "http://h/a.css", "-i", file},
           {"urls", "--downloads", "--list", "--base", "http://h/a.css", file}}) {
    CliResult r = RunCli(args);
    EXPECT_EQ(r.status, 2) << args[2];
    EXPECT_TRUE(r.out.empty());
  }
}

}  // namespace
}  // namespace stylewick::cli::testing
