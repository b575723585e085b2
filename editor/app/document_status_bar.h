#pragma once
// The right end of the status bar, as in every Linux editor: the caret's line
// and column, the shown document's encoding and the line end Enter inserts.

#include <QObject>

class QLabel;
class QStatusBar;

namespace stylewick {

class CssEditor;
struct TextFormat;

class DocumentStatusBar : public QObject {
  Q_OBJECT
public:
  DocumentStatusBar(QStatusBar& bar, CssEditor& editor);

  // The shown document's encoding and line ends; the caret follows the editor.
  void ShowDocument(const TextFormat& format);
  void ShowCaret();

  QLabel& Position() const { return *position_; }
  QLabel& Encoding() const { return *encoding_; }
  QLabel& LineEnds() const { return *lineEnds_; }

private:
  CssEditor& editor_;
  QLabel* position_;
  QLabel* encoding_;
  QLabel* lineEnds_;
};

}  // namespace stylewick
