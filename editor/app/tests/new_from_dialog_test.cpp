/*
 * Tests NewFromDialog over the shipped templates in the source tree plus a temporary user folder
 * that holds two scripted templates, one UTF-16 with a byte-order mark and one empty. The tests
 * check the tab layout, how the OK button follows the chosen item, and what Choose returns for
 * each target. They also check that picking a wizard yields a notice and no template.
 * ScriptedDialogService runs a script on the dialog in place of a user, and a null script stands
 * for cancel.
 */
#include "editor/app/new_from_dialog.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextBrowser>
#include <filesystem>

#include "desktop/testing/scripted_dialogs.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {
namespace {

// The shipped templates of the source tree and a user folder of our own.
class NewFromDialogTest : public ::testing::Test {
protected:
  NewFromDialogTest() {
    // Shipped templates are read from data/inc under the source tree, so the expected captions and
    // contents depend on those files.
    sources.ShippedFolder = std::string(STYLEWICK_SOURCE_DIR) + "/data/inc";
    sources.UserFolder = user.path().toStdString();
    // The program folder is never created; it only shows up in the wizard's notice path.
    sources.ProgramFolder = "/opt/stylewick/bin";
    // Starts with the UTF-16 little-endian byte-order mark, so the dialog must detect the encoding
    // to show plain text later.
    Write("Scripts/Reset all.txt", "\xFF\xFE" + EncodeUtf16("* { margin: 0 }", false));
    // An empty template leaves OK disabled when chosen.
    Write("Scripts/Blank.txt", "");
  }
  void Write(const std::string& relative, const std::string& bytes) {
    // Subfolders of the user folder become tabs named after the folder, here "Scripts".
    std::filesystem::path path = std::filesystem::path(sources.UserFolder) / relative;
    std::filesystem::create_directories(path.parent_path());
    WriteFileAtomically(path.string(), bytes);
  }
  // Switches to the tab and selects the one item with that exact caption. An ASSERT in a void
  // helper only returns from the helper, so a missing caption fails the test while the caller
  // carries on.
  static void Pick(NewFromDialog& dialog, int tab, const QString& caption) {
    dialog.Tabs()->setCurrentIndex(tab);
    QList<QListWidgetItem*> items = dialog.List(tab)->findItems(caption, Qt::MatchExactly);
    ASSERT_EQ(items.size(), 1) << caption.toStdString();
    dialog.List(tab)->setCurrentItem(items.front());
  }
  // Clicking a disabled OK button does nothing, so the result tells whether the dialog accepted
  // the pick.
  static bool ClickOk(QDialog& dialog) {
    dynamic_cast<NewFromDialog&>(dialog).Buttons()->button(QDialogButtonBox::Ok)->click();
    return dialog.result() == QDialog::Accepted;
  }

  QTemporaryDir user;
  TemplateSources sources;
  ScriptedDialogService dialogs;
};

TEST_F(NewFromDialogTest, TabsAreWizardsCommonTemplatesThenTheUserFolders) {
  NewFromDialog dialog(sources);
  ASSERT_EQ(dialog.Tabs()->count(), 3);
  EXPECT_EQ(dialog.Tabs()->tabText(0), "Wizards");
  EXPECT_EQ(dialog.Tabs()->tabText(1), "Common templates");
  EXPECT_EQ(dialog.Tabs()->tabText(2), "Scripts");
  // Four wizards are shipped. User templates are listed without the .txt suffix in alphabetical
  // order, so Blank comes before Reset all.
  EXPECT_EQ(dialog.List(0)->count(), 4);
  EXPECT_EQ(dialog.List(2)->item(0)->text(), "Blank");
  EXPECT_EQ(dialog.List(2)->item(1)->text(), "Reset all");
  EXPECT_FALSE(dialog.List(1)->item(0)->icon().isNull());
  EXPECT_TRUE(dialog.CodeView()->isReadOnly());
  EXPECT_TRUE(dialog.NewFileButton()->isChecked());
  EXPECT_EQ(dialog.CurrentDocumentButton()->text(), "Current document");
}

TEST_F(NewFromDialogTest, OkFollowsTheChosenItemsContent) {
  NewFromDialog dialog(sources);
  // The Wizards tab allows OK before any pick.
  EXPECT_TRUE(dialog.OkEnabled());  // the first tab
  Pick(dialog, 0, "IE Scrollbars");
  EXPECT_TRUE(dialog.OkEnabled());
  // A wizard has neither preview nor code.
  EXPECT_EQ(dialog.Preview()->toPlainText(), "Preview not available");
  EXPECT_TRUE(dialog.CodeView()->toPlainText().isEmpty());

  dialog.Tabs()->setCurrentIndex(1);
  // Switching tabs re-evaluates OK from that tab's own selection, which is empty here.
  EXPECT_FALSE(dialog.OkEnabled());  // nothing chosen here yet
  Pick(dialog, 1, "Simple template");
  EXPECT_TRUE(dialog.OkEnabled());
  // The title joins the tab and item captions with "::" and turns spaces into underscores.
  EXPECT_EQ(dialog.windowTitle(), "New - Common_templates::Simple_template");
  EXPECT_EQ(dialog.CodeView()->toPlainText(), ".new {\n\n}\n");
  EXPECT_TRUE(dialog.Preview()->toPlainText().contains("Heading"));  // the sample page

  Pick(dialog, 2, "Blank");
  EXPECT_FALSE(dialog.OkEnabled());
  Pick(dialog, 2, "Reset all");
  EXPECT_TRUE(dialog.OkEnabled());
  // The BOM is gone and the UTF-16 bytes are decoded to plain text.
  EXPECT_EQ(dialog.CodeView()->toPlainText(), "* { margin: 0 }");
}

TEST_F(NewFromDialogTest, ChooseGivesTheTemplateTextAndTheTarget) {
  dialogs.script = [](QDialog& d) {
    auto& dialog = dynamic_cast<NewFromDialog&>(d);
    Pick(dialog, 2, "Reset all");
    dialog.CurrentDocumentButton()->setChecked(true);
    return ClickOk(dialog);
  };
  std::optional<TemplateChoice> choice = NewFromDialog::Choose(dialogs, sources);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Text, "* { margin: 0 }");
  EXPECT_EQ(choice->Target, TemplateTarget::CurrentDocument);

  dialogs.script = [](QDialog& d) {
    Pick(dynamic_cast<NewFromDialog&>(d), 1, "Body template");
    return ClickOk(d);
  };
  choice = NewFromDialog::Choose(dialogs, sources);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Target, TemplateTarget::NewFile);
  // rfind with start position 0 returning 0 means the text begins with "a:link {".
  EXPECT_EQ(choice->Text.rfind("a:link {", 0), 0u);
  EXPECT_TRUE(dialogs.notices.empty());

  // A null script cancels, and Choose gives nullopt.
  dialogs.script = nullptr;  // cancelled
  EXPECT_FALSE(NewFromDialog::Choose(dialogs, sources));
}

TEST_F(NewFromDialogTest, WizardGivesTheNotImplementedNoticeAndNoTemplate) {
  dialogs.script = [](QDialog& d) {
    Pick(dynamic_cast<NewFromDialog&>(d), 0, "Body");
    return ClickOk(d);
  };
  EXPECT_FALSE(NewFromDialog::Choose(dialogs, sources));
  ASSERT_EQ(dialogs.notices.size(), 1u);
  // The notice names the wizard's path under ProgramFolder.
  EXPECT_EQ(dialogs.notices[0].second, "/opt/stylewick/bin/Wizards/wizard: not implemented");
}

}  // namespace
}  // namespace stylewick
