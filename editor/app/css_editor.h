#pragma once
// The text editor control: one QScintilla editor in UTF-8 mode, so the
// engine's byte offsets are its positions unchanged. It highlights with a
// highlighting definition, underlines the bad words of the last parse, marks
// the position of the current message or node, keeps ten numbered bookmarks
// and announces every change of its text, however it came.
// The marks of the analysis (analysis_marks.h), the bookmarks
// (editor_bookmarks.h) and the indentation as one types (typed_indent.h)
// are parts of their own.

#include <Qsci/qsciscintilla.h>

#include <QFont>
#include <QString>
#include <array>
#include <functional>
#include <vector>
#include <memory>
#include <string>
#include <string_view>

#include "editor/core/bookmark_slots.h"
#include "editor/core/config/config_values.h"
#include "editor/core/highlight_definition.h"
#include "engine/text_edit.h"
#include "engine/css_root.h"

class QPainter;

namespace stylewick {

class AnalysisMarks;
class EditorBookmarks;
class HglLexer;

class CssEditor : public QsciScintilla {
  Q_OBJECT
public:
  static constexpr int kBookmarkCount = 10;

  // A bookmark slot: 0-based line, and column in bytes from the line start.
  struct Bookmark {
    bool Set = false;
    int Line = -1;
    int Column = -1;
  };

  // Called after the editor has painted its text, to draw over it.
  using PaintHook = std::function<void(QPainter& painter, CssEditor& editor)>;

  explicit CssEditor(QWidget* parent = nullptr);
  ~CssEditor() override;

  std::string Utf8Text() const;
  // Replaces the whole text without an undo step: the undo history is
  // cleared and the text counts as unmodified. The caret offset and the top
  // line stay where they were, as far as the new text reaches. Bad words,
  // the position mark and bookmarks go with the old text.
  void SetUtf8Text(const std::string& text);
  int TextLength() const;

  // Offsets are byte offsets into the UTF-8 text. Setters clamp them to the
  // text and move them back to the start of a character.
  int CaretOffset() const;
  void SetCaretOffset(int offset);
  // Selects from start (the anchor) to end (the caret) and scrolls it into view.
  void SelectRange(int start, int end);
  // Replaces the bytes from start to end with text as one undo step.
  void ReplaceRange(int start, int end, const std::string& text);
  // Several replacements, in order and not overlapping, as one undo step;
  // the text changes once for the analysis.
  void ApplyEdits(const std::vector<TextEdit>& edits);

  // Loads a highlighting definition and highlights with it. On failure
  // returns false, keeps the current highlighting and leaves the reason in
  // HighlighterError().
  bool LoadHighlighter(const QString& hglPath);
  void SetHighlighter(const HighlightDefinition& definition);
  // Plain text in the editor font.
  void ClearHighlighter();
  // Null without a highlighter.
  const HighlightDefinition* Highlighter() const;
  QString HighlighterError() const { return highlighterError_; }

  // Underlines the ranges of the last parse: values in red, names in dark red.
  void ShowBadWords(const TBadWords& words);
  void SetSpellingEnabled(bool enabled);
  bool SpellingEnabled() const;

  // A message of the last analysis marked in the text, its text shown when
  // the mouse rests on it. Level is the message level (1 to 5).
  struct MessageMark {
    int Start = 0;
    int End = 0;
    int Level = 0;
    QString Text;
  };
  // Replaces the message marks; ranges under a bad-word underline are left to it.
  void ShowMessageMarks(std::vector<MessageMark> marks);
  const std::vector<MessageMark>& MessageMarks() const;
  // The text of the message marked at offset; empty when none is.
  QString MessageTextAt(int offset) const;

  // The line end Enter inserts: set from the text by SetUtf8Text.
  QString LineEndName() const;
  // Scrolls so that the line of offset is in the middle of the view.
  void CentreLineOf(int offset);

  // Marks the character at offset and its line, in the error or the node
  // style; one mark at a time, painted over the text. It stays on its
  // character while the text is edited.
  void MarkPosition(int offset, bool error);
  void ClearMark();
  int MarkedPosition() const;  // -1 for none
  bool MarkIsError() const;

  // Ten numbered bookmarks (slots 0 to 9) that move with the text.
  void SetBookmark(int slot, int line, int column);
  void SetBookmarkAtCaret(int slot);
  void ClearBookmark(int slot);
  void ClearBookmarks();
  // Moves the caret to the bookmark; false when the slot is not set.
  bool GotoBookmark(int slot);
  Bookmark BookmarkAt(int slot) const;
  // All ten as the markers have them now, and all ten replaced: slots not
  // set, or on lines past the text, are cleared.
  BookmarkArray Bookmarks() const;
  void SetBookmarks(const BookmarkArray& bookmarks);

  void SetLineNumbersVisible(bool visible);
  bool LineNumbersVisible() const { return lineNumbersVisible_; }

  // Gutter colour, line spacing, tab width, font, word wrap and the editor options.
  void ApplyEditorSettings(const EditorConfiguration& settings);
  const QFont& EditorFont() const { return font_; }

  void SetPaintHook(PaintHook hook);
  // The character cell at offset in viewport coordinates, for paint hooks.
  QRect CharacterRect(int offset) const;

  // The indicators and markers this control uses.
  static constexpr int kBadValueIndicator = 20;
  static constexpr int kBadNameIndicator = 21;
  static constexpr int kMessageErrorIndicator = 24;
  static constexpr int kMessageWarningIndicator = 25;
  static constexpr int kMessageInfoIndicator = 26;  // hints and notes
  // Markers 0 to 9 are the bookmarks.

signals:
  // The text changed. Sent once the event loop runs again after one or more
  // changes, so a burst (a paste, a replacement, an undo of many steps) gives
  // one signal and receivers may change the text themselves.
  void contentChanged();
  void caretMoved(int offset);

protected:
  bool event(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

private:
  void OnModified(int position, int type, const char* text, int length, int linesAdded, int line, int foldNow,
                  int foldBefore, int token, int annotationLines);
  void CheckCaret();
  // contentChanged once the event loop runs again, however many changes come first.
  void ContentChangedLater();
  int Clamp(int offset) const;
  void UpdateLineNumberWidth();
  void InstallLexer(std::unique_ptr<HglLexer> lexer);

  std::unique_ptr<HglLexer> lexer_;
  std::unique_ptr<AnalysisMarks> marks_;
  std::unique_ptr<EditorBookmarks> bookmarks_;
  QString highlighterError_;
  QFont font_;
  bool lineNumbersVisible_ = true;
  bool wantTabs_ = false;
  bool changePending_ = false;
  int lastCaret_ = -1;
  PaintHook paintHook_;
};

// The editor's text without a copy; valid until the text changes.
std::string_view EditorText(const CssEditor& editor);

}  // namespace stylewick
