/*
 * Tests where downloaded resources land. ResourceTargetFolder pairs a local folder with the site
 * address it mirrors, climbing from the stylesheet's or page's folder while the trailing URL
 * folder names repeat. ResourceDestination then maps a resolved address to a file below that
 * folder, or names a DestinationRefusal. The row builders apply the same rules to stylesheet
 * addresses and HTML tags. They drop data and fragment addresses and mark each row as existing,
 * missing or failed.
 */
#include "services/resource_destination.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "services/file_io.h"
#include "services/html/html_file_reader.h"
#include "services/html/html_resources.h"
#include "services/resource_rows.h"
#include "services/url.h"
#include "temporary_folder.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// home/try/site holds css/ (the stylesheet's folder) and img/; img/out is a
// link to a folder outside the site.
class SiteFolder {
public:
  // there.png exists beforehand so that rows can report a file already present, and the img/out
  // link leads to a folder outside the site.
  SiteFolder() {
    fs::create_directories(Path("home/try/site/css"));
    fs::create_directories(Path("home/try/site/img"));
    fs::create_directories(Path("outside"));
    fs::create_directory_symlink(Path("outside"), Path("home/try/site/img/out"));
    WriteFileAtomically(Path("home/try/site/img/there.png"), "old");
  }
  // weakly_canonical resolves symbolic links and dot segments in the existing part of the path, so
  // every expected path is given in resolved form.
  std::string Path(const std::string& relative = "") const {
    return fs::weakly_canonical(folder_.Path(relative)).string();
  }
  std::string Site(const std::string& relative = "") const { return Path("home/try/site/" + relative); }
  std::string Home() const { return Path("home"); }

private:
  TemporaryFolder folder_;
};

constexpr const char* kSheetUrl = "https://host/css/a.css";

struct AddressCase {
  const char* address;      // as written in the stylesheet
  const char* inside;       // the destination below the site; empty when refused
  DestinationRefusal refusal;
};

std::ostream& operator<<(std::ostream& os, const AddressCase& c) { return os << '"' << c.address << '"'; }

class ResourceDestinationAddresses : public ::testing::TestWithParam<AddressCase> {
protected:
  static SiteFolder* site_;
  // One site is made for the whole suite and shared by every address case.
  static void SetUpTestSuite() { site_ = new SiteFolder; }
  static void TearDownTestSuite() {
    delete site_;
    site_ = nullptr;
  }
};
SiteFolder* ResourceDestinationAddresses::site_ = nullptr;

TEST_P(ResourceDestinationAddresses, StayInsideTheSiteOrAreRefused) {
  const AddressCase& c = GetParam();
  ResourceTarget target = ResourceTargetFolder(site_->Site("css"), kSheetUrl, site_->Home());
  ASSERT_EQ(target.Folder, site_->Site());
  // Each address is first resolved against the stylesheet's URL, so each refusal judges the
  // absolute address.
  ResourceDestinationResult result = ResourceDestination(target, ResolveUrl(kSheetUrl, c.address));
  EXPECT_EQ(result.Refusal, c.refusal);
  EXPECT_EQ(result.Path, *c.inside ? site_->Site(c.inside) : "");
}

// A relative ../ chain cannot climb above the URL's root, so ../../../../../etc/passwd lands at
// site/etc/passwd. Dot segments left in an absolute or encoded address are refused as hidden
// names. Scheme and host match without regard to letter case, and an explicit port 443 counts as
// the same site. img/out/x.png is refused because the link leads outside.
INSTANTIATE_TEST_SUITE_P(
    ResourceDestination, ResourceDestinationAddresses,
    ::testing::Values(
        AddressCase{"../img/x.png", "img/x.png", DestinationRefusal::None},
        AddressCase{"./img/x.png", "css/img/x.png", DestinationRefusal::None},
        AddressCase{"caf%C3%A9%20noir.png", "css/caf\xC3\xA9 noir.png", DestinationRefusal::None},
        AddressCase{"x.png?v=2#top", "css/x.png", DestinationRefusal::None},
        AddressCase{"/abs/x.png", "abs/x.png", DestinationRefusal::None},
        AddressCase{"../../../../../etc/passwd", "etc/passwd", DestinationRefusal::None},
        AddressCase{"HTTPS://HOST:443/img/x.png", "img/x.png", DestinationRefusal::None},
        AddressCase{"../../.config/autostart/x.desktop", "", DestinationRefusal::HiddenName},
        AddressCase{".config/x", "", DestinationRefusal::HiddenName},
        AddressCase{"img/.htaccess", "", DestinationRefusal::HiddenName},
        AddressCase{"%2e%2e/%2e%2e/x.png", "", DestinationRefusal::HiddenName},
        AddressCase{"https://host/css/../../x.png", "", DestinationRefusal::HiddenName},
        AddressCase{"..%2F..%2Fx.png", "", DestinationRefusal::EncodedSlash},
        AddressCase{"img%2fx.png", "", DestinationRefusal::EncodedSlash},
        AddressCase{"x%00.png", "", DestinationRefusal::ControlCharacter},
        AddressCase{"x%0A.png", "", DestinationRefusal::ControlCharacter},
        AddressCase{"../img/out/x.png", "", DestinationRefusal::LeadsOutside},
        AddressCase{"../img", "", DestinationRefusal::ExistingFolder},
        AddressCase{"img/", "", DestinationRefusal::NoFileName},
        AddressCase{"//other/x.png", "", DestinationRefusal::AnotherHost},
        AddressCase{"https://host@evil.example/x.png", "", DestinationRefusal::AnotherHost},
        AddressCase{"https://host:8443/x.png", "", DestinationRefusal::AnotherPort},
        AddressCase{"http://host/x.png", "", DestinationRefusal::AnotherScheme},
        AddressCase{"ftp://host/x.png", "", DestinationRefusal::NotHttp},
        AddressCase{"file:///etc/passwd", "", DestinationRefusal::NotHttp}));

struct TargetCase {
  const char* name;
  const char* folder;  // below the test's folder; "/..." for a folder of the root
  const char* url;
  const char* targetFolder;
  const char* targetAddress;
};

std::ostream& operator<<(std::ostream& os, const TargetCase& c) { return os << c.folder << " at " << c.url; }

class ResourceDestinationTarget : public ::testing::TestWithParam<TargetCase> {
protected:
  SiteFolder site_;
  // A leading slash marks an absolute folder, used as is; any other path lies below the test's
  // folder.
  std::string Local(const char* path) const { return *path == '/' ? std::string(path) : site_.Path(path); }
};

TEST_P(ResourceDestinationTarget, RaisesOverTheFoldersTheUrlRepeats) {
  const TargetCase& c = GetParam();
  // The folder climbs one level for each trailing URL folder whose decoded name equals the local
  // name exactly. It never climbs to the home folder or above it, nor to the root. Without an http
  // address the folder stays put and the address is empty.
  ResourceTarget target = ResourceTargetFolder(Local(c.folder), c.url, site_.Home());
  EXPECT_EQ(target.Folder, Local(c.targetFolder));
  EXPECT_EQ(target.Address, c.targetAddress);
}

INSTANTIATE_TEST_SUITE_P(
    ResourceDestination, ResourceDestinationTarget,
    ::testing::Values(
        TargetCase{"Mirrored", "home/try/site/css", "https://host/css/a.css", "home/try/site", "https://host/"},
        TargetCase{"MirroredTwice", "home/try/site/a/b", "http://host:8000/a/b/x.css", "home/try/site",
                   "http://host:8000/"},
        TargetCase{"PartlyMirrored", "home/try/site/x/css", "https://host/lib/css/a.css?v=1", "home/try/site/x",
                   "https://host/lib/"},
        TargetCase{"EscapedName", "home/try/my dir", "https://host/my%20dir/a.css", "home/try", "https://host/"},
        TargetCase{"NotMirrored", "home/try/styles", "https://host/css/a.css", "home/try/styles",
                   "https://host/css/"},
        TargetCase{"LetterCaseCounts", "home/try/CSS", "https://host/css/a.css", "home/try/CSS",
                   "https://host/css/"},
        TargetCase{"NeverHome", "home/css", "https://host/css/a.css", "home/css", "https://host/css/"},
        TargetCase{"StopsBelowHome", "home/a/b", "https://host/a/b/x.css", "home/a", "https://host/a/"},
        TargetCase{"NeverTheRoot", "/stylewick-site", "https://host/stylewick-site/a.css", "/stylewick-site",
                   "https://host/stylewick-site/"},
        TargetCase{"NoHttpAddress", "home/try/site/css", "file:///srv/css/a.css", "home/try/site/css", ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ResourceDestinationTargetless, RefusesEveryAddress) {
  ResourceTarget none;
  // An empty target is refused as NoTargetFolder, and a folder without an address is refused as
  // NoTargetAddress.
  EXPECT_EQ(ResourceDestination(none, "https://host/x.png").Refusal, DestinationRefusal::NoTargetFolder);
  ResourceTarget local{"/srv/site", ""};
  EXPECT_EQ(ResourceDestination(local, "https://host/x.png").Refusal, DestinationRefusal::NoTargetAddress);
  EXPECT_EQ(RefusalText(DestinationRefusal::NoTargetAddress), "the stylesheet's URL is not an http or https address");
  EXPECT_EQ(RefusalText(DestinationRefusal::OutsideSite, true), "outside the page's site");
}

// A stylesheet in a folder that does not mirror its URL: "../" leads out of
// the site's address.
TEST(ResourceDestinationOutside, AddressesAboveTheTargetAreRefused) {
  SiteFolder site;
  ResourceTarget target = ResourceTargetFolder(site.Site("css"), "https://host/theme/a.css", site.Home());
  EXPECT_EQ(ResourceDestination(target, "https://host/img/x.png").Refusal, DestinationRefusal::OutsideSite);
  // theme2 only shares a prefix with theme, which shows that folders are compared whole.
  EXPECT_EQ(ResourceDestination(target, "https://host/theme2/x.png").Refusal, DestinationRefusal::OutsideSite);
  EXPECT_EQ(ResourceDestination(target, "https://host/theme/i/x.png").Path, site.Site("css/i/x.png"));
}

// Gathers the row fields a test compares, so the defaulted == and the printer below can show the
// whole row on a mismatch.
struct RowView {
  std::string source, url, destination, reason;
  bool exists, checkable, checked;
  ResourceState state;
  bool operator==(const RowView&) const = default;
};

std::ostream& operator<<(std::ostream& os, const RowView& r) {
  return os << r.source << " | " << r.url << " | " << r.destination << " | " << r.reason << " | " << r.exists
            << r.checkable << r.checked << " | " << int(r.state);
}

std::vector<RowView> View(const std::vector<ResourceRow>& rows) {
  std::vector<RowView> out;
  for (const ResourceRow& r : rows)
    out.push_back({r.Source, r.SourceUrl, r.Destination, r.Reason, r.Exists, r.Checkable, r.Checked, r.State});
  return out;
}

TEST(ResourceDestinationRows, StylesheetRowsAreSortedOnceEachAndConfined) {
  SiteFolder site;
  ResourceTarget target = ResourceTargetFolder(site.Site("css"), kSheetUrl, site.Home());
  std::vector<std::string> addresses{"../img/there.png", "b.png",          "data:image/png;base64,AAAA",
                                     "#shape",           "../IMG/x.png",   "../img/X.png",
                                     "B.PNG",            "//other/y.png"};
  using S = ResourceState;
  // Data and fragment addresses are dropped, and addresses that differ only in letter case are
  // kept once, with the first spelling. Rows are ordered by source, ignoring case. A present file
  // is Exists and unchecked, and a missing one is Missing and checked. A refused one is Failed,
  // with its reason and no destination.
  std::vector<RowView> expected{
      {"../img/there.png", "https://host/img/there.png", site.Site("img/there.png"), "", true, true, false,
       S::Exists},
      {"../IMG/x.png", "https://host/IMG/x.png", site.Site("IMG/x.png"), "", false, true, true, S::Missing},
      {"//other/y.png", "https://other/y.png", "", "another host", false, false, false, S::Failed},
      {"b.png", "https://host/css/b.png", site.Site("css/b.png"), "", false, true, true, S::Missing},
  };
  EXPECT_EQ(View(StylesheetResourceRows(addresses, kSheetUrl, target)), expected);
}

TEST(ResourceDestinationRows, PageRowsFollowTheSameRules) {
  SiteFolder site;
  const std::string page = site.Site("pages/p.html");
  fs::create_directories(site.Site("pages"));
  WriteFileAtomically(page,
                      "<html><body><img src=\"../img/there.png\"><img src=\"data:image/gif;base64,R0\">"
                      "<img src=\".cache/x.png\"><area href=\"#top\"><img src=\"pic.png?v=1\"></body></html>");
  HtmlMessageList messages;
  THTMLFileReader reader(messages);
  bool success = false;
  reader.ReadFromFile(page, success);
  ASSERT_TRUE(success);
  const std::string url = "https://host/pages/p.html";
  std::vector<std::string> lines;
  CollectHtmlResources(reader, url, lines);
  ResourceTarget target = ResourceTargetFolder(site.Site("pages"), url, site.Home());
  using S = ResourceState;
  std::vector<RowView> expected{
      {"<img src=\"../img/there.png\">", "https://host/img/there.png", site.Site("img/there.png"), "", true, true,
       false, S::Exists},
      {"<img src=\".cache/x.png\">", "https://host/pages/.cache/x.png", "", "names a hidden or parent folder", false,
       false, false, S::Failed},
      {"<img src=\"pic.png?v=1\">", "https://host/pages/pic.png?v=1", site.Site("pages/pic.png"), "", false, true,
       true, S::Missing},
  };
  // Each row's source is the whole tag. The hidden .cache folder fails, and the query is kept in
  // the URL but left out of the file name.
  EXPECT_EQ(View(HtmlResourceRows(lines, target)), expected);
}

TEST(ResourceDestinationRows, DataAndFragmentAddressesAreNoResources) {
  // Leading spaces are skipped and the data prefix matches in any letter case; empty or blank
  // addresses are no resources either.
  for (const char* address : {"data:image/png;base64,AA", " DATA:x", "#a", "  #", "", "  "})
    EXPECT_FALSE(IsDownloadableAddress(address)) << address;
  // These count as files because only a leading data: scheme or a leading # marks an address as no
  // resource.
  for (const char* address : {"x.png", "data.png", "a#b.png", "//h/data:x"})
    EXPECT_TRUE(IsDownloadableAddress(address)) << address;
}

}  // namespace
}  // namespace stylewick
