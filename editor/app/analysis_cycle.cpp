#include "editor/app/analysis_cycle.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QStackedWidget>

#include "desktop/utf8_text.h"
#include "editor/app/at_rule_editor.h"
#include "editor/app/css_editor.h"
#include "editor/app/messages_panel.h"
#include "editor/app/navigator_panel.h"
#include "editor/app/quick_jump_box.h"
#include "editor/app/status_summary.h"
#include "editor/core/message_list.h"
#include "editor/core/message_range.h"
#include "engine/document.h"
#include "services/text_encoding.h"

namespace stylewick {

namespace {

// The rule a node belongs to for the inspector: itself, or a declaration's rule.
int RuleOf(const TCssRoot& document, int id) {
  const TCSSNode* node = document.NodeById(id);
  if (!node) return -1;
  if (IsProperty(node)) return node->Parent && node->Parent != &document ? node->Parent->Id : -1;
  return IsExactRule(node) ? node->Id : -1;
}

// Every message with a position, marked over the text it is about.
std::vector<CssEditor::MessageMark> MessageMarksOf(const TCssRoot& document) {
  std::vector<CssEditor::MessageMark> marks;
  const TCssErrorBuffer& messages = document.Messages();
  constexpr int kAllLevels = 3;
  for (const MessageRow& row : MessageRows(messages, kAllLevels, arrangement::Plain)) {
    if (row.Position < 0 || row.Position >= int32_t(document.Source.size())) continue;
    const ByteRange range = MessageRange(document.Source, row.Position, row.Text);
    QString text = FromUtf8(row.Caption);
    if (!row.Text.empty()) text += ": " + FromUtf8(row.Text);
    marks.push_back({range.Start, range.End, int(row.Level), text});
  }
  return marks;
}

}  // namespace

AnalysisCycle::AnalysisCycle(const Views& views, const LevelTable& levels, QObject* parent)
    : QObject(parent), views_(views), levels_(levels) {
  connect(views_.Editor, &CssEditor::contentChanged, this, &AnalysisCycle::OnContentChanged);
  connect(views_.Editor, &CssEditor::caretMoved, this, &AnalysisCycle::OnCaretMoved);
  connect(views_.Messages, &MessagesPanel::positionChosen, this, &AnalysisCycle::OnPositionChosen);
  connect(views_.Navigator, &NavigatorPanel::nodeChosen, this, [this](int id) {
    JumpToNode(id);
    if (focusEditor_) views_.Editor->setFocus();
  });
  connect(views_.QuickJump, &QuickJumpBox::nodeChosen, this, [this](int id) {
    JumpToNode(id);
    views_.Editor->setFocus();
  });
  connect(views_.AtRules, &AtRuleEditor::replaceRequested, this, &AnalysisCycle::OnAtRuleReplace);
  views_.Editor->viewport()->installEventFilter(this);
}

void AnalysisCycle::ConnectDocument(TCssRoot& document) {
  document.OnDictionaryLoaded = [this](TCssRoot& sender) {
    Log("Lexer: " + FromUtf8(sender.DictionaryFileName));
    std::string hgl = sender.DictionaryFileName;
    const size_t dot = hgl.rfind('.');
    if (dot != std::string::npos && hgl.find('/', dot) == std::string::npos) hgl.erase(dot);
    hgl += ".hgl";
    if (QFile::exists(FromUtf8(hgl))) LoadHighlighter(hgl);
  };
  document.OnCriticalError = [this](TCustomCssRoot&, int32_t position, MessageSource, const std::string& text,
                                    MessageType type) {
    Log(FromUtf8(ShortText(type)) + " at " + QString::number(position) + " (" + FromUtf8(text) + ")");
    views_.Editor->MarkPosition(position, true);
    views_.Editor->SetCaretOffset(position);
  };
}

void AnalysisCycle::LoadHighlighter(const std::string& path) {
  if (path == highlighter_) return;
  if (views_.Editor->LoadHighlighter(FromUtf8(path))) {
    highlighter_ = path;
    Log("Highlighter: " + FromUtf8(path));
  }
}

void AnalysisCycle::Log(const QString& line) {
  if (views_.StatusLog) views_.StatusLog->appendPlainText(line);
}

void AnalysisCycle::SetDocument(TCssRoot* document) {
  document_ = document;
  selected_ = -1;
  shownRule_ = -1;
  views_.Messages->Show(nullptr);  // emptied until the next analysis
  views_.Navigator->Show(document);
  views_.QuickJump->Show(document);
  views_.AtRules->ShowNode(nullptr, -1);
  if (document) views_.Editor->ShowBadWords(document->BadWords);
}

void AnalysisCycle::ReloadAnalysis() {
  if (!document_ || busy_) return;
  busy_ = true;
  TCssRoot& document = *document_;
  const std::string text(EditorText(*views_.Editor));
  document.Messages().Clear();
  clock_.Start();
  document.OnParserError = [this, &document](TCustomCssRoot&, int32_t position, MessageSource source,
                                             const std::string& message, MessageType type) {
    RecordMessage(document.Messages(), levels_, position, source, message, type);
  };
  bool parsed = true;
  document.OnAfterRead = [&parsed](TCustomCssRoot&, bool success) { parsed = success; };
  document.PositionOffset = 0;
  document.Parse(text);
  document.OnParserError = nullptr;
  document.OnAfterRead = nullptr;
  lastMilliseconds_ = clock_.ElapsedMilliseconds();

  views_.Messages->Show(&document);
  views_.Navigator->Show(&document);
  views_.QuickJump->Show(&document);
  views_.Editor->ShowBadWords(document.BadWords);
  views_.Editor->ShowMessageMarks(MessageMarksOf(document));
  // A parse that failed as a whole leaves the summary of the last one that did not.
  if (views_.Summary && parsed)
    views_.Summary->Show(document.Messages().CountByLevel(), Utf8Length(document.Source), lastMilliseconds_);
  // Node numbers of the old tree name other nodes now. The at-rule editor
  // keeps a copy of its rule: the next selection shows it again (and after
  // its own change opens the same row).
  selected_ = -1;
  shownRule_ = -1;
  ++analyses_;
  busy_ = false;
  emit analysed();
}

void AnalysisCycle::SyncDocument() {
  // Text the document has not seen is an edit whose change signal is still on its way.
  if (!document_ || EditorText(*views_.Editor) == document_->Source) return;
  document_->SetModified(true);
  ReloadAnalysis();
}

void AnalysisCycle::OnContentChanged() {
  // Text the document already holds was put there by a command, not typed.
  if (!document_ || EditorText(*views_.Editor) == document_->Source) return;
  document_->SetModified(true);
  const int caret = views_.Editor->CaretOffset();
  ReloadAnalysis();
  const int rule = CurrentRuleAfterAnalysis(*document_, document_->EditorState.CurrentNodeId, caret);
  if (rule >= 0) {
    SelectNode(rule);
    views_.Editor->MarkPosition(document_->NodeById(rule)->StartPos, false);
  }
  views_.Editor->SetCaretOffset(caret);
  SelectNodeAtCaret(CaretMove::Key);
  emit textEdited();
}

bool AnalysisCycle::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::MouseButtonPress) mouseMove_ = true;
  return QObject::eventFilter(watched, event);
}

void AnalysisCycle::OnCaretMoved() {
  if (!document_) return;
  const int caret = views_.Editor->CaretOffset();
  document_->EditorState.CaretPos = caret;
  const CaretMove move = mouseMove_ ? CaretMove::Mouse : CaretMove::Key;
  mouseMove_ = false;
  // While a change waits for its analysis the tree does not match the text.
  if (views_.Editor->TextLength() != int(document_->Source.size())) return;
  SelectNodeAtCaret(move);
}

int AnalysisCycle::NodeAtCaret() const {
  return document_ ? stylewick::NodeAtCaret(*document_, views_.Editor->CaretOffset()) : -1;
}

void AnalysisCycle::SelectNodeAtCaret(CaretMove move) {
  if (!document_) return;
  const CaretSelection selection = SelectionAfterCaretMove(*document_, NodeAtCaret(), shownRule_, move);
  if (selection.SelectNode) SelectNode(selection.NodeId);
}

void AnalysisCycle::SelectNode(int id) {
  if (!document_) return;
  const TCSSNode* node = document_->NodeById(id);
  if (!node) id = -1;
  if (id != selected_ && views_.Editor->MarkedPosition() >= 0) views_.Editor->ClearMark();
  selected_ = id;
  document_->EditorState.CurrentNodeId = id;
  views_.Navigator->SelectNode(id);
  const int rule = RuleOf(*document_, id);
  views_.QuickJump->SelectNode(rule >= 0 ? rule : id);
  ShowPropertyEditor(id);
}

void AnalysisCycle::ShowPropertyEditor(int id) {
  const TCSSNode* node = document_->NodeById(id);
  QString suffix;
  QString deleteCaption = "Delete component";
  bool atRule = false;
  if (node) {
    switch (node->Kind()) {
      case NodeKind::Media:
        suffix = " - @media rule";
        deleteCaption = "Delete @media";
        atRule = true;
        break;
      case NodeKind::Import:
        suffix = " - @import rule";
        deleteCaption = "Delete @import";
        atRule = true;
        break;
      case NodeKind::Charset:
        suffix = " - @charset rule";
        deleteCaption = "Delete @charset";
        atRule = true;
        break;
      case NodeKind::Unknown:
        suffix = " - Unknown";
        deleteCaption = "Delete unknown node";
        break;
      case NodeKind::Comment: deleteCaption = "Delete comment"; break;
      case NodeKind::Rule:
        deleteCaption = "Delete selector";
        if (node->Text.rfind("@page", 0) == 0) suffix = " - @page rule";
        break;
      default: break;
    }
  }
  if (views_.DeleteComponent) views_.DeleteComponent->setText(deleteCaption);
  shownRule_ = atRule ? -1 : RuleOf(*document_, id);
  if (atRule) views_.AtRules->ShowNode(document_, id);
  else views_.AtRules->ShowNode(nullptr, -1);
  if (atRule != atRulePage_ || views_.PropertyPages->currentWidget() == nullptr) {
    atRulePage_ = atRule;
    views_.PropertyPages->setCurrentWidget(atRule ? static_cast<QWidget*>(views_.AtRules) : views_.InspectorPage);
  }
  if (views_.PropertyDock) views_.PropertyDock->setWindowTitle("Property editor" + suffix);
}

void AnalysisCycle::JumpToNode(int id) {
  if (!document_) return;
  const TCSSNode* node = document_->NodeById(id);
  if (!node) return;
  const int start = node->StartPos;
  views_.Editor->SetCaretOffset(start);
  SelectNode(id);
  views_.Editor->MarkPosition(start, false);
  views_.Editor->ensureCursorVisible();
}

void AnalysisCycle::OnPositionChosen(int offset) {
  // The panel keeps positions inside the text it was shown with; the text may be shorter now.
  offset = std::clamp(offset, 0, views_.Editor->TextLength());
  views_.Editor->ClearMark();
  // Moving the caret selects the node there, which clears marks: the mark comes after.
  views_.Editor->SetCaretOffset(offset);
  views_.Editor->MarkPosition(offset, true);
  views_.Editor->CentreLineOf(offset);
}

void AnalysisCycle::ReplaceRange(int start, int end, const std::string& text) {
  if (!document_) return;
  SyncDocument();
  views_.Editor->ReplaceRange(start, end, text);
  document_->SetModified(true);
  ReloadAnalysis();
}

void AnalysisCycle::OnAtRuleReplace(int start, int end, const QString& text) {
  const int node = views_.AtRules->NodeId();
  const QByteArray bytes = text.toUtf8();
  const std::string replacement(bytes.constData(), size_t(bytes.size()));
  ReplaceRange(start, end, replacement);
  SelectNode(node);
}

}  // namespace stylewick
