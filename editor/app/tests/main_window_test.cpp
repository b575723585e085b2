/*
 * Drives the whole main window through the fixture's helpers to check how editing, analysis,
 * navigation, documents and actions work together. Each test starts from a fresh window with one
 * blank document, types text or sends events, and then calls Settle so that queued change signals
 * land before any state is read. The cycle's analysis count shows whether a change led to a new
 * analysis, while caret moves only change the selected node. Dialogs come from the scripted
 * service: tests queue its answers and afterwards read back the questions, notices and folders the
 * window used.
 */
#include "editor/app/main_window.h"

#include "editor/app/tests/main_window_fixture.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QKeyEvent>
#include <QComboBox>
#include <QDockWidget>
#include <QElapsedTimer>
#include <QLabel>
#include <QMenuBar>
#include <QAbstractButton>
#include <QStackedWidget>
#include <QMenu>
#include <QMimeData>
#include <QUrl>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <deque>
#include <filesystem>
#include <fstream>

#include "editor/app/analysis_cycle.h"
#include "editor/app/at_rule_editor.h"
#include "editor/app/css_editor.h"
#include "desktop/dialog_service.h"
#include "editor/app/document_tabs.h"
#include "editor/app/charset_commands.h"
#include "editor/app/document_manager.h"
#include "editor/app/file_watcher.h"
#include "editor/app/main_actions.h"
#include "editor/app/url_commands.h"
#include "editor/app/url_opener.h"
#include "editor/app/messages_panel.h"
#include "editor/app/navigator_panel.h"
#include "editor/app/status_summary.h"
#include "editor/core/config/config_file_memory.h"
#include "editor/core/config/config_files.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/document_list.h"
#include "engine/document.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

// ---- Analysis ----

TEST_F(MainWindowTest, TypingAnalysesAndMarksModifiedWhileCaretMovesOnlySelect) {
  Type("a { colr: red; }\nb { color: blue; }");
  // The text typed above has already been analysed, so later counts are measured against this
  // baseline.
  const int analyses = window->Cycle().AnalysisCount();
  Editor().SetCaretOffset(0);
  Key(Qt::Key_X, "x");
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 1);
  EXPECT_EQ(Current().Source.substr(0, 2), "xa");
  EXPECT_TRUE(Current().Modified());
  EXPECT_TRUE(window->Tabs().IsModified(0));
  EXPECT_GT(Current().Messages().Count(), 0);
  // The misspelt colr in the first rule is the single error the summary counts.
  EXPECT_TRUE(window->Summary().Text().startsWith("1 errors, "));

  // Down, then Right, moves the caret into the second rule without changing the text. No analysis
  // runs; only the selection follows the caret.
  Key(Qt::Key_Down);
  Key(Qt::Key_Right);
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 1);
  // The caret now stands in the second rule: it is the selected node.
  const TCSSNode* node = Current().NodeById(window->Cycle().SelectedNode());
  ASSERT_NE(node, nullptr);
  EXPECT_EQ(node->Text.substr(0, 1), "b");

  // Backspace changes the text again, which brings the count to two past the baseline.
  Key(Qt::Key_Backspace);
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 2);
}

TEST_F(MainWindowTest, PasteAndUndoAreAnalysedLikeTyping) {
  Type("a { color: red; }");
  const int analyses = window->Cycle().AnalysisCount();
  const int messages = Current().Messages().Count();
  // The pasted text starts with a line break and holds colr, so it adds exactly one message. Undo
  // must run another analysis and remove that message again.
  QApplication::clipboard()->setText("\nb { colr: blue; }");
  Editor().SetCaretOffset(Editor().TextLength());
  window->Actions().Action("actPaste")->trigger();
  Settle();
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 1);
  EXPECT_EQ(Current().Source, "a { color: red; }\nb { colr: blue; }");
  EXPECT_EQ(Current().Messages().Count(), messages + 1);  // the unknown property
  window->Actions().Action("actUndo")->trigger();
  Settle();
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 2);
  EXPECT_EQ(Current().Source, "a { color: red; }");
  EXPECT_EQ(Current().Messages().Count(), messages);
}

TEST_F(MainWindowTest, PositionZeroIsAPlaceLikeAnyOtherAndPositionsPastTheEndAreKeptInside) {
  Type("a { colr: red; }");
  Editor().SetCaretOffset(5);
  // Offset 0 is a real place and not a sign for "no position", so both the caret and the mark go
  // there.
  emit window->Messages().positionChosen(0);
  EXPECT_EQ(Editor().CaretOffset(), 0);
  EXPECT_EQ(Editor().MarkedPosition(), 0);
  // Offset 1000 lies beyond the text, so the caret is clamped to the text length.
  emit window->Messages().positionChosen(1000);
  EXPECT_EQ(Editor().CaretOffset(), Editor().TextLength());
}

TEST_F(MainWindowTest, AMessageClickMovesTheCaretToItsPositionAndMarksIt) {
  Type("a { colr: red; }\n\nb { color: blue; }");
  MessagesPanel& panel = window->Messages();
  ASSERT_GE(panel.topLevelItemCount(), 1);
  QTreeWidgetItem* item = panel.topLevelItem(0);
  // The item's second column holds the message's offset in the text.
  const int position = item->text(1).toInt();
  ASSERT_GT(position, 0);
  Editor().SetCaretOffset(Editor().TextLength());
  QPoint at = panel.visualItemRect(item).center();
  // A press and a release at the item's centre, sent to the viewport the way a mouse click would
  // arrive.
  QMouseEvent press(QEvent::MouseButtonPress, at, panel.viewport()->mapToGlobal(at), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QMouseEvent release(QEvent::MouseButtonRelease, at, panel.viewport()->mapToGlobal(at), Qt::LeftButton,
                      Qt::NoButton, Qt::NoModifier);
  QApplication::sendEvent(panel.viewport(), &press);
  QApplication::sendEvent(panel.viewport(), &release);
  EXPECT_EQ(Editor().CaretOffset(), position);
  EXPECT_EQ(Editor().MarkedPosition(), position);
  // A mark set from a message is flagged as an error, unlike the mark from a navigator jump below.
  EXPECT_TRUE(Editor().MarkIsError());
}

TEST_F(MainWindowTest, ChoosingANavigatorRowJumpsToItsNode) {
  Type("a { color: red; }\nb { color: blue; }\n");
  EXPECT_EQ(window->Navigator().topLevelItemCount(), 2);
  int id = -1;
  // The second rule starts at offset 18. The first line, a { color: red; }, has 17 characters, and
  // the line break makes 18.
  for (const TCSSNode* node : Current().Nodes)
    if (IsExactRule(node) && node->StartPos == 18) id = node->Id;
  ASSERT_GE(id, 0);
  emit window->Navigator().nodeChosen(id);
  EXPECT_EQ(Editor().CaretOffset(), 18);
  EXPECT_EQ(Editor().MarkedPosition(), 18);
  // A navigator jump sets the mark without the error flag, and it also makes the node the selected
  // one.
  EXPECT_FALSE(Editor().MarkIsError());
  EXPECT_EQ(window->Cycle().SelectedNode(), id);
}

TEST_F(MainWindowTest, ThePropertyEditorShowsTheAtRuleEditorOnlyForAtRules) {
  Type("@media print { a { color: red; } }\nb { color: blue; }");
  auto* dock = window->findChild<QDockWidget*>("PropertyEditorDock");
  auto* pages = qobject_cast<QStackedWidget*>(dock->widget());
  auto* atRules = window->findChild<AtRuleEditor*>();
  // Offset 2 lies inside @media, so the dock shows the at-rule editor and the delete action names
  // the at-rule.
  Editor().SetCaretOffset(2);
  EXPECT_EQ(pages->currentWidget(), atRules);
  EXPECT_EQ(dock->windowTitle(), "Property editor - @media rule");
  EXPECT_GE(atRules->NodeId(), 0);
  QAction* deleteComponent = window->Actions().Action("actDeleteSelector");
  EXPECT_EQ(deleteComponent->text(), "Delete @media");
  Editor().SetCaretOffset(40);  // in the declaration of the second rule
  EXPECT_NE(pages->currentWidget(), atRules);
  EXPECT_EQ(dock->windowTitle(), "Property editor - Selector");  // the inspector shows the declaration's rule
  EXPECT_EQ(deleteComponent->text(), "Delete component");
  EXPECT_FALSE(deleteComponent->isEnabled());  // deleting is not built yet
}

TEST_F(MainWindowTest, AnEditWhoseSignalIsStillOnItsWayIsNotLost) {
  Editor().SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 3UL, "a{}");
  Files().NewDocument();  // before the change signal arrives
  EXPECT_EQ(TabCaptions(), (QStringList{"noname1", "noname2"}));
  // The first document must already hold a{} and be marked modified. This means the pending text
  // was taken from the editor when the documents switched.
  EXPECT_EQ(window->Documents().Document(0).Source, "a{}");
  EXPECT_TRUE(window->Documents().Document(0).Modified());
  Settle();
  // When the late signal arrives, it must not touch the new document, which stays empty and
  // unmodified.
  EXPECT_FALSE(Current().Modified());
  EXPECT_EQ(Editor().Utf8Text(), "");
}

TEST_F(MainWindowTest, TheWindowLayoutIsRestoredInTheNextSession) {
  window->findChild<QDockWidget*>("NavigatorDock")->hide();
  window->Messages().setColumnWidth(0, 222);
  window->SaveSession();
  // The window is destroyed and rebuilt over the same store, so only what SaveSession wrote can
  // bring back the hidden navigator and the column width. The info dock shows that the other docks
  // keep their visibility.
  window.reset();
  window = std::make_unique<TForm1>(store, dialogs);
  window->show();
  Settle();
  EXPECT_FALSE(window->findChild<QDockWidget*>("NavigatorDock")->isVisible());
  EXPECT_TRUE(window->findChild<QDockWidget*>("InfoDock")->isVisible());
  EXPECT_EQ(window->Messages().columnWidth(0), 222);
}

TEST_F(MainWindowTest, AnAtRuleEditorChangeRewritesTheTextAnalysesAndShowsTheSameRowAgain) {
  Type("@media screen { a { color: red; } }");
  Editor().SetCaretOffset(2);
  auto* atRules = window->findChild<AtRuleEditor*>();
  QTreeWidgetItem* print = atRules->ItemOf(AtRuleRowKind::Medium, 5);
  ASSERT_NE(print, nullptr);
  const int analyses = window->Cycle().AnalysisCount();
  // Clicking the second column of the print row turns that medium on, which adds print after
  // screen in the rule's text.
  emit atRules->itemClicked(print, 1);
  EXPECT_EQ(Editor().Utf8Text(), "@media screen, print { a { color: red; } }");
  EXPECT_EQ(Current().Source, Editor().Utf8Text());
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 1);
  EXPECT_TRUE(Current().Modified());
  // After the rewrite the row is looked up again. It must exist, read Yes and be the current item.
  ASSERT_NE(atRules->ItemOf(AtRuleRowKind::Medium, 5), nullptr);
  EXPECT_EQ(atRules->ItemOf(AtRuleRowKind::Medium, 5)->text(1), "Yes");
  EXPECT_EQ(atRules->currentItem(), atRules->ItemOf(AtRuleRowKind::Medium, 5));
  Settle();
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 1);  // the change signal finds nothing new
  // Undo restores the old source, so the rewrite went through the editor's undo history.
  Editor().undo();
  Settle();
  EXPECT_EQ(Current().Source, "@media screen { a { color: red; } }");
}

TEST_F(MainWindowTest, TheSpecificationListFollowsTheDocumentAndAChoiceAnalysesAgain) {
  QComboBox& combo = window->SpecificationCombo();
  // Entry 0 is the no-lexer choice, and a fresh document starts on CSS Level 3.
  EXPECT_EQ(combo.itemText(0), "(no lexer)");
  EXPECT_EQ(combo.currentText(), "CSS Level 3");
  Type("a { color: red; }");
  const int analyses = window->Cycle().AnalysisCount();
  const int level1 = combo.findText("CSS Level 1");
  ASSERT_GT(level1, 0);
  combo.setCurrentIndex(level1);
  // The emitted signal stands for a person's choice. It must run one analysis and switch the
  // document's dictionary file.
  emit combo.activated(level1);
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 1);
  EXPECT_EQ(std::filesystem::path(Current().DictionaryFileName).filename(), "CSS Level 1.lex");

  Files().NewDocument();
  EXPECT_EQ(combo.currentText(), "CSS Level 3");
  Files().ShowDocument(0);
  // The choice belongs to each document: the new one shows Level 3, and the first one still shows
  // Level 1.
  EXPECT_EQ(combo.currentText(), "CSS Level 1");
  emit combo.activated(0);  // no lexer: an empty dictionary, and still an analysis
  EXPECT_EQ(window->Cycle().AnalysisCount(), analyses + 4);
}

TEST_F(MainWindowTest, ClosingTheWindowAsksAndCancelKeepsItOpen) {
  Type("a{}");
  // After Type the document is modified, so closing asks a question. The queued Cancel keeps the
  // window open, and then No closes it without saving. Each attempt asked one question.
  dialogs.answers = {DialogService::Answer::Cancel};
  EXPECT_FALSE(window->close());
  EXPECT_TRUE(window->isVisible());
  dialogs.answers = {DialogService::Answer::No};
  EXPECT_TRUE(window->close());
  EXPECT_EQ(dialogs.questions.size(), 2);
}

// ---- Documents and tabs ----

TEST_F(MainWindowTest, DownloadedTextBecomesADocumentNamedAfterItsAddress) {
  const std::string url = "http://127.0.0.1:1/styles/site.css?v=2";
  Files().OpenTextAsDocument(url, "a { color: red; }", TextFormat{FileFormat::Utf8, 65001, 0, true});
  // The tab is named after the last path segment of the address, without the query.
  EXPECT_EQ(TabCaptions(), QStringList{"site.css"});  // the blank only document took it
  EXPECT_EQ(window->windowTitle(), QString::fromStdString("Tessaly Sheetcraft - " + url));
  EXPECT_EQ(Current().BaseURL, url);
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; }");
  EXPECT_FALSE(Current().Modified());
  Files().NewDocument();
  // Opening the same address again goes back to the first document and keeps its text, instead of
  // loading changed.
  Files().OpenTextAsDocument(url, "changed", TextFormat{});
  EXPECT_EQ(Files().Current(), 0);
  EXPECT_EQ(Editor().Utf8Text(), "a { color: red; }");
  EXPECT_EQ(Files().Recent().Urls.Items().front(), url);
}

TEST_F(MainWindowTest, ARecentAddressThatFailsIsToldAndLeavesTheList) {
  const QString url = "http://127.0.0.1:1/gone.css";  // nothing listens on port 1
  Files().Recent().Urls.Add(url.toStdString());
  window->Urls().Fetch(url, true, false);
  QElapsedTimer waited;
  waited.start();
  while (window->Urls().Opener().Running() > 0 && waited.elapsed() < 20000) QApplication::processEvents();
  Settle();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Error);
  // The failure gives one error notice, removes the address from the recent addresses and adds no
  // tab.
  EXPECT_TRUE(Files().Recent().Urls.Items().empty());
  EXPECT_EQ(TabCaptions(), QStringList{"noname1"});
}

TEST_F(MainWindowTest, AnotherCharacterSetReadsThe8BitBytesAsItsCharactersAndWritesThemBackUnchanged) {
  const std::string bytes = "p { content: \"\xC6\xE0\"; }";
  const std::string path = File("cyrillic.css", bytes);
  ASSERT_TRUE(Files().OpenDocument(path));
  // The bytes above 0x7F make the file 8-bit. Checking that its code page is not yet 1251 ensures
  // the switch below really changes how those bytes read.
  ASSERT_EQ(Current().Format, FileFormat::EightBit);
  ASSERT_NE(Current().CodePage, 1251);
  window->Charsets().SetCharset(204, 1251);  // RUSSIAN_CHARSET
  EXPECT_EQ(Editor().Utf8Text(), "p { content: \"\xD0\x96\xD0\xB0\"; }");
  EXPECT_EQ(Current().Source, Editor().Utf8Text());
  // Reading the bytes under another character set changes the editor text but is not an edit. The
  // document stays unmodified, and saving writes the original bytes back.
  EXPECT_FALSE(Current().Modified());
  ASSERT_TRUE(Files().SaveDocument(0));
  EXPECT_EQ(ReadBytes(path), bytes);
}

TEST_F(MainWindowTest, DropsOpenStylesheetsIgnoreOtherFilesAndMissingRecentFilesAreDropped) {
  const std::string sheet = File("style.CSS", "a{}");
  const std::string notes = File("notes.txt", "x");
  const std::string page = File("page.HTML", "<p>");
  QMimeData data;
  // The page, the text file and the stylesheet are dropped together, and their extensions are in
  // upper case.
  data.setUrls({QUrl::fromLocalFile(QString::fromStdString(page)), QUrl::fromLocalFile(QString::fromStdString(notes)),
                QUrl::fromLocalFile(QString::fromStdString(sheet))});
  QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Editor().viewport(), &enter);
  // The drop is sent only after the enter event was accepted.
  EXPECT_TRUE(enter.isAccepted());
  QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(Editor().viewport(), &drop);
  Settle();
  // Only the stylesheet becomes a tab. The text file is ignored without a notice.
  EXPECT_EQ(TabCaptions(), QStringList{"style.CSS"});
  EXPECT_EQ(Editor().Utf8Text(), "a{}");  // opened, not dropped in as text
  EXPECT_EQ(dialogs.runs, 1);  // the page, without stylesheets, offers a new one
  EXPECT_TRUE(dialogs.notices.empty());

  Files().Recent().Files.Add(Path("gone.css"));
  QMenu* recent = window->Actions().Menu("Recent files");
  // Emitted as if the menu were opening, before its actions are read.
  emit recent->aboutToShow();
  QAction* gone = nullptr;
  for (QAction* action : recent->actions())
    if (action->text().endsWith("gone.css")) gone = action;
  ASSERT_NE(gone, nullptr);
  gone->trigger();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  // The notice names the missing file by its full path.
  EXPECT_EQ(dialogs.notices[0].second, QString::fromStdString("File " + Path("gone.css") + " not found."));
  EXPECT_EQ(Files().Recent().Files.Items().size(), 1u);
}

TEST_F(MainWindowTest, ARecentDirectoryOpensTheFileDialogThereAndAMissingOneLeavesTheList) {
  const std::string folder = Path("styles");
  std::filesystem::create_directory(folder);
  const std::string sheet = File("styles/a.css", "a{}");
  Files().Recent().Directories.Add(Path("gone"));
  Files().Recent().Directories.Add(folder);
  QMenu* recent = window->Actions().Menu("Recent directories");
  // Opens the menu, triggers the action whose text is exactly the given path, and returns whether
  // one was found.
  auto choose = [recent](const std::string& text) {
    emit recent->aboutToShow();
    for (QAction* action : recent->actions())
      if (action->text() == QString::fromStdString(text)) return action->trigger(), true;
    return false;
  };
  // The scripted open dialog answers with a.css and records the folder it was opened in.
  dialogs.openNames = {QString::fromStdString(sheet)};
  ASSERT_TRUE(choose(folder));
  EXPECT_EQ(dialogs.openFolder, QString::fromStdString(folder));
  EXPECT_EQ(TabCaptions(), QStringList{"a.css"});
  ASSERT_TRUE(choose(Path("gone")));
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].second, QString::fromStdString("Directory " + Path("gone") + " not found"));
  // Only the missing directory is removed; the folder that exists stays in the list.
  EXPECT_EQ(Files().Recent().Directories.Items(), std::vector<std::string>{folder});
}

// Alt and a menu's letter opens that menu; a label or button of the window
// with the same letter would take the key instead.
TEST_F(MainWindowTest, NoControlOfTheWindowTakesAMenusAltKey) {
  // Returns the character after the first ampersand in lower case. It returns a null character
  // when there is no ampersand or the ampersand is last.
  const auto mnemonic = [](const QString& text) {
    const qsizetype at = text.indexOf('&');
    return at >= 0 && at + 1 < text.size() ? text.at(at + 1).toLower() : QChar();
  };
  QString menuKeys;
  for (QAction* menu : window->menuBar()->actions()) menuKeys += mnemonic(menu->text());
  // There are eight top-level menus. A menu without a letter adds a null character here, and the
  // label and button checks skip null keys.
  ASSERT_EQ(menuKeys.size(), 8);
  QStringList clashes;
  for (QLabel* label : window->findChildren<QLabel*>())
    if (const QChar key = mnemonic(label->text()); !key.isNull() && menuKeys.contains(key)) clashes << label->text();
  for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
    if (const QChar key = mnemonic(button->text()); !key.isNull() && menuKeys.contains(key)) clashes << button->text();
  EXPECT_TRUE(clashes.isEmpty()) << clashes.join(", ").toStdString();
}

TEST_F(MainWindowTest, UnbuiltActionsAreDisabledAndSaySo) {
  QAction* selectorEditor = window->Actions().Action("actSelectorAssistant");
  ASSERT_NE(selectorEditor, nullptr);
  EXPECT_FALSE(selectorEditor->isEnabled());
  // Every unbuilt action carries this tooltip. The open action shows what a built one carries: it
  // is enabled and has a shortcut and a category property.
  EXPECT_EQ(selectorEditor->toolTip(), "This feature is not available yet.");
  QAction* open = window->Actions().Action("actOpen");
  EXPECT_TRUE(open->isEnabled());
  EXPECT_EQ(open->shortcut(), QKeySequence("Ctrl+O"));
  EXPECT_EQ(open->property("category").toString(), "File");
  // This action is hidden, not only disabled.
  EXPECT_FALSE(window->Actions().Action("actEnableDisableFonding")->isVisible());
  // In the fresh window, with one blank unmodified document, both save and close start disabled.
  EXPECT_FALSE(window->Actions().Action("actSave")->isEnabled());
  EXPECT_FALSE(window->Actions().Action("actClose")->isEnabled());
}

}  // namespace
}  // namespace stylewick
