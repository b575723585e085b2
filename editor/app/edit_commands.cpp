/*
 * Connects named actions to editor operations and keeps their enabled state in step with the
 * selection, the content and the system clipboard. The commands that edit first call
 * cycle_.SyncDocument so a pending inspector value reaches the text, then change the CssEditor
 * directly, and the analysis follows the change. Action names must match the ones MainActions
 * knows, spelling included.
 */
#include "editor/app/edit_commands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>

#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/source_edits.h"
#include "engine/writer.h"

namespace stylewick {

EditCommands::EditCommands(MainActions& actions, CssEditor& editor, AnalysisCycle& cycle, ConfigurationStore& store,
                           QObject* parent)
    : QObject(parent), actions_(actions), editor_(editor), cycle_(cycle), store_(store) {
  connect(actions_.Use("actDelete"), &QAction::triggered, this, &EditCommands::Delete);
  connect(actions_.Use("actAppendCopy"), &QAction::triggered, this, &EditCommands::AppendCopy);
  connect(actions_.Use("actAppendCut"), &QAction::triggered, this, &EditCommands::AppendCut);
  connect(actions_.Use("actPasteCommented"), &QAction::triggered, this, &EditCommands::PasteCommented);
  connect(actions_.Use("actIndentBlock"), &QAction::triggered, this, &EditCommands::IndentBlock);
  connect(actions_.Use("actUnindentblock"), &QAction::triggered, this, &EditCommands::UnindentBlock);
  connect(&editor_, &QsciScintilla::selectionChanged, this, &EditCommands::UpdateStates);
  connect(&editor_, &CssEditor::contentChanged, this, &EditCommands::UpdateStates);
  // A clipboard change can enable or disable Paste commented.
  connect(QApplication::clipboard(), &QClipboard::dataChanged, this, &EditCommands::UpdateStates);
  UpdateStates();
}

void EditCommands::UpdateStates() {
  const bool selection = editor_.hasSelectedText();
  const bool document = cycle_.Document() != nullptr;
  for (const char* name : {"actDelete", "actAppendCopy", "actAppendCut"})
    actions_.Action(name)->setEnabled(document && selection);
  actions_.Action("actPasteCommented")->setEnabled(document && !QApplication::clipboard()->text().isEmpty());
  for (const char* name : {"actIndentBlock", "actUnindentblock"})
    actions_.Action(name)->setEnabled(document && editor_.TextLength() > 0);
}

void EditCommands::Delete() {
  // A value still open in the inspector goes into the text first.
  cycle_.SyncDocument();
  // The caret stays where the deletion leaves it; the analysis follows the change.
  if (editor_.hasSelectedText()) editor_.removeSelectedText();
}

void EditCommands::AppendCopy() {
  if (!editor_.hasSelectedText()) return;
  QClipboard* clipboard = QApplication::clipboard();
  // With UseClipboardCLRF set, the line break found in the editor's text is passed on; otherwise
  // an empty one is.
  const std::string lineBreak =
      store_.Values.Internal.UseClipboardCLRF ? std::string(LineBreakOf(EditorText(editor_))) : std::string();
  // The clipboard's current text and the selection are combined by AppendedClipboard and put back
  // on the clipboard.
  clipboard->setText(FromUtf8(AppendedClipboard(ToUtf8(clipboard->text()), ToUtf8(editor_.selectedText()), lineBreak)));
}

void EditCommands::AppendCut() {
  if (!editor_.hasSelectedText()) return;
  // Copying comes first, because deleting removes the selection.
  AppendCopy();
  Delete();
}

void EditCommands::PasteCommented() {
  QClipboard* clipboard = QApplication::clipboard();
  cycle_.SyncDocument();
  if (clipboard->text().isEmpty() || !cycle_.Document()) return;
  const std::string text = CommentedText(ToUtf8(clipboard->text()));
  // The clipboard itself gets the commented text, so a later ordinary paste gives the same.
  clipboard->setText(FromUtf8(text));
  const int start = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONSTART));
  const int end = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETSELECTIONEND));
  // Replaces the selection, or inserts at the caret when start equals end.
  editor_.ReplaceRange(start, end, text);
  // The caret lands after the insertion: start 10 with 20 bytes of text puts it at 30.
  editor_.SetCaretOffset(start + int(text.size()));
}

void EditCommands::IndentBlock() { ForSelectedLines(true); }

void EditCommands::UnindentBlock() { ForSelectedLines(false); }

void EditCommands::ForSelectedLines(bool indent) {
  cycle_.SyncDocument();
  int lineFrom = 0, indexFrom = 0, lineTo = 0, indexTo = 0;
  editor_.getSelection(&lineFrom, &indexFrom, &lineTo, &indexTo);
  // Only a selection spanning lines uses the block indent; one inside a single line falls through
  // to the caret's line.
  if (editor_.hasSelectedText() && lineTo > lineFrom) {
    // The editor's own block indent: one undo step, the selection kept on its lines.
    editor_.SendScintilla(indent ? QsciScintillaBase::SCI_TAB : QsciScintillaBase::SCI_BACKTAB);
    return;
  }
  int line = 0, index = 0;
  // Without such a selection only the caret's line moves.
  editor_.getCursorPosition(&line, &index);
  if (indent) editor_.indent(line);
  else editor_.unindent(line);
}

}  // namespace stylewick
