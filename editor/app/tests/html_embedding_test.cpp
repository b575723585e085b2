// Stylesheets of HTML pages in the main window: opened from the page, saved
// back with every other byte of the page as it was, merged, created when
// missing, downloaded when online, embedded or linked into a page, renamed
// with the page, and detached in "Properties".

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QPushButton>
#include <QEventLoop>
#include <QLabel>
#include <QRadioButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>

#include "editor/app/document_properties_dialog.h"
#include "editor/app/html_embedding.h"
#include "editor/app/insert_stylesheet_dialog.h"
#include "editor/app/main_actions.h"
#include "editor/app/no_styles_dialog.h"
#include "editor/app/page_save_choice_dialog.h"
#include "editor/app/page_style_list.h"
#include "editor/app/select_style_dialog.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/app/tests/tiny_http_server.h"
#include "editor/app/url_opener.h"
#include "editor/core/document_list.h"
#include "editor/core/page_hosts.h"

namespace stylewick {
namespace {

// The page most tests use, with CRLF line ends, upper-case STYLE and HTML tags, an unquoted type,
// a comment, a link carrying an extra integrity attribute, and a script whose string contains
// "<style>". Saved bytes are compared against this text, so all of these must come back unchanged.
const std::string kPage =
    "<!DOCTYPE html>\r\n<HTML>\r\n<head>\r\n  <title>Site</title>\r\n"
    "  <STYLE type=text/css>\r\nbody { color: red }\r\n</STYLE>\r\n"
    "  <!-- between -->\r\n  <link rel=stylesheet href=\"css/main.css\" integrity=\"sha384-x\">\r\n"
    "  <script>var a = '<style>';</script>\r\n</head>\r\n<body>\r\n<p>Text</p>\r\n</body>\r\n</HTML>\r\n";

class HtmlEmbeddingTest : public MainWindowTest {
protected:
  HtmlEmbedding& Pages() const { return window->Pages(); }
  DocumentList& List() const { return window->Files().Documents(); }
  QAction* Action(const char* name) const { return window->Actions().Action(name); }
  std::string Text() const { return Editor().Utf8Text(); }
  // Focuses the editor before the key click, so shortcuts such as Ctrl+S are resolved from the
  // editor.
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    Editor().setFocus();
    QTest::keyClick(&Editor(), key, modifiers);
    Settle();
  }
  // Writes site/index.html from kPage and site/css/main.css, the file its link names, then returns
  // the page's path.
  std::string Site() {
    std::filesystem::create_directories(Path("site/css"));
    File("site/css/main.css", "h1 { margin: 0 }\n");
    return File("site/index.html", kPage);
  }
  // "Select style" chooses row (or merges) and is accepted.
  void ChooseRow(int row, bool merge = false, bool mergeIntoLink = true) {
    // Runs for each dialog shown. It returns false for any dialog other than Select style. For
    // Select style it records the row count, makes the choice and returns true to accept. The
    // lambda captures by value, so the row and flags are fixed when ChooseRow is called.
    dialogs.script = [=, this](QDialog& dialog) {
      auto* select = qobject_cast<SelectStyleDialog*>(&dialog);
      if (!select) return false;
      shown.push_back(select->List()->topLevelItemCount());
      if (merge) {
        select->MergeBox()->setChecked(true);
        // mergeIntoLink false picks the embed option, so the merged text goes into an embedded
        // style.
        if (!mergeIntoLink) select->MergeEmbedButton()->setChecked(true);
      } else {
        select->List()->setCurrentItem(select->List()->topLevelItem(row));
      }
      return true;
    };
  }
  // Waits for the page opener's download to arrive or fail.
  void WaitForDownload() {
    // Runs a local loop until the host changes, the fetcher reports failure, or 20 seconds pass.
    // The timeout only ends the wait, so a download that never arrived fails the checks that
    // follow.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&Pages(), &HtmlEmbedding::hostChanged, &loop, &QEventLoop::quit);
    QObject::connect(&Pages().Fetcher(), &UrlOpener::failed, &loop, &QEventLoop::quit);
    guard.start(20000);
    loop.exec();
    Settle();
  }

  // Row counts the Select style dialog showed, one entry each time it appears.
  std::vector<int> shown;
};

TEST_F(HtmlEmbeddingTest, EmbeddedEditSavedWithEveryOtherByteOfThePageKept) {
  const std::string page = Site();
  ChooseRow(0);
  Files().OpenFromHTML(page);
  Settle();
  // The dialog is shown once, with two rows: the STYLE block and the linked file. The script's
  // "<style>" string and the comment add no row.
  ASSERT_EQ(shown, std::vector<int>{2});
  EXPECT_EQ(TabCaptions().back(), "[embedded] index.html");
  EXPECT_EQ(Text(), "body { color: red }");
  ASSERT_NE(List().Host(Files().Current()), nullptr);

  Editor().SetUtf8Text("body { color: navy }");
  Settle();
  Press(Qt::Key_S, Qt::ControlModifier);
  std::string expected = kPage;
  // 19 is the length of "body { color: red }". Only that span of the page may change; the CRLF
  // ends, tag case and all other tags must match byte for byte.
  expected.replace(expected.find("body { color: red }"), 19, "body { color: navy }");
  EXPECT_EQ(ReadBytes(page), expected);
  EXPECT_FALSE(Current().Modified());
  // Saving the embedded style leaves the linked file untouched.
  EXPECT_EQ(ReadBytes(Path("site/css/main.css")), "h1 { margin: 0 }\n");
  EXPECT_TRUE(dialogs.notices.empty());
}

TEST_F(HtmlEmbeddingTest, LinkedFileIsOpenedAndSavedToItsFileAndThePage) {
  const std::string page = Site();
  ChooseRow(1);
  Files().OpenFromHTML(page);
  Settle();
  EXPECT_EQ(TabCaptions().back(), "main.css");
  Editor().SetUtf8Text("h1 { margin: 1px }\n");
  Settle();
  ASSERT_TRUE(Files().SaveDocument(Files().Current()));
  EXPECT_EQ(ReadBytes(Path("site/css/main.css")), "h1 { margin: 1px }\n");
  // Saving the linked document writes only its file; the page's bytes stay as they were.
  EXPECT_EQ(ReadBytes(page), kPage);
}

// The same page is opened for two rows. Both documents share one host, and choosing row 0 again
// switches to its existing tab instead of adding one.
TEST_F(HtmlEmbeddingTest, TheSamePageSharesOneReaderAndAnOpenRecordShowsItsTab) {
  const std::string page = Site();
  ChooseRow(0);
  Files().OpenFromHTML(page);
  ChooseRow(1);
  Files().OpenFromHTML(page);
  Settle();
  const int tabs = window->Tabs().count();
  EXPECT_EQ(Pages().Hosts().Count(), 1);
  ChooseRow(0);
  Files().OpenFromHTML(page);
  Settle();
  EXPECT_EQ(window->Tabs().count(), tabs);
  EXPECT_EQ(TabCaptions()[Files().Current()], "[embedded] index.html");

  // Closing one document and detaching the other frees the page's reader.
  Files().Documents().Document(Files().Current()).SetModified(false);
  ASSERT_TRUE(Files().CloseDocument(Files().Current()));
  Settle();
  // The other document still holds the host, so the count stays at 1 until every document is
  // detached.
  EXPECT_EQ(Pages().Hosts().Count(), 1);
  for (int k = 0; k < List().Count(); ++k) List().Detach(k);
  EXPECT_EQ(Pages().Hosts().Count(), 0);
}

TEST_F(HtmlEmbeddingTest, MergingTwoEmbeddedStylesLeavesOneWithBothTexts) {
  const std::string page = File("two.html",
                                "<html><head><style>a { color: red }</style>\n<style>b { color: blue }</style>"
                                "</head><body></body></html>");
  // The row is ignored when merging. false sends the merged text into an embedded style rather
  // than the link.
  ChooseRow(-1, true, false);
  Files().OpenFromHTML(page);
  Settle();
  // The two style bodies are joined with one newline.
  EXPECT_EQ(Text(), "a { color: red }\nb { color: blue }");
  ASSERT_TRUE(Files().SaveDocument(Files().Current()));
  const std::string written = ReadBytes(page);
  EXPECT_NE(written.find("a { color: red }\nb { color: blue }"), std::string::npos) << written;
  // The saved page must contain the joined text and no longer contain the first style tag's
  // original opening.
  EXPECT_EQ(written.find("<style>a"), std::string::npos) << written;
}

TEST_F(HtmlEmbeddingTest, MissingLinkedFileAnsweredNoIsCreatedBesideThePage) {
  const std::string page = File("page.html", "<html><head><link rel=stylesheet href=\"css/new.css\"></head></html>");
  ChooseRow(0);
  // Answering No to the "Local file " question makes the editor create the file instead of
  // downloading it.
  dialogs.answers = {DialogService::Answer::No};
  Files().OpenFromHTML(page);
  Settle();
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].startsWith("Local file ")) << dialogs.questions[0].toStdString();
  // The file is created at the link's path relative to the page and holds the new-sheet template.
  EXPECT_EQ(ReadBytes(Path("css/new.css")), ".new {\n\n}");
  EXPECT_EQ(TabCaptions().back(), "new.css");
  EXPECT_NE(List().Host(Files().Current()), nullptr);
}

TEST_F(HtmlEmbeddingTest, MissingFileOutsideThePagesFolderIsRefused) {
  std::filesystem::create_directories(Path("deep/site"));
  const std::string page =
      File("deep/site/page.html", "<html><head><link rel=stylesheet href=\"../../escape.css\"></head></html>");
  ChooseRow(0);
  dialogs.answers = {DialogService::Answer::No};
  const int tabs = window->Tabs().count();
  Files().OpenFromHTML(page);
  Settle();
  EXPECT_FALSE(std::filesystem::exists(Path("escape.css")));
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_TRUE(dialogs.notices[0].second.contains("can't be created")) << dialogs.notices[0].second.toStdString();
  EXPECT_EQ(window->Tabs().count(), tabs);
  EXPECT_EQ(Pages().Hosts().Count(), 0);
}

TEST_F(HtmlEmbeddingTest, OnlineStylesheetIsDownloadedFromItsAddress) {
  TinyHttpServer server;
  server.Answer("/s.css", TinyHttpServer::Response("200 OK", "p { color: green }"));
  const std::string page = File("online.html", "<html><head><link rel=stylesheet href=\"" +
                                                   server.Url("/s.css").toStdString() + "\"></head></html>");
  ChooseRow(0);
  dialogs.answers = {DialogService::Answer::Yes};
  Files().OpenFromHTML(page);
  WaitForDownload();
  ASSERT_EQ(dialogs.questions.size(), 1);
  EXPECT_TRUE(dialogs.questions[0].startsWith("Stylesheet http://127.0.0.1:"));
  EXPECT_EQ(Text(), "p { color: green }");
  ASSERT_NE(List().Host(Files().Current()), nullptr);
  // The host's style text equals the download, so the page side holds the same text as the editor.
  EXPECT_EQ(List().Host(Files().Current())->Style().Text, "p { color: green }");
}

// Yes to "Try to download?" on a page without an address asks for one; the
// download keeps the file's place beside the page, so Save restores it.
TEST_F(HtmlEmbeddingTest, AMissingStylesheetDownloadedIsSavedWhereThePageLinksIt) {
  TinyHttpServer server;
  server.Answer("/theme.css", TinyHttpServer::Response("200 OK", "em { color: red }"));
  const std::string page = File("page.html", "<html><head><link rel=stylesheet href=\"css/theme.css\"></head></html>");
  ChooseRow(0);
  dialogs.answers = {DialogService::Answer::Yes};
  // Supplies the address typed into the " URL" prompt after Yes.
  dialogs.texts = {server.Url("/theme.css")};
  Files().OpenFromHTML(page);
  WaitForDownload();
  EXPECT_EQ(dialogs.prompts, QStringList{" URL"});
  EXPECT_EQ(Text(), "em { color: red }");
  // The document keeps the link's local path instead of the address, so Save writes css/theme.css
  // and leaves the page's bytes as they were.
  EXPECT_EQ(Current().FileName, Path("css/theme.css"));
  ASSERT_TRUE(Files().SaveDocument(Files().Current()));
  EXPECT_EQ(ReadBytes(Path("css/theme.css")), "em { color: red }");
  EXPECT_EQ(ReadBytes(page), "<html><head><link rel=stylesheet href=\"css/theme.css\"></head></html>");
}

TEST_F(HtmlEmbeddingTest, AnUnreadablePageIsToldWithItsReason) {
  // The page's folder does not exist, so reading fails; one error notice names the path and no
  // host is kept.
  Files().OpenFromHTML(Path("nowhere/page.html"));
  Settle();
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Error);
  EXPECT_TRUE(dialogs.notices[0].second.contains(QString::fromStdString(Path("nowhere/page.html"))))
      << dialogs.notices[0].second.toStdString();
  EXPECT_EQ(Pages().Hosts().Count(), 0);
}

TEST_F(HtmlEmbeddingTest, APageWithoutStylesGetsANewEmbeddedOne) {
  const std::string page = File("bare.html", "<html><head><title>t</title></head><body></body></html>");
  // Accepting the no-styles dialog makes an embedded style from the template, marked modified
  // until saved. Saving writes it into the page as a style element with type text/css.
  dialogs.script = [](QDialog& dialog) { return qobject_cast<NoStylesDialog*>(&dialog) != nullptr; };
  Files().OpenFromHTML(page);
  Settle();
  EXPECT_EQ(Text(), ".new {\n\n}");
  EXPECT_EQ(TabCaptions().back(), "[embedded] bare.html");
  EXPECT_TRUE(Current().Modified());
  ASSERT_TRUE(Files().SaveDocument(Files().Current()));
  EXPECT_NE(ReadBytes(page).find("<style type=\"text/css\">.new {\n\n}</style>"), std::string::npos)
      << ReadBytes(page);
}

TEST_F(HtmlEmbeddingTest, InsertingAnUnsavedStylesheetOffersOnlyEmbedding) {
  const std::string page = File("target.html", "<html><head></head><body></body></html>");
  Type("p { margin: 0 }");
  // The untitled sheet is marked unmodified, so any later Modified() shows only what the insert
  // did.
  Current().SetModified(false);
  // Picks the target page in the open-file dialog.
  dialogs.openNames = {QString::fromStdString(page)};
  QString linkText;
  bool linkEnabled = true;
  dialogs.script = [&](QDialog& dialog) {
    auto* insert = qobject_cast<InsertStylesheetDialog*>(&dialog);
    if (!insert) return false;
    linkText = insert->LinkButton()->text();
    linkEnabled = insert->LinkButton()->isEnabled();
    // Records the link button's text and state, then cancels. For a sheet that has never been
    // saved, the button reads "Not available" and is disabled.
    return false;  // Cancel changes nothing
  };
  Action("actInsertStylesheet")->trigger();
  Settle();
  EXPECT_EQ(linkText, "Create link - Not available");
  EXPECT_FALSE(linkEnabled);
  EXPECT_FALSE(Current().Modified());
  EXPECT_EQ(List().Host(Files().Current()), nullptr);

  // Accepting with the defaults embeds the sheet: the document gets a host and becomes modified.
  dialogs.script = [](QDialog& dialog) { return qobject_cast<InsertStylesheetDialog*>(&dialog) != nullptr; };
  Action("actInsertStylesheet")->trigger();
  Settle();
  ASSERT_NE(List().Host(Files().Current()), nullptr);
  EXPECT_TRUE(Current().Modified());
}

TEST_F(HtmlEmbeddingTest, SaveAsHtmlWritesTheOldPageAndACopyTheDocumentFollows) {
  const std::string page = Site();
  ChooseRow(0);
  Files().OpenFromHTML(page);
  Settle();
  Editor().SetUtf8Text("body { color: teal }");
  Settle();
  std::filesystem::create_directories(Path("elsewhere"));
  // The name is given without an extension; the save adds ".html", as the copy's path shows.
  dialogs.saveName = QString::fromStdString(Path("elsewhere/copy"));
  ASSERT_TRUE(Files().SaveDocumentAs(Files().Current()));
  const std::string copy = Path("elsewhere/copy.html");
  EXPECT_NE(ReadBytes(page).find("body { color: teal }"), std::string::npos);
  const std::string copied = ReadBytes(copy);
  EXPECT_NE(copied.find("body { color: teal }"), std::string::npos);
  // The link still names the same file from the new folder.
  EXPECT_NE(copied.find("href=\"../site/css/main.css\""), std::string::npos) << copied;
  EXPECT_EQ(TabCaptions()[Files().Current()], "[embedded] copy.html");
  // The host now names the copy, so later saves go there. The original page still received the
  // edit before the copy was written.
  EXPECT_EQ(List().Host(Files().Current())->HtmlFileName(), copy);
  EXPECT_FALSE(Current().Modified());
}

TEST_F(HtmlEmbeddingTest, APageChangedOnDiskIsNotOverwrittenUnasked) {
  const std::string page = Site();
  ChooseRow(0);
  Files().OpenFromHTML(page);
  Settle();
  // The page changes on disk after opening. Answering No to the "changed by another program"
  // question makes the save fail, keeping the other program's bytes and the modified flag.
  WriteBytes(page, kPage + "<!-- theirs -->");
  Editor().SetUtf8Text("body { color: olive }");
  Settle();
  dialogs.answers = {DialogService::Answer::No};
  EXPECT_FALSE(Files().SaveDocument(Files().Current()));
  EXPECT_EQ(ReadBytes(page), kPage + "<!-- theirs -->");
  EXPECT_TRUE(Current().Modified());
  ASSERT_FALSE(dialogs.questions.isEmpty());
  EXPECT_TRUE(dialogs.questions.back().contains("was changed by another program"));
}

TEST_F(HtmlEmbeddingTest, PropertiesDetachAnEmbeddedStylesheetIntoAnUnnamedDocument) {
  const std::string page = Site();
  ChooseRow(0);
  Files().OpenFromHTML(page);
  Settle();
  dialogs.script = [](QDialog& dialog) {
    auto* properties = qobject_cast<DocumentPropertiesDialog*>(&dialog);
    if (!properties) return false;
    // Index 0 is the method the test expects to detach the sheet. Accepting leaves the document
    // without a host, with a "noname" caption, and frees the page's reader.
    properties->MethodBox()->setCurrentIndex(0);
    return true;
  };
  Action("actFileProperties")->trigger();
  Settle();
  EXPECT_EQ(List().Host(Files().Current()), nullptr);
  EXPECT_TRUE(TabCaptions()[Files().Current()].startsWith("noname")) << TabCaptions().join(',').toStdString();
  EXPECT_EQ(Pages().Hosts().Count(), 0);
}

TEST_F(HtmlEmbeddingTest, SelectStyleShowsThePagesStylesheets) {
  const std::string page = Site();
  QImage picture;
  dialogs.script = [&](QDialog& dialog) {
    auto* select = qobject_cast<SelectStyleDialog*>(&dialog);
    if (!select) return false;
    // The dialog is shown and exposed so grab() renders real pixels. The script returns false,
    // which cancels.
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    picture = dialog.grab().toImage();
    const QTreeWidget& list = *select->List();
    // Column 3 holds the kind, "Text only" for the embedded block and "Local" for the linked file,
    // and column 1 holds the href. OK stays disabled until a row is chosen.
    EXPECT_EQ(list.topLevelItem(0)->text(3), "Text only");
    EXPECT_EQ(list.topLevelItem(1)->text(3), "Local");
    EXPECT_EQ(list.topLevelItem(1)->text(1), "css/main.css");
    EXPECT_FALSE(select->Buttons()->button(QDialogButtonBox::Ok)->isEnabled());
    return false;
  };
  Files().OpenFromHTML(page);
  Settle();
  EXPECT_FALSE(picture.isNull());
  // When STYLEWICK_SHOTS is set, it names a folder where the picture is saved for inspection.
  const QByteArray shots = qgetenv("STYLEWICK_SHOTS");
  if (!shots.isEmpty()) {
    QDir().mkpath(QString::fromLocal8Bit(shots));
    EXPECT_TRUE(picture.save(QString::fromLocal8Bit(shots) + "/select-style.png"));
  }
  EXPECT_EQ(Pages().Hosts().Count(), 0);  // Cancel frees the reader
}

}  // namespace
}  // namespace stylewick
