#pragma once
// Commands on the text that every code editor has: Ctrl+/ toggles a comment
// around the selection or the caret's line, and Ctrl+= / Ctrl+- / Ctrl+0 zoom.

#include <QObject>

class QAction;
class QMenu;
class QWidget;

namespace stylewick {

class CssEditor;

class TextCommands : public QObject {
  Q_OBJECT
public:
  // The actions work while any widget of window has the focus.
  TextCommands(CssEditor& editor, QWidget& window);

  void ToggleComment();

  QAction* ToggleCommentAction() const { return toggleComment_; }
  QAction* ZoomInAction() const { return zoomIn_; }
  QAction* ZoomOutAction() const { return zoomOut_; }
  QAction* ZoomResetAction() const { return zoomReset_; }
  // The toggle in the Edit menu, the zoom in the View menu.
  void AddToMenus(QMenu& edit, QMenu& view);

private:
  QAction* NewAction(QWidget& window, const char* name, const QString& caption, QList<QKeySequence> keys);

  CssEditor& editor_;
  QAction* toggleComment_;
  QAction* zoomIn_;
  QAction* zoomOut_;
  QAction* zoomReset_;
};

}  // namespace stylewick
