// The grid's in-place editor on a shown window, driven by real keys and
// clicks: completion while typing, the keys of the edit, the button beside
// it (drop-down, "...", add-value), its drop-down list, and the value
// dialogs that are not there yet.
#include <gtest/gtest.h>

#include <QDir>
#include <QListView>
#include <QPainter>
#include <QScreen>
#include <QScrollBar>

#include "desktop/testing/scripted_dialogs.h"
#include "inspector/popup_list.h"
#include "inspector/tests/grid_window.h"

namespace stylewick {
namespace {

// One rule whose declarations the tests edit. The x-unknown row offers neither a list nor a
// dialog, so it shows no button.
const char* const kSheet =
    "a { border-top-style: dotted; color: red; cursor: wait; display: block; margin: 1px; width: 5px; x-unknown: 1 }\n";

class InplaceEditor : public GridWindowTest {
protected:
  // Dialog requests go to the scripted service, and the tests read its notices instead of real
  // dialogs.
  InplaceEditor() : GridWindowTest(kSheet) { grid->SetDialogService(&dialogs); }

  TZInplaceEdit& Edit() { return grid->ValueEdit(); }
  TZListButton& Button() { return grid->ListButton(); }
  TZPopupList& List() { return grid->PopupList(); }
  QListView& View() { return List().View(); }
  // The text of the list's current entry, where opening the list and keys put the selection.
  QString Current() { return View().currentIndex().data(Qt::AccessibleTextRole).toString(); }
  // Opens the list of the edited row with Alt+Down, as a person does.
  void OpenList() {
    Press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(grid->PopupOpen());
    ASSERT_TRUE(List().isVisible());
    // Waits until the popup is exposed so later keys and clicks reach it; keyboard focus must then
    // be in its view.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&List()));
    ASSERT_EQ(QApplication::focusWidget(), &View());
  }
  void ExpectListClosed() {
    EXPECT_FALSE(grid->PopupOpen());
    EXPECT_FALSE(List().isVisible());
  }
  // The widget's rectangle in screen coordinates, comparable with the popup list's geometry.
  QRect GlobalRect(const QWidget& widget) { return QRect(widget.mapToGlobal(QPoint(0, 0)), widget.size()); }
  // A click as the screen delivers it: to the window under the mouse, so an
  // open popup list sees it first, as it does a person's click.
  void ClickOnScreen(QWidget& target, QPoint at = QPoint(-1, -1)) {
    // (-1,-1) means the centre of the target.
    if (at == QPoint(-1, -1)) at = target.rect().center();
    QWidget* top = target.window();
    // The click is sent to the top-level window at the point mapped into it, not straight to the
    // target.
    QTest::mouseClick(top->windowHandle(), Qt::LeftButton, Qt::NoModifier, target.mapTo(top, at));
  }
  // The window with the open list over it, as the screen shows them.
  QImage GridWithList() {
    const QRect windowRect = window.frameGeometry();
    const QRect listRect = List().geometry();
    QImage shot(windowRect.united(listRect).size(), QImage::Format_ARGB32);
    shot.fill(Qt::transparent);
    QPainter painter(&shot);
    const QPoint origin = windowRect.united(listRect).topLeft();
    painter.drawPixmap(window.geometry().topLeft() - origin, window.grab());
    painter.drawPixmap(listRect.topLeft() - origin, List().grab());
    return shot;
  }

  ScriptedDialogService dialogs;
};

// --- Typing

TEST_F(InplaceEditor, TypingCompletesFromTheListOnlyWhenAKeyAddsToTheText) {
  EditRow("border-top-style");
  EXPECT_EQ(Edit().selectedText(), "dotted");  // opened selected: the first key only replaces it
  // The first key replaces the selection, which does not count as adding text, so "s" is not
  // completed.
  Type("s");
  EXPECT_EQ(Edit().text(), "s");
  Type("o");
  // "o" adds to "so" and completes to the list's "solid", selecting the added "lid" from position
  // 2.
  EXPECT_EQ(Edit().text(), "solid");
  EXPECT_EQ(Edit().selectedText(), "lid");
  EXPECT_EQ(Edit().selectionStart(), 2);
  Type("l");  // over the selection: kept as typed
  EXPECT_EQ(Edit().text(), "sol");
  EXPECT_FALSE(Edit().hasSelectedText());
  Type("i");
  // "i" adds again and completes, this time selecting only "d".
  EXPECT_EQ(Edit().text(), "solid");
  EXPECT_EQ(Edit().selectedText(), "d");
  Press(Qt::Key_Return);
  // Return sends one change: occurrence 0, not a selector change.
  EXPECT_EQ(changes, (Changes{{"border-top-style", "solid", 0, false}}));
  EXPECT_EQ(ValueOf("border-top-style"), "solid");
}

TEST_F(InplaceEditor, BackspaceAndDeleteNeverComplete) {
  EditRow("border-top-style");
  Type("do");
  ASSERT_EQ(Edit().text(), "dotted");
  // Four backspaces from the end take "dotted" back to "do", and nothing is completed.
  Press(Qt::Key_End);
  for (int i = 0; i < 4; ++i) Press(Qt::Key_Backspace);
  EXPECT_EQ(Edit().text(), "do");
  EXPECT_FALSE(Edit().hasSelectedText());
  Press(Qt::Key_Home);
  Press(Qt::Key_Delete);
  EXPECT_EQ(Edit().text(), "o");  // "outset" begins so, yet a deletion is left as it is
  EXPECT_TRUE(changes.empty());
}

TEST_F(InplaceEditor, EnterOnAnUnchangedValueSelectsItAndEmitsNothing) {
  EditRow("color");
  Press(Qt::Key_End);
  ASSERT_FALSE(Edit().hasSelectedText());
  Press(Qt::Key_Return);
  // Return on an unchanged value selects all of it and sends no change.
  EXPECT_EQ(Edit().selectedText(), "red");
  EXPECT_TRUE(changes.empty());
}

TEST_F(InplaceEditor, TabLeavesTheEditPastTheButton) {
  EditRow("border-top-style");
  ASSERT_TRUE(Button().isVisible());
  // The button takes no tab focus and the edit only click focus, so Tab moves on to the line edit
  // after the grid.
  EXPECT_FALSE(Button().focusPolicy() & Qt::TabFocus);
  EXPECT_EQ(Edit().focusPolicy(), Qt::ClickFocus);
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after);
}

TEST_F(InplaceEditor, PageKeysMoveTheEditorAPageThroughTheRows) {
  EditRow("selector");
  Press(Qt::Key_PageDown);
  const PropRow* below = grid->Rows().EditedRow();
  ASSERT_NE(below, nullptr);
  int rows = 0;
  // Counts the rows from "selector" to the row PageDown reached; at this window height a page is
  // more than ten rows.
  for (const PropRow* row = grid->Rows().FindRow("selector"); row && row != below; row = grid->Rows().NextRow(*row))
    ++rows;
  EXPECT_GT(rows, 10);
  EXPECT_EQ(QApplication::focusWidget(), &Edit());
  Press(Qt::Key_PageUp);
  // PageUp goes back to the starting row.
  EXPECT_EQ(grid->SelectedRowName(), "selector");
}

// --- The button

TEST_F(InplaceEditor, ButtonsAreNamedAndSitRightOfTheEdit) {
  // One row for each button mode (list, dialog and add-value), each paired with the button's
  // accessible name.
  const std::pair<const char*, const char*> rows[] = {
      {"border-top-style", "Show values"}, {"selector", "Open value editor"}, {"margin", "Add value"}};
  for (const auto& [row, name] : rows) {
    EditRow(row);
    EXPECT_TRUE(Button().isVisible()) << row;
    EXPECT_EQ(Button().accessibleName(), name) << row;
    // The button is as wide as the style's scroll bar.
    EXPECT_EQ(Button().width(), Button().style()->pixelMetric(QStyle::PM_ScrollBarExtent)) << row;
    ExpectEditOn(row);
    // Painted down while held, up again after.
    QTest::mousePress(&Button(), Qt::LeftButton);
    EXPECT_TRUE(Button().isDown()) << row;
    Button().grab();
    QTest::mouseRelease(&Button(), Qt::LeftButton);
    EXPECT_FALSE(Button().isDown()) << row;
    // Pressing the list button opens the list, so Escape closes it before the next row.
    if (grid->PopupOpen()) Press(Qt::Key_Escape);
  }
  // Pressing the selector row's dialog button left a notice, which is cleared here.
  dialogs.notices.clear();
  EditRow("x-unknown");  // no list, no dialog: no button
  EXPECT_FALSE(Button().isVisible());
  ExpectEditOn("x-unknown");
}

TEST_F(InplaceEditor, AddValueButtonAddsRowsUpToMaxValues) {
  EditRow("margin");
  PropRow& margin = *grid->Rows().EditedRow();
  ASSERT_EQ(margin.Children.size(), 1u);
  // Each click adds one child value until there are four. The fourth click adds none, so the count
  // stays at 4.
  for (int expected : {2, 3, 4, 4}) {
    QTest::mouseClick(&Button(), Qt::LeftButton);
    EXPECT_EQ(margin.Children.size(), size_t(expected));
    // The model reports each new child in step with the rows.
    EXPECT_EQ(grid->Model().rowCount(grid->Model().IndexOf(&margin)), expected);
  }
  EXPECT_TRUE(grid->isExpanded(grid->Model().IndexOf(&margin)));
  EXPECT_EQ(margin.Children[3]->Name, "margin-left");
  // The added row has a place on screen, so its parent is expanded and laid out.
  EXPECT_FALSE(grid->visualRect(grid->Model().IndexOf(margin.Children[3].get())).isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), &Edit());
  EXPECT_TRUE(changes.empty());
  ExpectEditOn("margin");
}

// --- The value dialogs, not there yet

struct DialogCase {
  // Name picks the route in Ask and names the test instance; Said is the notice text expected.
  const char* Name;
  const char* Row;
  const char* Said;
};

class InplaceEditorDialogs : public InplaceEditor, public ::testing::WithParamInterface<DialogCase> {
protected:
  // Asks for the row's dialog by one of four routes; any Name not listed here means Ctrl+Enter.
  void Ask(const std::string& how) {
    if (how == "DialogEntry") {
      OpenList();
      // Home reaches the dialog entry, which is first in the list.
      Press(Qt::Key_Home);
      ASSERT_EQ(Current(), "Dialog (color)");
      Press(Qt::Key_Return);
      ExpectListClosed();
    } else if (how == "Ellipsis") {
      ASSERT_EQ(Button().Mode(), EditorButton::Ellipsis);
      QTest::mouseClick(&Button(), Qt::LeftButton);
    } else if (how == "DoubleClick") {
      QTest::mouseDClick(&Edit(), Qt::LeftButton);
    } else {
      Press(Qt::Key_Return, Qt::ControlModifier);
    }
  }
};

TEST_P(InplaceEditorDialogs, DialogNotAvailableIsSaidAndNothingChanges) {
  const DialogCase& c = GetParam();
  EditRow(c.Row);
  const QString value = ValueOf(c.Row);
  Ask(c.Name);
  // Exactly one information notice with the case's text is expected, with the value, the edit and
  // the focus unchanged.
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Information);
  EXPECT_EQ(dialogs.notices[0].second, c.Said);
  EXPECT_EQ(ValueOf(c.Row), value);
  EXPECT_EQ(Edit().text(), value);
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(QApplication::focusWidget(), &Edit());
}

INSTANTIATE_TEST_SUITE_P(
    InplaceEditor, InplaceEditorDialogs,
    ::testing::Values(DialogCase{"DialogEntry", "color", "The colour editor is not available yet."},
                      DialogCase{"Ellipsis", "selector", "The selector editor is not available yet."},
                      DialogCase{"DoubleClick", "color", "The colour editor is not available yet."},
                      DialogCase{"CtrlEnter", "color", "The colour editor is not available yet."}),
    [](const auto& info) { return std::string(info.param.Name); });

TEST_F(InplaceEditor, DoubleClicksOffOpenNoDialog) {
  // With double clicks turned off, neither a double-click nor Ctrl+Enter asks for a dialog.
  grid->Rows().UseDoubleClicks = false;
  EditRow("color");
  QTest::mouseDClick(&Edit(), Qt::LeftButton);
  Press(Qt::Key_Return, Qt::ControlModifier);
  EXPECT_TRUE(dialogs.notices.empty());
}

// --- The drop-down list

using PopupList = InplaceEditor;

TEST_F(PopupList, AltDownOpensTheListBelowTheButtonOnTheRowsValue) {
  EditRow("border-top-style");
  OpenList();
  // The list opens on the row's current value.
  EXPECT_EQ(Current(), "dotted");
  const QAbstractItemModel& model = *View().model();
  // There are ten entries, of which only eight fit, as the height check below shows.
  ASSERT_EQ(model.rowCount(), 10);
  EXPECT_EQ(model.index(0, 0).data(Qt::AccessibleTextRole).toString(), "none");
  EXPECT_EQ(model.index(9, 0).data(Qt::DisplayRole).toString(), "outset");
  EXPECT_EQ(View().accessibleName(), "Values");
  const QRect button = GlobalRect(Button());
  const QRect list = List().geometry();
  // The list sits below the button, flush with its right edge, and is at least as wide as the edit
  // and button together.
  EXPECT_EQ(list.top(), button.bottom() + 1);
  EXPECT_EQ(list.right(), button.right());
  EXPECT_GE(list.width(), Edit().width() + Button().width() + 1);
  EXPECT_EQ(list.height(), 8 * 32 + 2);  // border samples are 32 high
  Press(Qt::Key_Escape);
  ExpectListClosed();
  EXPECT_EQ(QApplication::focusWidget(), &Edit());
}

TEST_F(PopupList, OverEightEntriesShowEightWholeEntriesAndScroll) {
  EditRow("cursor");
  OpenList();
  // Cursor entries are 24 high, so eight of them fill a 192-pixel viewport and the list adds 2 for
  // its frame, 194.
  const int height = View().visualRect(View().model()->index(0, 0)).height();
  EXPECT_EQ(height, 24);
  EXPECT_EQ(View().viewport()->height(), 8 * height);
  EXPECT_EQ(List().height(), 8 * height + 2);
  EXPECT_TRUE(View().verticalScrollBar()->isVisible());
  EXPECT_EQ(Current(), "wait");
  Press(Qt::Key_Home);
  EXPECT_EQ(View().verticalScrollBar()->value(), 0);
  EXPECT_EQ(Current(), "auto");
  // End reaches "wait", the last entry here, and scrolls it into view.
  Press(Qt::Key_End);
  EXPECT_EQ(Current(), "wait");
  EXPECT_GT(View().verticalScrollBar()->value(), 0);
  EXPECT_TRUE(View().viewport()->rect().contains(View().visualRect(View().currentIndex())));
  Press(Qt::Key_PageUp);
  // PageUp then Up move off "wait"; the grab then paints the scrolled list.
  Press(Qt::Key_Up);
  EXPECT_NE(Current(), "wait");
  List().grab();
  Press(Qt::Key_Escape);
  EXPECT_TRUE(changes.empty());
}

TEST_F(PopupList, OpensAboveTheButtonNearTheBottomOfTheScreen) {
  EditRow("cursor");
  const QRect screen = window.screen()->availableGeometry();
  // Moves the window down until the button's bottom is 40 pixels above the screen's usable bottom,
  // leaving too little room below for the list.
  const int below = screen.bottom() - 40 - GlobalRect(Button()).bottom();
  window.move(window.x(), window.y() + below);
  QApplication::processEvents();
  ASSERT_LE(GlobalRect(Button()).bottom(), screen.bottom() - 30);
  OpenList();
  // The list then sits just above the button, flush right, and stays on screen.
  EXPECT_EQ(List().geometry().bottom(), GlobalRect(Button()).top() - 1);
  EXPECT_EQ(List().geometry().right(), GlobalRect(Button()).right());
  EXPECT_TRUE(screen.contains(List().geometry()));
  Press(Qt::Key_Escape);
  ExpectListClosed();
}

TEST_F(PopupList, ChoosingWithKeysAcceptsTheEntryOnce) {
  EditRow("border-top-style");
  OpenList();
  Type("da");  // incremental search
  EXPECT_EQ(Current(), "dashed");
  // Return accepts "dashed" once, closes the list and leaves the value selected in the edit.
  Press(Qt::Key_Return);
  ExpectListClosed();
  EXPECT_EQ(changes, (Changes{{"border-top-style", "dashed", 0, false}}));
  EXPECT_EQ(Edit().text(), "dashed");
  EXPECT_EQ(Edit().selectedText(), "dashed");
  EXPECT_EQ(QApplication::focusWidget(), &Edit());
  // The next opening shows the new value.
  OpenList();
  EXPECT_EQ(Current(), "dashed");
  Press(Qt::Key_Escape);
}

TEST_F(PopupList, ChoosingWithTheMouseAcceptsTheEntryOnce) {
  EditRow("cursor");
  OpenList();
  // "pointer" is entry 9, past the eight shown, so it is scrolled into view before the click.
  const QModelIndex pointer = View().model()->index(9, 0);
  ASSERT_EQ(pointer.data().toString(), "pointer");
  View().scrollTo(pointer);
  // The click goes through the screen, so the open popup handles it.
  ClickOnScreen(*View().viewport(), View().visualRect(pointer).center());
  ExpectListClosed();
  EXPECT_EQ(changes, (Changes{{"cursor", "pointer", 0, false}}));
  EXPECT_EQ(ValueOf("cursor"), "pointer");
  EXPECT_EQ(QApplication::focusWidget(), &Edit());
}

TEST_F(PopupList, EscapeClosesTheListAndTakesNothingBack) {
  EditRow("display");
  Type("flex");
  Press(Qt::Key_Return);
  ASSERT_EQ(changes, (Changes{{"display", "flex", 0, false}}));
  OpenList();
  Press(Qt::Key_Escape);
  ExpectListClosed();
  EXPECT_EQ(changes.size(), 1u);  // "display" reverts on Esc in the edit, never on closing the list
  EXPECT_EQ(ValueOf("display"), "flex");
  EXPECT_EQ(Edit().text(), "flex");
  EXPECT_EQ(QApplication::focusWidget(), &Edit());
  // Esc in the edit itself still takes the change back.
  Press(Qt::Key_Escape);
  // The value goes back to "block", its value in the sheet.
  EXPECT_EQ(ValueOf("display"), "block");
}

TEST_F(PopupList, AClickOutsideClosesTheListWithoutChoosing) {
  EditRow("border-top-style");
  OpenList();
  // Moving the current entry chooses nothing by itself, and the outside click closes the list
  // without taking it.
  Press(Qt::Key_Down);
  ClickOnScreen(*after);
  ExpectListClosed();
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(ValueOf("border-top-style"), "dotted");
  EXPECT_EQ(Edit().text(), "dotted");
}

TEST_F(PopupList, TheButtonOpensTheListAndClosesItWithoutChoosing) {
  EditRow("border-top-style");
  QTest::mouseClick(&Button(), Qt::LeftButton);
  ASSERT_TRUE(grid->PopupOpen());
  Press(Qt::Key_Down);
  // Clicking the button while the list is open only closes it.
  ClickOnScreen(Button());
  ExpectListClosed();  // and not opened again by the same press
  EXPECT_TRUE(changes.empty());
  EXPECT_EQ(Edit().text(), "dotted");
}

TEST_F(PopupList, TheCurrentValueIsOfferedAndAcceptedValuesJoinTheList) {
  EditRow("color");
  OpenList();
  EXPECT_EQ(Current(), "red");
  Press(Qt::Key_Escape);
  Type("#123456");
  Press(Qt::Key_Return);
  OpenList();
  const QAbstractItemModel& model = *View().model();
  // The accepted value is added at the end of the list and becomes current.
  EXPECT_EQ(model.index(model.rowCount() - 1, 0).data().toString(), "#123456");
  EXPECT_EQ(Current(), "#123456");
  Press(Qt::Key_Escape);
}

struct ShotCase {
  const char* Row;
  const char* File;
};

class PopupListShots : public InplaceEditor, public ::testing::WithParamInterface<ShotCase> {};

// The open list as painted; with STYLEWICK_SHOTS naming a folder, the picture goes there.
TEST_P(PopupListShots, PaintsTheOpenListOverTheGrid) {
  EditRow(GetParam().Row);
  OpenList();
  const QImage shot = GridWithList();
  // The image is saved only when STYLEWICK_SHOTS is set, into a folder created as needed.
  if (const QByteArray folder = qgetenv("STYLEWICK_SHOTS"); !folder.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(folder));
    EXPECT_TRUE(shot.save(QDir(QString::fromLocal8Bit(folder)).filePath(GetParam().File)));
  }
  // Each entry is painted: the selected one in the highlight, others on the base colour.
  const QImage list = View().viewport()->grab().toImage();
  std::cerr << "grab " << list.width() << "x" << list.height() << " dpr " << list.devicePixelRatio() << "\n";
  const QRect selected = View().visualRect(View().currentIndex());
  ASSERT_FALSE(selected.isEmpty());
  // A pixel just inside the selected entry's top-right corner must be the highlight colour.
  EXPECT_EQ(list.pixelColor(selected.right() - 1, selected.top() + 1), View().palette().color(QPalette::Highlight));
  Press(Qt::Key_Escape);
}

INSTANTIATE_TEST_SUITE_P(PopupList, PopupListShots,
                         ::testing::Values(ShotCase{"border-top-style", "list-border-top-style.png"},
                                           ShotCase{"cursor", "list-cursor.png"},
                                           ShotCase{"color", "list-color.png"}));

TEST_F(PopupList, ColourEntriesShowTheirColour) {
  EditRow("color");
  OpenList();
  const QAbstractItemModel& model = *View().model();
  const QImage list = View().viewport()->grab().toImage();
  // Entry 2 is "red".
  const QRect red = View().visualRect(model.index(2, 0));
  ASSERT_EQ(model.index(2, 0).data().toString(), "red");
  // The square, as high as the entry less 3 pixels each side.
  EXPECT_EQ(list.pixelColor(red.left() + red.height() / 2, red.center().y()), QColor(255, 0, 0));
  EXPECT_EQ(list.pixelColor(red.left() + 3, red.top() + 3), QColor(0, 0, 0));  // outlined black
  const QModelIndex navy = model.index(8, 0);
  ASSERT_EQ(navy.data().toString(), "navy");
  // Entry 8, "navy", is scrolled into view before its pixel is read from a fresh grab.
  View().scrollTo(navy);
  const QRect navyRect = View().visualRect(navy);
  EXPECT_EQ(View().viewport()->grab().toImage().pixelColor(navyRect.left() + 3, navyRect.top() + 3),
            QColor(0, 0, 128));  // dark: outlined in itself
  Press(Qt::Key_Escape);
}

}  // namespace
}  // namespace stylewick
