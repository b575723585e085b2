/*
 * Drives the completion popup from editor events. Typing a word-ending character closes the list
 * and restarts openTimer_. When the timer fires, Open syncs the document, lets model_ prepare
 * entries for the caret, and shows them only if the character before the caret is one the model
 * accepts. While the list is open, caret moves refilter it, and it closes when the word start
 * changes or nothing matches. Accept replaces the typed word with the entry and its suffix, or
 * with a value dialog's result, and may reopen the list for a value after a property.
 */
#include "editor/app/code_completion.h"

#include <QAction>
#include <QLabel>
#include <QTimer>

#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/completion_popup.h"
#include "editor/app/css_editor.h"
#include "editor/app/inspector_host.h"
#include "editor/app/main_actions.h"
#include "editor/core/config/configuration_store.h"
#include "engine/document.h"
#include "inspector/value_dialog_runner.h"

namespace stylewick {

namespace {

// The list opens this many milliseconds after the last word-ending character, provided no other
// character is typed in between.
constexpr int kOpenDelay = 500;

// The dialog a special entry names; the border shorthands open the border dialog.
ValueDialog DialogOfEntry(const std::string& name) {
  const ValueDialog dialog = DialogNamed(name);
  // The border shorthands apply only when DialogNamed knows no dialog for the name. For example,
  // "outline-all" with DialogNamed giving None still yields BorderStyle.
  if (dialog == ValueDialog::None && (name == "border-all" || name == "outline-all")) return ValueDialog::BorderStyle;
  return dialog;
}

}  // namespace

CodeCompletion::CodeCompletion(const Parts& parts, QObject* parent)
    : QObject(parent), parts_(parts), popup_(new CompletionPopup(parts.Editor, parts.Window)), openTimer_(new QTimer(this)) {
  openTimer_->setSingleShot(true);
  openTimer_->setInterval(kOpenDelay);
  connect(openTimer_, &QTimer::timeout, this, [this] { Open(false, true); });
  connect(popup_, &CompletionPopup::accepted, this, &CodeCompletion::Accept);
  // Keys the popup passes on change the typed word, so the list is filtered again.
  connect(popup_, &CompletionPopup::keyForwarded, this, &CodeCompletion::Refilter);
  // Cancelling the list also drops a pending timed open.
  connect(popup_, &CompletionPopup::cancelled, openTimer_, &QTimer::stop);
  if (parts_.Editor) {
    // The list here is this one; the editor's own would fight it for the keys.
    parts_.Editor->setAutoCompletionSource(QsciScintilla::AcsNone);
    connect(parts_.Editor, &CssEditor::caretMoved, this, &CodeCompletion::OnCaretMoved);
    connect(parts_.Editor, &QsciScintillaBase::SCN_CHARADDED, this, &CodeCompletion::OnCharacterTyped);
  }
  if (parts_.Cycle)
    connect(parts_.Cycle, &AnalysisCycle::documentShown, this, [this] {
      openTimer_->stop();
      Close();
    });
  if (parts_.Actions) {
    connect(parts_.Actions->Use("actGetMembersList"), &QAction::triggered, this, [this] { ShowList(false); });
    connect(parts_.Actions->Use("actDoAutocomplete"), &QAction::triggered, this, [this] { ShowList(true); });
  }
  ApplySettings();
}

CodeCompletion::~CodeCompletion() = default;

void CodeCompletion::ApplySettings() {
  if (!parts_.Store) return;
  const InspectorSettings& values = parts_.Store->Values.Inspector;
  settings_.DisplayTitle = values.DisplayTitleAutocomplete;
  settings_.DisplayColours = values.DisplayColorsInAutocomplete;
  settings_.SubmitPropertyBySpace = values.SubmitPropertyBySpace;
  settings_.SubmitValueBySpace = values.SubmitValueBySpace;
  settings_.CloseWithSemicolon = values.CloseWithSemicolon;
  autoSubmitValue_ = values.AutoSubmitValue;
  disabled_ = values.AutocompleteDisabled;
  popup_->SetShowSwatches(settings_.DisplayColours);
  popup_->SetResizable(values.AllowResizingAutocomplete);
  if (parts_.Actions) {
    parts_.Actions->Action("actGetMembersList")->setEnabled(!disabled_);
    parts_.Actions->Action("actDoAutocomplete")->setEnabled(!disabled_);
  }
  // Disabling also stops an open that is already scheduled.
  if (disabled_) {
    openTimer_->stop();
    Close();
  }
}

void CodeCompletion::ShowList(bool completeWord) { Open(completeWord, false); }

void CodeCompletion::Open(bool completeWord, bool afterTyping) {
  if (disabled_ || !parts_.Cycle || !parts_.Editor) return;
  parts_.Cycle->SyncDocument();
  TCssRoot* document = parts_.Cycle->Document();
  if (!document) return;
  document->ShowColorsInCompletion = settings_.DisplayColours;
  const std::string_view text = EditorText(*parts_.Editor);
  const int caret = parts_.Editor->CaretOffset();
  model_.Prepare(*document, text, caret, settings_);
  // The mode panel follows the model's context even when the list then stays shut.
  ShowMode(model_.Context());
  // A timed open stops here when there is no character before the caret (caret 0 or past the text)
  // or when that character is not in model_.Accepting().
  if (afterTyping && (caret <= 0 || size_t(caret) > text.size() ||
                      model_.Accepting().find(text[size_t(caret - 1)]) == std::string::npos))
    return;
  const TypedWord word = TypedWordAt(text, caret);
  const std::vector<int> shown = model_.Filter(word.Text);
  if (shown.empty()) {
    Close();
    return;
  }
  // "Complete word" with exactly one match inserts it without showing the popup. With several
  // matches it shows the list just as "List members" does.
  if (completeWord && shown.size() == 1) {
    Accept(shown.front());
    return;
  }
  // Refilter compares the caret's word start with this value to tell whether the caret has left
  // the word.
  wordStart_ = word.Start;
  popup_->SetTitle(FromUtf8(model_.Title()));
  popup_->SetRows(model_.Rows());
  popup_->ShowRows(shown);
  const QRect cell = parts_.Editor->CharacterRect(wordStart_);
  // The popup is placed 2 px below the bottom-left of the word's first character, and is passed
  // the cell height plus that gap.
  popup_->ShowAt(parts_.Editor->viewport()->mapToGlobal(cell.bottomLeft() + QPoint(0, 2)), cell.height() + 2);
}

void CodeCompletion::Accept(int row) {
  if (row < 0 || size_t(row) >= model_.Rows().size() || !parts_.Cycle || !parts_.Editor) return;
  // Copies: opening the value list next prepares the model anew.
  const std::string entry = model_.Rows()[size_t(row)].Insert;
  const std::string suffix = model_.Suffix();
  // The popup is closed before any dialog runs or the text changes.
  Close();
  if (!parts_.Cycle->Document()) return;
  std::string insert;
  SpecialEntry special;
  // A special entry stands for a dialog. A cancelled dialog or an empty value inserts nothing.
  const bool dialog = ReadSpecialEntry(entry, special);
  if (dialog) {
    const std::optional<std::string> value = RunDialog(special);
    if (!value || value->empty()) return;
    insert = *value + suffix;
  } else {
    insert = entry + suffix;
  }
  // The typed word is looked up again at the caret, and its whole range is replaced. For example,
  // "colo" starting at 10 gives the range 10 to 14, which is replaced by the entry plus its
  // suffix.
  const TypedWord word = TypedWordAt(EditorText(*parts_.Editor), parts_.Editor->CaretOffset());
  const int end = word.Start + int(word.Text.size());
  parts_.Cycle->ReplaceRange(word.Start, end, insert);
  // The replacement leaves the caret before the new text; it belongs after it.
  parts_.Editor->SetCaretOffset(word.Start + int(insert.size()));
  parts_.Cycle->SelectNodeAtCaret(CaretMove::Key);
  // When AutoSubmitValue is on, the value list opens right after a property inserted with ": ".
  // This does not happen after a dialog value.
  if (!dialog && suffix == ": " && autoSubmitValue_) ShowList(false);
}

std::optional<std::string> CodeCompletion::RunDialog(const SpecialEntry& special) {
  if (!parts_.Inspector) return std::nullopt;
  ValueDialogRunner::Request request;
  request.Dialog = DialogOfEntry(special.Dialog);
  request.Argument = FromUtf8(special.Argument);
  request.Value = FromUtf8(special.StartValue);
  request.Parent = parts_.Window;
  const std::optional<QString> value = parts_.Inspector->DialogRunner().Run(request);
  if (!value) return std::nullopt;
  return ToUtf8(*value);
}

void CodeCompletion::Close() {
  if (popup_->isVisible()) popup_->hide();
}

void CodeCompletion::SetOpenDelay(int milliseconds) { openTimer_->setInterval(milliseconds); }

bool CodeCompletion::IsOpen() const { return popup_->isVisible(); }

// While the list is open, caret moves refilter it. While it is shut, only the mode panel follows
// the context at the caret.
void CodeCompletion::OnCaretMoved() {
  if (IsOpen()) {
    Refilter();
    return;
  }
  if (parts_.Editor) ShowMode(CompletionContextAt(EditorText(*parts_.Editor), parts_.Editor->CaretOffset()));
}

void CodeCompletion::OnCharacterTyped(int character) {
  if (disabled_) return;
  // Only ASCII characters found in kCompletionWordEnds count as word ends. Any other typed
  // character stops a pending open, so typing on cancels it.
  const bool wordEnd = character > 0 && character < 0x80 &&
                       kCompletionWordEnds.find(char(character)) != std::string_view::npos;
  if (!wordEnd) {
    openTimer_->stop();
    return;
  }
  Close();
  // Whether this character opens a list is the model's to say, once typing pauses.
  openTimer_->start();
}

void CodeCompletion::Refilter() {
  if (!IsOpen() || !parts_.Editor) return;
  const TypedWord word = TypedWordAt(EditorText(*parts_.Editor), parts_.Editor->CaretOffset());
  // A different word start means the caret has left the word, for example after a blank was typed.
  // The list then closes instead of filtering another word.
  if (word.Start != wordStart_) {
    Close();
    return;
  }
  const std::vector<int> shown = model_.Filter(word.Text);
  if (shown.empty()) {
    Close();
    return;
  }
  popup_->ShowRows(shown);
}

void CodeCompletion::ShowMode(const CompletionContext& context) {
  if (parts_.ModePanel) parts_.ModePanel->setText(FromUtf8(CompletionStatusText(context)));
}

}  // namespace stylewick
