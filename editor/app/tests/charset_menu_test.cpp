/*
 * Tests CharsetMenu and CharsetsDialog with scripted dialogs; the fixture records every
 * charsetChosen pair of character set and code page. Tests check the listed names, which entry is
 * checked, the current value read from a source on aboutToShow, an unknown current value, and the
 * More... dialog path with both accept and cancel.
 */
#include "editor/app/charset_menu.h"

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTreeWidget>

#include "editor/app/charsets_dialog.h"
#include "desktop/testing/scripted_dialogs.h"

namespace stylewick {
namespace {

class CharsetMenuTest : public ::testing::Test {
protected:
  CharsetMenuTest() {
    QObject::connect(&menu, &CharsetMenu::charsetChosen,
                     [this](int charset, int codePage) { chosen.emplace_back(charset, codePage); });
  }
  // Finds an action by its shown text; null when no action has that text.
  QAction* Action(const QString& text) const {
    for (QAction* action : menu.actions())
      if (action->text() == text) return action;
    return nullptr;
  }

  ScriptedDialogService dialogs;
  CharsetMenu menu{dialogs};
  std::vector<std::pair<int, int>> chosen;
};

TEST_F(CharsetMenuTest, ListsTheCharacterSetsWithTheCurrentCheckedThenMore) {
  menu.SetCurrent(238);
  menu.Fill();
  const QList<QAction*> actions = menu.actions();
  ASSERT_GE(actions.size(), 3);
  EXPECT_EQ(actions.front()->text(), "DEFAULT_CHARSET");
  // Layout: the names, then a separator, then More... last.
  EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
  EXPECT_EQ(actions.back()->text(), "More...");
  QStringList checked;
  for (QAction* action : actions)
    if (action->isChecked()) checked << action->text();
  // Exactly one entry is checked, the one matching the current value.
  EXPECT_EQ(checked, QStringList{"EASTEUROPE_CHARSET"});
}

TEST_F(CharsetMenuTest, ChoosingANameGivesTheCharacterSetAndItsCodePage) {
  menu.Fill();
  ASSERT_TRUE(Action("RUSSIAN_CHARSET"));
  // Triggering a name emits its character set and code page and makes it current, as the refill
  // then shows.
  Action("RUSSIAN_CHARSET")->trigger();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], std::make_pair(204, 1251));
  menu.Fill();
  EXPECT_TRUE(Action("RUSSIAN_CHARSET")->isChecked());
}

TEST_F(CharsetMenuTest, OpeningTheMenuAsksTheSourceForTheCurrentCharacterSet) {
  int documentCharset = 161;
  menu.SetCurrentSource([&] { return documentCharset; });
  // Each aboutToShow asks the source again, so a change between openings moves the check.
  emit menu.aboutToShow();
  EXPECT_TRUE(Action("GREEK_CHARSET")->isChecked());
  documentCharset = 162;
  emit menu.aboutToShow();
  EXPECT_TRUE(Action("TURKISH_CHARSET")->isChecked());
  EXPECT_FALSE(Action("GREEK_CHARSET")->isChecked());
}

TEST_F(CharsetMenuTest, UnknownCurrentCharacterSetIsShownButNotOffered) {
  menu.SetCurrent(7);
  menu.Fill();
  // An unknown current value gets its own row, checked but disabled, named with its number.
  QAction* unknown = Action("Unknown charset 7");
  ASSERT_TRUE(unknown);
  EXPECT_TRUE(unknown->isChecked());
  EXPECT_FALSE(unknown->isEnabled());
}

TEST_F(CharsetMenuTest, MoreRunsTheCharsetsDialogAndAppliesWhatIsChosen) {
  menu.SetCurrent(0);
  // The script plays the user's part: it checks the headers and the preselection, picks a row,
  // clicks Ok and reports the result as Run would.
  dialogs.script = [](QDialog& d) {
    auto& dialog = dynamic_cast<CharsetsDialog&>(d);
    EXPECT_EQ(dialog.windowTitle(), "Charsets");
    EXPECT_EQ(dialog.Chosen(), 0);  // the current one is preselected
    QTreeWidget* list = dialog.List();
    EXPECT_EQ(list->headerItem()->text(0), "Name");
    EXPECT_EQ(list->headerItem()->text(1), "Code page");
    EXPECT_EQ(list->headerItem()->text(2), "Description");
    for (int i = 0; i < list->topLevelItemCount(); ++i)
      if (list->topLevelItem(i)->text(0) == "GREEK_CHARSET") {
        EXPECT_EQ(list->topLevelItem(i)->text(1), "1253");
        list->setCurrentItem(list->topLevelItem(i));
      }
    dialog.Buttons()->button(QDialogButtonBox::Ok)->click();
    return dialog.result() == QDialog::Accepted;
  };
  menu.ChooseMore();
  ASSERT_EQ(chosen.size(), 1u);
  EXPECT_EQ(chosen[0], std::make_pair(161, 1253));
  EXPECT_EQ(menu.Current(), 161);

  // With a null script, Run reports a cancel, so ChooseMore emits nothing.
  dialogs.script = nullptr;  // cancelled: nothing changes
  menu.ChooseMore();
  EXPECT_EQ(chosen.size(), 1u);
}

TEST(CharsetsDialog, OkOnlyOnceAnEntryIsChosen) {
  // Ok stays disabled until a row is current, and clearing the selection disables it again.
  CharsetsDialog dialog(7);  // not in the list: nothing preselected
  EXPECT_FALSE(dialog.OkEnabled());
  EXPECT_FALSE(dialog.Chosen());
  dialog.List()->setCurrentItem(dialog.List()->topLevelItem(0));
  EXPECT_TRUE(dialog.OkEnabled());
  EXPECT_TRUE(dialog.Chosen());
  dialog.List()->clearSelection();
  EXPECT_FALSE(dialog.OkEnabled());
}

}  // namespace
}  // namespace stylewick
