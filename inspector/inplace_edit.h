#pragma once
// The in-place value edit of the property grid: a frameless line edit over
// the value cell that turns the editor's keys into requests the grid
// carries out, and tells each change of its text with what caused it, so
// that completion knows a typed key from a deletion.

#include <QLineEdit>

#include "inspector/core/value_completion.h"

namespace stylewick {

class TZInplaceEdit : public QLineEdit {
  Q_OBJECT
public:
  explicit TZInplaceEdit(QWidget* parent = nullptr);

  // Shows a completion: text with everything after the first typed
  // characters selected, so the next key types over it.
  void ShowCompletion(const QString& text, int typed);

signals:
  // The user changed the text (keys, paste, drop).
  void userEdited(const QString& text, EditCause cause);
  void listRequested();          // Alt+Down
  void moveRequested(int direction);  // Up -1, Down 1: one row
  void pageRequested(int direction);  // Page Up -1, Page Down 1
  void enterPressed();
  void escapePressed();
  void clearRequested();  // Backspace in a read-only edit
  void dialogRequested();  // a double click, Ctrl+Enter

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void inputMethodEvent(QInputMethodEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
  // What the grid does with a key instead of the line edit; false for keys that edit the text.
  bool EditorKey(const QKeyEvent& key);
  static bool IsEditorKey(const QKeyEvent& key);

  EditCause cause_ = EditCause::Typing;
};

}  // namespace stylewick
