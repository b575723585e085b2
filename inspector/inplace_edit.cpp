/*
 * A line edit that takes navigation and commit keys away from the window's shortcuts and from
 * QLineEdit, turning them into signals. It also tags each text change with an EditCause. event()
 * claims ShortcutOverride for the keys IsEditorKey picks, and keyPressEvent then hands keys to
 * EditorKey, which emits the request. For any other key, cause_ is set just before QLineEdit
 * handles it, so the textEdited emitted during that call reports it through userEdited. cause_
 * then goes back to Typing.
 */
#include "inspector/inplace_edit.h"

#include <QKeyEvent>

namespace stylewick {

namespace {

const QColor kEditBackground(0xF0, 0xF0, 0xF0);

// The keypad flag is stripped so keypad Enter and keypad arrows count the same as the main keys.
Qt::KeyboardModifiers ModifiersOf(const QKeyEvent& key) { return key.modifiers() & ~Qt::KeypadModifier; }
bool IsEnter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

TZInplaceEdit::TZInplaceEdit(QWidget* parent) : QLineEdit(parent) {
  setObjectName(QStringLiteral("ValueEdit"));
  setAccessibleName(tr("Value"));
  setFrame(false);
  // Clicked into, never tabbed into: Tab walks the window, not the grid's cells.
  setFocusPolicy(Qt::ClickFocus);
  // The gray Base colour is painted with autoFillBackground, so the edit covers the cell under it.
  QPalette palette = this->palette();
  palette.setColor(QPalette::Base, kEditBackground);
  setPalette(palette);
  setAutoFillBackground(true);
  hide();
  // textEdited is not emitted for setText, so ShowCompletion's text does not come back as a user
  // edit.
  connect(this, &QLineEdit::textEdited, this, [this](const QString& text) { emit userEdited(text, cause_); });
}

void TZInplaceEdit::ShowCompletion(const QString& text, int typed) {
  setText(text);
  // For example, with text "block" and typed 2, the last three characters "ock" are selected.
  typed = qBound(0, typed, int(text.size()));
  setSelection(typed, int(text.size()) - typed);
}

bool TZInplaceEdit::IsEditorKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = ModifiersOf(key);
  // Only Alt+Down and Ctrl+Enter are claimed with a modifier; other combinations stay with the
  // line edit.
  if (modifiers == Qt::AltModifier) return key.key() == Qt::Key_Down;
  if (modifiers == Qt::ControlModifier) return IsEnter(key.key());
  if (modifiers != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape: return true;
    default: return false;
  }
}

bool TZInplaceEdit::EditorKey(const QKeyEvent& key) {
  const Qt::KeyboardModifiers modifiers = ModifiersOf(key);
  if (modifiers == Qt::AltModifier && key.key() == Qt::Key_Down) {
    emit listRequested();
    return true;
  }
  if (modifiers == Qt::ControlModifier && IsEnter(key.key())) {
    emit dialogRequested();
    return true;
  }
  if (modifiers != Qt::NoModifier) return false;
  switch (key.key()) {
    case Qt::Key_Up: emit moveRequested(-1); return true;
    case Qt::Key_Down: emit moveRequested(1); return true;
    case Qt::Key_PageUp: emit pageRequested(-1); return true;
    case Qt::Key_PageDown: emit pageRequested(1); return true;
    case Qt::Key_Return:
    case Qt::Key_Enter: emit enterPressed(); return true;
    case Qt::Key_Escape: emit escapePressed(); return true;
    // Backspace is not among IsEditorKey's keys; it becomes clearRequested only in a read-only
    // edit, and otherwise returns false so the line edit deletes.
    case Qt::Key_Backspace:
      if (!isReadOnly()) return false;
      emit clearRequested();
      return true;
    default: return false;
  }
}

bool TZInplaceEdit::event(QEvent* event) {
  // The editor's keys belong to the edit while it has the keyboard, before
  // any shortcut of the window.
  if (event->type() == QEvent::ShortcutOverride && IsEditorKey(*static_cast<QKeyEvent*>(event))) {
    event->accept();
    return true;
  }
  return QLineEdit::event(event);
}

void TZInplaceEdit::keyPressEvent(QKeyEvent* event) {
  if (EditorKey(*event)) {
    event->accept();
    return;
  }
  const int key = event->key();
  // Backspace and Delete are tested first, so deleting a selection counts as Deleting, not
  // TypingOverSelection.
  cause_ = key == Qt::Key_Backspace || key == Qt::Key_Delete                              ? EditCause::Deleting
           : event->matches(QKeySequence::Undo) || event->matches(QKeySequence::Redo) ? EditCause::Undoing
           : hasSelectedText()                                                          ? EditCause::TypingOverSelection
                                                                                        : EditCause::Typing;
  QLineEdit::keyPressEvent(event);
  cause_ = EditCause::Typing;
}

void TZInplaceEdit::inputMethodEvent(QInputMethodEvent* event) {
  cause_ = hasSelectedText() ? EditCause::TypingOverSelection : EditCause::Typing;
  QLineEdit::inputMethodEvent(event);
  cause_ = EditCause::Typing;
}

void TZInplaceEdit::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handler runs first, so the word under the cursor is still selected before the dialog
  // is requested.
  QLineEdit::mouseDoubleClickEvent(event);
  emit dialogRequested();
}

}  // namespace stylewick
