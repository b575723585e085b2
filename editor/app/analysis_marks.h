#pragma once
// What the last analysis shows in the text editor: its bad words underlined,
// its messages marked (a message's text shown when the mouse rests on it) and
// the position of the current message or node, which the editor paints over
// its text and which moves with the text as it is edited.

#include <QString>
#include <vector>

#include "editor/app/css_editor.h"

namespace stylewick {

class AnalysisMarks {
public:
  // Defines the indicators and the position markers in editor and shows
  // message texts when the mouse rests.
  explicit AnalysisMarks(CssEditor& editor);

  void ShowBadWords(const TBadWords& words);
  void SetSpellingEnabled(bool enabled);
  bool SpellingEnabled() const { return spellingEnabled_; }

  void ShowMessageMarks(std::vector<CssEditor::MessageMark> marks);
  const std::vector<CssEditor::MessageMark>& MessageMarks() const { return messageMarks_; }
  QString MessageTextAt(int offset) const;

  void MarkPosition(int offset, bool error);
  void ClearMark();
  int MarkedPosition() const { return markedPosition_; }
  // Text was inserted or deleted at position: the mark stays on its character.
  void FollowEdit(int position, int length, bool inserted);
  bool MarkIsError() const { return markIsError_; }

  // The text they were set on is gone, and its indicators and markers with it.
  void Forget();

private:
  void FillBadWords();
  void FillMessageMarks();
  bool BadWordUnderlined(int start, int end) const;
  void ShowMessageTip(int position, int x, int y);

  CssEditor& editor_;
  TBadWords badWords_;
  std::vector<CssEditor::MessageMark> messageMarks_;
  bool spellingEnabled_ = true;
  int markedPosition_ = -1;
  bool markIsError_ = false;
};

}  // namespace stylewick
