/*
 * Builds the editor's right-click menu on demand from the shared action table. The constructor
 * switches the editor to custom context menus and routes each request to Show. Show assembles a
 * fresh QMenu from named actions: the property commands, a Components submenu, the selector, close
 * and clipboard commands, and Save. It then runs the menu at the click point.
 */
#include "editor/app/editor_context_menu.h"

#include <QMenu>

#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"

namespace stylewick {

EditorContextMenu::EditorContextMenu(MainActions& actions, CssEditor& editor)
    : QObject(&editor), actions_(actions), editor_(editor) {
  // Under this policy the widget shows no default menu of its own and emits
  // customContextMenuRequested instead, which Show answers.
  editor_.setContextMenuPolicy(Qt::CustomContextMenu);
  connect(&editor_, &QWidget::customContextMenuRequested, this, &EditorContextMenu::Show);
}

void EditorContextMenu::Show(const QPoint& at) {
  MainActions& a = actions_;
  QMenu menu(&editor_);
  menu.setToolTipsVisible(true);
  // Actions are looked up by name in MainActions on every opening, so the menu always reflects
  // their current enabled state and tooltips.
  menu.addAction(a.Action("actGoToProperty"));
  menu.addAction(a.Action("actDeleteProperty"));
  QMenu* components = menu.addMenu(tr("Components"));
  components->setToolTipsVisible(true);
  for (const char* name : {"actAddSelector", "actAddIDSelector", "actAddElementSelector", "actSelectorAssistant",
                           "actAddImportRule", "actAddmediaRule"})
    components->addAction(a.Action(name));
  menu.addAction(a.Action("actDeleteSelector"));
  menu.addSeparator();
  menu.addAction(a.Action("actClose"));
  menu.addAction(a.Action("actCloseAll"));
  menu.addSeparator();
  for (const char* name : {"actCut", "actCopy", "actPaste", "actDelete"}) menu.addAction(a.Action(name));
  menu.addSeparator();
  menu.addAction(a.Action("actSave"));
  // The position arrives in editor coordinates and exec needs a global one; exec blocks until the
  // menu closes, so the menu can live on the stack.
  menu.exec(editor_.mapToGlobal(at));
}

}  // namespace stylewick
