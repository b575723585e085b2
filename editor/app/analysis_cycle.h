#pragma once
// The analysis cycle: after every change of the editor text, however it came,
// the whole text is parsed into the current document and the result is
// announced; the views (messages, navigator, quick jump, status summary,
// property editor) follow the signals and never reach into each other.
// Caret movements only select the node under the caret.

#include <QObject>
#include <QString>
#include <functional>
#include <string>

#include "editor/core/node_at_caret.h"
#include "engine/document.h"  // complete for the signals' meta types

namespace stylewick {

class CssEditor;
class LevelTable;
struct DocumentEditorState;
struct SourceEdit;

class AnalysisCycle : public QObject {
  Q_OBJECT
public:
  AnalysisCycle(CssEditor& editor, const LevelTable& levels, QObject* parent = nullptr);

  // The document the editor shows and the editor's state kept for it; null
  // empties the views. Nothing is parsed.
  void SetDocument(TCssRoot* document, DocumentEditorState* state);
  TCssRoot* Document() const { return document_; }
  // Connects the hooks a document reports through: specification loaded
  // (log and highlighter) and critical errors.
  void ConnectDocument(TCssRoot& document);

  // Parses the editor text into the current document and announces the result.
  void ReloadAnalysis();
  // Parses again only when the editor holds text the document has not seen
  // (an edit whose change signal has not arrived: the document becomes
  // modified); every command that reads, writes or closes documents calls it
  // first. A value typed into the inspector and not yet accepted is written
  // into the text before.
  void SyncDocument();
  // What writes a pending inspector value into the text (called by SyncDocument).
  void SetPendingEditCommitter(std::function<void()> commit) { commitPendingEdit_ = std::move(commit); }
  // The one way a command puts a whole new text in the editor: shown and
  // analysed at once, without marking the document modified.
  void PutText(const std::string& text);

  // Replaces a range of the editor text as one undo step, marks the document
  // modified and analyses at once.
  void ReplaceRange(int start, int end, const std::string& text);
  // A command's edit (editor/core/source_edits.h) as one undo step: analysed
  // at once, its node selected and its caret placed.
  void ApplySourceEdit(const SourceEdit& edit);
  // A whole new text from a tool: only the span that differs is replaced, as
  // one undo step, so caret, top line and bookmarks stay wherever nothing
  // changed; then the node that was current is selected again by its index.
  // Returns false (and changes nothing) when the text is the same.
  bool ReplaceWholeText(const std::string& text);
  // As ReplaceRange, then selects the node that asked for it again.
  void ReplaceNodeText(int start, int end, const QString& text, int nodeId);

  void SelectNode(int id);
  void JumpToNode(int id);
  // A node chosen in the navigator: jumped to, with the focus in the editor
  // when "FocusEditor" is on; chosen in the quick jump box, always.
  void ChooseNode(int id);
  void ChooseNodeAndFocus(int id);
  // A message's position: caret there, the position framed, the line centred.
  void ShowPosition(int offset);
  int NodeAtCaret() const;
  void SelectNodeAtCaret(CaretMove move);
  int SelectedNode() const { return selected_; }

  // Loads the highlighter unless it is the one in use; failures leave the
  // editor as it was.
  void LoadHighlighter(const std::string& path);
  void Log(const QString& line);
  // Messages joined the document's analysis from elsewhere (the online
  // validator): the views of messages show them when it is the document
  // shown. Nothing is parsed.
  void AnnounceMessages(const TCssRoot& document);
  // "FocusEditor": a navigator click gives the editor the focus.
  void SetFocusEditor(bool focus) { focusEditor_ = focus; }

  int AnalysisCount() const { return analyses_; }
  double LastMilliseconds() const { return lastMilliseconds_; }

signals:
  // Another document is shown (null: none); the views empty until its analysis.
  void documentShown(const TCssRoot* document);
  // A new analysis of the document; parsed is false when the parse failed as
  // a whole (the summary keeps the last one that did not).
  void analysed(const TCssRoot* document, double milliseconds, bool parsed);
  // The selected node (-1 for none) and the rule the quick jump box shows for it.
  void nodeSelected(int id);
  // The caret entered a declaration of the rule the inspector shows: its row is selected.
  void declarationSelected(int id);
  void ruleSelected(int id);
  // The editor text changed by the user's hand (typing, paste, undo, drop).
  void textEdited();
  // A line for the "Status info" log.
  void logged(const QString& line);
  // The shown document's messages changed without a new analysis.
  void messagesChanged(const TCssRoot* document);

private:
  void OnContentChanged();
  void OnCaretMoved();
  bool eventFilter(QObject* watched, QEvent* event) override;

  CssEditor& editor_;
  const LevelTable& levels_;
  TCssRoot* document_ = nullptr;
  DocumentEditorState* state_ = nullptr;
  int selected_ = -1;
  int shownRule_ = -1;  // the rule the inspector shows
  bool mouseMove_ = false;
  bool busy_ = false;
  bool focusEditor_ = true;
  int analyses_ = 0;
  double lastMilliseconds_ = 0;
  std::string highlighter_;
  std::function<void()> commitPendingEdit_;
  bool committingPendingEdit_ = false;
};

}  // namespace stylewick
