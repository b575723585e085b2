// "Download resources" against a site on 127.0.0.1: rows, states, and files
// that are only ever replaced by a complete download.
#include <QAction>
#include <QElapsedTimer>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <filesystem>

#include "desktop/utf8_text.h"
#include "editor/app/download_resources_dialog.h"
#include "editor/app/http_client.h"
#include "editor/app/main_actions.h"
#include "editor/app/resource_downloads.h"
#include "editor/app/page_style_list.h"
#include "editor/app/select_style_dialog.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/app/tests/tiny_http_server.h"
#include "editor/app/transfer_commands.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// 3000 bytes of 'p' plus "end" (3003 bytes in all), so a copy that stops short differs from the
// full body even in its last bytes.
const QByteArray kPicture = QByteArray(3000, 'p') + "end";
// What site/img/old.png holds before any download; the failure cases expect to read exactly these
// bytes afterwards.
const char kOldPicture[] = "the good old file";

// Fixture for "Download resources": it builds a site folder in the test's directory and gives the
// current stylesheet a local file name and a base address on the local server, so a relative
// "../img/x" resolves both to site/img/x and to the server's /img/x.
class DownloadResourcesTest : public MainWindowTest {
protected:
  DownloadResourcesTest() {
    fs::create_directories(Path("site/css"));
    fs::create_directories(Path("site/img"));
    // old.png exists on disk and new.png does not, which is why their rows start as Exists and
    // Missing.
    WriteBytes(Path("site/img/old.png"), kOldPicture);
    // Five references: new.png and NEW.png differ only in case, old.png is quoted, one is on
    // another host and one is a data: address. The first test expects three rows from these.
    const std::string sheet =
        "a { background: url(../img/new.png) }\n"
        "b { background: url(../img/NEW.png) }\n"
        "c { background: url('../img/old.png') }\n"
        "d { background: url(http://elsewhere.example/x.png) }\n"
        "e { background: url(data:image/png;base64,AAAA) }\n";
    Editor().SetUtf8Text(sheet);
    Settle();
    // Both names are needed: the file name gives the local folder and BaseURL the remote one. Test
    // MissingFileNameOrUrlIsToldInOneNotice clears each in turn.
    Current().FileName = Path("site/css/a.css");
    Current().BaseURL = ToUtf8(server.Url("/css/a.css"));
    // Only new.png gets an answer here. Tests that download old.png set its answer themselves.
    server.Answer("/img/new.png", TinyHttpServer::Response("200 OK", kPicture));
  }

  // Runs "Download resources"; work gets the dialog while it is open.
  void RunDialog(const std::function<void(DownloadResourcesDialog&)>& work) {
    // Stays false if the command shows a notice instead of the dialog, so the assertion after the
    // trigger catches a dialog that never opened.
    bool ran = false;
    // The dialog service hands the modal dialog to this script instead of running it. Returning
    // false after reject() reports it as cancelled.
    dialogs.script = [&](QDialog& d) {
      auto& dialog = dynamic_cast<DownloadResourcesDialog&>(d);
      // Showing and waiting for exposure gives the buttons real geometry, which QTest::mouseClick
      // needs.
      dialog.show();
      EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
      work(dialog);
      ran = true;
      // Paints the dialog once in its final state before it is closed.
      dialog.grab();
      // Rejecting while a download still runs is the close path that
      // ClosingTheDialogAbortsAndLeavesNoPartialFile depends on.
      dialog.reject();
      return false;
    };
    // Triggers the same QAction the menu uses.
    window->Actions().Action("actDownloadLinks")->trigger();
    Settle();
    ASSERT_TRUE(ran);
  }
  // Polls for up to 20 seconds, handing events 20 ms at a time so network replies are processed,
  // then fails if the list is still busy.
  static void WaitUntilDone(DownloadResourcesDialog& dialog) {
    QElapsedTimer waited;
    waited.start();
    while (dialog.List().Busy() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(dialog.List().Busy());
  }
  // Returns -1 when no row has that source, so the ASSERT_GE checks catch a missing reference. The
  // tests use this index both for the list's rows and for the tree's top-level items.
  static int RowOf(const DownloadResourcesDialog& dialog, const std::string& source) {
    for (size_t i = 0; i < dialog.List().Rows().size(); ++i)
      if (dialog.List().Row(i).Source == source) return int(i);
    return -1;
  }
  // Sets the checkbox in column 0 of the tree item, as a click would. The list's Checked flag is
  // expected to follow it.
  static void Check(DownloadResourcesDialog& dialog, int row, bool on) {
    dialog.Rows()->topLevelItem(row)->setCheckState(0, on ? Qt::Checked : Qt::Unchecked);
  }
  // Lists file names only. The tests compare these sets to prove that no temporary or partial file
  // is left beside the real ones.
  std::set<std::string> FilesIn(const std::string& folder) const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(Path(folder))) names.insert(entry.path().filename().string());
    return names;
  }
  // Writes a screenshot only when STYLEWICK_SHOTS names a folder; otherwise it does nothing.
  void Shoot(QWidget& widget, const char* name) {
    if (const QByteArray folder = qgetenv("STYLEWICK_SHOTS"); !folder.isEmpty())
      widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
  }

  TinyHttpServer server;
};

TEST_F(DownloadResourcesTest, RowsStartAsTheFilesStandAndADownloadFillsTheSite) {
  RunDialog([&](DownloadResourcesDialog& dialog) {
    // Five url()s give three rows: new.png and NEW.png share one row, old.png and the off-site
    // address have one each, and data: is skipped.
    ASSERT_EQ(dialog.List().Rows().size(), 3u);  // NEW.png once, data: left out
    // Which spelling survives is not fixed, so the one not found gives -1 and std::max picks the
    // other.
    const int fresh = std::max(RowOf(dialog, "../img/NEW.png"), RowOf(dialog, "../img/new.png"));
    const int old = RowOf(dialog, "../img/old.png");
    const int elsewhere = RowOf(dialog, "http://elsewhere.example/x.png");
    ASSERT_GE(fresh, 0);
    ASSERT_GE(old, 0);
    ASSERT_GE(elsewhere, 0);
    // Initial rules: a missing file is checked, an existing one is unchecked, and an off-site
    // address cannot be checked, neither in the model nor by the tree item's flags.
    EXPECT_EQ(dialog.List().Row(size_t(fresh)).State, ResourceState::Missing);
    EXPECT_TRUE(dialog.List().Row(size_t(fresh)).Checked);
    EXPECT_EQ(dialog.List().Row(size_t(old)).State, ResourceState::Exists);
    EXPECT_FALSE(dialog.List().Row(size_t(old)).Checked);
    EXPECT_FALSE(dialog.List().Row(size_t(elsewhere)).Checkable);
    EXPECT_FALSE(dialog.Rows()->topLevelItem(elsewhere)->flags() & Qt::ItemIsUserCheckable);
    EXPECT_TRUE(dialog.TextLine()->text().contains(server.Url("/css/a.css")));

    // The existing file, checked, is downloaded and replaced too.
    server.Answer("/img/old.png", TinyHttpServer::Response("200 OK", "new contents"));
    Check(dialog, old, true);
    QTest::mouseClick(dialog.DownloadButton(), Qt::LeftButton);
    // The button stays disabled while the transfer runs and is enabled again once the list is no
    // longer busy.
    EXPECT_FALSE(dialog.DownloadButton()->isEnabled());
    WaitUntilDone(dialog);
    EXPECT_TRUE(dialog.DownloadButton()->isEnabled());
    EXPECT_FALSE(dialog.AbortButton()->isEnabled());
    EXPECT_EQ(dialog.List().Row(size_t(fresh)).State, ResourceState::Downloaded);
    // A finished row is unchecked, so pressing Download again would not fetch it a second time.
    EXPECT_FALSE(dialog.List().Row(size_t(fresh)).Checked);
    EXPECT_EQ(dialog.List().Row(size_t(old)).State, ResourceState::Downloaded);
    EXPECT_EQ(dialog.Rows()->topLevelItem(fresh)->text(3), "Download successfully completed");
    Shoot(dialog, "download-resources.png");
    // The second tab page holds the legend, which has seven entries.
    auto* pages = dialog.findChild<QTabWidget*>();
    ASSERT_NE(pages, nullptr);
    pages->setCurrentIndex(1);
    EXPECT_EQ(dialog.Legend()->count(), 7);
    EXPECT_EQ(dialog.Legend()->item(0)->text(), "File initially exists on local system");
    Shoot(dialog, "download-legend.png");
  });
  // The address is listed once, in one of its spellings.
  const std::string fetched = fs::exists(Path("site/img/new.png")) ? Path("site/img/new.png") : Path("site/img/NEW.png");
  EXPECT_EQ(QByteArray::fromStdString(ReadBytes(fetched)), kPicture);
  EXPECT_EQ(ReadBytes(Path("site/img/old.png")), "new contents");
  // Exactly new.png (or NEW.png) and old.png: nothing else, such as a temporary file, is left in
  // the folder.
  EXPECT_EQ(FilesIn("site/img").size(), 2u);  // no temporary file left
}

// One failing answer for old.png: serve installs it on the server before the dialog opens, and
// state is what the row must show afterwards.
struct FailureCase {
  const char* name;
  std::function<void(TinyHttpServer&)> serve;
  ResourceState state;
  bool abort;  // the user aborts (or closes) while it runs
};

// A 64 KiB body, four times the 16 KiB limit the failure test sets. With declared it is built by
// Response. Otherwise the headers are written by hand with no length, only Connection: close, so
// the size shows only as the body arrives.
QByteArray Big(bool declared) {
  const QByteArray body(64 * 1024, 'b');
  if (declared) return TinyHttpServer::Response("200 OK", body);
  return "HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n" + body;
}

const FailureCase kFailures[] = {
    {"NotFound", [](TinyHttpServer& s) { s.Answer("/img/old.png", TinyHttpServer::Response("404 Not Found", "no")); },
     ResourceState::Failed, false},
    {"DroppedMidBody",
     [](TinyHttpServer& s) {
       // A 5000-byte answer of which only the headers and 100 body bytes are sent, so the body
       // breaks off part way.
       const QByteArray raw = TinyHttpServer::Response("200 OK", QByteArray(5000, 'x'));
       s.Answer("/img/old.png", TinyHttpServer::Reply{raw, 0, TinyHttpServer::HeadersEnd(raw) + 100});
     },
     ResourceState::SocketError, false},
    {"SlowerThanTheTimeout",
     [](TinyHttpServer& s) {
       // 3000 against the 300 ms timeout that the test sets, so the client gives up first.
       s.Answer("/img/old.png", TinyHttpServer::Reply{TinyHttpServer::Response("200 OK", "late"), 3000});
     },
     ResourceState::SocketError, false},
    {"OverTheLimitDeclared", [](TinyHttpServer& s) { s.Answer("/img/old.png", Big(true)); }, ResourceState::Failed,
     false},
    {"OverTheLimitUndeclared", [](TinyHttpServer& s) { s.Answer("/img/old.png", Big(false)); },
     ResourceState::Failed, false},
    {"Redirected",
     [](TinyHttpServer& s) {
       // The redirect points at new.png, which the server does answer. The row must still fail,
       // because these downloads do not follow redirects.
       s.Answer("/img/old.png", TinyHttpServer::Response("302 Found", "", "Location: " + s.Url("/img/new.png").toUtf8() +
                                                                             "\r\n"));
     },
     ResourceState::Failed, false},
    {"Aborted", [](TinyHttpServer&) {}, ResourceState::Aborted, true},
};

class DownloadResourcesFailures : public DownloadResourcesTest, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(DownloadResourcesFailures, LeaveTheGoodFileAsItWas) {
  const FailureCase& c = GetParam();
  c.serve(server);
  // The limits are set on the window's own client, which the dialog's downloads go through.
  window->Transfers().Client().SetTimeout(300);
  window->Transfers().Client().SetSizeLimit(16 * 1024);
  RunDialog([&](DownloadResourcesDialog& dialog) {
    const int old = RowOf(dialog, "../img/old.png");
    ASSERT_GE(old, 0);
    // Only old.png stays checked, so it is the only file requested.
    for (int row = 0; row < dialog.Rows()->topLevelItemCount(); ++row) Check(dialog, row, row == old);
    QTest::mouseClick(dialog.DownloadButton(), Qt::LeftButton);
    if (c.abort) {
      QElapsedTimer waited;
      waited.start();
      while (server.Requests().isEmpty() && waited.elapsed() < 20000) QApplication::processEvents();
      EXPECT_TRUE(dialog.AbortButton()->isEnabled());
      QTest::mouseClick(dialog.AbortButton(), Qt::LeftButton);
    }
    WaitUntilDone(dialog);
    EXPECT_EQ(dialog.List().Row(size_t(old)).State, c.state);
    EXPECT_FALSE(dialog.List().Row(size_t(old)).Checked);
    if (c.state != ResourceState::Aborted) {
      // A failed row explains itself in a tooltip. An aborted row is not required to.
      EXPECT_FALSE(dialog.Rows()->topLevelItem(old)->toolTip(0).isEmpty());
    }
  });
  // Whatever went wrong, the old file keeps its bytes and nothing is written beside it.
  EXPECT_EQ(ReadBytes(Path("site/img/old.png")), kOldPicture);
  EXPECT_EQ(FilesIn("site/img"), std::set<std::string>{"old.png"});
}

INSTANTIATE_TEST_SUITE_P(Answers, DownloadResourcesFailures, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadResourcesTest, ClosingTheDialogAbortsAndLeavesNoPartialFile) {
  // new.png is answered only after 30 seconds, so it is still downloading when the dialog is
  // closed.
  server.Answer("/img/new.png", TinyHttpServer::Reply{TinyHttpServer::Response("200 OK", kPicture), 30000});
  RunDialog([&](DownloadResourcesDialog& dialog) {
    QTest::mouseClick(dialog.DownloadButton(), Qt::LeftButton);
    QElapsedTimer waited;
    waited.start();
    while (server.Requests().isEmpty() && waited.elapsed() < 20000) QApplication::processEvents();
    // Still busy when RunDialog rejects the dialog, so closing has to abort the transfer.
    EXPECT_TRUE(dialog.List().Busy());
  });
  EXPECT_EQ(FilesIn("site/img"), std::set<std::string>{"old.png"});
}

// Each case lacks either the file name or the base address. Each must give exactly one notice, and
// the dialog must never run.
TEST_F(DownloadResourcesTest, MissingFileNameOrUrlIsToldInOneNotice) {
  struct Case {
    bool named, addressed;
    const char* notice;
  };
  const Case cases[] = {
      {true, false,
       "A requested operation can't be processed\n\nDocument URL unknown - can't enumerate remote resources paths. "
       "Use File - Document properties to specify remote URL for current document"},
      {false, true,
       "A requested operation can't be processed\n\nDocument filename doesn't exist - can't enumerate local paths. "
       "Save document and try again"},
  };
  for (const Case& c : cases) {
    dialogs.notices.clear();
    // An empty string stands for an unknown name or address.
    Current().FileName = c.named ? Path("site/css/a.css") : "";
    Current().BaseURL = c.addressed ? ToUtf8(server.Url("/css/a.css")) : "";
    window->Actions().Action("actDownloadLinks")->trigger();
    Settle();
    ASSERT_EQ(dialogs.notices.size(), 1u);
    EXPECT_EQ(dialogs.notices[0].second, c.notice);
  }
  // No case got as far as opening the dialog.
  EXPECT_EQ(dialogs.runs, 0);
}

TEST_F(DownloadResourcesTest, APagesPicturesAreFetchedOnceItsAddressIsKnown) {
  // The HTML variant on a document opened directly, with no page behind it.
  window->Actions().Action("actDownloadHTMLLinks")->trigger();
  Settle();
  ASSERT_EQ(dialogs.notices.size(), 1u);  // the stylesheet has no page
  EXPECT_EQ(dialogs.notices[0].second, "A requested operation can't be processed - no HTML file available");

  // One picture on the same site and one elsewhere: two rows, only one of them checkable.
  WriteBytes(Path("site/index.html"),
             "<html><head><style>body { color: red }</style></head>"
             "<body><img src=\"img/new.png\"><img src=\"http://elsewhere.example/p.png\"></body></html>");
  server.Answer("/img/new.png", TinyHttpServer::Response("200 OK", kPicture));
  // Opening from a page shows the style chooser. The script picks its first style and accepts, and
  // refuses any other dialog.
  dialogs.script = [](QDialog& d) {
    auto* select = qobject_cast<SelectStyleDialog*>(&d);
    if (select) select->List()->setCurrentItem(select->List()->topLevelItem(0));
    return select != nullptr;
  };
  // The page's style becomes the current document, with no address known for the page yet.
  Files().OpenFromHTML(Path("site/index.html"));
  Settle();
  // Without an address the prompt asks; cancelled, the notice says so.
  dialogs.notices.clear();
  window->Actions().Action("actDownloadHTMLLinks")->trigger();
  Settle();
  ASSERT_EQ(dialogs.prompts.size(), 1);
  EXPECT_EQ(dialogs.prompts[0], "Enter URL for HTML file");
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].second, "A requested operation can't be processed - URL not specified");

  // Answers the next prompt with the page's address, so img/new.png resolves to the server's
  // /img/new.png.
  dialogs.texts.push_back(server.Url("/index.html"));
  bool ran = false;
  dialogs.script = [&](QDialog& d) {
    auto& dialog = dynamic_cast<DownloadResourcesDialog&>(d);
    ran = true;
    EXPECT_EQ(dialog.List().Rows().size(), 2u);
    EXPECT_EQ(std::count_if(dialog.List().Rows().begin(), dialog.List().Rows().end(),
                            [](const ResourceRow& row) { return row.Checkable; }),
              1);
    QTest::mouseClick(dialog.DownloadButton(), Qt::LeftButton);
    WaitUntilDone(dialog);
    return false;
  };
  window->Actions().Action("actDownloadHTMLLinks")->trigger();
  Settle();
  ASSERT_TRUE(ran);
  // The picture is written relative to index.html, in site/img.
  EXPECT_EQ(QByteArray::fromStdString(ReadBytes(Path("site/img/new.png"))), kPicture);
}

}  // namespace
}  // namespace stylewick
