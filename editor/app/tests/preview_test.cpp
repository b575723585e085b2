// The previews' window side without a browser engine: the page tabs and
// where they put the full preview, the "Preview file" list, the Preview
// menu's choices, external browsers and the files previews leave behind.

#include <QComboBox>
#include <QDockWidget>
#include <QMenu>
#include <QSplitter>
#include <QTreeWidget>
#include <filesystem>

#include "editor/app/full_preview_panel.h"
#include "editor/app/info_panel.h"
#include "desktop/testing/item_click.h"
#include "editor/app/main_actions.h"
#include "editor/app/messages_panel.h"
#include "editor/app/page_tabs.h"
#include "editor/app/preview_controller.h"
#include "editor/app/preview_menu.h"
#include "editor/app/preview_view.h"
#include "editor/app/page_style_list.h"
#include "editor/app/select_style_dialog.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/core/document_list.h"
#include "editor/core/preview_files.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Adds helpers on top of MainWindowTest for the page tabs, the full preview panel, named actions,
// the Preview menu's entries and a browsers config file.
class PreviewTest : public MainWindowTest {
protected:
  PageTabs& Pages() const { return window->EditorPages(); }
  FullPreviewPanel& Panel() const { return window->FullPreview(); }
  QAction* Action(const char* name) const { return window->Actions().Action(name); }
  // A reference into the stored settings, so tests can set generator values before acting and read
  // back what the window stored.
  PreviewGeneratorSettings& Settings() { return store.Values.PreviewGenerator; }
  void ChoosePage(int page) {
    // Clicks the centre of the tab as a user would, then settles before any check.
    QTest::mouseClick(&Pages(), Qt::LeftButton, {}, Pages().tabRect(page).center());
    Settle();
  }
  // The Preview menu's entries as it opens.
  QStringList TargetCaptions() {
    QMenu* menu = window->Actions().Menu("Preview");
    // aboutToShow is emitted by hand, since the checks expect the menu's entries as they stand
    // when it opens.
    emit menu->aboutToShow();
    QStringList captions;
    bool after = false;
    for (QAction* action : menu->actions()) {
      // Entries after the first submenu form the target list; separators are skipped and checked
      // entries get " *" added.
      if (action->menu()) after = true;  // "Document type" ends the fixed entries
      else if (after && !action->isSeparator()) captions << action->text() + (action->isChecked() ? " *" : "");
    }
    return captions;
  }
  void Browsers(const std::string& lines) {
    fs::create_directories(Path("config"));
    // Each line of the [Browsers] section pairs a caption with a program path.
    WriteBytes(Path("config/browsers.cfg"), "[Browsers]\n" + lines);
  }
  // Looks an entry up by caption and returns null if none matches; call TargetCaptions first so
  // the entries exist.
  QAction* TargetEntry(const QString& caption) const {
    for (QAction* action : window->Actions().Menu("Preview")->actions())
      if (action->text() == caption) return action;
    return nullptr;
  }
};

TEST_F(PreviewTest, PageTabsMoveTheFullPreviewBetweenInfoAndTheEditor) {
  QStringList captions;
  for (int k = 0; k < Pages().count(); ++k) captions << Pages().tabText(k);
  // Tab captions carry a space on each side.
  EXPECT_EQ(captions, QStringList({" Sheetcraft ", " Preview ", " Split horizontally ", " Split vertically "}));
  auto* splitter = window->findChild<QSplitter*>("PageSplitter");
  ASSERT_NE(splitter, nullptr);
  InfoPanel& info = *qobject_cast<InfoPanel*>(window->InfoDock().widget());

  // The vertical split puts the panel into the splitter with Horizontal orientation, side by side
  // with the editor. The info panel gives up its full preview, and the tab's text turns blue.
  ChoosePage(PageTabs::SplitVertically);
  EXPECT_EQ(Panel().parentWidget(), splitter);
  EXPECT_EQ(splitter->orientation(), Qt::Horizontal);
  EXPECT_TRUE(Editor().isVisible());
  EXPECT_TRUE(Panel().isVisible());
  EXPECT_FALSE(info.FullPreviewShown());
  EXPECT_EQ(Pages().tabTextColor(PageTabs::SplitVertically), QColor(Qt::blue));
  EXPECT_FALSE(Paint().isNull());

  // A horizontal split uses Vertical orientation, one pane above the other.
  ChoosePage(PageTabs::SplitHorizontally);
  EXPECT_EQ(splitter->orientation(), Qt::Vertical);
  ChoosePage(PageTabs::Preview);
  EXPECT_FALSE(Editor().isVisible());
  EXPECT_TRUE(Panel().isVisible());

  // Back on the editor page the preview leaves the splitter, the info panel shows it again and the
  // blue mark goes.
  ChoosePage(PageTabs::Editor);
  EXPECT_TRUE(Editor().isVisible());
  EXPECT_NE(Panel().parentWidget(), splitter);
  EXPECT_TRUE(info.FullPreviewShown());
  EXPECT_NE(Pages().tabTextColor(PageTabs::SplitVertically), QColor(Qt::blue));
}

TEST_F(PreviewTest, MessageClickBringsTheEditorBackFromThePreviewPage) {
  // The misspelt property yields at least one message row.
  ASSERT_TRUE(Files().OpenDocument(File("bad.css", "a { colr: red }\n")));
  Settle();
  ChoosePage(PageTabs::Preview);
  ASSERT_FALSE(Editor().isVisible());
  MessagesPanel& messages = window->Messages();
  ASSERT_GT(messages.topLevelItemCount(), 0);
  // Clicking a message while the preview page is shown is expected to switch back to the editor
  // page.
  ClickItem(messages, messages.topLevelItem(0));
  Settle();
  EXPECT_EQ(Pages().currentIndex(), PageTabs::Editor);
  EXPECT_TRUE(Editor().isVisible());
}

TEST_F(PreviewTest, PreviewWithoutAFileAsksForOneAndListsIt) {
  // With the generator off and the internal target, Preview asks for a page through the open
  // dialog, answered here by openNames.
  Settings().PreviewOnTheFly = false;
  Settings().DefaultTarget = "<internal>";
  const std::string page = File("page.html", "<html><head><title>t</title></head><body><p>x</p></body></html>");
  dialogs.openNames = {QString::fromStdString(page)};
  Action("actPreview")->trigger();
  Settle();
  QComboBox& list = Panel().FileList();
  // The list holds entry 0 plus the chosen page, which becomes current and is stored as the
  // document's preview file.
  ASSERT_EQ(list.count(), 2);
  EXPECT_EQ(list.currentIndex(), 1);
  EXPECT_EQ(list.itemText(1), "page.html");
  EXPECT_EQ(Files().Documents().EditorState(Files().Current()).PreviewFile, page);

  // Entry 0 turns the generator on.
  list.setCurrentIndex(0);
  // setCurrentIndex alone does not emit activated, so the signal is sent by hand as a user's pick
  // would send it.
  emit list.activated(0);
  EXPECT_TRUE(Settings().PreviewOnTheFly);
}

TEST_F(PreviewTest, DocumentTypeMenuShowsAndStoresTheChoice) {
  QMenu* types = window->Actions().Menu("Document type");
  emit types->aboutToShow();
  QStringList captions;
  QString checked;
  for (QAction* action : types->actions()) {
    captions << action->text();
    if (action->isChecked()) checked = action->text();
  }
  // There are eight document types, and HTML5 is checked at the start; the choice is stored as its
  // index.
  EXPECT_EQ(captions.size(), 8);
  EXPECT_EQ(captions[6], "XHTML Frameset");
  EXPECT_EQ(checked, "HTML5");
  types->actions()[6]->trigger();
  EXPECT_EQ(Settings().PreviewDocType, 6);
}

TEST_F(PreviewTest, PreviewMenuListsTheBrowsersAndChoosingOneMakesItTheTarget) {
  // The two fake browsers are listed but never run.
  Browsers("Fake One=/opt/fake/one\nFake Two=/opt/fake/two\n");
  QStringList captions = TargetCaptions();
  ASSERT_EQ(captions.size(), 4);
  // The first entry is the Default target and is checked at the start; the Add / Remove entry
  // stays disabled.
  EXPECT_TRUE(captions[0].startsWith("Default (")) << qPrintable(captions[0]);
  EXPECT_TRUE(captions[0].endsWith(" *"));
  EXPECT_EQ(captions.mid(1), QStringList({"Fake One", "Fake Two", "Add / Remove browsers"}));
  EXPECT_FALSE(TargetEntry("Add / Remove browsers")->isEnabled());

  // Choosing an entry stores its path rather than its caption, marks it "(Active)" and checked,
  // and turns Live preview on.
  TargetEntry("Fake Two")->trigger();
  EXPECT_EQ(Settings().DefaultTarget, "/opt/fake/two");
  captions = TargetCaptions();
  EXPECT_EQ(captions[2], "Fake Two (Active) *");
  EXPECT_FALSE(captions[0].endsWith(" *"));
  EXPECT_TRUE(Action("actLivePreview")->isChecked());
}

// A browser that notes the page it was given.
TEST_F(PreviewTest, ExternalBrowserGetsItsPageBesideTheSheetAndNothingIsLeftBehind) {
  const std::string noted = Path("noted.txt");
  // The script writes its first argument to noted.txt with no newline, so the file holds exactly
  // the page path.
  const std::string browser = File("browser.sh", "#!/bin/sh\nprintf '%s' \"$1\" > '" + noted + "'\n");
  // owner_all includes execute permission, so the script can be started.
  fs::permissions(browser, fs::perms::owner_all);
  Browsers("Noting=" + browser + "\n");
  // A file named like a preview page; the test expects the preview neither to pass it nor to
  // overwrite it.
  const std::string mine = File("full_dynamic_preview.html", "mine");
  ASSERT_TRUE(Files().OpenDocument(File("sheet.css", "p { color: green }\n")));
  Settings().PreviewOnTheFly = true;
  // The target is given by caption here, not by path.
  Settings().DefaultTarget = "Noting";
  ChoosePage(PageTabs::SplitVertically);  // an internal page too
  Action("actPreview")->trigger();
  // Polls for up to 500 × 20 ms = 10 s until the script has written a non-empty file.
  for (int k = 0; k < 500 && (!fs::exists(noted) || fs::file_size(noted) == 0); ++k) QTest::qWait(20);
  ASSERT_TRUE(fs::exists(noted));
  const std::string page = ReadBytes(noted);
  ASSERT_FALSE(page.empty());
  // The page given to the browser lies in the folder of the test files, next to the sheet.
  EXPECT_EQ(fs::path(page).parent_path(), fs::path(Path("")).parent_path());
  EXPECT_NE(page, mine);
  EXPECT_NE(ReadBytes(page).find("p { color: green }"), std::string::npos);
  const std::string privateFolder = window->Previews().Files().PrivateFolder();
  EXPECT_FALSE(privateFolder.empty());

  // Destroying the window removes the generated page and the private folder, while the user's own
  // file keeps its content.
  window.reset();
  EXPECT_FALSE(fs::exists(page));
  EXPECT_FALSE(fs::exists(privateFolder));
  EXPECT_EQ(ReadBytes(mine), "mine");
}

TEST_F(PreviewTest, OriginalHtmlTabFollowsTheHostedDocument) {
  fs::create_directories(Path("site"));
  const std::string page = File("site/index.html",
                                "<html><head><style>p { color: red }</style></head><body><p>x</p></body></html>\n");
  // The script answers only the style selection dialog, choosing its first entry; any other dialog
  // is cancelled.
  dialogs.script = [](QDialog& dialog) {
    auto* select = qobject_cast<SelectStyleDialog*>(&dialog);
    if (!select) return false;
    select->List()->setCurrentItem(select->List()->topLevelItem(0));
    return true;
  };
  Files().OpenFromHTML(page);
  Settle();
  // Opening from HTML adds a fifth tab that shows the original page.
  ASSERT_EQ(Pages().count(), 5);
  EXPECT_EQ(Pages().tabText(PageTabs::OriginalHtml), " Original HTML ");
  ChoosePage(PageTabs::OriginalHtml);
  EXPECT_FALSE(Editor().isVisible());
  EXPECT_TRUE(Pages().OriginalView().isVisible());

  // Another document: the tab goes and the editor comes back.
  Action("actNew")->trigger();
  Settle();
  EXPECT_EQ(Pages().count(), 4);
  EXPECT_EQ(Pages().currentIndex(), PageTabs::Editor);
  EXPECT_TRUE(Editor().isVisible());
}

}  // namespace
}  // namespace stylewick
