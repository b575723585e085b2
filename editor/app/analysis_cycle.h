#pragma once
// The analysis cycle: after every change of the editor text, however it came,
// the whole text is parsed into the current document and every view of the
// tree is rebuilt (messages, navigator, quick jump, status summary, bad-word
// underlines). Caret movements only select the node under the caret.

#include <QObject>
#include <QString>
#include <string>
#include <string_view>

#include "editor/core/analysis_summary.h"
#include "editor/core/node_at_caret.h"

class QAction;
class QDockWidget;
class QLabel;
class QPlainTextEdit;
class QStackedWidget;
class QWidget;

namespace stylewick {

class AtRuleEditor;
class CssEditor;
class LevelTable;
class MessagesPanel;
class NavigatorPanel;
class QuickJumpBox;
class StatusSummary;
class TCssRoot;

class AnalysisCycle : public QObject {
  Q_OBJECT
public:
  struct Views {
    CssEditor* Editor = nullptr;
    MessagesPanel* Messages = nullptr;
    NavigatorPanel* Navigator = nullptr;
    QuickJumpBox* QuickJump = nullptr;
    AtRuleEditor* AtRules = nullptr;
    QStackedWidget* PropertyPages = nullptr;  // the inspector's page and the at-rule editor
    QWidget* InspectorPage = nullptr;
    QDockWidget* PropertyDock = nullptr;      // "Property editor"
    StatusSummary* Summary = nullptr;         // status panel 2
    QPlainTextEdit* StatusLog = nullptr;      // "Status info"
    QAction* DeleteComponent = nullptr;       // its caption names what it would delete
  };

  AnalysisCycle(const Views& views, const LevelTable& levels, QObject* parent = nullptr);

  // The document the views show; null empties them. Nothing is parsed.
  void SetDocument(TCssRoot* document);
  TCssRoot* Document() const { return document_; }
  // Connects the hooks a document reports through: specification loaded
  // (log and highlighter) and critical errors.
  void ConnectDocument(TCssRoot& document);

  // Parses the editor text into the current document and rebuilds the views.
  void ReloadAnalysis();
  // Parses again only when the editor holds text the document has not seen
  // (an edit whose change signal has not arrived: the document becomes
  // modified); every command that reads, writes or closes documents calls it first.
  void SyncDocument();

  // Replaces a range of the editor text as one undo step, marks the document
  // modified and analyses at once.
  void ReplaceRange(int start, int end, const std::string& text);

  void SelectNode(int id);
  void JumpToNode(int id);
  int NodeAtCaret() const;
  void SelectNodeAtCaret(CaretMove move);
  int SelectedNode() const { return selected_; }

  // Loads the highlighter unless it is the one in use; failures leave the
  // editor as it was.
  void LoadHighlighter(const std::string& path);
  void Log(const QString& line);
  // "FocusEditor": a navigator click gives the editor the focus.
  void SetFocusEditor(bool focus) { focusEditor_ = focus; }

  int AnalysisCount() const { return analyses_; }
  double LastMilliseconds() const { return lastMilliseconds_; }

signals:
  // Every view shows the result of a new analysis.
  void analysed();
  // The editor text changed by the user's hand (typing, paste, undo, drop).
  void textEdited();

private:
  void OnContentChanged();
  void OnCaretMoved();
  void OnPositionChosen(int offset);
  void OnAtRuleReplace(int start, int end, const QString& text);
  void ShowPropertyEditor(int id);
  bool eventFilter(QObject* watched, QEvent* event) override;

  Views views_;
  const LevelTable& levels_;
  TCssRoot* document_ = nullptr;
  AnalysisClock clock_;
  int selected_ = -1;
  int shownRule_ = -1;  // the rule the inspector shows
  bool atRulePage_ = false;
  bool mouseMove_ = false;
  bool busy_ = false;
  bool focusEditor_ = true;
  int analyses_ = 0;
  double lastMilliseconds_ = 0;
  std::string highlighter_;
};

}  // namespace stylewick
