#pragma once
// The main window's size, position, panels and toolbars: restored when it is
// first shown and written when the session ends ("Window" settings and the
// "ToolBars_Layout" section). A first start takes most of the screen and
// gives most of it to the text, beside the navigator, the property
// inspector and the property information.

class QDockWidget;
class QMainWindow;

namespace stylewick {

class AtRuleEditor;
class ConfigurationStore;
class MessagesPanel;
class TCSSPropEditor;

class WindowLayout {
public:
  struct Docks {
    QDockWidget* Navigator = nullptr;
    QDockWidget* Info = nullptr;
    // Hidden on a first start, until its feature is built.
    QDockWidget* SelectorPreview = nullptr;
    QDockWidget* PropertyInfo = nullptr;
  };

  WindowLayout(QMainWindow& window, ConfigurationStore& store, const Docks& docks, MessagesPanel& messages,
               AtRuleEditor& atRules, TCSSPropEditor& inspector)
      : window_(window), store_(store), docks_(docks), messages_(messages), atRules_(atRules),
        inspector_(inspector) {}

  void Restore();
  void Save();

private:
  QMainWindow& window_;
  ConfigurationStore& store_;
  Docks docks_;
  MessagesPanel& messages_;
  AtRuleEditor& atRules_;
  TCSSPropEditor& inspector_;
};

}  // namespace stylewick
