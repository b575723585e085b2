/*
 * Tests HelpContent, which reads the content tree, keyword index, bookmarks and histories. A
 * user's copy under the config folder is preferred over the shipped copy in data/help_system.
 * Saving writes only what changed, and a file that failed to load is reported and never
 * overwritten. Indexing writes the index and keyword lists, and a search either opens a single hit
 * or writes a results page into the run folder. The last two tests run against the shipped help in
 * the source tree.
 */
#include "helpviewer/core/help_content.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "helpviewer/core/content_builder.h"
#include "helpviewer/core/help_tree_file.h"
#include "services/file_io.h"
#include "services/tests/temporary_folder.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

class HelpContentTest : public ::testing::Test {
protected:
  TemporaryFolder temp;
  // HelpPaths takes the config, data and run folders in that order.
  HelpPaths paths{temp.Path("config"), temp.Path("data"), temp.Path("run")};
  void Write(const std::string& path, const std::string& text) {
    fs::create_directories(fs::path(path).parent_path());
    WriteFileAtomically(path, text);
  }
  std::string Shipped(const std::string& name) { return temp.Path("data/help_system/" + name); }
};

TEST_F(HelpContentTest, ReadsTheShippedCopyAndWritesTheUsersOnlyWhenChanged) {
  // After the header line, each line is depth, kind, caption and address separated by tabs. A
  // section with one topic child makes a single top-level item.
  const std::string tree = "PAGEWICK-TREE 1\n0\t5\tS\t\n1\t7\tT\tt.htm\n";
  Write(Shipped("help_main.dat"), tree);
  // The index line ends in CR LF but is read as plain "t.htm=\"t\"".
  Write(Shipped("index.txt"), "t.htm=\"t\"\r\n");
  HelpContent content(paths);
  EXPECT_TRUE(content.LoadContent().empty());
  ASSERT_EQ(content.Content.size(), 1u);
  EXPECT_EQ(content.Index.Lines(), std::vector<std::string>{"t.htm=\"t\""});
  // Nothing has changed, so no user copies are written and the shipped files keep being used.
  EXPECT_TRUE(content.SaveContent().empty());
  EXPECT_FALSE(FileExists(paths.ContentFile("help_main.dat")));  // unchanged: the installed copy keeps showing
  EXPECT_FALSE(FileExists(paths.ContentFile("help_fav.dat")));
  content.Content[0].caption = "Renamed";
  HelpContent::Remember(content.SearchHistory, "a");
  // Twenty-five entries are cut to kHelpHistoryLimit on save, with the newest, "24", first.
  for (int i = 0; i < 25; ++i) HelpContent::Remember(content.AddressHistory, std::to_string(i));
  EXPECT_TRUE(content.SaveContent().empty());
  // The user copy is exactly what WriteHelpTree produces for the edited tree.
  EXPECT_EQ(ReadFileBytes(paths.ContentFile("help_main.dat")), WriteHelpTree(content.Content));
  EXPECT_EQ(ReadFileBytes(paths.ContentFile("help_search.dat")), "a\n");
  HelpContent again(paths);
  again.LoadContent();
  EXPECT_EQ(again.Content, content.Content);
  EXPECT_EQ(again.AddressHistory.size(), kHelpHistoryLimit);
  EXPECT_EQ(again.AddressHistory.front(), "24");
}

TEST_F(HelpContentTest, AnUnreadableFileIsToldAndNeverOverwritten) {
  struct Case {
    const char* name;
    const char* bytes;
    const char* told;
  };
  const Case cases[] = {
      {"help_main.dat", "PAGEWICK-TREE 1\n0\t7\tok\ta\n3\t7\tbad\tb\n", "line 3"},
      {"help_fav.dat", "not a tree\n", "line 1"},
      {"help_search.dat", "fine\n\xff\xfe\n", "line 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Write(paths.ContentFile(c.name), c.bytes);
    HelpContent content(paths);
    std::vector<std::string> told = content.LoadContent();
    ASSERT_EQ(told.size(), 1u);
    // The single message names the user file's path and the failing line.
    EXPECT_NE(told[0].find(paths.ContentFile(c.name)), std::string::npos) << told[0];
    EXPECT_NE(told[0].find(c.told), std::string::npos) << told[0];
    content.Content.push_back({"new", "n.htm", helpitemkind::Topic, {}});
    content.Bookmarks.push_back({"new", "n.htm", helpitemkind::Topic, {}});
    content.SearchHistory.insert(content.SearchHistory.begin(), "new");
    content.SaveContent();
    // Every list was changed and saved, yet the file that failed to load keeps its exact bytes.
    EXPECT_EQ(ReadFileBytes(paths.ContentFile(c.name)), c.bytes);
    // Removing the file lets the next case start with only its own bad file.
    fs::remove(paths.ContentFile(c.name));
  }
}

TEST_F(HelpContentTest, IndexingWritesBothListsAndOneHitIsShownDirectly) {
  // a.htm gives keywords through its meta tag; b.htm gives its title, with the entities decoded.
  Write(Shipped("a.htm"), "<meta name=\"keywords\" content=\"alpha, beta\">");
  Write(Shipped("b.htm"), "<title>Beta &lt;two&gt;</title>");
  HelpContent content(paths);
  content.LoadContent();
  // gone.htm does not exist and is skipped without an error.
  EXPECT_TRUE(content.IndexPages({Shipped("a.htm"), Shipped("b.htm"), Shipped("gone.htm")}).empty());
  // Each index line is the relative address followed by the quoted keywords, and keywords.txt
  // lists every keyword in order.
  EXPECT_EQ(ReadFileBytes(paths.ContentFile("index.txt")), "a.htm=\"alpha\",\"beta\"\nb.htm=\"Beta <two>\"\n");
  EXPECT_EQ(ReadFileBytes(paths.ContentFile("keywords.txt")), "alpha\nbeta\nBeta <two>\n");
  // The run folder must exist, because the results page is written there.
  fs::create_directories(temp.Path("run"));
  // A single hit is shown directly as its address under the shipped root, and no page is written.
  EXPECT_EQ(content.ShowSearchResults("alpha", {"a.htm#x"}, "w?q=%s"), Shipped("a.htm#x"));
  // Two hits give the path of the results page that was written.
  const std::string page = content.ShowSearchResults("beta", {"a.htm", "b.htm"}, "w?q=%s");
  EXPECT_EQ(page, temp.Path("run/results.htm"));
  EXPECT_NE(ReadFileBytes(page).find("<b>Beta &lt;two&gt;</b> [File b.htm]"), std::string::npos);
}

// The shipped help: its files are what pagewick-content makes, and every
// address in them exists.
const std::string kShippedRoot = std::string(STYLEWICK_SOURCE_DIR) + "/help_system";

TEST(ShippedHelp, EveryContentAddressExists) {
  // With the source folder as the data folder, the shipped help_system is read in place.
  HelpContent content(HelpPaths("", STYLEWICK_SOURCE_DIR, ""));
  ASSERT_TRUE(content.LoadContent().empty());
  ASSERT_FALSE(content.Content.empty());
  EXPECT_EQ(content.Content[0].caption, "Stylewick");
  std::vector<std::string> addresses;
  std::function<void(const std::vector<HelpItem>&)> collect = [&](const std::vector<HelpItem>& items) {
    for (const HelpItem& item : items) {
      if (!item.address.empty()) addresses.push_back(item.address);
      collect(item.children);
    }
  };
  collect(content.Content);
  // Every index line adds its address, so both the tree and the index are checked against real
  // files.
  for (const std::string& line : content.Index.Lines()) addresses.emplace_back(KeywordIndex::LineAddress(line));
  for (const std::string& address : addresses)
    EXPECT_TRUE(fs::is_regular_file(kShippedRoot + "/" + address)) << address;
}

TEST(ShippedHelp, PagewickContentReproducesTheShippedFiles) {
  TemporaryFolder temp;
  const std::string copy = temp.Path("help_system");
  // The rebuild runs on a copy, so the source tree is never changed, and its output must match the
  // shipped files byte for byte.
  fs::copy(kShippedRoot, copy, fs::copy_options::recursive);
  RebuildHelpContent(copy);
  for (const char* name : {"help_main.dat", "keywords.txt", "index.txt"})
    EXPECT_EQ(ReadFileBytes(copy + "/" + name), ReadFileBytes(kShippedRoot + "/" + name)) << name;
}

}  // namespace
}  // namespace stylewick
