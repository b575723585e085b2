/*
 * Checks how a property name is described in the information pane: DescribeProperty's status
 * picture, heading, text, per-browser support and Baseline text; SpokenText's reading of that
 * description; and HelpTargetFor's local help page and online address. The describe and
 * spoken-text tests share PropertyInfoFixture, which loads the inspector's level from test data
 * and a browser table parsed from kTable. The help tests instead build a one-definition dictionary
 * in place and write help pages into a temporary folder that is made anew for each case and
 * removed afterwards.
 */
#include "inspector/core/property_info.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/spec_file.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Three browsers, and records that cover every support mark and Baseline
// status; "zoom" has a record but no definition, "secret" is hidden.
constexpr const char* kTable = R"(
@browsers { chrome: Chrome; firefox: Firefox; safari: Safari; }
margin { browser-support-full: chrome; browser-support-partial: firefox; baseline: low; baseline-low-date: 2024-03-05; }
color { browser-support-full: chrome, firefox, safari; browser-support-partial: ;
        baseline: high; baseline-low-date: 2015-07-29; baseline-high-date: 2018-01-29; }
border { browser-support-full: ; browser-support-partial: chrome, safari; baseline: limited; }
display { browser-support-full: chrome; browser-support-partial: ; }
secret { browser-support-full: chrome; browser-support-partial: ; }
zoom { browser-support-full: safari; browser-support-partial: ; }
)";
// The level name passed to DescribeProperty; it reappears in kUnsupported.
constexpr const char* kLevel = "Fixture Level";

// Loads the dictionary before the browser table, so each test gets a fresh level and browser list.
class PropertyInfoFixture {
protected:
  PropertyInfoFixture() {
    LoadDictionary(document_, STYLEWICK_TEST_DATA "/inspector.lex");
    browsers_.LoadFromText(kTable);
  }
  // The definition list that DescribeProperty takes by pointer.
  const TAttributesList& Dictionary() const { return document_.Dictionary().Dictionary(); }

  TCssRoot document_;
  TBrowserList browsers_;
};

using Picture = PropertyInfo::Picture;

// One expected description per name. heading and text are the exact strings, textIsWarning tells
// whether the text is shown as a warning, and baselineText is the readable Baseline line.
struct DescribeCase {
  const char* what;
  const char* name;
  Picture picture;
  const char* heading;
  const char* text;
  bool textIsWarning;
  const char* support;  // one letter per browser, F(ull) P(artial) N(one); "" without a record
  Baseline baseline;
  const char* baselineText;
};

class PropertyInfoDescribe : public PropertyInfoFixture, public ::testing::TestWithParam<DescribeCase> {};

// The heading is the property's own name exactly when a support record exists. That is checked for
// every case instead of being stored in the table.
TEST_P(PropertyInfoDescribe, ShowsWhatTheLevelAndTheTableSay) {
  const DescribeCase& c = GetParam();
  const PropertyInfo info = DescribeProperty(c.name, &Dictionary(), browsers_, kLevel);
  EXPECT_EQ(info.Name, c.name);
  EXPECT_EQ(info.StatusPicture, c.picture);
  EXPECT_EQ(info.Heading, c.heading);
  EXPECT_EQ(info.HeadingIsName, info.HasRecord);
  EXPECT_EQ(info.Text, c.text);
  EXPECT_EQ(info.TextIsWarning, c.textIsWarning);
  const std::string support = c.support;
  EXPECT_EQ(info.HasRecord, !support.empty());
  std::string marks;
  // Turns the support lines into one letter each, in the order the lines come back, so they
  // compare with the table's marks.
  for (const BrowserSupportLine& line : info.Browsers)
    marks += line.Support == BrowserSupport::Full ? 'F' : line.Support == BrowserSupport::Partial ? 'P' : 'N';
  EXPECT_EQ(marks, support);
  // With a record there is one line per browser, in the order of @browsers, under the display
  // names rather than the keys.
  if (!support.empty()) {
    ASSERT_EQ(info.Browsers.size(), 3u);
    EXPECT_EQ(info.Browsers[0].Browser, "Chrome");
    EXPECT_EQ(info.Browsers[2].Browser, "Safari");
  }
  EXPECT_EQ(info.BaselineStatus, c.baseline);
  EXPECT_EQ(info.BaselineText, c.baselineText);
}

// The warning for a name the level does not know; it ends with kLevel.
const char* const kUnsupported = "Selected property is not supported by Fixture Level";

// A record is found ignoring case, and the heading keeps the case that was typed ("MARGIN"). A
// record alone does not make a name supported: "zoom" gets the Information picture but still the
// warning. Browsers missing from a record are marked N, and an empty "browser-support-partial"
// list counts as none. A name the level accepts without a definition ("--main-colour") gets a
// Question picture but no warning.
INSTANTIATE_TEST_SUITE_P(
    PropertyInfo, PropertyInfoDescribe,
    ::testing::Values(
        DescribeCase{"EmptyName", "", Picture::None, "Empty selection", "", false, "", Baseline::None, ""},
        DescribeCase{"UnknownName", "colr", Picture::Question, "Browser support unknown", kUnsupported, true, "",
                     Baseline::None, ""},
        DescribeCase{"KnownWithoutRecord", "margin-top", Picture::Question, "Browser support unknown",
                     "One side's margin", false, "", Baseline::None, ""},
        // Known to the level: a valid name, though nothing describes it.
        DescribeCase{"KnownWithoutRecordOrAbout", "cursor", Picture::Question, "Browser support unknown", "", false,
                     "", Baseline::None, ""},
        DescribeCase{"RecordEachMarkAndLow", "margin", Picture::Information, "margin", "Space outside the border",
                     false, "FPN", Baseline::Low, "newly available since 2024-03-05"},
        DescribeCase{"RecordFoundIgnoringCase", "MARGIN", Picture::Information, "MARGIN", "Space outside the border",
                     false, "FPN", Baseline::Low, "newly available since 2024-03-05"},
        DescribeCase{"BaselineHigh", "color", Picture::Information, "color", "Text colour", false, "FFF",
                     Baseline::High, "widely available (newly available 2015-07-29, widely available 2018-01-29)"},
        DescribeCase{"BaselineLimited", "border", Picture::Information, "border", "The border", false, "PNP",
                     Baseline::Limited, "limited availability (not Baseline)"},
        DescribeCase{"RecordWithoutBaseline", "display", Picture::Information, "display", "The box a rule makes",
                     false, "FNN", Baseline::None, ""},
        // Known to the level, only hidden: nothing to say, but not "unsupported".
        DescribeCase{"HiddenProperty", "secret", Picture::Information, "secret", "", false, "FNN", Baseline::None, ""},
        DescribeCase{"RecordButNotInTheLevel", "zoom", Picture::Information, "zoom", kUnsupported, true, "NNF",
                     Baseline::None, ""},
        DescribeCase{"PatternName", "--main-colour", Picture::Question, "Browser support unknown",
                     "A custom property", false, "", Baseline::None, ""}),
    [](const ::testing::TestParamInfo<DescribeCase>& info) { return std::string(info.param.what); });

class PropertyInfoText : public PropertyInfoFixture, public ::testing::Test {};

// With no dictionary there is no level to judge by. An unknown-looking name gets a plain,
// non-warning "Property name is invalid", and a known one gets empty text.
TEST_F(PropertyInfoText, WithoutADictionaryNothingIsCalledUnsupported) {
  const PropertyInfo info = DescribeProperty("colr", nullptr, browsers_, "");
  EXPECT_EQ(info.Text, "Property name is invalid");
  EXPECT_FALSE(info.TextIsWarning);
  EXPECT_EQ(DescribeProperty("margin", nullptr, browsers_, "").Text, "");
}

// The spoken text joins the painted parts as sentences ending in ".", with each browser read as
// "name: full/partial/no support". Without a record the unknown-support heading is read first,
// then the name. An empty name reads only "Empty selection.".
TEST_F(PropertyInfoText, SpokenTextSaysWhatIsPainted) {
  EXPECT_EQ(SpokenText(DescribeProperty("margin", &Dictionary(), browsers_, kLevel)),
            "margin. Space outside the border. Property support: Chrome: full support; Firefox: partial support; "
            "Safari: no support. Baseline: newly available since 2024-03-05.");
  EXPECT_EQ(SpokenText(DescribeProperty("colr", &Dictionary(), browsers_, kLevel)),
            "Browser support unknown. colr. Selected property is not supported by Fixture Level.");
  EXPECT_EQ(SpokenText(DescribeProperty("", &Dictionary(), browsers_, kLevel)), "Empty selection.");
}

// Help targets, against a level built in place so each setting can vary.
struct HelpCase {
  const char* what;
  const char* baseLocal;
  const char* baseUrl;
  const char* help;      // the definition's; nullptr: the name is not defined
  const char* pageFile;  // created under the help folder; nullptr: none
  const char* local;     // expected, relative to the help folder; "" none
  const char* online;
};

class PropertyInfoHelp : public ::testing::TestWithParam<HelpCase> {
protected:
  // The folder name carries the process id, so separate test processes use separate folders. It is
  // removed first, so files left over from an earlier run cannot make a page exist.
  void SetUp() override {
    folder_ = fs::temp_directory_path() / ("stylewick-info-help-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  fs::path folder_;
};

// The dictionary holds only the help bases and, when help is given, a single definition named
// "grid".
TEST_P(PropertyInfoHelp, LeadsToExistingPagesAndWholeAddresses) {
  const HelpCase& c = GetParam();
  TAttributesList dictionary;
  dictionary.HelpBaseLocal = c.baseLocal;
  dictionary.HelpBaseURL = c.baseUrl;
  if (c.help) {
    auto definition = std::make_unique<TAttribut>();
    definition->AddName("grid");
    definition->Help = c.help;
    dictionary.AddDefinition(std::move(definition));
  }
  // Writes the page, so a help target that checks for the file can find it.
  if (c.pageFile) {
    fs::create_directories((folder_ / c.pageFile).parent_path());
    std::ofstream(folder_ / c.pageFile) << "<p>grid</p>";
  }
  const std::string folder = folder_.generic_string();
  const HelpTarget target = HelpTargetFor("grid", dictionary, folder);
  // The expected local page is the folder, a slash and the relative path; "" stays "".
  EXPECT_EQ(target.LocalPage, *c.local ? folder + "/" + c.local : "");
  EXPECT_EQ(target.OnlineAddress, c.online);
  // A trailing separator on the folder changes nothing.
  EXPECT_EQ(HelpTargetFor("grid", dictionary, folder + "/").LocalPage, target.LocalPage);
}

// An anchor stays on the local path, but the file that must exist is the part before "#".
// Backslashes in the local base become slashes. A help entry that is already a whole address
// becomes the online address and gives no local page. Empty help over a base folder gives no page
// even when another file lies there. An undefined name still gets the online base as its address.
INSTANTIATE_TEST_SUITE_P(
    PropertyInfo, PropertyInfoHelp,
    ::testing::Values(
        HelpCase{"LocalAndOnline", "css3/", "https://help.example/", "grid.html", "css3/grid.html", "css3/grid.html",
                 "https://help.example/grid.html"},
        HelpCase{"AnchorKeptFileChecked", "css3/", "", "grid.html#areas", "css3/grid.html", "css3/grid.html#areas",
                 ""},
        HelpCase{"MissingPage", "css3/", "https://help.example/", "grid.html", nullptr, "",
                 "https://help.example/grid.html"},
        HelpCase{"BackslashesBecomeSlashes", "css3\\", "", "grid.html", "css3/grid.html", "css3/grid.html", ""},
        HelpCase{"HelpPathWithoutBase", "", "", "grid.html", "grid.html", "grid.html", ""},
        HelpCase{"WholeAddressAsHelp", "", "", "https://grid.example/", nullptr, "", "https://grid.example/"},
        HelpCase{"BaseFolderIsNoPage", "css3/", "", "", "css3/other.html", "", ""},
        HelpCase{"UnknownNameGetsTheSite", "css3/", "https://help.example/", nullptr, nullptr, "",
                 "https://help.example/"},
        HelpCase{"NothingGiven", "", "", nullptr, nullptr, "", ""}),
    [](const ::testing::TestParamInfo<HelpCase>& info) { return std::string(info.param.what); });

// Without a help folder nothing resolves against the root of the disk.
TEST(PropertyInfoHelpFolder, NoFolderNoLocalPage) {
  // The page lies directly under the temporary folder. Its path without the leading character is
  // used as HelpBaseLocal, so only a help folder of "/" turns it back into the file's full path.
  const fs::path page = fs::temp_directory_path() / ("stylewick-info-root-" + std::to_string(::getpid()) + ".html");
  std::ofstream(page) << "<p>grid</p>";
  TAttributesList dictionary;
  dictionary.HelpBaseLocal = page.generic_string().substr(1);
  // An empty help folder gives no local page, even though the base would resolve against the root.
  EXPECT_EQ(HelpTargetFor("grid", dictionary, "").LocalPage, "");
  EXPECT_EQ(HelpTargetFor("grid", dictionary, "/").LocalPage, page.generic_string());
  fs::remove(page);
}

}  // namespace
}  // namespace stylewick
