// The property inspector in the real window: a click in a declaration selects
// its row, an edit rewrites the declaration as one undo step, and the rows
// follow the rule under the caret.
#include <QDir>
#include <QDockWidget>
#include <QListView>

#include "editor/app/tests/inspector_window.h"
#include "editor/core/config/configuration_store.h"
#include "inspector/popup_list.h"

namespace stylewick {
namespace {

using PropertyInspector = InspectorWindowTest;

TEST_F(PropertyInspector, EditRewritesTheDeclarationAndOneUndoRestoresTheText) {
  const std::string text = "a {\n  display: inline;\n  color: red\n}\n";
  // The edit must rewrite only the value and land as one undo step.
  Open(text);
  ClickAt("display");
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(Edited()->Name, "display");
  EXPECT_EQ(Grid().ValueEdit().text(), "inline");
  EnterValue("block");
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  display: block;\n  color: red\n}\n");
  EXPECT_EQ(Current().Source, Editor().Utf8Text());
  // The rows show the new value without a rebuild; the edit stays on its row.
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(Edited()->Name, "display");
  EXPECT_EQ(Edited()->Value, "block");
  Undo();
  EXPECT_EQ(Editor().Utf8Text(), text);
}

TEST_F(PropertyInspector, ChoosingFromTheDropDownWritesTheValueAndOneUndoRestoresTheText) {
  const std::string text = "a {\n  border-top-style: solid;\n  color: red\n}\n";
  Open(text);
  ClickAt("border-top-style");
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(Edited()->Name, "border-top-style");
  Grid().ValueEdit().setFocus();
  // Alt+Down opens the value's drop-down, moves focus into its list and makes the present value
  // the current item.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down, Qt::AltModifier);
  ASSERT_TRUE(Grid().PopupOpen());
  QListView& list = Grid().PopupList().View();
  ASSERT_EQ(QApplication::focusWidget(), &list);
  EXPECT_EQ(list.currentIndex().data().toString(), "solid");
  // Typing "das" moves to the first item that starts with it, "dashed".
  QTest::keyClicks(&list, "das");
  ASSERT_EQ(list.currentIndex().data().toString(), "dashed");
  // Painting with the popup open checks that it can be drawn before it is chosen from.
  Paint();
  QTest::keyClick(&list, Qt::Key_Return);
  Settle();
  EXPECT_FALSE(Grid().PopupOpen());
  EXPECT_EQ(Editor().Utf8Text(), "a {\n  border-top-style: dashed;\n  color: red\n}\n");
  EXPECT_EQ(Grid().ValueEdit().text(), "dashed");
  Undo();
  EXPECT_EQ(Editor().Utf8Text(), text);
}

TEST_F(PropertyInspector, TheSecondOfTwinDeclarationsIsEditedAsItself) {
  Open("a { display: -webkit-box; display: flex }\n");
  // The second argument picks the second "display". Its row records occurrence 1, so the edit
  // changes only that declaration, and the first one keeps "-webkit-box".
  ClickAt("display", 1);
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(Edited()->Occurrence, 1);
  EXPECT_EQ(Edited()->Parent->Name, "Assigned");
  EXPECT_EQ(Grid().ValueEdit().text(), "flex");
  EnterValue("grid");
  EXPECT_EQ(Editor().Utf8Text(), "a { display: -webkit-box; display: grid }\n");
  EXPECT_EQ(Rows().FindRow("display", 0)->Value, "-webkit-box");
}

TEST_F(PropertyInspector, CaretInADeclarationSelectsItsRowAndExpandedRowsSurvive) {
  Open("a { color: red }\nb { margin: 0; width: 1px }\n");
  ClickAt("color");
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(Edited()->Name, "color");
  // A group the user opened stays open for the next rule.
  PropRow* box = nullptr;
  ForEachRow(Rows().Root(), [&](PropRow& row) {
    if (!box && row.Kind == prkCommonGroup) box = &row;
  });
  ASSERT_NE(box, nullptr);
  const std::string group = box->Name;
  // The group is expanded through the view's model, under the top-level row at index 1, as a click
  // on its arrow would.
  Grid().expand(Grid().model()->index(box->IndexInParent, 0, Grid().model()->index(1, 0)));
  Settle();
  ClickAt("width");
  ASSERT_NE(Edited(), nullptr);
  EXPECT_EQ(Edited()->Name, "width");
  bool expanded = false;
  ForEachRow(Rows().Root(), [&](PropRow& row) {
    if (row.Kind == prkCommonGroup && row.Name == group) expanded = row.Expanded;
  });
  EXPECT_TRUE(expanded);
  const QImage shot = Paint();
  // A screenshot is saved only when STYLEWICK_SHOTS is set, and its folder is created first.
  if (!qEnvironmentVariableIsEmpty("STYLEWICK_SHOTS")) {
    QDir().mkpath(qEnvironmentVariable("STYLEWICK_SHOTS"));
    shot.save(qEnvironmentVariable("STYLEWICK_SHOTS") + "/inspector.png");
  }
}

TEST_F(PropertyInspector, PanelsAreShownAndNamed) {
  // The grid, the property info dock and the filter field must be visible or named once a
  // declaration is chosen.
  Open("a { color: red }\n");
  ClickAt("color");
  EXPECT_TRUE(Grid().isVisible());
  EXPECT_TRUE(window->PropertyInfoDock().isVisible());
  EXPECT_FALSE(Grid().accessibleName().isEmpty());
  EXPECT_FALSE(window->Inspector().FilterField().accessibleName().isEmpty());
  EXPECT_EQ(window->Inspector().CurrentProperty(), "color");
}

}  // namespace
}  // namespace stylewick
