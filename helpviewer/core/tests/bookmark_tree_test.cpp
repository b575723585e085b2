/*
 * Exercises bookmark moves and bookmark creation, the history's merging of repeated visits, and
 * location and prefix lookups in a content tree. All of it runs on small in-memory trees addressed
 * by HelpItemPath index lists. Each move case rebuilds Sample, so one move never affects the next
 * case.
 */
#include "helpviewer/core/bookmark_tree.h"

#include <gtest/gtest.h>

#include "helpviewer/core/content_tree.h"
#include "helpviewer/core/help_history.h"

namespace stylewick {
namespace {

using P = HelpItemPath;

// Folder F (bookmark a, folder G (bookmark b)), bookmark c.
std::vector<HelpItem> Sample() {
  // Paths in this tree: F is {0}, a {0,0}, G {0,1}, b {0,1,0}, c {1}.
  return {{"F", "", helpitemkind::BookmarkFolder,
           {{"a", "/a", helpitemkind::Topic, {}},
            {"G", "", helpitemkind::BookmarkFolder, {{"b", "/b", helpitemkind::Topic, {}}}}}},
          {"c", "/c", helpitemkind::Topic, {}}};
}

TEST(BookmarkTree, DropsMoveIntoFoldersOrRefuse) {
  struct Case {
    P item, target;
    std::optional<P> moved;
  };
  // moved is the item's path after the move; nullopt means the drop is refused. Moving c into F
  // appends it after a and G, at {0,2}. An empty target means the top level, after F and c, at
  // {2}. Targets that are a bookmark, the folder itself or one of its descendants are refused, and
  // so is a path that does not exist, such as {5}.
  const Case cases[] = {
      {{1}, {0}, P{0, 2}},          // bookmark into a folder
      {{0, 0}, {}, P{2}},           // to the top level
      {{1}, {0, 0}, std::nullopt},  // onto a bookmark
      {{0}, {0}, std::nullopt},     // a folder into itself
      {{0}, {0, 1}, std::nullopt},  // into its own descendant
      {{0, 1}, {0, 1}, std::nullopt},
      {{0, 1, 0}, {1}, std::nullopt},
      {{0, 0}, {0, 1}, P{0, 0, 1}},  // an earlier sibling moves into G, which shifts up
      {{5}, {0}, std::nullopt},
  };
  for (const Case& c : cases) {
    std::vector<HelpItem> tree = Sample();
    const HelpItem* dragged = ItemAt(tree, c.item);
    // The caption is taken before the move so it can be found again at the new path; a path that
    // does not exist yields null, hence the empty fallback.
    const std::string caption = dragged ? dragged->caption : "";
    auto moved = MoveBookmarkItem(tree, c.item, c.target);
    EXPECT_EQ(moved, c.moved);
    if (moved) {
      EXPECT_EQ(ItemAt(tree, *moved)->caption, caption);
    } else {
      // A refused drop must leave the whole tree untouched, not just report nullopt.
      EXPECT_EQ(tree, Sample());
    }
  }
}

TEST(BookmarkTree, SetBookmarkReusesAnExistingOneAndFillsTheSelectedFolder) {
  std::vector<HelpItem> tree = Sample();
  // "/b" already exists at {0,1,0}, so that path comes back instead of a new bookmark being made
  // under c's level.
  EXPECT_EQ(SetBookmark(tree, {1}, "/b", "x"), (P{0, 1, 0}));
  // With folder G selected, the new bookmark is appended inside it; the empty caption falls back
  // to the address "/n".
  EXPECT_EQ(SetBookmark(tree, {0, 1}, "/n", ""), (P{0, 1, 1}));
  EXPECT_EQ(ItemAt(tree, {0, 1, 1})->caption, "/n");
  // With bookmark c selected, the new bookmark lands at the end of the top level, after F and c.
  EXPECT_EQ(SetBookmark(tree, {1}, "/m", "M"), (P{2}));
  // The top level now holds F, c and "/m", so the new folder is fourth.
  EXPECT_EQ(AddBookmarkFolder(tree, {}), (P{3}));
  EXPECT_EQ(ItemAt(tree, {3})->caption, "New folder");
  // Removing folder F also removes b inside it, so "/b" is no longer found.
  EXPECT_TRUE(RemoveBookmarkItem(tree, {0}));
  EXPECT_EQ(FindBookmark(tree, "/b"), std::nullopt);
}

TEST(HelpHistory, APageShownTwiceIsOneItem) {
  HelpHistory history;
  // Visit returns the item's index; the second visit to a.htm returns 0 and adds nothing.
  EXPECT_EQ(history.Visit("/h/a.htm", "B title"), 0u);
  EXPECT_EQ(history.Visit("/h/b.htm", ""), 1u);
  EXPECT_EQ(history.Visit("/h/a.htm", "B title"), 0u);
  EXPECT_EQ(history.Items().size(), 2u);
  // An empty title makes the address the caption.
  EXPECT_EQ(history.Items()[1].caption, "/h/b.htm");
  history.SortByCaption();
  // "/h/b.htm" sorts before "B title" because '/' comes before 'B'.
  EXPECT_EQ(history.Items()[0].caption, "/h/b.htm");
}

TEST(ContentTree, TopicForLocationAndFindBox) {
  const std::vector<HelpItem> tree = {
      {"S", "", helpitemkind::Section,
       {{"Header", "x/a.htm", helpitemkind::Header, {}}, {"Alpha", "x/a.htm#k", helpitemkind::Topic, {}}}},
      {"beta", "/else/b.htm", helpitemkind::Topic, {}}};
  // The file URL and the relative address "x/a.htm#k" both resolve to /r/x/a.htm. The Topic at
  // {0,1} is chosen over the Header at {0,0}, which names the same file.
  EXPECT_EQ(TopicForLocation(tree, "/r", "file:///r/x/a.htm"), (P{0, 1}));
  // ".." is collapsed and the differing anchor is ignored.
  EXPECT_EQ(TopicForLocation(tree, "/r", "/r/x/../x/a.htm#z"), (P{0, 1}));
  EXPECT_EQ(TopicForLocation(tree, "/r", "/else/b.htm"), (P{1}));
  // A web address never maps to a topic, even when its path matches.
  EXPECT_EQ(TopicForLocation(tree, "/r", "https://r/x/a.htm"), std::nullopt);
  // Prefix matching ignores case, and a Header can match as well.
  EXPECT_EQ(FirstItemWithCaptionPrefix(tree, "AL"), (P{0, 1}));
  EXPECT_EQ(FirstItemWithCaptionPrefix(tree, "h"), (P{0, 0}));
  // Relative addresses are placed under the root, while the absolute "/else/b.htm" keeps its own
  // folder.
  EXPECT_EQ(TopicFolders(tree, "/r"), (std::vector<std::string>{"/r/x", "/else"}));
}

}  // namespace
}  // namespace stylewick
