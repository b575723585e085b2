#include "editor/app/text_commands.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include "editor/app/css_editor.h"
#include "editor/core/comment_toggle.h"

namespace stylewick {

TextCommands::TextCommands(CssEditor& editor, QWidget& window)
    : QObject(&window),
      editor_(editor),
      toggleComment_(NewAction(window, "actToggleComment", tr("Toggle comment"), {QKeySequence("Ctrl+/")})),
      zoomIn_(NewAction(window, "actZoomIn", tr("Zoom in"), {QKeySequence("Ctrl+="), QKeySequence("Ctrl++")})),
      zoomOut_(NewAction(window, "actZoomOut", tr("Zoom out"), {QKeySequence("Ctrl+-")})),
      zoomReset_(NewAction(window, "actZoomReset", tr("Normal size"), {QKeySequence("Ctrl+0")})) {
  connect(toggleComment_, &QAction::triggered, this, &TextCommands::ToggleComment);
  connect(zoomIn_, &QAction::triggered, &editor_, [this] { editor_.zoomIn(); });
  connect(zoomOut_, &QAction::triggered, &editor_, [this] { editor_.zoomOut(); });
  connect(zoomReset_, &QAction::triggered, &editor_, [this] { editor_.zoomTo(0); });
}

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
  const int start = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
  const int end = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
  const TextReplacement change = stylewick::ToggleComment(EditorText(editor_), start, end);
  if (change.Start == change.End && change.Text.empty()) return;
  editor_.ReplaceRange(change.Start, change.End, change.Text);
  editor_.SelectRange(change.SelectionStart, change.SelectionEnd);
  editor_.setFocus();
}

}  // namespace stylewick
