/*
 * Tests AtRuleEditor against an analysed stylesheet of three at-rules. The fixture records every
 * replaceRequested as a Replacement and shows the editor so that it paints. Tests choose a rule by
 * its text, click or open rows, then check both the rows and the requested ranges and texts. One
 * test also feeds each replacement back into the document to check that the editor reopens its
 * field on the rebuilt tree.
 */
#include "editor/app/at_rule_editor.h"

#include <gtest/gtest.h>

#include <QTest>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>
#include <vector>

#include "editor/core/tests/view_fixture.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

using testing::AnalysedDocument;

// Source range and new text of one replaceRequested, compared whole through the defaulted ==.
struct Replacement {
  int start, end;
  QString text;
  bool operator==(const Replacement&) const = default;
};

class AtRuleEditorTest : public ::testing::Test {
protected:
  AtRuleEditorTest() {
    QObject::connect(&editor, &AtRuleEditor::replaceRequested,
                     [this](int start, int end, const QString& text) { replaced.push_back({start, end, text}); });
    editor.resize(400, 400);
    editor.show();
    // Waiting for the window to be exposed lets editors open on clicks and paint as they would in
    // the main window.
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&editor));
  }
  // What the test left is painted, so faults at paint time fail it.
  ~AtRuleEditorTest() override { editor.grab(); }
  // Shows the node whose text is given, as a selection in the main window would.
  void ShowRule(const char* text) { editor.ShowNode(&document, document.IdOf(text)); }

  // Charset, an import with one medium, and a media rule with a nested rule; every expected offset
  // comes from this text.
  AnalysedDocument document{"@charset \"utf-8\";\n@import url(a.css) screen;\n@media screen { a { } }\n"};
  AtRuleEditor editor;
  std::vector<Replacement> replaced;
};

TEST_F(AtRuleEditorTest, AYesNoClickReplacesTheRuleTextWithTheMediumToggled) {
  ShowRule("@media screen");
  const TCSSNode* media = document.NodeWithText("@media screen");
  QTreeWidgetItem* print = editor.ItemOf(AtRuleRowKind::Medium, 5);
  ASSERT_NE(print, nullptr);
  EXPECT_EQ(print->text(0), "print");
  EXPECT_EQ(print->text(1), "No");
  EXPECT_EQ(editor.ItemOf(AtRuleRowKind::Medium, 7)->text(1), "Yes");

  emit editor.itemClicked(print, 0);  // the caption is no editor
  EXPECT_TRUE(replaced.empty());
  // Only a click in the value column toggles a medium; the replacement spans the whole rule, start
  // to end, and ends with a space before the block.
  emit editor.itemClicked(print, 1);
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0], (Replacement{media->StartPos, media->EndPos, "@media screen, print "}));
  EXPECT_EQ(editor.ItemOf(AtRuleRowKind::FullText)->text(1), "@media screen, print");
}

TEST_F(AtRuleEditorTest, TheUrlFieldAcceptsOnEnterAndOpensAgainAfterTheAnalysis) {
  ShowRule("@import url(a.css) screen");
  const TCSSNode* import = document.NodeWithText("@import url(a.css) screen");
  const Replacement range{import->StartPos, import->EndPos, ""};  // the tree is rebuilt below
  QTreeWidgetItem* url = editor.ItemOf(AtRuleRowKind::Url);
  ASSERT_NE(url, nullptr);
  EXPECT_EQ(url->text(1), "a.css");

  std::vector<std::pair<QString, QString>> dialogs;
  QObject::connect(&editor, &AtRuleEditor::urlEditorRequested,
                   [&](const QString& u, const QString& base) { dialogs.push_back({u, base}); });
  emit editor.itemClicked(url, 1);
  ASSERT_NE(editor.OpenEditorWidget(), nullptr);
  auto* field = editor.OpenEditorWidget()->findChild<QLineEdit*>();
  auto* button = editor.OpenEditorWidget()->findChild<QToolButton*>();
  ASSERT_TRUE(field && button);
  EXPECT_EQ(field->text(), "a.css");
  EXPECT_EQ(button->text(), "...");
  button->click();
  ASSERT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(dialogs[0].first, "a.css");
  EXPECT_TRUE(dialogs[0].second.endsWith('/'));  // no file: the program's folder

  // The main window applies the change at once, analyses and shows the same
  // rule of the new tree while the field's own signal is still running.
  QObject::connect(&editor, &AtRuleEditor::replaceRequested, [this](int start, int end, const QString& with) {
    std::string text = document.Source;
    text.replace(size_t(start), size_t(end - start), with.toStdString());
    document.Analyse(text);
    // Trimmed so the lookup matches the node text however the replacement is padded.
    editor.ShowNode(&document, document.IdOf(Trim(with.toStdString())));
  });
  field->setText("b.css");
  // The replacement is applied inside this signal; the checks below show that the editor rebinds
  // to the new node, keeps the Url row current and reopens a field holding the new value.
  emit field->returnPressed();
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0], (Replacement{range.start, range.end, "@import url(\"b.css\") screen"}));
  EXPECT_EQ(editor.NodeId(), document.IdOf("@import url(\"b.css\") screen"));
  EXPECT_EQ(editor.currentItem(), editor.ItemOf(AtRuleRowKind::Url));
  ASSERT_NE(editor.OpenEditorWidget(), nullptr);
  EXPECT_EQ(editor.OpenEditorWidget()->findChild<QLineEdit*>()->text(), "b.css");
  QApplication::processEvents();  // the old field goes now

  // ApplyUrl acts on the rebuilt node, so its range already covers the quoted b.css text in the
  // source.
  editor.ApplyUrl("c.css");  // as the URL editor dialog returns it
  EXPECT_EQ(replaced.back().text, "@import url(\"c.css\") screen");
  EXPECT_EQ(document.Source, "@charset \"utf-8\";\n@import url(\"c.css\") screen;\n@media screen { a { } }\n");
}

TEST_F(AtRuleEditorTest, TheCharsetListOffersTheNamesAndTheRulesOwn) {
  editor.SetCharsetNames({"ISO-8859-1", "windows-1250"});
  ShowRule("@charset \"utf-8\"");
  EXPECT_EQ(editor.topLevelItem(0)->text(0), "Node text");
  QTreeWidgetItem* charset = editor.ItemOf(AtRuleRowKind::Charset);
  ASSERT_NE(charset, nullptr);
  editor.OpenEditor(charset);
  auto* combo = qobject_cast<QComboBox*>(editor.OpenEditorWidget());
  ASSERT_NE(combo, nullptr);
  // Three entries: the two names given plus the rule's own utf-8, which is current.
  ASSERT_EQ(combo->count(), 3);
  EXPECT_EQ(combo->currentText(), "utf-8");
  // Choosing the second entry requests the rule text with the new name and no semicolon.
  emit combo->activated(1);
  ASSERT_EQ(replaced.size(), 1u);
  EXPECT_EQ(replaced[0].text, "@charset \"windows-1250\"");
}

TEST_F(AtRuleEditorTest, OtherNodesAndNoDocumentLeaveItEmpty) {
  // A style rule is not an at-rule, so the editor stays empty and its node id is -1.
  ShowRule("a");
  EXPECT_EQ(editor.topLevelItemCount(), 0);
  EXPECT_EQ(editor.NodeId(), -1);
  editor.ShowNode(&document, document.IdOf("@media screen"));
  EXPECT_EQ(editor.NodeId(), document.IdOf("@media screen"));
  editor.ShowNode(nullptr, -1);
  EXPECT_EQ(editor.topLevelItemCount(), 0);
  // With no document shown, ApplyUrl requests nothing.
  editor.ApplyUrl("x.css");
  EXPECT_TRUE(replaced.empty());
}

}  // namespace
}  // namespace stylewick
