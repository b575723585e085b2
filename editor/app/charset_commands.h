#pragma once
// View > "Charset": the current document's character set and code page. An
// 8-bit text is read anew from its bytes in the new code page (one undo step
// when the document was modified), so saving writes the same bytes back.

#include <QObject>

class QWidget;

namespace stylewick {

class AnalysisCycle;
class CssEditor;
class DialogService;
class MainActions;

class CharsetCommands : public QObject {
  Q_OBJECT
public:
  CharsetCommands(MainActions& actions, AnalysisCycle& cycle, CssEditor& editor, DialogService& dialogs,
                  QWidget* window);

  // Sets the current document's character set and code page.
  void SetCharset(int charset, int codePage);

signals:
  // The document's format changed (the status bar shows it).
  void charsetChanged();

private:
  AnalysisCycle& cycle_;
  CssEditor& editor_;
  DialogService& dialogs_;
  QWidget* window_;
};

}  // namespace stylewick
