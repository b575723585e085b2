#pragma once
// The "Navigator" panel: the tree of the document's rules under its expand
// and collapse buttons. It follows the analyses and the selected node, jumps
// to a chosen node, and keeps its settings ("Navigator", "HideEmptyCategories").

#include <QWidget>

namespace stylewick {

class AnalysisCycle;
class MainActions;
class NavigatorPanel;
struct ConfigurationValues;

class NavigatorPage : public QWidget {
  Q_OBJECT
public:
  NavigatorPage(ConfigurationValues& values, QWidget* parent = nullptr);

  // Follows the cycle and puts the tree's menus into "Parser tree".
  void TakeOver(MainActions& actions, AnalysisCycle& cycle);
  NavigatorPanel& Tree() const { return *tree_; }

private:
  ConfigurationValues& values_;
  NavigatorPanel* tree_;
};

}  // namespace stylewick
