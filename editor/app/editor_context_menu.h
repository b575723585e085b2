#pragma once
// The text's own menu: the commands that apply where the mouse is (the
// property, the components, the clipboard) and the document's Close and Save.

#include <QObject>

namespace stylewick {

class CssEditor;
class MainActions;

class EditorContextMenu : public QObject {
  Q_OBJECT
public:
  EditorContextMenu(MainActions& actions, CssEditor& editor);

private:
  void Show(const QPoint& at);

  MainActions& actions_;
  CssEditor& editor_;
};

}  // namespace stylewick
