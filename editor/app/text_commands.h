#pragma once
// Commands on the text that every code editor has: undo, redo, the clipboard
// and select all, with their enabled states; Ctrl+/ toggles a comment
// around the selection or the caret's line, and Ctrl+= / Ctrl+- / Ctrl+Alt+0 zoom
// (Ctrl+0 to 9 are the bookmarks).

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace stylewick {

class CssEditor;
class MainActions;

class TextCommands : public QObject {
  Q_OBJECT
public:
  // The actions work while any widget of window has the focus.
  TextCommands(MainActions& actions, CssEditor& editor, QWidget& window);

  void ToggleComment();
  // Undo, redo, the clipboard commands and select all, enabled as the text,
  // the selection and the clipboard allow.
  void UpdateStates();

  QAction* ToggleCommentAction() const { return toggleComment_; }
  QAction* ZoomInAction() const { return zoomIn_; }
  QAction* ZoomOutAction() const { return zoomOut_; }
  QAction* ZoomResetAction() const { return zoomReset_; }
private:
  // The toggle in the Edit menu, the zoom in the View menu.
  void AddToMenus(QMenu& edit, QMenu& view);
  QAction* NewAction(QWidget& window, const char* name, const QString& caption, QList<QKeySequence> keys);

  MainActions& actions_;
  CssEditor& editor_;
  QAction* toggleComment_;
  QAction* zoomIn_;
  QAction* zoomOut_;
  QAction* zoomReset_;
};

}  // namespace stylewick
