/*
 * Checks TBrowserList, which reads a style-sheet-like text of named blocks into a table. The table
 * holds browser ids with display names, taken from @browsers blocks, and one info per block name
 * with its browser-support-full and browser-support-partial lists. A parameterized table gives
 * LoadFromText one text per row, looks a name up with FindBrowserInfo and asks the static Support
 * about one browser. The remaining tests cover the browser list, reloading, stray punctuation and
 * loading from files, where a load that fails still empties the table.
 */
#include "engine/browser_support.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

#include "services/file_io.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Marks a row in which FindBrowserInfo must find nothing; Support is then handed a null info, and
// every such row expects None.
constexpr const char* kNoInfo = nullptr;

// One row of the table: what names the generated test, text is loaded, property is looked up, and
// browser is passed to Support.
struct SupportCase {
  const char* what;
  const char* text;
  const char* property;
  const char* infoName;  // the name of the info found, or kNoInfo
  const char* browser;
  BrowserSupport expected;
};

class BrowserSupportTable : public ::testing::TestWithParam<SupportCase> {};

TEST_P(BrowserSupportTable, FindsTheInfoAndItsSupport) {
  const SupportCase& c = GetParam();
  TBrowserList list;
  list.LoadFromText(c.text);
  const TBrowserInfo* info = list.FindBrowserInfo(c.property);
  if (c.infoName == kNoInfo) {
    // Google Test streams the message only when the check fails, that is when info is not null, so
    // Name is never read through a null pointer.
    EXPECT_EQ(info, nullptr) << info->Name;
  } else {
    // ASSERT ends the row here, so the Name comparison below never reads through a null pointer.
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->Name, c.infoName);
  }
  EXPECT_EQ(TBrowserList::Support(info, c.browser), c.expected);
}

// The rows pin down the reader's rules. Block names and browser ids ignore case, but declaration
// keys do not. A later declaration of the same key replaces the earlier one, so ie ends at None.
// Of two blocks with one name, the first is found. A selector list such as "a, b" is stored whole.
// A comment right before "{" drops the name, so its declarations join the block before it.
INSTANTIATE_TEST_SUITE_P(
    Reader, BrowserSupportTable,
    ::testing::Values(
        SupportCase{"full", "color { browser-support-full: ie, ff; }", "color", "color", "ff", BrowserSupport::Full},
        SupportCase{"namesIgnoreCase", "Color{browser-support-full:ie}", "COLOR", "Color", "IE", BrowserSupport::Full},
        SupportCase{"noSemicolonBeforeBrace", "p { browser-support-partial: op }", "p", "p", "op",
                    BrowserSupport::Partial},
        SupportCase{"fullBeatsPartial", "p { browser-support-partial: ie op; browser-support-full: IE }", "p", "p",
                    "ie", BrowserSupport::Full},
        SupportCase{"notListed", "p { browser-support-full: ie; browser-support-partial: ff }", "p", "p", "op",
                    BrowserSupport::None},
        SupportCase{"quotedIdsWithBlanks", "p { browser-support-full: \"ie 6\", ff }", "p", "p", "IE 6",
                    BrowserSupport::Full},
        SupportCase{"keysAreCaseSensitive", "p { Browser-Support-Full: ie }", "p", "p", "ie", BrowserSupport::None},
        SupportCase{"laterDeclarationWins", "p { browser-support-full: ie; browser-support-full: ff }", "p", "p", "ie",
                    BrowserSupport::None},
        SupportCase{"firstOfTwoBlocksWins", "p { browser-support-full: ie } P { browser-support-full: ff }", "p", "p",
                    "ie", BrowserSupport::Full},
        SupportCase{"twoNamesInOneBlock", "a, b { browser-support-full: ie }", "a", kNoInfo, "ie",
                    BrowserSupport::None},
        SupportCase{"twoNamesFoundWhole", "a, b { browser-support-full: ie }", "a, b", "a, b", "ie",
                    BrowserSupport::Full},
        // The comment drops "color", so the block continues the one before it.
        SupportCase{"commentBeforeBraceDropsName", "a { } color /* c */ { browser-support-full: ie }", "color", kNoInfo,
                    "ie", BrowserSupport::None},
        SupportCase{"commentBeforeBraceContinuesBlock", "a { } color /* c */ { browser-support-full: ie }", "a", "a",
                    "ie", BrowserSupport::Full},
        SupportCase{"commentInsideValueDropsItsStart", "p { browser-support-full: ie /* c */ ff; }", "p", "p", "ie",
                    BrowserSupport::None},
        SupportCase{"commentAfterNameLeavesNoBlock",
                    "/* t */ p /* c */ { /* c */ browser-support-partial: ie; /* c */ }", "p", kNoInfo, "ie",
                    BrowserSupport::None},
        SupportCase{"commentHoldingBraces", "p { /* } q { */ browser-support-full: ie }", "p", "p", "ie",
                    BrowserSupport::Full},
        SupportCase{"unclosedCommentStopsReading", "p { browser-support-full: ie /* }", "p", "p", "ie",
                    BrowserSupport::None},
        SupportCase{"declarationOutsideBlockIgnored", "browser-support-full: ie; p { }", "p", "p", "ie",
                    BrowserSupport::None},
        SupportCase{"browsersBlockIsNoProperty", "@Browsers { ie: IE }", "@browsers", kNoInfo, "ie",
                    BrowserSupport::None}),
    [](const ::testing::TestParamInfo<SupportCase>& info) { return std::string(info.param.what); });

// A later @browsers block adds to the earlier one in file order, whatever the case of its keyword.
// Each entry splits at its first colon with blanks trimmed, so "ff : Firefox: 1.5 ;" gives id ff
// and name "Firefox: 1.5".
TEST(BrowserList, ListsTheBrowsersInFileOrderWhateverTheBlockNamesCase) {
  TBrowserList list;
  list.LoadFromText(
      "/* support table */\n"
      "@BROWSERS {\n  ie: Internet Explorer 6;\n  ff : Firefox: 1.5 ;\n}\n"
      "color { browser-support-full: ie }\n"
      "@browsers { op: Opera }\n");
  std::vector<std::string> ids{"kept"}, names;
  // BrowserIds appends to what the vector already holds, which is why "kept" stays first.
  list.BrowserIds(ids);
  list.BrowserDisplayNames(names);
  EXPECT_EQ(ids, (std::vector<std::string>{"kept", "ie", "ff", "op"}));
  EXPECT_EQ(names, (std::vector<std::string>{"Internet Explorer 6", "Firefox: 1.5", "Opera"}));
  EXPECT_EQ(list.Browsers(), (std::vector<std::string>{"ie=Internet Explorer 6", "ff=Firefox: 1.5", "op=Opera"}));
  // @browsers blocks make no info; only the color block does, and Full keeps its value text as
  // written.
  ASSERT_EQ(list.Infos().size(), 1u);
  EXPECT_EQ(list.Infos()[0].Full, "ie");
}

TEST(BrowserList, ReloadingReplacesEverything) {
  TBrowserList list;
  list.LoadFromText("@browsers { ie: IE } p { browser-support-full: ie }");
  // The second load keeps nothing of the first, neither the p info nor the browser ids.
  list.LoadFromText("q { }");
  EXPECT_EQ(list.FindBrowserInfo("p"), nullptr);
  EXPECT_NE(list.FindBrowserInfo("q"), nullptr);
  EXPECT_TRUE(list.Browsers().empty());
}

TEST(BrowserList, NeverCrashesOnStrayMarks) {
  TBrowserList list;
  for (const char* text : {"}}}{{{;;;", "*/ p { */ }", "{ a: b }", "/", "*", "/*", "p{/*"})
    EXPECT_NO_THROW(list.LoadFromText(text)) << text;
  // The explicit length of 32 keeps the embedded zero byte, so the block name is the three
  // characters p, zero, q, and only a view of those same three finds it.
  list.LoadFromText(std::string_view("p\0q { browser-support-full: ie }", 32));
  EXPECT_NE(list.FindBrowserInfo(std::string_view("p\0q", 3)), nullptr);
}

class BrowserListFile : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps the folder apart from other test processes; TearDown removes it with
    // everything written into it.
    dir_ = fs::temp_directory_path() / ("stylewick-browsers-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

TEST_F(BrowserListFile, LoadsAFileWithOrWithoutByteOrderMark) {
  TBrowserList list;
  // A UTF-8 byte order mark and CRLF line ends must not stop the @browsers block or the p block
  // from being read.
  WriteFileAtomically(Path("browsers.all"), "\xEF\xBB\xBF@browsers { ie: IE }\r\np {\r\n browser-support-full: ie;\r\n}");
  EXPECT_TRUE(list.Load(Path("browsers.all")));
  EXPECT_EQ(list.Browsers(), std::vector<std::string>{"ie=IE"});
  EXPECT_EQ(TBrowserList::Support(list.FindBrowserInfo("p"), "ie"), BrowserSupport::Full);
}

TEST_F(BrowserListFile, MissingOrUnreadableFileLeavesTheTableEmpty) {
  TBrowserList list;
  list.LoadFromText("@browsers { ie: IE } p { }");
  // A failed Load returns false and still empties the table filled by the LoadFromText before it.
  EXPECT_FALSE(list.Load(Path("missing.all")));
  EXPECT_TRUE(list.Browsers().empty());
  EXPECT_TRUE(list.Infos().empty());

  list.LoadFromText("@browsers { ie: IE } p { }");
  EXPECT_FALSE(list.Load(dir_.string()));  // a folder
  EXPECT_TRUE(list.Infos().empty());

  if (::geteuid() != 0) {  // root reads every file
    WriteFileAtomically(Path("locked.all"), "p { }");
    // With every permission bit cleared, a user other than root cannot open the file, so Load must
    // fail.
    fs::permissions(Path("locked.all"), fs::perms::none);
    EXPECT_FALSE(list.Load(Path("locked.all")));
    EXPECT_TRUE(list.Infos().empty());
  }
}

}  // namespace
}  // namespace stylewick
