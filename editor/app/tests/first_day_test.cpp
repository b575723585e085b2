// What a web developer meets in the first hour, through real key and mouse
// events on a shown, painted window: closing tabs, line ends, per-document
// view state, keys that edit and keys that belong to the window.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QToolTip>

#include "editor/app/analysis_cycle.h"
#include "editor/app/document_status_bar.h"
#include "editor/app/outside_files.h"
#include "editor/app/main_actions.h"
#include "editor/app/messages_page.h"
#include "editor/app/messages_panel.h"
#include "editor/app/status_summary.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/core/document_list.h"
#include "editor/core/message_list.h"

namespace stylewick {
namespace {

using Base = QsciScintillaBase;

class FirstDayTest : public MainWindowTest {
protected:
  // Keys go where a person's keys go: to the widget that has the focus.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    // Falls back to the window when no widget has focus.
    QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : window.get();
    QTest::keyClick(target, key, modifiers);
    Settle();
  }
  // Sends to whatever has focus; callers use FocusEditor first when the text is the target.
  void TypeKeys(const QString& text) {
    QTest::keyClicks(QApplication::focusWidget(), text);
    Settle();
  }
  void FocusEditor() {
    Editor().setFocus();
    Settle();
    // Asserts here so that later keystrokes cannot silently go to another widget.
    ASSERT_EQ(QApplication::focusWidget(), &Editor());
  }
  // A new document with text, its tab selected.
  void NewWithText(const std::string& text) {
    Files().NewDocument(text);
    Settle();
  }
  // Tabs and documents must agree one to one in count and caption, and the editor must show the
  // current document's source.
  void ExpectTabsMatchDocuments() {
    const DocumentList& list = window->Documents();
    ASSERT_EQ(window->Tabs().count(), list.Count());
    for (int k = 0; k < list.Count(); ++k)
      EXPECT_EQ(window->Tabs().tabText(k).toStdString(), list.Caption(k)) << "tab " << k;
    EXPECT_EQ(Editor().Utf8Text(), Current().Source);
  }
  // The caret's line, counted from 0 as Scintilla counts lines.
  int Line() const { return int(Editor().SendScintilla(Base::SCI_LINEFROMPOSITION, Editor().CaretOffset())); }
};

// ---- Closing tabs ----

enum class CloseBy { Button, CtrlW, CloseAll };
// How many documents to create, which tab to select before closing, whether to modify it first and
// how to close it.
struct CloseCase {
  const char* name;
  int tabs;
  int closed;  // the tab selected before closing
  bool modified;
  CloseBy by;
};

class CloseTabTest : public FirstDayTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseTabTest, NeverCrashesAndTabsStayInStepWithTheDocuments) {
  const CloseCase& c = GetParam();
  for (int k = 0; k < c.tabs; ++k) NewWithText("a" + std::to_string(k) + " { color: red; }\n");
  // One No per tab, so every save prompt declines and no close waits on a file dialog.
  if (c.modified) dialogs.answers.assign(size_t(c.tabs), DialogService::Answer::No);
  window->Tabs().setCurrentIndex(c.closed);
  Settle();
  if (c.modified) {
    FocusEditor();
    // Typing one character modifies only the selected document.
    TypeKeys("x");
  }
  Paint();
  switch (c.by) {
    case CloseBy::Button: QTest::mouseClick(window->Tabs().CloseButton(), Qt::LeftButton); break;
    case CloseBy::CtrlW: Press(Qt::Key_W, Qt::ControlModifier); break;
    case CloseBy::CloseAll: Press(Qt::Key_W, Qt::ControlModifier | Qt::ShiftModifier); break;
  }
  Settle();
  Paint();  // the strip paints every remaining tab
  if (c.by == CloseBy::CloseAll) {
    // Closing all leaves one fresh document named Noname.
    EXPECT_EQ(window->Documents().Count(), 1);
    EXPECT_EQ(window->Tabs().tabText(0), "Noname");
  } else {
    EXPECT_EQ(window->Documents().Count(), c.tabs - 1);
  }
  ExpectTabsMatchDocuments();
  // And again until one is left, each time painted.
  while (window->Documents().Count() > 1) {
    QTest::mouseClick(window->Tabs().CloseButton(), Qt::LeftButton);
    Settle();
    Paint();
    ExpectTabsMatchDocuments();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, CloseTabTest,
    ::testing::Values(CloseCase{"TwoFirstByButton", 2, 0, false, CloseBy::Button},
                      CloseCase{"TwoLastByButton", 2, 1, false, CloseBy::Button},
                      CloseCase{"ThreeMiddleByButton", 3, 1, false, CloseBy::Button},
                      CloseCase{"ThreeLastModifiedByButton", 3, 2, true, CloseBy::Button},
                      CloseCase{"FourFirstByCtrlW", 4, 0, false, CloseBy::CtrlW},
                      CloseCase{"ThreeMiddleModifiedByCtrlW", 3, 1, true, CloseBy::CtrlW},
                      CloseCase{"ThreeByCloseAll", 3, 1, false, CloseBy::CloseAll},
                      CloseCase{"FourModifiedByCloseAll", 4, 3, true, CloseBy::CloseAll}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- Line ends and encodings ----

TEST_F(FirstDayTest, ACrLfFileKeepsCrLfAndMixedEndsKeepEachLinesBytes) {
  const std::string crlf = File("crlf.css", "a {\r\n  color: red;\r\n}\r\n");
  ASSERT_TRUE(Files().OpenDocument(crlf));
  Settle();
  EXPECT_EQ(window->DocumentStatus().LineEnds().text(), "CRLF");
  FocusEditor();
  // Puts the caret at the end of "  color: red;", before its CRLF, so Enter splits a CRLF line.
  Editor().SetCaretOffset(int(std::string("a {\r\n  color: red;").size()));
  Press(Qt::Key_Return);
  TypeKeys("margin: 0;");
  Press(Qt::Key_S, Qt::ControlModifier);
  const std::string saved = ReadBytes(crlf);
  // The first "\n" in the saved file comes right after the first "\r".
  EXPECT_EQ(saved.find("\n"), saved.find("\r\n") + 1);
  size_t lone = 0;
  for (size_t k = 0; k < saved.size(); ++k)
    if (saved[k] == '\n' && (k == 0 || saved[k - 1] != '\r')) ++lone;
  EXPECT_EQ(lone, 0u) << saved;
  EXPECT_NE(saved.find("margin: 0;"), std::string::npos);

  // Mixed ends: the most common one is what Enter inserts; old lines keep their bytes.
  const std::string mixed = File("mixed.css", "a {}\nb {}\r\nc {}\n");
  ASSERT_TRUE(Files().OpenDocument(mixed));
  Settle();
  EXPECT_EQ(window->DocumentStatus().LineEnds().text(), "LF");
  FocusEditor();
  Editor().SetCaretOffset(Editor().TextLength());
  TypeKeys("d {}");
  Press(Qt::Key_Return);
  Press(Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(ReadBytes(mixed), "a {}\nb {}\r\nc {}\nd {}\n");
}

TEST_F(FirstDayTest, TheStatusBarNamesEncodingLineEndsAndCaretPosition) {
  // EF BB BF is the UTF-8 byte order mark.
  ASSERT_TRUE(Files().OpenDocument(File("bom.css", "\xEF\xBB\xBF" "a {\n  color: red;\n}\n")));
  Settle();
  DocumentStatusBar& status = window->DocumentStatus();
  EXPECT_EQ(status.Encoding().text(), "UTF-8 with BOM");
  EXPECT_EQ(status.LineEnds().text(), "LF");
  FocusEditor();
  Editor().SetCaretOffset(0);
  Press(Qt::Key_Down);
  Press(Qt::Key_End);
  // Down reaches "  color: red;", 13 characters long, and End puts the caret after them, in column
  // 14.
  EXPECT_EQ(status.Position().text(), "Ln 2, Col 14");
  EXPECT_TRUE(window->Summary().Text().contains(" characters, ")) << window->Summary().Text().toStdString();
  EXPECT_FALSE(status.Encoding().accessibleName().isEmpty());
}

// ---- Per-document view state ----

TEST_F(FirstDayTest, EachTabKeepsItsCaretSelectionTopLineAndBookmarks) {
  std::string longText;
  // Two hundred lines, so moving 120 lines down scrolls the view and the top line is above 0.
  for (int k = 0; k < 200; ++k) longText += ".r" + std::to_string(k) + " { color: red; }\n";
  ASSERT_TRUE(Files().OpenDocument(File("long.css", longText)));
  Settle();
  FocusEditor();
  for (int k = 0; k < 120; ++k) QTest::keyClick(&Editor(), Qt::Key_Down);
  QTest::keyClick(&Editor(), Qt::Key_Right);
  // Two Shift+Right presses select two characters, so anchor and caret differ and both must be
  // restored.
  QTest::keyClick(&Editor(), Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&Editor(), Qt::Key_Right, Qt::ShiftModifier);
  Settle();
  Editor().SetBookmarkAtCaret(3);
  const int caret = Editor().CaretOffset();
  const int anchor = int(Editor().SendScintilla(Base::SCI_GETANCHOR));
  const int top = Editor().firstVisibleLine();
  ASSERT_GT(top, 0);

  // A newly opened file starts at the top, not at the other document's caret.
  ASSERT_TRUE(Files().OpenDocument(File("other.css", "p { margin: 0; }\n")));
  Settle();
  EXPECT_EQ(Editor().CaretOffset(), 0);
  EXPECT_EQ(Editor().firstVisibleLine(), 0);
  EXPECT_FALSE(Editor().BookmarkAt(3).Set);
  Paint();

  // Ctrl+Tab, Ctrl+PageDown and Ctrl+PageUp switch tabs, and each switch back restores caret,
  // anchor, top line and bookmark.
  Press(Qt::Key_Tab, Qt::ControlModifier);  // back to the long one
  EXPECT_EQ(window->Tabs().currentIndex(), 0);
  EXPECT_EQ(Editor().CaretOffset(), caret);
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_GETANCHOR)), anchor);
  EXPECT_EQ(Editor().firstVisibleLine(), top);
  EXPECT_TRUE(Editor().BookmarkAt(3).Set);
  Press(Qt::Key_PageDown, Qt::ControlModifier);
  EXPECT_EQ(window->Tabs().currentIndex(), 1);
  Press(Qt::Key_PageUp, Qt::ControlModifier);
  EXPECT_EQ(window->Tabs().currentIndex(), 0);
  EXPECT_EQ(Editor().CaretOffset(), caret);
}

// ---- Highlighting, caret and virtual space ----

TEST_F(FirstDayTest, ChangingTheSpecificationHighlightsTheWholeTextAtOnce) {
  std::string text;
  for (int k = 0; k < 300; ++k) text += "p { color: red; }\n";
  Type(text);
  Paint();
  QComboBox& combo = window->SpecificationCombo();
  // Picks an entry other than the current one, 1 or 2, so the combo needs at least three entries.
  const int other = combo.currentIndex() == 1 ? 2 : 1;
  ASSERT_GT(combo.count(), other);
  combo.setCurrentIndex(other);
  // setCurrentIndex does not emit activated, so the test emits it as a user's choice would.
  emit combo.activated(other);
  Settle();
  // Styled to the last byte, without an edit and without scrolling there.
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_GETENDSTYLED)), Editor().TextLength());
  const int color = int(text.rfind("color"));
  EXPECT_NE(int(Editor().SendScintilla(Base::SCI_GETSTYLEAT, color)), 0);
}

TEST_F(FirstDayTest, AClickPastTheEndOfALinePutsTheCaretAtItsEndAndTypingPadsNoBlanks) {
  Type("a {}\nb { color: red; }\n");
  Editor().SetCaretOffset(0);
  Paint();
  // Offset 3 is the '}' of "a {}". The click lands 200 pixels to its right, on the same row.
  const QRect end = Editor().CharacterRect(3);
  QTest::mouseClick(Editor().viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(end.right() + 200, end.center().y()));
  Settle();
  // Offset 4 is the end of the first line, before its line break: there is no virtual space past
  // it.
  EXPECT_EQ(Editor().CaretOffset(), 4);
  TypeKeys("x");
  EXPECT_EQ(Editor().Utf8Text().substr(0, 6), "a {}x\n");
}

// ---- Keys in the text ----

TEST_F(FirstDayTest, TabIndentsInTheTextAndShiftTabUnindentsASelection) {
  Type("a {\ncolor: red;\n}\n");
  FocusEditor();
  Editor().SetCaretOffset(4);
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), &Editor());
  EXPECT_GT(Editor().indentation(1), 0);
  TypeKeys("x");
  EXPECT_NE(Editor().Utf8Text().find("x"), std::string::npos);  // the next keystroke lands in the text
  Editor().SelectRange(0, Editor().TextLength());
  Press(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(Editor().indentation(1), 0);
}

TEST_F(FirstDayTest, WithTabsOffTheFocusCyclesThroughVisibleWidgetsBackToTheText) {
  // With the option off, Tab moves focus. The loop allows 30 steps, and each focused widget must
  // be visible and accept Tab focus until focus is back in the editor.
  store.Values.Editor.Options.oWantTabs = false;  // a stored choice is respected
  Editor().ApplyEditorSettings(store.EditorControlSettings());
  FocusEditor();
  int steps = 0;
  do {
    Press(Qt::Key_Tab);
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    EXPECT_TRUE(focus->isVisible()) << focus->metaObject()->className();
    EXPECT_NE(focus->focusPolicy() & Qt::TabFocus, 0) << focus->metaObject()->className();
  } while (QApplication::focusWidget() != &Editor() && ++steps < 30);
  EXPECT_EQ(QApplication::focusWidget(), &Editor());
}

TEST_F(FirstDayTest, ShortcutsWithModifiersNeverTypeIntoTheText) {
  Type("a { color: red; }");
  FocusEditor();
  // Ctrl+Alt, Alt alone and Ctrl+Shift, with K and ';', and a 10 ms delay per key. None may change
  // the text.
  for (auto modifiers : {Qt::ControlModifier | Qt::AltModifier, Qt::AltModifier | Qt::NoModifier,
                         Qt::ControlModifier | Qt::ShiftModifier}) {
    QTest::keyClick(&Editor(), Qt::Key_K, modifiers, 10);
    QTest::keyClick(&Editor(), Qt::Key_Semicolon, modifiers, 10);
    Settle();
  }
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; }");
}

TEST_F(FirstDayTest, EnterAfterABraceIndentsAndAClosingBraceGoesBack) {
  FocusEditor();
  TypeKeys("a {");
  Press(Qt::Key_Return);
  EXPECT_GT(Editor().indentation(1), 0);
  TypeKeys("color: red;");
  Press(Qt::Key_Return);
  EXPECT_EQ(Editor().indentation(2), Editor().indentation(1));  // kept
  TypeKeys("}");
  EXPECT_EQ(Editor().indentation(2), 0);
  EXPECT_NE(int(Editor().SendScintilla(Base::SCI_GETCARETLINEVISIBLE)), 0);
  EXPECT_NE(Editor().braceMatching(), QsciScintilla::NoBraceMatch);
  EXPECT_TRUE(Editor().indentationGuides());
}

TEST_F(FirstDayTest, CtrlSlashTogglesACommentAroundTheLineOrSelectionAsOneUndoStep) {
  Type("a {\n  color: red;\n}\n");
  FocusEditor();
  // Offset 6 is inside "  color: red;". The comment goes around the text after the indentation,
  // the second press removes it, and one undo reverses the third press.
  Editor().SetCaretOffset(6);
  Press(Qt::Key_Slash, Qt::ControlModifier);
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  /* color: red; */\n}\n");
  Press(Qt::Key_Slash, Qt::ControlModifier);
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  color: red;\n}\n");
  Press(Qt::Key_Slash, Qt::ControlModifier);
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  color: red;\n}\n");
}

TEST_F(FirstDayTest, WindowShortcutsZoomRedoAndQuit) {
  FocusEditor();
  // Each Ctrl+= raises zoom by 1 and Ctrl+- lowers it; Ctrl+Alt+0 resets it to 0.
  Press(Qt::Key_Equal, Qt::ControlModifier);
  Press(Qt::Key_Equal, Qt::ControlModifier);
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_GETZOOM)), 2);
  Press(Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_GETZOOM)), 1);
  Press(Qt::Key_0, Qt::ControlModifier | Qt::AltModifier);
  EXPECT_EQ(int(Editor().SendScintilla(Base::SCI_GETZOOM)), 0);
  TypeKeys("a");
  Press(Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Editor().Utf8Text(), "");
  Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Editor().Utf8Text(), "a");
  // The typed "a" leaves a modified document, so quitting asks. No discards it and the window
  // hides.
  dialogs.answers = {DialogService::Answer::No};
  Press(Qt::Key_Q, Qt::ControlModifier);
  EXPECT_FALSE(window->isVisible());
}

// ---- Menus ----

TEST_F(FirstDayTest, AltFOpensTheFileMenuAndF10ReachesTheMenuBar) {
  FocusEditor();
  Paint();
  // Alt+F opens the File menu. Two Escapes close the popup and then leave the menu bar.
  QTest::keyClick(&Editor(), Qt::Key_F, Qt::AltModifier);
  Settle();
  QWidget* popup = QApplication::activePopupWidget();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(popup, window->Actions().Menu("File"));
  popup->grab();
  QTest::keyClick(popup, Qt::Key_Escape);
  QTest::keyClick(popup, Qt::Key_Escape);
  Settle();
  FocusEditor();
  QTest::keyClick(&Editor(), Qt::Key_F10);
  Settle();
  EXPECT_NE(window->menuBar()->activeAction(), nullptr);
  if (QWidget* open = QApplication::activePopupWidget()) QTest::keyClick(open, Qt::Key_Escape);
  Settle();
  // Alt alone does the same; Alt with a key or a click in between does not.
  FocusEditor();
  // Pressing and releasing Alt alone opens the File menu. A click while Alt is held stops that and
  // types nothing.
  QTest::keyClick(&Editor(), Qt::Key_Alt, Qt::AltModifier);
  Settle();
  EXPECT_EQ(QApplication::activePopupWidget(), window->Actions().Menu("File"));
  if (QWidget* open = QApplication::activePopupWidget()) QTest::keyClick(open, Qt::Key_Escape);
  Settle();
  FocusEditor();
  QTest::keyPress(&Editor(), Qt::Key_Alt, Qt::AltModifier);
  QTest::mouseClick(Editor().viewport(), Qt::LeftButton, Qt::AltModifier);
  QTest::keyRelease(&Editor(), Qt::Key_Alt);
  Settle();
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  EXPECT_TRUE(Editor().Utf8Text().empty());
}

// ---- Messages ----

TEST_F(FirstDayTest, EveryLevelCanBeListedAndCountsAgreeWithTheRows) {
  // The misspelt "colr" and the repeated declaration give warnings or hints to list.
  Type("a { colr: red; color: blue; color: blue; }\nb { color: purple; }\n");
  Paint();
  MessagesPage& page = window->MessagesTab();
  EXPECT_FALSE(page.LevelChoice().accessibleName().isEmpty());
  const TCssErrorBuffer::Counts counts = Current().Messages().CountByLevel();
  // Levels 0 to 3 are errors, warnings, hints and notes. Each level lists its own messages and all
  // more severe ones, so the expected row count adds up level by level.
  const int perLevel[] = {counts.errors, counts.warnings, counts.hints, counts.notes};
  ASSERT_GT(counts.warnings + counts.hints, 0);
  int expected = 0;
  for (int level = 0; level < 4; ++level) {
    expected += perLevel[level];
    // A count button sets the level in the panel, in the choice box and in the stored settings.
    QTest::mouseClick(window->Summary().CountButton(level), Qt::LeftButton);
    Settle();
    Paint();
    EXPECT_EQ(page.Panel().OutputLevel(), level);
    EXPECT_EQ(page.LevelChoice().currentIndex(), level);
    EXPECT_EQ(store.Values.Lexer.OutputLevel, level);
    EXPECT_EQ(page.Panel().Lines().size(), expected) << "level " << level;
  }
  // The choice by keyboard, too.
  page.LevelChoice().setFocus();
  // Up from level 3 goes to 2.
  Press(Qt::Key_Up);
  EXPECT_EQ(page.Panel().OutputLevel(), 2);
}

TEST_F(FirstDayTest, MessagesAreMarkedInTheTextAndAJumpCentresTheirLine) {
  std::string text;
  for (int k = 0; k < 150; ++k) text += "p { color: red; }\n";
  const int bad = int(text.size()) + 4;
  text += "a { colr: red; }\n";
  for (int k = 0; k < 150; ++k) text += "p { color: red; }\n";
  Type(text);
  Paint();
  // Either indicator may mark the misspelt name.
  EXPECT_NE(int(Editor().SendScintilla(Base::SCI_INDICATORVALUEAT, CssEditor::kMessageErrorIndicator, bad + 1)) +
                int(Editor().SendScintilla(Base::SCI_INDICATORVALUEAT, CssEditor::kBadNameIndicator, bad + 1)),
            0);
  EXPECT_TRUE(Editor().MessageTextAt(bad + 1).contains("colr")) << Editor().MessageTextAt(bad + 1).toStdString();
  // Resting the mouse on the mark shows the message.
  Editor().CentreLineOf(bad);
  Paint();
  const QPoint on = Editor().CharacterRect(bad + 1).center();
  // Two moves, so the second one is a real movement onto the mark that can raise the tooltip.
  QTest::mouseMove(Editor().viewport(), on - QPoint(3, 0));
  QTest::mouseMove(Editor().viewport(), on);
  EXPECT_TRUE(QTest::qWaitFor([] { return QToolTip::isVisible(); }, 3000));
  EXPECT_TRUE(QToolTip::text().contains("colr")) << QToolTip::text().toStdString();
  QToolTip::hideText();
  MessagesPanel& panel = window->Messages();
  ASSERT_GT(panel.topLevelItemCount(), 0);
  Editor().setFirstVisibleLine(0);
  emit panel.itemClicked(panel.topLevelItem(0), 0);
  panel.setCurrentItem(panel.topLevelItem(0));
  Settle();
  const int line = Line();
  const int visible = int(Editor().SendScintilla(Base::SCI_LINESONSCREEN));
  EXPECT_EQ(line, 150);
  EXPECT_NEAR(Editor().firstVisibleLine(), line - visible / 2, 1);
}

// ---- Command line and first start ----

TEST_F(FirstDayTest, AMissingFileOnTheCommandLineOpensAsANewDocumentOfThatName) {
  const std::string path = Path("fresh.css");
  // A path that does not exist opens as an unmodified document of that name. The file is created
  // only when saved, and Ctrl+S saves it without a dialog.
  window->Outside().OpenArguments({QString::fromStdString(path)});
  Settle();
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_EQ(window->Tabs().tabText(Files().Current()), "fresh.css");
  EXPECT_FALSE(Current().Modified());
  EXPECT_FALSE(FileExists(path));
  FocusEditor();
  TypeKeys("p{}");
  Press(Qt::Key_S, Qt::ControlModifier);  // saved under its name, no dialog
  EXPECT_EQ(ReadBytes(path), "p{}");
}

TEST_F(FirstDayTest, TheFirstWindowUsesTheScreenAndHidesPanelsStillToCome) {
  // The first window takes 80 % of the screen's available area, and every dock is shown except
  // SelectorPreviewDock.
  const QRect available = window->screen()->availableGeometry();
  EXPECT_NEAR(window->width(), available.width() * 0.8, 2);
  EXPECT_NEAR(window->height(), available.height() * 0.8, 2);
  for (QDockWidget* dock : window->findChildren<QDockWidget*>()) {
    const QString name = dock->objectName();
    const bool expected = name != "SelectorPreviewDock";
    EXPECT_EQ(dock->isVisible(), expected) << name.toStdString();
  }
  // These six commands must each have an icon.
  for (const char* name : {"actNew", "actOpen", "actSave", "actUndo", "actCut", "actExit"})
    EXPECT_FALSE(window->Actions().Action(name)->icon().isNull()) << name;
}

}  // namespace
}  // namespace stylewick
