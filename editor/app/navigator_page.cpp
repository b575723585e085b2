/*
 * Wraps the navigator tree with an expand and collapse toolbar and binds it to the configuration:
 * the stored settings go in at construction, and menu changes are written back. TakeOver, called
 * once the actions and the analysis cycle exist, adds the tree's menus and links the tree to the
 * cycle in both directions.
 */
#include "editor/app/navigator_page.h"

#include <QMenu>
#include <QToolBar>
#include <QVBoxLayout>

#include "editor/app/analysis_cycle.h"
#include "editor/app/main_actions.h"
#include "editor/app/navigator_panel.h"
#include "editor/core/config/config_values.h"

namespace stylewick {

NavigatorPage::NavigatorPage(ConfigurationValues& values, QWidget* parent)
    : QWidget(parent), values_(values), tree_(new NavigatorPanel) {
  tree_->setObjectName("NaviTree");
  // No document is shown yet, so this only sets the menu checks and leaves an empty tree.
  tree_->SetSettings(values_.Parser.Navigator, values_.Parser.HideEmptyCategories);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  auto* tools = new QToolBar(this);
  tools->setIconSize(QSize(14, 14));
  tools->addAction(tree_->ExpandAllAction());
  tools->addAction(tree_->CollapseAllAction());
  layout->addWidget(tools);
  layout->addWidget(tree_, 1);
  // Writing back here keeps the configuration in step with the menus.
  connect(tree_, &NavigatorPanel::settingsChanged, this, [this](int visibility, int grouping) {
    values_.Parser.Navigator.Visibility = visibility;
    values_.Parser.Navigator.Grouping = grouping;
  });
}

// Both documentShown and analysed refill the tree. A node chosen in the tree goes to the cycle,
// and a node the cycle selects is selected in the tree.
void NavigatorPage::TakeOver(MainActions& actions, AnalysisCycle& cycle) {
  actions.Menu("Parser tree")->addMenu(tree_->VisibleNodesMenu());
  actions.Menu("Parser tree")->addMenu(tree_->GroupingMenu());
  cycle.SetFocusEditor(values_.Parser.FocusEditor);
  connect(&cycle, &AnalysisCycle::documentShown, tree_, &NavigatorPanel::Show);
  connect(&cycle, &AnalysisCycle::analysed, tree_, &NavigatorPanel::Show);
  connect(&cycle, &AnalysisCycle::nodeSelected, tree_, &NavigatorPanel::SelectNode);
  connect(tree_, &NavigatorPanel::nodeChosen, &cycle, &AnalysisCycle::ChooseNode);
}

}  // namespace stylewick
