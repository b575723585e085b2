// The inspector's grid on a shown, painted window: what the model tells
// screen readers, the value edit driven by real keys and clicks, expansion
// kept across rules, and what the cells paint.
#include "inspector/property_grid.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QHeaderView>
#include <QScrollBar>
#include <QWheelEvent>
#include <cstdlib>

#include "inspector/property_row_delegate.h"
#include "inspector/row_pictures.h"
#include "inspector/tests/grid_window.h"

namespace stylewick {
namespace {

// Rule a gives the tests one declaration of each kind they use: an `!important` one (z-index), a
// two-word shorthand (margin) and a width whose value is a word ("wide"); rule b is the second
// rule that ShowRule(1) switches to.
const char* const kSheet =
    "a { color: red; cursor: wait; display: block; z-index: 3 !important; margin: 1px 2px; width: wide }\n"
    "b { width: 5px }\n";

class InspectorGrid : public GridWindowTest {
protected:
  InspectorGrid() : GridWindowTest(kSheet) {}
};

// The model has two top rows, the selector and the style group, and the group's "Assigned" child
// lists rule a's declarations in the order the sheet writes them.
TEST_F(InspectorGrid, ModelGivesScreenReadersEveryNameAndValue) {
  QAbstractItemModel& model = grid->Model();
  EXPECT_EQ(model.headerData(0, Qt::Horizontal).toString(), "Name");
  EXPECT_EQ(model.headerData(1, Qt::Horizontal).toString(), "Value");
  ASSERT_EQ(model.rowCount(), 2);
  EXPECT_EQ(Shown(model.index(0, 0)), "selector");
  EXPECT_EQ(Shown(model.index(0, 1)), "a");
  // A header 21 pixels high and a name column 200 pixels wide are what a freshly shown grid is
  // expected to have.
  EXPECT_EQ(grid->header()->height(), 21);
  EXPECT_EQ(grid->GetNameColumnWidth(), 200);
  const QModelIndex style = model.index(1, 0);
  EXPECT_EQ(Shown(style), "style");
  EXPECT_TRUE(grid->isExpanded(style));

  const QModelIndex assigned = model.index(0, 0, style);
  EXPECT_EQ(Shown(assigned), "Assigned");
  EXPECT_EQ(model.parent(assigned), style);
  std::vector<std::pair<QString, QString>> rows;
  for (int r = 0; r < model.rowCount(assigned); ++r)
    rows.emplace_back(Shown(model.index(r, 0, assigned)), Shown(model.index(r, 1, assigned)));
  // z-index shows "3" without "!important", so the importance is not part of the value text; the
  // painting test below looks for it as a separate mark.
  EXPECT_EQ(rows, (std::vector<std::pair<QString, QString>>{
                      {"color", "red"}, {"cursor", "wait"}, {"display", "block"}, {"z-index", "3"},
                      {"margin", "1px 2px"}, {"width", "wide"}}));
  const QModelIndex margin = model.index(4, 0, assigned);
  // The shorthand's children split its value by word, so the second child of "1px 2px" shows
  // "2px".
  EXPECT_EQ(Shown(model.index(1, 1, margin)), "2px");
  // KindRole and PictureRole are custom roles; margin is a name row with a valid picture, and
  // "width: wide" gets the invalid picture.
  EXPECT_EQ(model.data(margin, PropertyRowModel::KindRole).toInt(), int(prkPropName));
  EXPECT_EQ(model.data(margin, PropertyRowModel::PictureRole).toInt(), rowpicture::Valid);
  EXPECT_EQ(model.data(model.index(5, 0, assigned), PropertyRowModel::PictureRole).toInt(), rowpicture::Invalid);
}

// One Enter case: the row to edit, what is typed, the changes expected, and the value both the row
// and the edit must show afterwards.
struct EnterCase {
  const char* Row;
  const char* Typed;  // empty: Enter without typing
  // In the cases below, the third field is 0 for declarations that rule a has and -1 for
  // text-transform, which it lacks.
  Changes Expected;
  const char* Shown;
};

class InspectorGridEnter : public InspectorGrid, public ::testing::WithParamInterface<EnterCase> {};

// After Enter the edit keeps focus with its whole text selected, so the next typing replaces the
// value.
TEST_P(InspectorGridEnter, EnterCommitsOnlyWhatWasTyped) {
  const EnterCase& c = GetParam();
  EditRow(c.Row);
  Type(c.Typed);
  Press(Qt::Key_Return);
  EXPECT_EQ(changes, c.Expected);
  EXPECT_EQ(ValueOf(c.Row), c.Shown);
  EXPECT_EQ(grid->ValueEdit().text(), c.Shown);
  EXPECT_EQ(grid->ValueEdit().selectedText(), c.Shown);  // ready for the next value
  EXPECT_EQ(QApplication::focusWidget(), &grid->ValueEdit());
}

// The cases are a typed value that is committed, Enter alone (no change, "wait" stays), and a
// property that rule a does not declare.
INSTANTIATE_TEST_SUITE_P(
    Keys, InspectorGridEnter,
    ::testing::Values(EnterCase{"cursor", "pointer", {{"cursor", "pointer", 0, false}}, "pointer"},
                      EnterCase{"cursor", "", {}, "wait"},
                      EnterCase{"text-transform", "uppercase", {{"text-transform", "uppercase", -1, false}},
                                "uppercase"}));

// Escape after an accepted Enter is recorded as a second change that puts "block" back, not as a
// cancelled edit.
TEST_F(InspectorGrid, EscapeRestoresTheValueBeforeTheAcceptedChange) {
  EditRow("display");
  Type("flex");
  Press(Qt::Key_Return);
  Press(Qt::Key_Escape);
  EXPECT_EQ(changes, (Changes{{"display", "flex", 0, false}, {"display", "block", 0, false}}));
  EXPECT_EQ(ValueOf("display"), "block");
  EXPECT_EQ(grid->ValueEdit().text(), "block");
}

// Down from margin goes into its first child, which expands margin both in the view and in the
// row's own Expanded flag; two Ups then lead back through margin to z-index.
TEST_F(InspectorGrid, UpAndDownMoveTheEditThroughCollapsedRows) {
  EditRow("z-index");
  ExpectEditOn("z-index");
  Press(Qt::Key_Down);
  EXPECT_EQ(grid->SelectedRowName(), "margin");
  ExpectEditOn("margin");
  ASSERT_FALSE(grid->isExpanded(IndexOf("margin")));
  Press(Qt::Key_Down);  // into the collapsed shorthand
  EXPECT_EQ(grid->SelectedRowName(), "margin-top");
  EXPECT_TRUE(grid->isExpanded(IndexOf("margin")));
  EXPECT_TRUE(grid->Rows().FindRow("margin")->Expanded);
  ExpectEditOn("margin-top");
  Press(Qt::Key_Up);
  Press(Qt::Key_Up);
  EXPECT_EQ(grid->SelectedRowName(), "z-index");
  ExpectEditOn("z-index");
  EXPECT_EQ(QApplication::focusWidget(), &grid->ValueEdit());
  // Moving through rows without typing records nothing.
  EXPECT_TRUE(changes.empty());

  // The edit follows the columns; the value column takes the rest.
  grid->SetNameColumnWidth(150);
  EXPECT_EQ(grid->GetNameColumnWidth(), 150);
  // After the name column is narrowed, the right edge of the value column still meets the right
  // edge of the viewport.
  EXPECT_EQ(grid->header()->sectionViewportPosition(1) + grid->header()->sectionSize(1), grid->viewport()->width());
  ExpectEditOn("z-index");
}

// ExpandAllRows must leave Expanded true exactly on the rows that have children, and the view must
// agree.
TEST_F(InspectorGrid, WheelCommitsHidesTheEditAndScrollsOneRowPerNotch) {
  grid->ExpandAllRows();
  ForEachRow(grid->Rows().Root(), [&](PropRow& row) {
    if (row.HasChildren()) {
      EXPECT_TRUE(grid->isExpanded(grid->Model().IndexOf(&row))) << row.Name;
    }
    EXPECT_EQ(row.Expanded, row.HasChildren()) << row.Name;
  });
  EditRow("cursor");
  Type("text");
  const int top = grid->verticalScrollBar()->value();
  const QPointF at = grid->viewport()->rect().center();
  // An angle delta of -2 × 120 is two notches downwards; the vertical bar counts rows, so it is
  // expected to move by 2.
  QWheelEvent wheel(at, grid->viewport()->mapToGlobal(at), QPoint(), QPoint(0, -2 * 120), Qt::NoButton,
                    Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(grid->viewport(), &wheel);
  // The wheel commits the typed "text" before it hides the edit.
  EXPECT_EQ(changes, (Changes{{"cursor", "text", 0, false}}));
  EXPECT_FALSE(grid->ValueEdit().isVisible());
  EXPECT_EQ(grid->verticalScrollBar()->value(), top + 2);
}

// The z-index edit is read-only, yet Backspace still clears it and commits an empty value.
TEST_F(InspectorGrid, BackspaceInAReadOnlyValueClearsIt) {
  EditRow("z-index");
  ASSERT_TRUE(grid->ValueEdit().isReadOnly());
  Press(Qt::Key_Backspace);
  EXPECT_EQ(changes, (Changes{{"z-index", "", 0, false}}));
  EXPECT_EQ(ValueOf("z-index"), "");
}

// The user opens the "Text" group by its arrow; after switching to rule b, only "style" and "Text"
// are open, and every row's Expanded flag matches the view.
TEST_F(InspectorGrid, RowsTheUserExpandedStayExpandedForTheNextRule) {
  PropRow* textGroup = nullptr;
  ForEachRow(grid->Rows().Root(), [&](PropRow& row) {
    if (row.Name == "Text") textGroup = &row;
  });
  ASSERT_NE(textGroup, nullptr);
  const QRect row = grid->visualRect(grid->Model().IndexOf(textGroup));
  // The arrow sits in the indentation to the left of the item's rectangle, so half an indentation
  // to the left hits it.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier,
                    QPoint(row.left() - grid->indentation() / 2, row.center().y()));  // its arrow
  EXPECT_TRUE(textGroup->Expanded);

  ShowRule(1);
  std::vector<QString> expanded;
  ForEachRow(grid->Rows().Root(), [&](PropRow& row) {
    const bool open = grid->isExpanded(grid->Model().IndexOf(&row));
    EXPECT_EQ(open, row.Expanded) << row.Name;
    if (open) expanded.push_back(FromUtf8(row.Name));
  });
  EXPECT_EQ(expanded, (std::vector<QString>{"style", "Text"}));
}

TEST_F(InspectorGrid, PaintsImportantMarkColourSampleAndInformationMark) {
  EditRow("cursor");
  const QImage image = grid->viewport()->grab().toImage();
  // Setting STYLEWICK_SHOTS to a folder also saves a picture of the whole window there.
  if (const QByteArray folder = qgetenv("STYLEWICK_SHOTS"); !folder.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(folder));
    window.grab().save(QDir(QString::fromLocal8Bit(folder)).filePath("inspector-grid.png"));
  }

  // A bold blue "!" in its own cell before "z-index".
  const PropRow& zIndex = *grid->Rows().FindRow("z-index");
  // The Important rectangle comes from the same layout the delegate paints with, so the test
  // counts pure-blue pixels inside it; more than three means the mark is drawn.
  const QRect mark = PropertyRowDelegate::LayOutName(grid->visualRect(IndexOf("z-index")), zIndex, true,
                                                     grid->font())
                         .Important;
  int blue = 0;
  for (int y = mark.top(); y <= mark.bottom(); ++y)
    for (int x = mark.left(); x <= mark.right(); ++x)
      if (image.pixelColor(x, y) == QColor(0, 0, 255)) ++blue;
  EXPECT_GT(blue, 3);

  // A red square in the value of "color: red", outlined in black on white.
  const QRect square =
      PropertyRowDelegate::LayOutValue(grid->visualRect(IndexOf("color", 1)), *grid->Rows().FindRow("color")).Square;
  ASSERT_FALSE(square.isEmpty());
  // The sample square is six pixels shorter than a row, with a red centre and a black corner pixel
  // as its outline.
  EXPECT_EQ(square.height(), grid->RowHeight() - 6);
  EXPECT_EQ(image.pixelColor(square.center()), QColor(255, 0, 0));
  EXPECT_EQ(image.pixelColor(square.topLeft()), QColor(0, 0, 0));

  // The information mark of the selected row at the left edge.
  const QRect info = grid->InfoMarkRect();
  ASSERT_FALSE(info.isEmpty());
  // The information mark starts two pixels from the left edge and is centred, within one pixel, on
  // the edited row.
  EXPECT_EQ(info.left(), 2);
  EXPECT_LE(std::abs(info.center().y() - grid->visualRect(IndexOf("cursor")).center().y()), 1);
  // Three pixels below the centre is white; five pixels left of the centre is mostly blue.
  const QColor centre = image.pixelColor(info.center() + QPoint(0, 3));  // the stem of the "i"
  const QColor ring = image.pixelColor(info.center() + QPoint(-5, 0));
  EXPECT_EQ(centre, QColor(Qt::white));
  EXPECT_GT(ring.blue(), 150);
  EXPECT_LT(ring.red(), 100);
}

// ValueColour ignores blanks and case, expands "#0a0" to 0,0xAA,0 and reads rgb(); bad hex, var(),
// an empty value and a non-colour property such as width all give an invalid colour.
TEST(InspectorGridColourSquares, ShowEveryColourCssReadsAndNoOther) {
  const struct {
    const char* name;
    const char* value;
    QColor square;  // invalid: no square
  } cases[] = {
      {"color", "red", QColor(255, 0, 0)},       {"color", " Red ", QColor(255, 0, 0)},
      {"color", "#0a0", QColor(0, 0xAA, 0)},     {"color", "rgb(0, 128, 255)", QColor(0, 128, 255)},
      {"border-color", "grey", QColor(128, 128, 128)},
      {"color", "#zzzzzz", QColor()},            {"color", "var(--x)", QColor()},
      {"color", "", QColor()},                   {"width", "red", QColor()},
  };
  for (const auto& c : cases) {
    PropRow row;
    row.Name = c.name;
    row.Value = c.value;
    EXPECT_EQ(PropertyRowDelegate::ValueColour(row), c.square) << c.name << ": " << c.value;
  }
}

TEST(InspectorGridPictures, AreDrawnAtTheScreensPixelRatio) {
  // At pixel ratio 2 each picture is 32×32 device pixels and must have more than 20 opaque ones;
  // index 5 gives a null picture.
  for (int index : {0, 1, 2, 3, 4, 12}) {
    const QImage image = RowPicture(index, 2).toImage();
    EXPECT_EQ(image.size(), QSize(32, 32)) << index;
    int drawn = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixelColor(x, y).alpha() == 255) ++drawn;
    EXPECT_GT(drawn, 20) << index;
  }
  EXPECT_TRUE(RowPicture(5, 1).isNull());
}

// Hovering the mark shows a pointing hand, and a click on it emits moreInfoRequested with the
// row's name.
TEST_F(InspectorGrid, ClickOnTheInformationMarkAsksForMore) {
  std::vector<QString> asked;
  QObject::connect(grid, &TCSSPropEditor::moreInfoRequested, [&](const QString& name) { asked.push_back(name); });
  EditRow("cursor");
  const QRect info = grid->InfoMarkRect();
  QTest::mouseMove(grid->viewport(), info.center());
  EXPECT_EQ(grid->viewport()->cursor().shape(), Qt::PointingHandCursor);
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, info.center());
  EXPECT_EQ(asked, std::vector<QString>{"cursor"});
  EXPECT_EQ(grid->SelectedRowName(), "cursor");

  // A click that selects another row there only selects it.
  const QRect display = grid->visualRect(IndexOf("display"));
  // The same x on another row only moves the selection and the edit there; no second request is
  // made.
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, QPoint(info.center().x(), display.center().y()));
  EXPECT_EQ(grid->SelectedRowName(), "display");
  EXPECT_EQ(asked.size(), 1u);
  ExpectEditOn("display");
}

// Tab moves focus out to the fixture's `after` widget and commits the typed value on the way.
TEST_F(InspectorGrid, TabLeavesTheEditAndCommitsIt) {
  EditRow("cursor");
  Type("text");
  Press(Qt::Key_Tab);
  EXPECT_EQ(QApplication::focusWidget(), after);
  EXPECT_EQ(changes, (Changes{{"cursor", "text", 0, false}}));
}

TEST_F(InspectorGrid, AClickOnAValueInANarrowPanelLeavesTheNamesInView) {
  // At 260 pixels wide the value column runs past the viewport; a click on a value must still
  // leave the horizontal offset at 0.
  window.resize(260, 720);  // the value column no longer fits beside the names
  grid->ExpandAllRows();
  QTest::qWait(20);
  const QRect cell = grid->visualRect(IndexOf("display", PropertyRowModel::ValueColumn));
  ASSERT_GT(cell.right(), grid->viewport()->width());
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, QPoint(cell.left() + 10, cell.center().y()));
  // After a click the view scrolls to the clicked cell once the double-click
  // time has passed; a test cannot count on that timer, so it is asked directly.
  grid->scrollTo(grid->currentIndex());
  EXPECT_EQ(grid->SelectedRowName(), "display");
  EXPECT_TRUE(grid->ValueEdit().isVisible());
  EXPECT_EQ(grid->header()->offset(), 0);
  EXPECT_EQ(grid->horizontalScrollBar()->value(), 0);
}

}  // namespace
}  // namespace stylewick
