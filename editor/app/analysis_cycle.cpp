/*
 * Keeps the current document's parse tree in step with the CssEditor text. Typing, commands and
 * tool results all end in ReloadAnalysis, which parses the whole editor text, refreshes bad words
 * and message marks, resets the node selection and emits analysed. Caret moves choose the node
 * under the caret through SelectNodeAtCaret, as a mouse move when the viewport's event filter saw
 * a button press first. Node ids are valid only for the latest analysis, so selected_ and
 * shownRule_ are reset after each one. Every method does nothing while no document is set.
 */
#include "editor/app/analysis_cycle.h"

#include <QEvent>
#include <QFile>
#include <algorithm>
#include <optional>

#include "desktop/utf8_text.h"
#include "editor/app/css_editor.h"
#include "editor/core/document_editor_state.h"
#include "editor/core/message_list.h"
#include "editor/core/message_range.h"
#include "editor/core/selected_component.h"
#include "editor/core/source_edits.h"
#include "engine/analysis.h"
#include "engine/document.h"

namespace stylewick {

namespace {

// Every message with a position, marked over the text it is about.
std::vector<CssEditor::MessageMark> MessageMarksOf(const TCssRoot& document) {
  std::vector<CssEditor::MessageMark> marks;
  const TCssErrorBuffer& messages = document.Messages();
  constexpr int kAllLevels = 3;
  for (const MessageRow& row : MessageRows(messages, kAllLevels, arrangement::Plain)) {
    // Messages without a position (negative), or past the end of the analysed source, get no mark.
    if (row.Position < 0 || row.Position >= int32_t(document.Source.size())) continue;
    const ByteRange range = MessageRange(document.Source, row.Position, row.Text);
    QString text = FromUtf8(row.Caption);
    // The mark's text is "Caption: Text", or the caption alone when there is no text.
    if (!row.Text.empty()) text += ": " + FromUtf8(row.Text);
    marks.push_back({range.Start, range.End, int(row.Level), text});
  }
  return marks;
}

}  // namespace

AnalysisCycle::AnalysisCycle(CssEditor& editor, const LevelTable& levels, QObject* parent)
    : QObject(parent), editor_(editor), levels_(levels) {
  connect(&editor_, &CssEditor::contentChanged, this, &AnalysisCycle::OnContentChanged);
  connect(&editor_, &CssEditor::caretMoved, this, &AnalysisCycle::OnCaretMoved);
  editor_.viewport()->installEventFilter(this);
}

void AnalysisCycle::ConnectDocument(TCssRoot& document) {
  document.OnDictionaryLoaded = [this](TCssRoot& sender) {
    Log("Lexer: " + FromUtf8(sender.DictionaryFileName));
    std::string hgl = sender.DictionaryFileName;
    const size_t dot = hgl.rfind('.');
    // The extension is cut only when the last dot comes after the last slash: "/spec/css3.dic"
    // gives "/spec/css3.hgl", while "/a.b/spec" gives "/a.b/spec.hgl".
    if (dot != std::string::npos && hgl.find('/', dot) == std::string::npos) hgl.erase(dot);
    hgl += ".hgl";
    if (QFile::exists(FromUtf8(hgl))) LoadHighlighter(hgl);
  };
  // A critical error is logged, its position is marked, and the caret is moved there.
  document.OnCriticalError = [this](TCustomCssRoot&, int32_t position, MessageSource, const std::string& text,
                                    MessageType type) {
    Log(FromUtf8(ShortText(type)) + " at " + QString::number(position) + " (" + FromUtf8(text) + ")");
    editor_.MarkPosition(position, true);
    editor_.SetCaretOffset(position);
  };
}

void AnalysisCycle::LoadHighlighter(const std::string& path) {
  // highlighter_ changes only on success, so a path that failed to load is tried again next time.
  if (path == highlighter_) return;
  if (editor_.LoadHighlighter(FromUtf8(path))) {
    highlighter_ = path;
    Log("Highlighter: " + FromUtf8(path));
  }
}

void AnalysisCycle::Log(const QString& line) { emit logged(line); }

void AnalysisCycle::SetDocument(TCssRoot* document, DocumentEditorState* state) {
  document_ = document;
  // Without a document no editor state is kept either.
  state_ = document ? state : nullptr;
  selected_ = -1;
  shownRule_ = -1;
  if (document) editor_.ShowBadWords(document->BadWords);
  emit documentShown(document);
}

void AnalysisCycle::ReloadAnalysis() {
  // A call that arrives while the analysis or the view updates run is dropped. busy_ is cleared
  // before analysed is emitted, so receivers of that signal may start a new analysis.
  if (!document_ || busy_) return;
  busy_ = true;
  TCssRoot& document = *document_;
  const AnalysisResult result = AnalyseText(document, std::string(EditorText(editor_)), levels_);
  lastMilliseconds_ = result.Milliseconds;

  editor_.ShowBadWords(document.BadWords);
  editor_.ShowMessageMarks(MessageMarksOf(document));
  // Node numbers of the old tree name other nodes now.
  selected_ = -1;
  shownRule_ = -1;
  ++analyses_;
  busy_ = false;
  emit analysed(&document, lastMilliseconds_, result.Parsed);
}

void AnalysisCycle::SyncDocument() {
  // The inspector's write-back syncs too: it must not commit again.
  if (commitPendingEdit_ && !committingPendingEdit_) {
    // The flag stays set while the committer runs, so a SyncDocument call from inside it skips
    // this step.
    committingPendingEdit_ = true;
    commitPendingEdit_();
    committingPendingEdit_ = false;
  }
  // Text the document has not seen is an edit whose change signal is still on its way.
  if (!document_ || EditorText(editor_) == document_->Source) return;
  document_->SetModified(true);
  ReloadAnalysis();
}

void AnalysisCycle::PutText(const std::string& text) {
  editor_.SetUtf8Text(text);
  ReloadAnalysis();
}

void AnalysisCycle::OnContentChanged() {
  // Text the document already holds was put there by a command, not typed.
  if (!document_ || EditorText(editor_) == document_->Source) return;
  document_->SetModified(true);
  // Caret and anchor are taken before the analysis and the node selection, then restored after
  // them.
  const int caret = editor_.CaretOffset();
  const int anchor = int(editor_.SendScintilla(QsciScintillaBase::SCI_GETANCHOR));
  ReloadAnalysis();
  // The new tree is searched with the node that was current before the edit and the caret; a rule
  // found there is selected and marked.
  const int rule = CurrentRuleAfterAnalysis(*document_, state_ ? state_->CurrentNodeId : -1, caret);
  if (rule >= 0) {
    SelectNode(rule);
    editor_.MarkPosition(document_->NodeById(rule)->StartPos, false);
  }
  // A selection the edit left (an indented block, a paste over lines) stays.
  if (anchor != caret) editor_.SelectRange(anchor, caret);
  else editor_.SetCaretOffset(caret);
  // The node at the restored caret is then selected as for a key move.
  SelectNodeAtCaret(CaretMove::Key);
  emit textEdited();
}

bool AnalysisCycle::eventFilter(QObject* watched, QEvent* event) {
  // The press reaches this filter before the viewport moves the caret, so the caretMoved that
  // follows counts as a mouse move.
  if (event->type() == QEvent::MouseButtonPress) mouseMove_ = true;
  return QObject::eventFilter(watched, event);
}

void AnalysisCycle::OnCaretMoved() {
  if (!document_) return;
  const int caret = editor_.CaretOffset();
  // The caret is stored even while the tree is stale.
  if (state_) state_->CaretPos = caret;
  const CaretMove move = mouseMove_ ? CaretMove::Mouse : CaretMove::Key;
  mouseMove_ = false;
  // While a change waits for its analysis the tree does not match the text.
  if (editor_.TextLength() != int(document_->Source.size())) return;
  SelectNodeAtCaret(move);
}

int AnalysisCycle::NodeAtCaret() const {
  return document_ ? stylewick::NodeAtCaret(*document_, editor_.CaretOffset()) : -1;
}

void AnalysisCycle::SelectNodeAtCaret(CaretMove move) {
  if (!document_) return;
  const CaretSelection selection = SelectionAfterCaretMove(*document_, NodeAtCaret(), shownRule_, move);
  if (selection.SelectNode) SelectNode(selection.NodeId);
  if (selection.SelectInspectorRow) emit declarationSelected(selection.NodeId);
}

void AnalysisCycle::SelectNode(int id) {
  if (!document_) return;
  const TCSSNode* node = document_->NodeById(id);
  // An id with no node in the current tree becomes -1, so a vanished node is deselected.
  if (!node) id = -1;
  // A mark is cleared only when the selection actually changes.
  if (id != selected_ && editor_.MarkedPosition() >= 0) editor_.ClearMark();
  selected_ = id;
  if (state_) state_->CurrentNodeId = id;
  const int rule = InspectedRule(*document_, id);
  // At-rule nodes leave shownRule_ at -1, so SelectionAfterCaretMove sees no inspected rule for
  // them.
  shownRule_ = DescribeComponent(node).AtRule ? -1 : rule;
  emit nodeSelected(id);
  // ruleSelected gets the inspected rule, or the node's own id when it has none.
  emit ruleSelected(rule >= 0 ? rule : id);
}

void AnalysisCycle::JumpToNode(int id) {
  if (!document_) return;
  const TCSSNode* node = document_->NodeById(id);
  if (!node) return;
  const int start = node->StartPos;
  // The caret moves first and the mark is set last, so the selection triggered by the move cannot
  // clear it.
  editor_.SetCaretOffset(start);
  SelectNode(id);
  editor_.MarkPosition(start, false);
  editor_.ensureCursorVisible();
}

void AnalysisCycle::ChooseNode(int id) {
  JumpToNode(id);
  if (focusEditor_) editor_.setFocus();
}

void AnalysisCycle::ChooseNodeAndFocus(int id) {
  JumpToNode(id);
  editor_.setFocus();
}

void AnalysisCycle::AnnounceMessages(const TCssRoot& document) {
  if (&document == document_) emit messagesChanged(document_);
}

void AnalysisCycle::ShowPosition(int offset) {
  // The panel keeps positions inside the text it was shown with; the text may be shorter now.
  offset = std::clamp(offset, 0, editor_.TextLength());
  editor_.ClearMark();
  // Moving the caret selects the node there, which clears marks: the mark comes after.
  editor_.SetCaretOffset(offset);
  editor_.MarkPosition(offset, true);
  editor_.CentreLineOf(offset);
}

void AnalysisCycle::ReplaceRange(int start, int end, const std::string& text) {
  if (!document_) return;
  // SyncDocument comes first, so a pending inspector value is written and any unanalysed typing is
  // analysed before the range is replaced.
  SyncDocument();
  editor_.ReplaceRange(start, end, text);
  document_->SetModified(true);
  ReloadAnalysis();
}

void AnalysisCycle::ReplaceNodeText(int start, int end, const QString& text, int nodeId) {
  ReplaceRange(start, end, ToUtf8(text));
  SelectNode(nodeId);
}

void AnalysisCycle::ApplySourceEdit(const SourceEdit& edit) {
  if (!document_) return;
  ReplaceRange(edit.Edit.Start, edit.Edit.End, edit.Edit.Text);
  if (edit.Caret >= 0) editor_.SetCaretOffset(edit.Caret);
  // With Keep, the node under the caret is selected instead of a target.
  if (edit.Select.What == NodeTarget::Kind::Keep) {
    SelectNodeAtCaret(CaretMove::Key);
    return;
  }
  // The target is resolved in the tree produced by the analysis of the edit.
  const int id = ResolveTarget(*document_, edit.Select, editor_.CaretOffset());
  if (edit.JumpToNode && id >= 0) {
    JumpToNode(id);
  } else {
    SelectNode(id);
  }
}

bool AnalysisCycle::ReplaceWholeText(const std::string& text) {
  if (!document_) return false;
  // selected_ is reset by the analysis, so the id is taken now. It is selected again only if the
  // new tree has a node with that id; otherwise nothing is selected.
  const int current = selected_;
  const std::optional<TextEdit> span = ChangedSpan(EditorText(editor_), text);
  if (!span) {
    // A tool may have parsed its own result into the document: back to the editor's text.
    if (document_->Source != EditorText(editor_)) ReloadAnalysis();
    return false;
  }
  // Only the differing span is replaced, so the editor sees one small edit instead of a full
  // reload.
  editor_.ReplaceRange(span->Start, span->End, span->Text);
  document_->SetModified(true);
  ReloadAnalysis();
  SelectNode(document_->NodeById(current) ? current : -1);
  return true;
}

}  // namespace stylewick
