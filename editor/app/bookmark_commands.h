#pragma once
// The Search menu's bookmarks: "Set bookmark" / "Delete bookmark" on the
// caret's line, "Clear bookmarks", the "Go to bookmark" submenu, a click in
// the gutter, and Ctrl+0 to 9 (go) and Ctrl+Shift+0 to 9 (set or delete).

#include <QObject>

class QMenu;

namespace stylewick {

class CssEditor;
class MainActions;

class BookmarkCommands : public QObject {
  Q_OBJECT
public:
  BookmarkCommands(MainActions& actions, CssEditor& editor, QObject* parent = nullptr);

  // The bookmark action's caption, hint and state for the caret's line.
  void UpdateAction();
  // Sets the lowest free bookmark on line, or deletes the one there.
  void ToggleLine(int line, int column);
  // Sets or deletes bookmark slot on the caret's line.
  void ToggleSlot(int slot);
  void GoTo(int slot);
  QMenu* GoToMenu() const { return goToMenu_; }

private:
  void FillGoToMenu();

  MainActions& actions_;
  CssEditor& editor_;
  QMenu* goToMenu_ = nullptr;
};

}  // namespace stylewick
