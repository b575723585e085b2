/*
 * Creates the editor's comment-toggle and zoom actions and connects the main window's existing
 * undo, redo, clipboard and select-all actions to the editor. The new actions are children of this
 * object but are added to the window, so their shortcuts work wherever the focus is in that
 * window. UpdateStates reads the editor and the clipboard again whenever the selection or the
 * clipboard changes. ToggleComment hands the whole text and the selection to the core toggle and
 * applies the single replacement it returns.
 */
#include "editor/app/text_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QWidget>

#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/core/comment_toggle.h"

namespace stylewick {

// The actions are made in the initializer list with this as their parent, which works because the
// QObject base is built before any member.
TextCommands::TextCommands(MainActions& actions, CssEditor& editor, QWidget& window)
    : QObject(&window),
      actions_(actions),
      editor_(editor),
      toggleComment_(NewAction(window, "actToggleComment", tr("Toggle comment"), {QKeySequence("Ctrl+/")})),
      zoomIn_(NewAction(window, "actZoomIn", tr("Zoom in"), {QKeySequence("Ctrl+="), QKeySequence("Ctrl++")})),
      zoomOut_(NewAction(window, "actZoomOut", tr("Zoom out"), {QKeySequence("Ctrl+-")})),
      zoomReset_(NewAction(window, "actZoomReset", tr("Normal size"), {QKeySequence("Ctrl+Alt+0")})) {
  connect(toggleComment_, &QAction::triggered, this, &TextCommands::ToggleComment);
  // The editor is the context object, so these connections end when the editor is destroyed;
  // zoomTo(0) returns to the unzoomed size.
  connect(zoomIn_, &QAction::triggered, &editor_, [this] { editor_.zoomIn(); });
  connect(zoomOut_, &QAction::triggered, &editor_, [this] { editor_.zoomOut(); });
  connect(zoomReset_, &QAction::triggered, &editor_, [this] { editor_.zoomTo(0); });
  AddToMenus(*actions_.Menu("Edit"), *actions_.Menu("View"));

  // Use hands the main window's existing action to this handler, so the menus and toolbar keep
  // their own entries.
  connect(actions_.Use("actUndo"), &QAction::triggered, &editor_, [this] { editor_.undo(); });
  connect(actions_.Use("actRedo"), &QAction::triggered, &editor_, [this] { editor_.redo(); });
  connect(actions_.Use("actCut"), &QAction::triggered, &editor_, [this] { editor_.cut(); });
  connect(actions_.Use("actCopy"), &QAction::triggered, &editor_, [this] { editor_.copy(); });
  connect(actions_.Use("actPaste"), &QAction::triggered, &editor_, [this] { editor_.paste(); });
  connect(actions_.Use("actSelectAll"), &QAction::triggered, &editor_, [this] { editor_.selectAll(); });
  // Both signals can change whether cut, copy and paste apply, so the states are re-read on either
  // one.
  connect(&editor_, &QsciScintilla::selectionChanged, this, &TextCommands::UpdateStates);
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &TextCommands::UpdateStates);
}

void TextCommands::UpdateStates() {
  const bool selection = editor_.hasSelectedText();
  actions_.Action("actUndo")->setEnabled(editor_.isUndoAvailable());
  actions_.Action("actRedo")->setEnabled(editor_.isRedoAvailable());
  // Cut and copy act on the selection, so they are enabled only while text is selected.
  for (const char* name : {"actCut", "actCopy"}) actions_.Action(name)->setEnabled(selection);
  actions_.Action("actSelectAll")->setEnabled(editor_.TextLength() > 0);
  // Only text on the clipboard enables Paste; other clipboard content leaves it disabled.
  actions_.Action("actPaste")->setEnabled(!QApplication::clipboard()->text().isEmpty());
}

// Parented to this so the action is deleted with the commands; added to the window so its shortcut
// is heard while any of the window's widgets has the focus.
QAction* TextCommands::NewAction(QWidget& window, const char* name, const QString& caption, QList<QKeySequence> keys) {
  auto* action = new QAction(caption, this);
  action->setObjectName(name);
  action->setShortcuts(keys);
  window.addAction(action);
  return action;
}

void TextCommands::AddToMenus(QMenu& edit, QMenu& view) {
  edit.addSeparator();
  edit.addAction(toggleComment_);
  view.addSeparator();
  view.addActions({zoomIn_, zoomOut_, zoomReset_});
}

void TextCommands::ToggleComment() {
  // These are raw Scintilla byte positions; with no selection, start equals end at the caret.
  const int start = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
  const int end = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
  const TextReplacement change = stylewick::ToggleComment(EditorText(editor_), start, end);
  // An empty replacement at a single point means there is nothing to toggle, so the text, the
  // selection and the focus are left as they are.
  if (change.Start == change.End && change.Text.empty()) return;
  editor_.ReplaceRange(change.Start, change.End, change.Text);
  // The selection comes from the result, so it covers the toggled text at its new length.
  editor_.SelectRange(change.SelectionStart, change.SelectionEnd);
  editor_.setFocus();
}

}  // namespace stylewick
