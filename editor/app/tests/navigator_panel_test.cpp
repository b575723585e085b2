/*
 * Tests NavigatorPanel over an analysed sheet that holds a comment, two rules and an @media block.
 * The fixture shows the document, records each id the panel emits through nodeChosen, and grabs
 * the panel on teardown so that painting faults fail the test. The tests check that a click or
 * Enter chooses a node, that the visibility and grouping menus rebuild the tree, and that
 * settingsChanged fires only for changes made through the menus. They also check that SelectNode
 * moves the current row without choosing it.
 */
#include "editor/app/navigator_panel.h"

#include <gtest/gtest.h>

#include "desktop/testing/item_click.h"

#include <QTest>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMouseEvent>
#include <vector>

#include "editor/core/navigator_tree.h"
#include "editor/core/tests/view_fixture.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

// The sheet holds a comment, a type rule, an ID rule with one property each, and an at-rule with a
// nested rule, so every menu filter has something to show or hide.
const char* const kSheet = "/* top */\na { color: red }\n#b { margin: 0 }\n@media print { c { } }\n";

QStringList TopCaptions(const QTreeWidget& tree) {
  QStringList out;
  for (int i = 0; i < tree.topLevelItemCount(); ++i) out << tree.topLevelItem(i)->text(0);
  return out;
}

class NavigatorPanelTest : public ::testing::Test {
protected:
  NavigatorPanelTest() {
    panel.Show(&document);
    panel.resize(500, 400);
    panel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    QObject::connect(&panel, &NavigatorPanel::nodeChosen, [this](int id) { chosen.push_back(id); });
  }
  // What the test left is painted, so faults at paint time fail it.
  ~NavigatorPanelTest() override { panel.grab(); }
  void Click(QTreeWidgetItem* item) { ClickItem(panel, item); }

  AnalysedDocument document{kSheet};
  NavigatorPanel panel;
  std::vector<int> chosen;
};

TEST_F(NavigatorPanelTest, ARowClickOrEnterChoosesItsNode) {
  // With the starting settings only the two rules appear; the comment and the @media block are
  // hidden.
  ASSERT_EQ(TopCaptions(panel), (QStringList{"a", "#b"}));
  const TCSSNode* b = document.NodeWithText("#b");
  QTreeWidgetItem* row = panel.topLevelItem(1);
  // Column 1 carries the node's start offset and column 3 its id, both read back as integers.
  EXPECT_EQ(row->text(1).toInt(), b->StartPos);
  EXPECT_EQ(row->text(3).toInt(), b->Id);
  Click(row);
  EXPECT_EQ(chosen, std::vector<int>{b->Id});

  panel.setCurrentItem(panel.topLevelItem(0));
  // Enter on the current row chooses it just as a click does, appending the id of "a".
  QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
  QApplication::sendEvent(&panel, &enter);
  EXPECT_EQ(chosen, (std::vector<int>{b->Id, document.IdOf("a")}));
}

TEST_F(NavigatorPanelTest, MenusChangeWhatIsShownAndTellTheNewSettings) {
  std::vector<std::pair<int, int>> told;
  QObject::connect(&panel, &NavigatorPanel::settingsChanged,
                   [&](int visibility, int grouping) { told.push_back({visibility, grouping}); });
  QList<QAction*> visible = panel.VisibleNodesMenu()->actions();
  QList<QAction*> grouping = panel.GroupingMenu()->actions();
  // The visibility menu has four entries and the grouping menu three; grouping entry 0 is checked
  // at the start.
  ASSERT_EQ(visible.size(), 4);
  ASSERT_EQ(grouping.size(), 3);
  EXPECT_TRUE(grouping[0]->isChecked());

  // Enabling at-rules adds the @media row with its nested rule as a child and leaves that parent
  // expanded.
  visible[0]->trigger();  // at-rules
  EXPECT_EQ(TopCaptions(panel), (QStringList{"a", "#b", "@media print"}));
  EXPECT_EQ(panel.ItemOfNode(document.IdOf("@media print"))->child(0)->text(0), "c");
  EXPECT_TRUE(panel.ItemOfNode(document.IdOf("c"))->parent()->isExpanded());
  // Grouping entry 2 groups by selector kind and still lists empty kinds with a count of 0.
  grouping[2]->trigger();
  EXPECT_EQ(TopCaptions(panel),
            (QStringList{"Universal selector (0)", "Type selector (1)", "ID selector (1)", "Unknown selector (0)",
                         "At-Rules (1)"}));
  // Each menu change reports visibility and grouping as plain ints: 1 after at-rules were enabled,
  // then grouping 2.
  EXPECT_EQ(told, (std::vector<std::pair<int, int>>{{1, 0}, {1, 2}}));
  EXPECT_EQ(panel.Settings().Visibility, 1);

  // With this call the menus' check marks follow the new settings, but settingsChanged is not
  // emitted, as the size check below confirms.
  panel.SetSettings({navvisible::Comments | navvisible::Properties, navgrouping::Alphabetical}, false);
  EXPECT_TRUE(visible[1]->isChecked() && visible[2]->isChecked() && !visible[0]->isChecked());
  EXPECT_TRUE(grouping[1]->isChecked());
  // Alphabetical order puts "#b" before "a" by character code, and the comment is shown by its
  // text "top".
  EXPECT_EQ(TopCaptions(panel), (QStringList{"#b", "a", "top"}));
  EXPECT_EQ(told.size(), 2u);  // set from outside: nothing to tell
}

TEST_F(NavigatorPanelTest, SelectingFromElsewhereShowsTheRowWithoutChoosingIt) {
  // Only properties are visible, and every row is collapsed, so selecting a property must expand
  // its rule to reveal it.
  panel.SetSettings({navvisible::Properties, navgrouping::AsIs}, false);
  panel.CollapseAllAction()->trigger();
  const int color = document.IdOf("color: red");
  panel.SelectNode(color);
  EXPECT_EQ(panel.currentItem(), panel.ItemOfNode(color));
  EXPECT_TRUE(panel.topLevelItem(0)->isExpanded());
  EXPECT_TRUE(chosen.empty());
  // -1 clears the current row.
  panel.SelectNode(-1);
  EXPECT_EQ(panel.currentItem(), nullptr);
  // Showing null empties the tree, and lookups by an old id then return null.
  panel.Show(nullptr);
  EXPECT_EQ(panel.topLevelItemCount(), 0);
  EXPECT_EQ(panel.ItemOfNode(color), nullptr);
}

}  // namespace
}  // namespace stylewick
