/*
 * Tests MessagesPanel against a parsed sheet whose message list is filled by hand with four
 * entries, covering three levels and three sources. The fixture gives the panel a scripted
 * DialogService that answers the save dialog with a preset name and records notices. It shows the
 * panel at output level 3 and records every offset the panel emits through positionChosen. Each
 * test then drives the panel through clicks, keyboard selection, header clicks, arrangement
 * changes and the save and copy actions. It checks the row texts, the emitted offsets, the balloon
 * state and the written or copied lines.
 */
#include "editor/app/messages_panel.h"

#include <gtest/gtest.h>

#include "desktop/testing/item_click.h"

#include <QTest>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QHeaderView>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <vector>

#include "desktop/dialog_service.h"
#include "engine/document.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

// Answers the save dialog with a scripted name and records notices.
class ScriptedDialogs : public DialogService {
public:
  // Each notice is kept with its kind and text, so a test can count them; the failed save expects
  // exactly one.
  void Notify(QWidget*, Kind kind, const QString& text) override { notices.push_back({kind, text}); }
  // Ask always answers No. The other prompts return empty or nullopt, and Run returns false, so
  // any dialog the panel opens besides the save dialog acts as cancelled.
  Answer Ask(QWidget*, const QString&, bool) override { return Answer::No; }
  QStringList OpenFileNames(QWidget*, const QString&, const QString&, const QString&) override { return {}; }
  // The panel's caption and filter are recorded and the preset saveAnswer is returned; an empty
  // saveAnswer stands for a cancelled dialog, as the last save step uses.
  QString SaveFileName(QWidget*, const QString& caption, const QString&, const QString& filter) override {
    saveCaption = caption;
    saveFilter = filter;
    return saveAnswer;
  }
  QString ExistingFolder(QWidget*, const QString&, const QString&) override { return {}; }
  std::optional<QString> PromptText(QWidget*, const QString&, const QString&, const QString&) override {
    return std::nullopt;
  }
  bool Run(QDialog&) override { return false; }

  // A test sets saveAnswer before it triggers a save; saveCaption and saveFilter then hold what
  // the panel passed.
  QString saveAnswer, saveCaption, saveFilter;
  std::vector<std::pair<Kind, QString>> notices;
};

// Appends an entry straight to the document's message list; the tests expect exactly these four as
// the panel's rows.
void Add(TCssRoot& document, int32_t position, int type, MessageLevel lvl, MessageSource src, const char* text) {
  TCssErrorHolder& m = document.Messages().Add();
  m.Position = position;
  m.Type = type;
  m.Level = lvl;
  m.Source = src;
  m.Text = text;
}

class MessagesPanelTest : public ::testing::Test {
protected:
  MessagesPanelTest() {
    // The sheet gives the offsets meaning: "colr" starts at 4, the value "1" sits at 22, and 500
    // lies well past the 33 characters of text.
    document.Parse("a { colr: red; color: 1; }\n.b { }");
    Add(document, 4, msg::UnknownProperty, level::Error, source::Lexer, "colr");
    Add(document, 22, msg::InvalidValue, level::Warning, source::Lexer, "1");
    Add(document, 0, msg::InvalidSelectorChars, level::Error, source::SelectorParser, "a");
    Add(document, 500, msg::UnexpectedEndOfSheet, level::Fatal, source::Parser, "");
    // At level 3 all four entries show; at level 0 the warning is hidden and three rows remain, as
    // the first test checks.
    panel.SetOutputLevel(3);
    panel.Show(&document);
    panel.resize(600, 300);
    panel.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&panel));
    // Connected after Show, so an emission during setup is not recorded and chosen holds only what
    // the tests cause.
    QObject::connect(&panel, &MessagesPanel::positionChosen, [this](int offset) { chosen.push_back(offset); });
  }
  // What the test left is painted, so faults at paint time fail it.
  ~MessagesPanelTest() override { panel.grab(); }

  // Reads one column of the top-level rows in display order; under a grouped arrangement these are
  // group captions, not messages.
  QStringList Column(int column) const {
    QStringList out;
    for (int i = 0; i < panel.topLevelItemCount(); ++i) out << panel.topLevelItem(i)->text(column);
    return out;
  }

  void Click(QTreeWidgetItem* item) { ClickItem(panel, item); }

  TCssRoot document;
  ScriptedDialogs dialogs;
  // Members are built in declaration order, so dialogs exists before the panel receives it and
  // outlives the panel on teardown.
  MessagesPanel panel{dialogs};
  std::vector<int> chosen;
};

// The Message column joins level and type name, Pos holds the offset and Text holds the entry's
// text; rows keep insertion order, not offset order.
TEST_F(MessagesPanelTest, PlainListInMessageOrderWithThreeColumns) {
  EXPECT_EQ(panel.headerItem()->text(0), "Message");
  EXPECT_EQ(panel.headerItem()->text(1), "Pos");
  EXPECT_EQ(panel.headerItem()->text(2), "Text");
  EXPECT_EQ(Column(0), (QStringList{"Error: Unknown property", "Warning: Invalid value",
                                    "Error: Invalid chars in selector", "Fatal: Unexpected end of style sheet"}));
  EXPECT_EQ(Column(1), (QStringList{"4", "22", "0", "500"}));
  // Changing the output level refreshes the rows at once and drops the Warning row.
  panel.SetOutputLevel(0);
  EXPECT_EQ(panel.topLevelItemCount(), 3);
}

// Clicking the row that is already current emits its offset again, so the editor can be sent back
// to the same spot.
TEST_F(MessagesPanelTest, AClickedRowLeadsToItsPositionOnceAndAgainOnASecondClick) {
  Click(panel.topLevelItem(1));
  EXPECT_EQ(chosen, std::vector<int>{22});
  Click(panel.topLevelItem(1));
  EXPECT_EQ(chosen, (std::vector<int>{22, 22}));
  // A selection change made by code also emits, and offset 0 is passed on rather than treated as
  // "no position".
  panel.setCurrentItem(panel.topLevelItem(2));  // chosen by keyboard: offset 0 is a position too
  EXPECT_EQ(chosen, (std::vector<int>{22, 22, 0}));
  // Offset 500 exceeds the source length, and the emitted value is expected to be clamped to
  // document.Source.size().
  Click(panel.topLevelItem(3));  // past the end of the text: its end
  EXPECT_EQ(chosen.back(), int(document.Source.size()));
}

// In a grouped arrangement the top-level rows are groups with counts. Clicking one neither emits
// nor prepares a balloon, while selecting a child message does both.
TEST_F(MessagesPanelTest, GroupRowsLeadNowhere) {
  panel.SetArrangement(arrangement::BySource);
  // Groups come out as Parser, Lexer, Selector parser, which is neither insertion order (Lexer
  // came first) nor alphabetical order.
  EXPECT_EQ(Column(0), (QStringList{"Parser (1)", "Lexer (2)", "Selector parser (1)"}));
  Click(panel.topLevelItem(1));
  EXPECT_TRUE(chosen.empty());
  EXPECT_FALSE(panel.BalloonPrepared());
  // child(1) of the Lexer group is its second entry, the warning at offset 22.
  panel.setCurrentItem(panel.topLevelItem(1)->child(1));
  EXPECT_EQ(chosen, std::vector<int>{22});

  // A document without messages and a null document both leave the panel empty, even under ByLevel
  // grouping.
  TCssRoot clean;
  panel.SetArrangement(arrangement::ByLevel);
  panel.Show(&clean);
  EXPECT_EQ(panel.topLevelItemCount(), 0);
  panel.Show(nullptr);
  EXPECT_EQ(panel.topLevelItemCount(), 0);
}

TEST_F(MessagesPanelTest, HeaderClicksSortThePlainListAndTheSortStays) {
  emit panel.header()->sectionClicked(1);
  // Pos sorts by number: sorted as text, "22" would come before "4".
  EXPECT_EQ(Column(1), (QStringList{"0", "4", "22", "500"}));  // by number, not by text
  emit panel.header()->sectionClicked(1);
  EXPECT_EQ(Column(1), (QStringList{"500", "22", "4", "0"}));
  // Showing the document again rebuilds the rows but keeps the descending Pos sort.
  panel.Show(&document);
  EXPECT_EQ(Column(1), (QStringList{"500", "22", "4", "0"}));
  panel.SetArrangement(arrangement::ByLevel);
  emit panel.header()->sectionClicked(0);
  // The groups come out in severity order, which matches neither direction of alphabetical caption
  // order.
  EXPECT_EQ(Column(0), (QStringList{"Fatals (1)", "Errors (2)", "Warnings (1)"}));
}

TEST_F(MessagesPanelTest, BalloonOfTheChosenMessageShowsAndClosesOnTheNextClick) {
  EXPECT_FALSE(panel.BalloonPrepared());
  Click(panel.topLevelItem(1));
  ASSERT_TRUE(panel.BalloonPrepared());
  EXPECT_EQ(panel.PreparedBalloon().Title, "Invalid value");
  EXPECT_EQ(panel.PreparedBalloon().Icon, BalloonIcon::Warning);
  // A click only prepares the balloon; it becomes visible when the show-error-info action fires.
  panel.ShowErrorInfoAction()->trigger();
  EXPECT_TRUE(panel.BalloonVisible());
  // A click on another message hides the visible balloon and prepares the new one, here with the
  // Error icon of row 0.
  Click(panel.topLevelItem(0));
  EXPECT_FALSE(panel.BalloonVisible());
  EXPECT_EQ(panel.PreparedBalloon().Icon, BalloonIcon::Error);
}

TEST_F(MessagesPanelTest, SavesTheShownLinesAsATextFile) {
  QTemporaryDir folder;
  // The name has no extension; the written file is expected as messages.txt, matching the filter's
  // first entry.
  dialogs.saveAnswer = folder.filePath("messages");
  panel.SetOutputLevel(0);
  panel.SaveToFileAction()->trigger();
  EXPECT_EQ(dialogs.saveCaption, "Save error messages");
  // The filter pairs each caption with its pattern, separated by '|'.
  EXPECT_EQ(dialogs.saveFilter, "Text file (*.txt)|*.txt|Any file (*.*)|*.*");
  // Each shown message becomes one tab-separated line of message, position and text, ended by a
  // newline. The warning is absent at level 0, and the fatal entry's empty text leaves a trailing
  // tab.
  EXPECT_EQ(ReadFileBytes(folder.filePath("messages.txt").toStdString()),
            "Error: Unknown property\t4\tcolr\nError: Invalid chars in selector\t0\ta\n"
            "Fatal: Unexpected end of style sheet\t500\t\n");

  // The folder does not exist, so writing fails and one Error notice naming the file is expected.
  dialogs.saveAnswer = folder.filePath("missing/folder/x.txt");
  panel.SaveToFile();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Error);
  EXPECT_TRUE(dialogs.notices[0].second.contains("x.txt"));

  // An empty answer means the dialog was cancelled, and no further notice follows.
  dialogs.saveAnswer.clear();  // cancelled
  panel.SaveToFile();
  EXPECT_EQ(dialogs.notices.size(), 1u);
}

// In the ByType arrangement each group caption with its count precedes its member lines. Unlike
// the saved file, the last line has no trailing newline.
TEST_F(MessagesPanelTest, CopiesTheSameLinesToTheClipboard) {
  panel.SetArrangement(arrangement::ByType);
  panel.SetOutputLevel(0);
  panel.CopyToClipboardAction()->trigger();
  // The shown groups appear in the reverse of their entries' insertion order.
  EXPECT_EQ(QApplication::clipboard()->text(),
            "Unexpected end of style sheet (1)\nFatal: Unexpected end of style sheet\t500\t\n"
            "Invalid chars in selector (1)\nError: Invalid chars in selector\t0\ta\n"
            "Unknown property (1)\nError: Unknown property\t4\tcolr");
}

}  // namespace
}  // namespace stylewick
