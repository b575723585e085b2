// The navigation panel's tabs inside a window with a fake page view.
#include <QLineEdit>
#include <QListWidget>
#include <QTabWidget>
#include <QTreeView>
#include <QTreeWidget>
#include <functional>

#include "helpviewer/app/bookmarks_tab.h"
#include "helpviewer/app/content_tab.h"
#include "helpviewer/app/fulltext_tab.h"
#include "helpviewer/app/history_tab.h"
#include "helpviewer/app/index_tab.h"
#include "helpviewer/app/links_tab.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/tests/help_window_fixture.h"
#include "helpviewer/core/help_tree_file.h"
#include "services/ini_file.h"

namespace stylewick {
namespace {

using NavigationTabsTest = HelpWindowFixture;

// Flattens a model depth first into the texts of column 0, each level of nesting adding two
// leading spaces, so a child of a child reads "    name".
QStringList Rows(const QAbstractItemModel& model, const QModelIndex& parent = {}) {
  QStringList rows;
  for (int row = 0; row < model.rowCount(parent); ++row) {
    const QModelIndex index = model.index(row, 0, parent);
    rows << index.data().toString();
    for (const QString& child : Rows(model, index)) rows << "  " + child;
  }
  return rows;
}

// Opening a.htm, b.htm and a.htm again lists each location once, in the order first opened; Clear
// empties the list.
TEST_F(NavigationTabsTest, HistoryTabShowsAPageOnce) {
  Window().ShowAddress("a.htm");
  Window().ShowAddress("b.htm");
  Window().ShowAddress("a.htm");
  EXPECT_EQ(Rows(*Window().Navigation().History().List().model()),
            QStringList({QString::fromStdString(Root("a.htm")), QString::fromStdString(Root("b.htm"))}));
  Window().Navigation().History().Clear();
  EXPECT_EQ(Window().Navigation().History().List().count(), 0);
}

TEST_F(NavigationTabsTest, LinksTabListsThePageLinks) {
  Window();
  // The fake view gets links for a.htm before that page is shown. b.htm has none, so showing it
  // empties the list.
  view_->SetLinks(FileUrl(Root("a.htm")), {{"Bee", "file:///b.htm"}, {"Web", "https://example.org/"}});
  Window().ShowAddress("a.htm");
  QTreeWidget& list = Window().Navigation().Links().List();
  ASSERT_EQ(list.topLevelItemCount(), 2);
  EXPECT_EQ(list.topLevelItem(1)->text(0), "Web");
  EXPECT_EQ(list.topLevelItem(1)->text(1), "https://example.org/");
  Window().ShowAddress("b.htm");
  EXPECT_EQ(list.topLevelItemCount(), 0);
}

// Bookmarking a location already held selects the existing entry instead of adding one. With
// nothing selected, CreateFolder adds a top-level folder.
TEST_F(NavigationTabsTest, BookmarksAndRefusedDrops) {
  BookmarksTab& tab = Window().Navigation().Bookmarks();
  Window().ShowAddress("a.htm");
  tab.SetBookmark(LocationText(Shown()), "Alpha");
  tab.SetBookmark(LocationText(Shown()), "Alpha again");  // the same location: selected, not added
  tab.Select({});
  tab.CreateFolder();
  // Escape goes to the focused widget, or to the tree when none has focus, and the new folder
  // keeps the name New folder.
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &tab.Tree(), Qt::Key_Escape);
  EXPECT_EQ(Rows(*tab.Tree().model()), QStringList({"Alpha", "New folder"}));

  struct Case {
    const char* what;
    HelpItemPath item, target;
    bool moved;
    QStringList rows;
  };
  // Paths are row indexes from the top, with {} being the top level. A bookmark cannot take
  // another inside it, and a folder cannot go into itself. A moved item lands after the rows
  // already at its target.
  const std::vector<Case> cases = {
      {"bookmark onto bookmark", {1}, {0}, false, {"Alpha", "New folder"}},
      {"bookmark into folder", {0}, {1}, true, {"New folder", "  Alpha"}},
      {"folder into itself", {0}, {0}, false, {"New folder", "  Alpha"}},
      {"bookmark to the top level", {0, 0}, {}, true, {"New folder", "Alpha"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(tab.Drop(c.item, c.target), c.moved);
    EXPECT_EQ(Rows(*tab.Tree().model()), c.rows);
  }
  // Alpha is row 1 again after its move back to the top level, so removing it leaves only the
  // folder.
  tab.Select({1});
  tab.Remove();
  EXPECT_EQ(Rows(*tab.Tree().model()), QStringList({"New folder"}));
}

TEST_F(NavigationTabsTest, BookmarksAreWrittenAtClose) {
  Window().ShowAddress("a.htm");
  Window().Navigation().Bookmarks().SetBookmark(LocationText(Shown()), "Alpha");
  Window().close();
  // The bookmarks file lies in the help_system subfolder of the config folder and is written on
  // close.
  std::ifstream file(Config("help_system/help_fav.dat"));
  const std::string text((std::istreambuf_iterator<char>(file)), {});
  EXPECT_NE(text.find("Alpha"), std::string::npos);
}

// The first Escape clears a find box that has text and keeps the window open; with the box empty,
// the next Escape closes the window.
TEST_F(NavigationTabsTest, EscapeInAFindBoxWithTextClearsIt) {
  ShowExposed();
  QLineEdit& find = Window().Navigation().Content().FindBox();
  find.setFocus();
  QTest::keyClicks(&find, "intro");
  QTest::keyClick(&find, Qt::Key_Escape);
  EXPECT_TRUE(Window().isVisible());
  EXPECT_TRUE(find.text().isEmpty());
  QTest::keyClick(&find, Qt::Key_Escape);
  EXPECT_FALSE(Window().isVisible());
}

TEST_F(NavigationTabsTest, ContentFindSelectsAndEnterOpens) {
  // The contents file must exist before the first Window(), which reads it when the window is
  // built.
  Write(Root("help_main.dat"),
        "PAGEWICK-TREE 1\n0\t5\tGuide\t\n1\t7\tAlpha page\ta.htm\n1\t7\tBeta page\tb.htm\n");
  ContentTab& tab = Window().Navigation().Content();
  ShowExposed();
  ASSERT_EQ(Rows(*tab.Tree().model()), QStringList({"Guide", "  Alpha page", "  Beta page"}));
  // "BET" selects Beta page regardless of case. Return copies the topic's caption into the box and
  // opens its page.
  QTest::keyClicks(&tab.FindBox(), "BET");
  EXPECT_EQ(tab.Tree().currentIndex().data().toString(), "Beta page");
  QTest::keyClick(&tab.FindBox(), Qt::Key_Return);
  EXPECT_EQ(tab.FindBox().text(), "Beta page");
  EXPECT_EQ(Shown(), FileUrl(Root("b.htm")));
  // Showing a page selects its topic.
  Window().ShowAddress("a.htm");
  EXPECT_EQ(tab.Tree().currentIndex().data().toString(), "Alpha page");
}

// Each case writes a config with just one Tabs key off and builds a new window: only that tab is
// hidden, and Content is shown in every case.
TEST_F(NavigationTabsTest, TabsSettingsHideTheirTabs) {
  struct Case {
    const char* key;
    std::function<QWidget*(NavigationDock&)> tab;
  };
  const std::vector<Case> cases = {
      {"Index", [](NavigationDock& d) { return static_cast<QWidget*>(&d.Index()); }},
      {"Favorites", [](NavigationDock& d) { return static_cast<QWidget*>(&d.Bookmarks()); }},
      {"History", [](NavigationDock& d) { return static_cast<QWidget*>(&d.History()); }},
      {"Links", [](NavigationDock& d) { return static_cast<QWidget*>(&d.Links()); }},
      {"Fulltext", [](NavigationDock& d) { return static_cast<QWidget*>(&d.Fulltext()); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    window_.reset();
    IniFile ini;
    ini.WriteBool("Tabs", c.key, false);
    // The fixture makes no config folder, so it is made here before saving.
    std::filesystem::create_directories(Config(""));
    ini.SaveToFile(Config("help.cfg"));
    NavigationDock& dock = Window().Navigation();
    for (const Case& other : cases) {
      const int at = dock.Tabs().indexOf(other.tab(dock));
      // Comparing addresses tells the case being run apart from the others.
      EXPECT_EQ(dock.Tabs().isTabVisible(at), &other != &c) << other.key;
    }
    EXPECT_TRUE(dock.Tabs().isTabVisible(dock.Tabs().indexOf(&dock.Content())));
  }
}

}  // namespace
}  // namespace stylewick
