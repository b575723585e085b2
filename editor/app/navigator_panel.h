#pragma once
// The navigator: the current document's tree as rows with their offsets.
// A click (or Enter) on a node row asks the main window to jump to that node;
// the "Visible nodes" and "Grouping" menus change what is shown.

#include <QHash>
#include <QTreeWidget>

#include "editor/core/config/config_values.h"
#include "editor/core/navigator_tree.h"

class QAction;
class QActionGroup;
class QMenu;

namespace stylewick {

class TCssRoot;
struct NavigatorRow;

class NavigatorPanel : public QTreeWidget {
  Q_OBJECT
public:
  explicit NavigatorPanel(QWidget* parent = nullptr);
  ~NavigatorPanel() override;

  // Shows the document's tree; null empties the panel. The panel keeps the
  // document to fill itself again when the settings change, so show another
  // document (or null) before this one is freed.
  void Show(const TCssRoot* document);
  void SetSettings(const NavigatorSettings& settings, bool hideEmptyCategories);
  NavigatorSettings Settings() const { return settings_; }
  bool HideEmptyCategories() const { return hideEmpty_; }

  // Selects the node's row and scrolls it into view; emits nothing.
  void SelectNode(int id);
  // The row of a node, null when it is not shown.
  QTreeWidgetItem* ItemOfNode(int id) const { return items_.value(id, nullptr); }

  QMenu* VisibleNodesMenu() const { return visibleMenu_; }
  QMenu* GroupingMenu() const { return groupingMenu_; }
  QAction* ExpandAllAction() const { return expandAll_; }
  QAction* CollapseAllAction() const { return collapseAll_; }

signals:
  void nodeChosen(int id);
  // The menus changed the settings; the main window stores them.
  void settingsChanged(int visibility, int grouping);

protected:
  void keyPressEvent(QKeyEvent* event) override;

private:
  void Refill(bool keepSelection);
  // Shows rows, building every item afresh.
  void Fill(std::vector<NavigatorRow> rows, bool keepSelection);
  void UpdateChecks();
  void MenuChanged();
  void Choose(QTreeWidgetItem* item);
  QTreeWidgetItem* MakeItem(const NavigatorRow& row);

  const TCssRoot* document_ = nullptr;
  NavigatorSettings settings_;
  bool hideEmpty_ = false;
  QHash<int, QTreeWidgetItem*> items_;
  std::vector<NavigatorRow> shown_;  // the rows the items show

  QMenu* visibleMenu_;
  QMenu* groupingMenu_;
  QList<QAction*> visibleActions_;  // by bit: at-rules, properties, comments, unknown objects
  QList<QAction*> groupingActions_;
  QActionGroup* groupingGroup_;
  QAction* expandAll_;
  QAction* collapseAll_;
};

// The picture of a navigator image number.
QIcon NavigatorIcon(int image);

}  // namespace stylewick
