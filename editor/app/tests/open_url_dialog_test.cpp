/*
 * Tests OpenUrlDialog with two recent addresses: what it shows at the start, that OK needs a
 * non-blank address, and what Ask returns. Ask runs the dialog through ScriptedDialogService,
 * whose script edits the combo box and clicks OK; a null script stands for cancel.
 */
#include "editor/app/open_url_dialog.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "desktop/testing/scripted_dialogs.h"

namespace stylewick {
namespace {

// Only the text of these addresses is compared; the tests fetch nothing.
const QStringList kRecent{"http://127.0.0.1/recent.css", "http://127.0.0.1/page.html"};

TEST(OpenUrlDialog, ShowsTheRecentUrlsTheNoteAndTheStylesheetOption) {
  OpenUrlDialog dialog(kRecent);
  EXPECT_EQ(dialog.windowTitle(), "Download and open");
  ASSERT_EQ(dialog.UrlBox()->count(), 2);
  EXPECT_EQ(dialog.UrlBox()->itemText(1), kRecent[1]);
  // The first recent address is preselected in the editable box.
  EXPECT_EQ(dialog.UrlBox()->currentText(), kRecent[0]);
  EXPECT_TRUE(dialog.UrlBox()->isEditable());
  EXPECT_EQ(dialog.SaveStylesheetBox()->text(), "Prompt also for stylesheet (.css extension)");
  EXPECT_FALSE(dialog.SaveStylesheetBox()->isChecked());
  QStringList labels;
  for (QLabel* label : dialog.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains("URL"));
  EXPECT_TRUE(labels.contains("A CSS document can be downoladed directly into editor. If you download HTML document, "
                              "you will be prompted to save it to local system immediate after download"));
}

// With an empty recent list the box starts blank, so OK starts disabled.
TEST(OpenUrlDialog, OkNeedsAnAddress) {
  OpenUrlDialog dialog({});
  QPushButton* ok = dialog.Buttons()->button(QDialogButtonBox::Ok);
  EXPECT_FALSE(ok->isEnabled());
  // Text made only of spaces counts as no address.
  dialog.UrlBox()->setEditText("   ");
  EXPECT_FALSE(ok->isEnabled());
  dialog.UrlBox()->setEditText("http://127.0.0.1/a.css");
  EXPECT_TRUE(ok->isEnabled());
}

TEST(OpenUrlDialog, AskGivesTheTrimmedAddressWhetherItWasRecentAndTheOption) {
  ScriptedDialogService dialogs;
  dialogs.script = [](QDialog& d) {
    auto& dialog = dynamic_cast<OpenUrlDialog&>(d);
    // Picking a list entry makes the result count as coming from the recent list.
    dialog.UrlBox()->setCurrentIndex(1);
    dialog.SaveStylesheetBox()->setChecked(true);
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
    return dialog.result() == QDialog::Accepted;
  };
  std::optional<OpenUrlChoice> choice = OpenUrlDialog::Ask(dialogs, kRecent);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Url, kRecent[1]);
  EXPECT_TRUE(choice->FromRecent);
  EXPECT_TRUE(choice->SaveStylesheet);

  dialogs.script = [](QDialog& d) {
    auto& dialog = dynamic_cast<OpenUrlDialog&>(d);
    dialog.UrlBox()->setEditText("  127.0.0.1/typed.css ");
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
    return dialog.result() == QDialog::Accepted;
  };
  choice = OpenUrlDialog::Ask(dialogs, kRecent);
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->Url, "http://127.0.0.1/typed.css");
  EXPECT_FALSE(choice->FromRecent);
  EXPECT_FALSE(choice->SaveStylesheet);

  // A null script cancels, and Ask gives nullopt.
  dialogs.script = nullptr;  // cancelled
  EXPECT_FALSE(OpenUrlDialog::Ask(dialogs, kRecent));
}

}  // namespace
}  // namespace stylewick
