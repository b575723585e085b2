// What the main window does with the inspector's changes: the text edits of
// inserts and deletes in the document's own layout, refused values, the
// toolbar toggles and the commands on the declaration at the caret.
#include <QAction>
#include <QLabel>
#include <QToolBar>

#include "editor/app/main_actions.h"
#include "editor/app/tests/inspector_window.h"

namespace stylewick {
namespace {

using InspectorHost = InspectorWindowTest;

// Selects the named property's row through the grid, then requires that the inspector now has an
// edited row. An ASSERT in a void helper ends only this helper, so the calling test goes on, but
// the failure message names the property.
void Choose(InspectorRows& rows, TCSSPropEditor& grid, const char* name, int occurrence = -2) {
  grid.SelectPropertyRow(name, occurrence);
  ASSERT_NE(rows.EditedRow(), nullptr) << name;
}

// The document uses CRLF line ends and a tab indent. An inserted declaration must copy both, so it
// goes on its own line after color, with the same tab and CRLF.
TEST_F(InspectorHost, InsertAndRemoveFollowTheDocumentsLineBreakAndIndent) {
  Open("a {\r\n\tcolor: red;\r\n}\r\n");
  ClickAt("color");
  Choose(Rows(), Grid(), "text-transform");
  EnterValue("uppercase");
  EXPECT_EQ(Editor().Utf8Text(), "a {\r\n\tcolor: red;\r\n\ttext-transform: uppercase;\r\n}\r\n");
  // Emptying it again takes exactly that declaration out.
  Choose(Rows(), Grid(), "text-transform", 0);
  // For an empty value, EnterValue presses Backspace before Enter, so the field really is empty.
  // The expected text shows the whole line went: its indent, its text and its CRLF.
  EnterValue("");
  EXPECT_EQ(Editor().Utf8Text(), "a {\r\n\tcolor: red;\r\n}\r\n");
}

TEST_F(InspectorHost, ValueThatWouldEndTheDeclarationIsNotWritten) {
  const std::string text = "a { color: red }\n";
  Open(text);
  ClickAt("color");
  // The semicolon would close the declaration and start another one, so the value is refused. The
  // text stays byte for byte the same, the row is drawn as invalid, and the first status panel
  // gets a message.
  EnterValue("blue; margin: 0");
  EXPECT_EQ(Editor().Utf8Text(), text);
  EXPECT_EQ(Edited()->Picture, rowpicture::Invalid);
  EXPECT_FALSE(window->StatusPanel(0)->text().isEmpty());
}

TEST_F(InspectorHost, CustomPropertiesOfRootAreNotUnsupported) {
  Open(":root {\n  --bs-blue: #0d6efd;\n  color: red;\n}\n");
  ClickAt("color");
  bool unsupported = false;
  // Walks every row under the root and notes whether any of them is an unknown group. A custom
  // property such as --bs-blue must not fall into one, yet it must still be found as a row of its
  // own.
  ForEachRow(Rows().Root(), [&](PropRow& row) { unsupported |= row.Kind == prkUnknownGroup; });
  EXPECT_FALSE(unsupported);
  EXPECT_NE(Rows().FindRow("--bs-blue", 0), nullptr);
}

TEST_F(InspectorHost, UseGroupsOffListsEveryPropertyFlat) {
  Open("a { color: red }\n");
  ClickAt("color");
  auto* toggle = window->findChild<QAction*>("actUseGroups");
  ASSERT_NE(toggle, nullptr);
  toggle->trigger();
  Settle();
  // With groups off, the root's second child holds the property rows and none of them may be a
  // common group. The first child's value stays the selector a.
  for (const auto& row : Rows().Root().Children[1]->Children)
    EXPECT_TRUE(row->Kind != prkCommonGroup) << row->Name;
  EXPECT_EQ(Rows().Root().Children[0]->Value, "a");
}

TEST_F(InspectorHost, SwitchImportantAndDeletePropertyActOnTheDeclarationAtTheCaret) {
  Open("a { color: red; width: 1px }\n");
  // The caret stands in width, so the important switch changes only width. Then the caret moves to
  // color, and deleting removes that declaration together with its separator. One undo brings it
  // back.
  ClickAt("width");
  QAction* important = window->Actions().Action("actSwithcImportant");
  ASSERT_TRUE(important->isEnabled());
  important->trigger();
  Settle();
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; width: 1px !important }\n");
  ClickAt("color");
  window->Actions().Action("actDeleteProperty")->trigger();
  Settle();
  EXPECT_EQ(Editor().Utf8Text(), "a { width: 1px !important }\n");
  Undo();
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; width: 1px !important }\n");
}

TEST_F(InspectorHost, AValueTypedButNotAcceptedIsWrittenBeforeSaving) {
  Open("a { color: red }\n");
  Editor().SetCaretOffset(Editor().TextLength());
  // Typing at the end modifies the document, so the saved file can show that the whole current
  // text was written, not only the declaration.
  Type("b {}");
  ClickAt("color");
  QLineEdit& edit = Grid().ValueEdit();
  edit.setFocus();
  edit.selectAll();
  QTest::keyClicks(&edit, "blue");
  // Ctrl+S arrives while blue is still only in the value edit and has not been accepted with
  // Enter. The saved file must already contain blue.
  QTest::keyClick(&edit, Qt::Key_S, Qt::ControlModifier);
  Settle();
  EXPECT_EQ(ReadBytes(Path("sheet.css")), "a { color: blue }\nb {}");
}

TEST_F(InspectorHost, AValueTypedForOneDocumentNeverGoesIntoAnother) {
  const std::string other = File("other.css", "a { color: green }\n");
  Open("a { color: red }\n");
  ClickAt("color");
  QLineEdit& edit = Grid().ValueEdit();
  edit.setFocus();
  edit.selectAll();
  QTest::keyClicks(&edit, "blue");
  // Another document opens while blue sits unaccepted in the value edit. It must not reach
  // other.css, which stays green. After switching back to the first tab, the first document holds
  // blue.
  ASSERT_TRUE(Files().OpenDocument(other));
  Settle();
  EXPECT_EQ(Editor().Utf8Text(), "a { color: green }\n");
  window->Tabs().setCurrentIndex(0);
  Settle();
  EXPECT_EQ(Editor().Utf8Text(), "a { color: blue }\n");
}

TEST_F(InspectorHost, MoreInfoAsksForThePropertysHelp) {
  Open("a { color: red }\n");
  ClickAt("color");
  QStringList asked;
  using Host = std::remove_reference_t<decltype(window->Inspector())>;  // the fixture has the class's name
  QObject::connect(&window->Inspector(), &Host::propertyHelpRequested, [&](const QString& name) { asked << name; });
  window->Inspector().MoreInfo("color");
  // An empty name asks for nothing, so only color reaches the signal.
  window->Inspector().MoreInfo("");
  EXPECT_EQ(asked, QStringList{"color"});
}

}  // namespace
}  // namespace stylewick
