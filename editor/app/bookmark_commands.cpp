/*
 * Wires the bookmark actions, the gutter and the Ctrl+digit shortcuts to the editor's bookmark
 * slots. Each command reads the slots anew by wrapping editor_.Bookmarks() in a BookmarkSlots,
 * then changes them through the editor. Commands that change a slot call UpdateAction afterwards,
 * and caret and content signals call it too, so the add action's caption, hints and enabled state
 * follow the caret's line. The "Go to bookmark" submenu is rebuilt each time it is about to show.
 * The constructor needs "actAddBookmark", "actClearBookmarks" and the "Search" menu to exist in
 * MainActions.
 */
#include "editor/app/bookmark_commands.h"

#include <QAction>
#include <QMenu>

#include "desktop/utf8_text.h"
#include "editor/app/css_editor.h"
#include "editor/app/main_actions.h"
#include "editor/core/bookmark_slots.h"

namespace stylewick {

namespace {

using Base = QsciScintillaBase;

// The caret's zero-based line, found by passing the caret offset to Scintilla's position-to-line
// message.
int CaretLine(const CssEditor& editor) {
  return int(editor.SendScintilla(Base::SCI_LINEFROMPOSITION, editor.CaretOffset()));
}

}  // namespace

BookmarkCommands::BookmarkCommands(MainActions& actions, CssEditor& editor, QObject* parent)
    : QObject(parent), actions_(actions), editor_(editor) {
  connect(actions.Use("actAddBookmark"), &QAction::triggered, this, [this] {
    const int line = CaretLine(editor_);
    // The column is the caret's distance from the start of its line. For example, a caret at 57 on
    // a line starting at 50 gives column 7.
    ToggleLine(line, editor_.CaretOffset() - int(editor_.SendScintilla(Base::SCI_POSITIONFROMLINE, line)));
  });
  connect(actions.Use("actClearBookmarks"), &QAction::triggered, this, [this] {
    editor_.ClearBookmarks();
    // The action is refreshed here so its caption changes at once, without waiting for a caret or
    // content signal.
    UpdateAction();
  });

  QMenu* search = actions.Menu("Search");
  goToMenu_ = new QMenu(tr("Go to bookmark"), search);
  goToMenu_->setObjectName("GoToBookmarkMenu");
  const QList<QAction*> items = search->actions();
  // This places the submenu right after "Clear bookmarks". If that action is last, value() past
  // the end gives nullptr and insertMenu appends the submenu. If the action is missing, indexOf
  // gives -1, +1 gives 0, and the submenu goes first.
  search->insertMenu(items.value(items.indexOf(actions.Action("actClearBookmarks")) + 1), goToMenu_);
  connect(goToMenu_, &QMenu::aboutToShow, this, &BookmarkCommands::FillGoToMenu);

  // Ctrl+digit goes to that bookmark, Ctrl+Shift+digit sets or deletes it.
  QWidget* window = editor_.window();
  // The actions are added to the top-level window, so their shortcuts work anywhere in that
  // window, not only in the editor.
  for (int slot = 0; slot < CssEditor::kBookmarkCount; ++slot) {
    auto* go = new QAction(tr("Go to bookmark %1").arg(slot), this);
    go->setObjectName(QString("actGoToBookmark%1").arg(slot));
    // Qt::Key_0 to Key_9 are consecutive, so slot 3 gives Ctrl+3.
    go->setShortcut(QKeySequence(int(Qt::CTRL) | (Qt::Key_0 + slot)));
    connect(go, &QAction::triggered, this, [this, slot] { GoTo(slot); });
    auto* toggle = new QAction(tr("Set or delete bookmark %1").arg(slot), this);
    toggle->setObjectName(QString("actToggleBookmark%1").arg(slot));
    toggle->setShortcut(QKeySequence(int(Qt::CTRL) | int(Qt::SHIFT) | (Qt::Key_0 + slot)));
    connect(toggle, &QAction::triggered, this, [this, slot] { ToggleSlot(slot); });
    window->addActions({go, toggle});
  }

  // A click in the gutter sets or deletes the bookmark of that line.
  for (int margin = 0; margin < 2; ++margin) editor_.setMarginSensitivity(margin, true);
  // A gutter click uses column 0 of the clicked line, whatever the caret's position.
  connect(&editor_, &QsciScintilla::marginClicked, this,
          [this](int, int line, Qt::KeyboardModifiers) { ToggleLine(line, 0); });
  connect(&editor_, &CssEditor::caretMoved, this, &BookmarkCommands::UpdateAction);
  connect(&editor_, &CssEditor::contentChanged, this, &BookmarkCommands::UpdateAction);
  UpdateAction();
}

void BookmarkCommands::UpdateAction() {
  const BookmarkAction state = BookmarkSlots(editor_.Bookmarks()).ActionFor(CaretLine(editor_));
  QAction* action = actions_.Action("actAddBookmark");
  const QString hint = FromUtf8(state.Hint);
  action->setText(FromUtf8(state.Caption));
  action->setToolTip(hint);
  action->setStatusTip(hint);
  action->setEnabled(state.Enabled);
}

void BookmarkCommands::ToggleLine(int line, int column) {
  const BookmarkSlots marks(editor_.Bookmarks());
  // A slot already on the line is deleted. Otherwise the lowest free slot is set there. When no
  // slot is free, LowestFree is negative and nothing changes.
  if (const int here = marks.SlotOnLine(line); here >= 0) editor_.ClearBookmark(here);
  else if (const int unused = marks.LowestFree(); unused >= 0) editor_.SetBookmark(unused, line, column);
  UpdateAction();
}

void BookmarkCommands::ToggleSlot(int slot) {
  const CssEditor::Bookmark mark = editor_.BookmarkAt(slot);
  // The bookmark is deleted only when this slot is set on the caret's line. If the slot is set on
  // another line, or not set at all, it is set anew at the caret.
  if (mark.Set && mark.Line == CaretLine(editor_)) editor_.ClearBookmark(slot);
  else editor_.SetBookmarkAtCaret(slot);
  UpdateAction();
}

void BookmarkCommands::GoTo(int slot) {
  // Focus moves to the editor only when the jump succeeded.
  if (!editor_.GotoBookmark(slot)) return;
  editor_.setFocus();
}

void BookmarkCommands::FillGoToMenu() {
  goToMenu_->clear();
  const std::vector<BookmarkRow> rows = BookmarkSlots(editor_.Bookmarks()).GoToRows();
  // With no bookmarks the submenu still shows one disabled row, so it never opens blank.
  if (rows.empty()) goToMenu_->addAction(FromUtf8(kNoBookmarksCaption))->setEnabled(false);
  for (const BookmarkRow& row : rows) {
    const int slot = row.Slot;
    // Each slot is copied into its lambda. The next clear() deletes these actions, and their
    // connections go with them.
    connect(goToMenu_->addAction(FromUtf8(row.Caption)), &QAction::triggered, this, [this, slot] { GoTo(slot); });
  }
}

}  // namespace stylewick
