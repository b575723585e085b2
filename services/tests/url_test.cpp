/*
 * Table-driven tests of the address helpers in services/url.h. Each parameterised suite pairs a
 * small struct of inputs and the expected result with an operator<< so that gtest names a failing
 * case by its input. The suites cover resolving against a base, making an address relative,
 * splitting off file name, folder and extension, converting between file URLs and paths, and
 * finding the scheme. The last fixture builds a real folder tree in the temporary directory before
 * each test and removes it afterwards, because the link case needs entries on disk.
 */
#include "services/url.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "services/file_io.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// One row shared by the resolve and relativise suites: the page address, the address found in it,
// and the result; the fields point at string literals so rows can sit directly in a Values list.
struct UrlCase {
  const char* base;
  const char* input;
  const char* expected;
};

// Only base and input are printed, because EXPECT_EQ already shows the expected and actual results
// when a row fails.
std::ostream& operator<<(std::ostream& os, const UrlCase& c) {
  return os << '"' << c.base << "\" + \"" << c.input << '"';
}

class ResolveUrlCase : public ::testing::TestWithParam<UrlCase> {};

TEST_P(ResolveUrlCase, Resolves) { EXPECT_EQ(ResolveUrl(GetParam().base, GetParam().input), GetParam().expected); }

// For bases without a scheme, a leading slash still stays under the base folder ("/x.css" on
// "a/b/page.html" gives "a/b/x.css") and "./" is kept as written. Surplus ".." is kept for
// relative bases ("../x.css" on "page.html") but stops at the root for absolute ones: four levels
// up from "/home/u/site" gives "/x.css". For web bases, a query or fragment in the base does not
// count as part of its folder.
INSTANTIATE_TEST_SUITE_P(
    Addresses, ResolveUrlCase,
    ::testing::Values(
        // Bases without a scheme: everything is relative to the base's folder.
        UrlCase{"a/b/page.html", "../img/x.gif", "a/img/x.gif"}, UrlCase{"a/b/page.html", "/x.css", "a/b/x.css"},
        UrlCase{"a/b/page.html", "./x.css", "a/b/./x.css"}, UrlCase{"a/b/page.html", "c/d.png", "a/b/c/d.png"},
        UrlCase{"page.html", "x.css", "x.css"}, UrlCase{"page.html", "../x.css", "../x.css"},
        UrlCase{"a/page.html", "../../x.css", "../x.css"}, UrlCase{"", "img/x.png", "img/x.png"},
        UrlCase{"/home/u/site/page.html", "../../../../x.css", "/x.css"},
        UrlCase{"/home/u/page.html", "img/x.png", "/home/u/img/x.png"},
        // Addresses with a scheme come back unchanged.
        UrlCase{"a/b/page.html", "ftp://o/x.css", "ftp://o/x.css"},
        UrlCase{"http://h/a/", "HTTPS://h/x.css", "HTTPS://h/x.css"},
        UrlCase{"http://h/a/", "data:image/png;base64,AA/BB", "data:image/png;base64,AA/BB"},
        UrlCase{"http://h/a/", "mailto:x@y", "mailto:x@y"},
        // Bases with a scheme and a host follow the standard rules.
        UrlCase{"http://h/a/b/page.html", "/x.css", "http://h/x.css"},
        UrlCase{"https://h:8080/a/page.html", "//cdn.org/x.css", "https://cdn.org/x.css"},
        UrlCase{"http://h/a/b/page.html", "../img/x.gif", "http://h/a/img/x.gif"},
        UrlCase{"http://h/page.html", "../../x.gif", "http://h/x.gif"}, UrlCase{"http://h", "x.gif", "http://h/x.gif"},
        UrlCase{"http://h/a/page.php?p=1/2#top", "x.gif", "http://h/a/x.gif"},
        UrlCase{"http://h/a/page.html", "x.php?to=http://o/y", "http://h/a/x.php?to=http://o/y"},
        UrlCase{"http://h/a/page.html#old", "#new", "http://h/a/page.html#new"},
        UrlCase{"http://h/a/page.html?q", "?r", "http://h/a/page.html?r"}));

class MakeRelativeUrlCase : public ::testing::TestWithParam<UrlCase> {};

TEST_P(MakeRelativeUrlCase, Relativises) {
  EXPECT_EQ(MakeRelativeUrl(GetParam().base, GetParam().input), GetParam().expected);
}

// Hosts match ignoring case ("H" and "h"), while a different scheme, host or port leaves the
// target absolute. A target equal to the base folder becomes "./", the page itself becomes its
// file name, a query is carried along, and a target that is already relative comes back unchanged.
INSTANTIATE_TEST_SUITE_P(
    Addresses, MakeRelativeUrlCase,
    ::testing::Values(UrlCase{"http://h/a/b.html", "http://h/a/img/x.png", "img/x.png"},
                      UrlCase{"http://H/a/b/c.html", "http://h/a/x.png", "../x.png"},
                      UrlCase{"https://h/a/b.html", "https://h/a/b.html", "b.html"},
                      UrlCase{"https://h/a/b.html", "https://h/a/", "./"},
                      UrlCase{"https://h/a/b.html", "https://h/c/d/x.png?v=2", "../c/d/x.png?v=2"},
                      UrlCase{"ftp://h/a/b.html", "ftp://h/a/x.css", "x.css"},
                      UrlCase{"http://h/a/b.html", "http://other/a/x.png", "http://other/a/x.png"},
                      UrlCase{"http://h/a/b.html", "https://h/a/x.png", "https://h/a/x.png"},
                      UrlCase{"http://h:81/a/b.html", "http://h/a/x.png", "http://h/a/x.png"},
                      UrlCase{"/home/u/site/page.html", "/home/u/site/css/a.css", "css/a.css"},
                      UrlCase{"/home/u/site/page.html", "http://h/x.png", "http://h/x.png"},
                      UrlCase{"http://h/a/b.html", "img/x.png", "img/x.png"}));

// Expected UrlFileName, UrlDirectory and UrlExtension results for one url; the directory never
// keeps the trailing slash ("a/" gives "a").
struct PartCase {
  const char* url;
  const char* fileName;
  const char* directory;
  const char* extension;
};

std::ostream& operator<<(std::ostream& os, const PartCase& c) { return os << '"' << c.url << '"'; }

class UrlPartsCase : public ::testing::TestWithParam<PartCase> {};

TEST_P(UrlPartsCase, SplitsAtTheLastSlashAndDot) {
  EXPECT_EQ(UrlFileName(GetParam().url), GetParam().fileName);
  EXPECT_EQ(UrlDirectory(GetParam().url), GetParam().directory);
  EXPECT_EQ(UrlExtension(GetParam().url), GetParam().extension);
}

// The extension runs from the last dot of the file name and keeps the dot; a name without a dot
// counts whole. It is capped at 16 bytes without splitting a UTF-8 character: ".abcdefghijklmno"
// is 16 bytes, while ".ééééééé" is 1 + 7×2 = 15, since an eighth "é" would need 17.
INSTANTIATE_TEST_SUITE_P(
    Addresses, UrlPartsCase,
    ::testing::Values(PartCase{"http://h/a/x.png", "x.png", "http://h/a", ".png"},
                      PartCase{"x.tar.gz", "x.tar.gz", "", ".gz"}, PartCase{"a/", "", "a", ""},
                      PartCase{"a.b/README", "README", "a.b", "README"},
                      PartCase{"d/abcdefghijklmnopqrstuvwxyz", "abcdefghijklmnopqrstuvwxyz", "d", "abcdefghijklmnop"},
                      PartCase{"d/x.abcdefghijklmnopqrstuvwxyz", "x.abcdefghijklmnopqrstuvwxyz", "d",
                               ".abcdefghijklmno"},
                      // 16 bytes would split the last "é" in two.
                      PartCase{"d/x.éééééééé", "x.éééééééé", "d", ".ééééééé"}));

// One input and expected output, shared by both directions of the file URL conversion.
struct ConversionCase {
  const char* input;
  const char* expected;
};

std::ostream& operator<<(std::ostream& os, const ConversionCase& c) { return os << '"' << c.input << '"'; }

class FileUrlToPathCase : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(FileUrlToPathCase, Converts) { EXPECT_EQ(FileUrlToPath(GetParam().input), GetParam().expected); }

INSTANTIATE_TEST_SUITE_P(Addresses, FileUrlToPathCase,
                         ::testing::Values(ConversionCase{"file:///home/a/x.png", "/home/a/x.png"},
                                           ConversionCase{"FILE:///home/a%2Fb/c.css", "/home/a/b/c.css"},
                                           ConversionCase{"file:///home/My%20Pages/a.png", "/home/My Pages/a.png"},
                                           ConversionCase{"file://localhost/etc/x.css", "/etc/x.css"},
                                           ConversionCase{"file:///a%00b%zz", "/a%00b%zz"},
                                           ConversionCase{"file://server/share/x", "file://server/share/x"},
                                           ConversionCase{"see file:///x", "see file:///x"},
                                           ConversionCase{"http://h/x.png", "http://h/x.png"}));

class PathToFileUrlCase : public ::testing::TestWithParam<ConversionCase> {};

TEST_P(PathToFileUrlCase, Converts) { EXPECT_EQ(PathToFileUrl(GetParam().input), GetParam().expected); }

// Only absolute paths gain the prefix, with "%", "#" and "?" escaped and spaces left as they are;
// empty, relative and online input is returned unchanged.
INSTANTIATE_TEST_SUITE_P(Addresses, PathToFileUrlCase,
                         ::testing::Values(ConversionCase{"", ""},
                                           ConversionCase{"/home/My Pages/a.png", "file:///home/My Pages/a.png"},
                                           ConversionCase{"/x/100%#1?.png", "file:///x/100%25%231%3F.png"},
                                           ConversionCase{"img/x.png", "img/x.png"},
                                           ConversionCase{"http://h/x.png", "http://h/x.png"}));

// A literal "%41" must not come back as "A", and URL delimiters and non-ASCII bytes must survive
// byte for byte.
TEST(FileUrls, APathSurvivesTheRoundTrip) {
  for (const char* path : {"/home/a b/x%41.png", "/tmp/#1/?.css", "/ü/é.png"})
    EXPECT_EQ(FileUrlToPath(PathToFileUrl(path)), path);
}

// A scheme is reported lower-cased only when it starts the text and begins with a letter. A
// one-letter prefix such as "c:", a colon after a slash, or a leading digit yields none. Only http
// and https count as online here; ftp does not.
TEST(UrlScheme, IsFoundOnlyAtTheStart) {
  EXPECT_EQ(UrlScheme("HTTPS://x"), "https");
  EXPECT_EQ(UrlScheme("data:,x"), "data");
  EXPECT_EQ(UrlScheme("c:/x"), "");
  EXPECT_EQ(UrlScheme("img/a:b.png"), "");
  EXPECT_EQ(UrlScheme("1a:b"), "");
  EXPECT_TRUE(IsOnlineAddress("HTTPS://x/"));
  EXPECT_TRUE(IsOnlineAddress("http://x/"));
  EXPECT_FALSE(IsOnlineAddress("ftp://x/"));
}

// The tree is named after the process id, so separate processes running this suite at once get
// separate trees; TearDown removes it even after a failed expectation.
class PathInsideFolderTest : public ::testing::Test {
protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("stylewick-url-" + std::to_string(::getpid()));
    fs::create_directories(dir_ / "site" / "img");
    fs::create_directories(dir_ / "elsewhere");
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Returned without a trailing slash; one row appends a slash to check that both spellings are
  // accepted.
  std::string Site() const { return (dir_ / "site").string(); }
  fs::path dir_;
};

// Paths inside the folder come back joined and normalised, even when their folders do not exist
// yet or the path is already absolute. Anything leading out gives an empty string, and so do a
// sibling whose name begins with the folder's name ("site2"), the folder itself ("."), an empty
// path and an empty folder.
TEST_F(PathInsideFolderTest, KeepsPathsInsideAndRefusesTheRest) {
  EXPECT_EQ(PathInsideFolder(Site(), "img/x.png"), (dir_ / "site/img/x.png").string());
  EXPECT_EQ(PathInsideFolder(Site() + "/", "new/deep/x.png"), (dir_ / "site/new/deep/x.png").string());
  EXPECT_EQ(PathInsideFolder(Site(), "img/../x.png"), (dir_ / "site/x.png").string());
  EXPECT_EQ(PathInsideFolder(Site(), (dir_ / "site/img/y.png").string()), (dir_ / "site/img/y.png").string());
  EXPECT_EQ(PathInsideFolder(Site(), "../elsewhere/x.png"), "");
  EXPECT_EQ(PathInsideFolder(Site(), "img/../../x.png"), "");
  EXPECT_EQ(PathInsideFolder(Site(), "/etc/passwd"), "");
  EXPECT_EQ(PathInsideFolder(Site(), "../site2/x.png"), "");
  EXPECT_EQ(PathInsideFolder(Site(), "."), "");
  EXPECT_EQ(PathInsideFolder(Site(), ""), "");
  EXPECT_EQ(PathInsideFolder("", "x.png"), "");
}

// The link lies inside the folder but points at a sibling, so the spelled path looks inside while
// the real target is not.
TEST_F(PathInsideFolderTest, ALinkLeadingOutOfTheFolderIsRefused) {
  fs::create_directory_symlink(dir_ / "elsewhere", dir_ / "site" / "out");
  EXPECT_EQ(PathInsideFolder(Site(), "out/x.png"), "");
}

}  // namespace
}  // namespace stylewick
