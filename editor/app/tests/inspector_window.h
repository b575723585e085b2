#pragma once
// The main window with a stylesheet open, for the property inspector's
// tests: clicks in the text, the grid and its value edit.

#include <QDockWidget>
#include <QLineEdit>

#include "editor/app/analysis_cycle.h"
#include "editor/app/inspector_host.h"
#include "editor/app/tests/main_window_fixture.h"
#include "inspector/property_grid.h"

namespace stylewick {

class InspectorWindowTest : public MainWindowTest {
protected:
  void Open(const std::string& text) {
    // Room for both of the grid's columns.
    window->resize(1280, 820);
    if (auto* dock = window->findChild<QDockWidget*>("PropertyEditorDock"))
      window->resizeDocks({dock}, {440}, Qt::Horizontal);
    ASSERT_TRUE(Files().OpenDocument(File("sheet.css", text)));
    Settle();
  }
  // A click in the text at the first byte of what.
  void ClickAt(const std::string& what, int nth = 0) {
    const std::string text = Editor().Utf8Text();
    size_t at = text.find(what);
    while (nth-- > 0 && at != std::string::npos) at = text.find(what, at + 1);
    ASSERT_NE(at, std::string::npos) << what;
    const long pos = long(at) + 1;
    const int x = int(Editor().SendScintilla(QsciScintillaBase::SCI_POINTXFROMPOSITION, 0UL, pos));
    const int y = int(Editor().SendScintilla(QsciScintillaBase::SCI_POINTYFROMPOSITION, 0UL, pos));
    QTest::mouseClick(Editor().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(x + 1, y + 4));
    Settle();
  }
  // Types into the value edit of the edited row and presses Enter.
  void EnterValue(const QString& value) {
    QLineEdit& edit = Grid().ValueEdit();
    ASSERT_TRUE(edit.isVisible());
    edit.setFocus();
    edit.selectAll();
    if (value.isEmpty()) QTest::keyClick(&edit, Qt::Key_Backspace);
    QTest::keyClicks(&edit, value);
    QTest::keyClick(&edit, Qt::Key_Return);
    Settle();
  }
  void Undo() {
    Editor().setFocus();
    QTest::keyClick(&Editor(), Qt::Key_Z, Qt::ControlModifier);
    Settle();
  }
  TCSSPropEditor& Grid() const { return window->Inspector().Grid(); }
  InspectorRows& Rows() const { return Grid().Rows(); }
  const PropRow* Edited() const { return Rows().EditedRow(); }
};

}  // namespace stylewick
