/*
 * Fills three permanent labels at the status bar's right end with the caret's position, the
 * document's encoding and its line ends. The constructor creates them in that order, which fixes
 * their left-to-right order, and ties the caret label to the editor's caretMoved signal.
 * ShowDocument refreshes encoding and line ends when another document is shown, then redraws the
 * caret label for the new text.
 */
#include "editor/app/document_status_bar.h"

#include <QLabel>
#include <QStatusBar>

#include "editor/app/css_editor.h"
#include "desktop/utf8_text.h"
#include "editor/core/document_status.h"

namespace stylewick {

namespace {

// Each field gets an object name and an accessible name so it can be found and read out; the side
// margins keep neighbouring fields apart.
QLabel* Field(QStatusBar& bar, const QString& name, const QString& accessibleName) {
  auto* label = new QLabel;
  label->setObjectName(name);
  label->setAccessibleName(accessibleName);
  label->setContentsMargins(6, 0, 6, 0);
  bar.addPermanentWidget(label);
  return label;
}

}  // namespace

DocumentStatusBar::DocumentStatusBar(QStatusBar& bar, CssEditor& editor)
    : QObject(&bar),
      editor_(editor),
      position_(Field(bar, "CaretPosition", tr("Caret position"))),
      encoding_(Field(bar, "Encoding", tr("Encoding"))),
      lineEnds_(Field(bar, "LineEnds", tr("Line ends"))) {
  connect(&editor_, &CssEditor::caretMoved, this, &DocumentStatusBar::ShowCaret);
  ShowCaret();
}

void DocumentStatusBar::ShowDocument(const TextFormat& format) {
  encoding_->setText(FromUtf8(EncodingLabel(format)));
  lineEnds_->setText(editor_.LineEndName());
  ShowCaret();
}

void DocumentStatusBar::ShowCaret() {
  const int caret = editor_.CaretOffset();
  // The line comes from the caret's offset and the line's start from the line; both offsets go
  // with the whole text to CaretLabel, which builds the shown text.
  const int line = int(editor_.SendScintilla(QsciScintillaBase::SCI_LINEFROMPOSITION, caret));
  const int lineStart = int(editor_.SendScintilla(QsciScintillaBase::SCI_POSITIONFROMLINE, line));
  position_->setText(FromUtf8(CaretLabel(EditorText(editor_), lineStart, caret, line)));
}

}  // namespace stylewick
