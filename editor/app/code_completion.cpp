#include "editor/app/code_completion.h"

#include <QEvent>
#include <QTimer>

#include "editor/app/completion_popup.h"
#include "editor/app/css_editor.h"

namespace stylewick {

CodeCompletion::CodeCompletion(const Parts& parts, QObject* parent)
    : QObject(parent), parts_(parts), popup_(new CompletionPopup(parts.Editor, parts.Window)), openTimer_(new QTimer(this)) {}
CodeCompletion::~CodeCompletion() = default;
void CodeCompletion::ApplySettings() {}
void CodeCompletion::ShowList(bool) {}
void CodeCompletion::Accept(int) {}
void CodeCompletion::Close() { popup_->hide(); }
void CodeCompletion::SetOpenDelay(int milliseconds) { openTimer_->setInterval(milliseconds); }
bool CodeCompletion::IsOpen() const { return popup_->isVisible(); }
void CodeCompletion::OnCaretMoved() {}
void CodeCompletion::OnTextTyped() {}
void CodeCompletion::Refilter() {}
bool CodeCompletion::eventFilter(QObject* watched, QEvent* event) { return QObject::eventFilter(watched, event); }

}  // namespace stylewick
