// The online validator against a validation service on 127.0.0.1.
#include <QAction>
#include <QDockWidget>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QListWidget>
#include <QNetworkReply>
#include <QPushButton>

#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/fetch_request.h"
#include "editor/app/http_client.h"
#include "editor/app/main_actions.h"
#include "editor/app/messages_panel.h"
#include "editor/app/tests/main_window_fixture.h"
#include "editor/app/tests/tiny_http_server.h"
#include "editor/app/validator_commands.h"
#include "editor/app/validator_options_dialog.h"
#include "editor/app/validator_progress_window.h"
#include "editor/core/document_list.h"
#include "editor/core/validator_query.h"

namespace stylewick {
namespace {

// Answer looks up the target and then the path alone, so this path matches the validator's request
// whatever its query holds.
constexpr char kPath[] = "/css-validator/validator";

// Reads a stored results page from the core library's validator test data under
// STYLEWICK_SOURCE_DIR.
QByteArray ResultsPage(const char* name) {
  return QByteArray::fromStdString(
      ReadFileBytes(std::string(STYLEWICK_SOURCE_DIR) + "/editor/core/tests/data/validator/" + name));
}

// Line 3 starts at byte 34; the unknown property is the analysis's own finding.
const char kSheet[] = "a { colr: red }\nb { color: blue }\n.c-d_e { }\n";

// Points the stored service address at the local server, collects the analysis cycle's logged
// lines and types kSheet, so each case starts from an analysed document with its own findings.
class ValidatorClientTest : public MainWindowTest {
protected:
  ValidatorClientTest() {
    store.Values.W3C.ServiceAddress = ToUtf8(server.Url(""));
    QObject::connect(&window->Cycle(), &AnalysisCycle::logged, [this](const QString& line) { log << line; });
    Type(kSheet);
  }

  QAction& ValidateAction() const { return *window->Actions().Action("actValidateW3C"); }
  ValidatorCommands& Validator() const { return window->Validator(); }

  // Runs "W3C CSS Validator" and waits for its end.
  void Validate() {
    ValidateAction().trigger();
    WaitForEnd();
  }
  // Processes events 20 ms at a time while the validator runs, for up to 20 s. The ASSERT then
  // reports a validation that never ended.
  void WaitForEnd() {
    QElapsedTimer waited;
    waited.start();
    while (Validator().Running() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_FALSE(Validator().Running()) << "the validation did not end";
    Settle();
  }
  // Polls any condition the same way, so a case can wait for the server to have received the
  // request.
  void WaitUntil(const std::function<bool()>& done) {
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < 20000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    ASSERT_TRUE(done());
  }
  QStringList MessageLines() const { return window->Messages().Lines(); }
  // Counts the current document's messages whose Source is the validator, which keeps them apart
  // from the analysis's own findings.
  int ValidatorMessages() const {
    int count = 0;
    for (int i = 0; i < Current().Messages().Count(); ++i)
      count += Current().Messages().Items(i).Source == source::Validator ? 1 : 0;
    return count;
  }
  // Saves a screenshot only when STYLEWICK_SHOTS names a folder. Otherwise it does nothing.
  void Shoot(QWidget& widget, const char* name) {
    if (const QByteArray folder = qgetenv("STYLEWICK_SHOTS"); !folder.isEmpty())
      widget.grab().save(QString::fromLocal8Bit(folder) + "/" + name);
  }

  TinyHttpServer server;
  QStringList log;
};

TEST_F(ValidatorClientTest, FindingsJoinTheAnalysisAndLeadToTheirLines) {
  server.Answer(kPath, TinyHttpServer::Response("200 OK", ResultsPage("warning_at_line_3.html"),
                                                "Content-Type: text/html; charset=utf-8\r\n"));
  window->Messages().SetOutputLevel(3);  // every level
  window->Messages().SetArrangement(1);  // by source
  const int analysisMessages = Current().Messages().Count();
  ASSERT_GT(analysisMessages, 0);
  Validate();

  // The page reports one finding, so the validator adds exactly one message to the analysis's
  // messages.
  EXPECT_EQ(Current().Messages().Count(), analysisMessages + 1);
  ASSERT_EQ(ValidatorMessages(), 1);
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_TRUE(log.contains("W3C validator: 1 finding")) << log.join('\n').toStdString();
  const QStringList lines = MessageLines();
  EXPECT_TRUE(lines.contains("W3C Validator (1)")) << lines.join('\n').toStdString();
  EXPECT_TRUE(lines.filter("Line : 3 Same color for background-color and color").size() == 1)
      << lines.join('\n').toStdString();
  EXPECT_TRUE(window->InfoDock().isVisible());
  EXPECT_TRUE(ValidateAction().isEnabled());
  ASSERT_NE(Validator().Progress(), nullptr);
  EXPECT_FALSE(Validator().Progress()->isVisible());
  EXPECT_EQ(Validator().Progress()->Lines(),
            QStringList({"Send headers..", "Send data...", "Request submitted by host", "Receive headers...",
                         "Receive document...", "Request processed"}));
  // One icon number for each progress line, in the same order as the lines above.
  EXPECT_EQ(Validator().Progress()->LineIcons(), QList<int>({0, 0, 4, 1, 1, 4}));

  // The request as the service receives it: the query as built, the client's headers.
  ASSERT_EQ(server.Requests().size(), 1);
  const QByteArray head = server.Requests().first();
  QByteArray expected = QByteArray::fromStdString(ValidatorQuery(store.Values.W3C).UrlFor(kSheet));
  // Cut to start at the path, because the request line carries only the target, without scheme or
  // host.
  expected = expected.mid(expected.indexOf(kPath));
  // QUrl writes escapes of the four unreserved marks as the marks; nothing else may change.
  expected.replace("%2D", "-").replace("%2E", ".").replace("%5F", "_").replace("%7E", "~");
  EXPECT_EQ(server.LastTarget(), expected);
  EXPECT_TRUE(head.startsWith("GET " + expected + " HTTP/1.1\r\n")) << head.toStdString();
  EXPECT_TRUE(head.contains("\r\nUser-Agent: Mozilla/4.0 (compatible; ICS)")) << head.toStdString();
  EXPECT_TRUE(head.contains("\r\nAccept: image/gif, image/x-xbitmap, image/jpeg, image/pjpeg, */*"))
      << head.toStdString();

  // A click on the finding puts the caret at the start of its line.
  MessagesPanel& panel = window->Messages();
  // The finding's text may sit in any of the first three columns, so all three are searched and
  // the first match is clicked.
  const QList<QTreeWidgetItem*> found = panel.findItems("Same color", Qt::MatchContains | Qt::MatchRecursive, 0) +
                                        panel.findItems("Same color", Qt::MatchContains | Qt::MatchRecursive, 1) +
                                        panel.findItems("Same color", Qt::MatchContains | Qt::MatchRecursive, 2);
  ASSERT_FALSE(found.isEmpty());
  panel.scrollToItem(found.first());
  QTest::mouseClick(panel.viewport(), Qt::LeftButton, {}, panel.visualItemRect(found.first()).center());
  Settle();
  EXPECT_EQ(Editor().CaretOffset(), 34);
  Shoot(*window, "validator-messages.png");
  Paint();

  // The next analysis is the analysis's own again.
  Type(" ");
  // Typing starts a new analysis, whose result holds no validator finding.
  EXPECT_EQ(ValidatorMessages(), 0);
}

TEST_F(ValidatorClientTest, ABlankDocumentSendsNothing) {
  // Spaces, tabs, CR and LF alone count as blank, so no request is sent and only an Information
  // notice appears.
  Editor().SetUtf8Text(" \r\n\t \n");
  Settle();
  ValidateAction().trigger();
  Settle();
  EXPECT_FALSE(Validator().Running());
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Information);
  EXPECT_EQ(dialogs.notices[0].second, "Empty buffer, can't continue request");
  EXPECT_TRUE(server.Requests().isEmpty());
  // The progress window may never have been made when nothing was sent, so either it is null or it
  // is hidden.
  EXPECT_TRUE(!Validator().Progress() || !Validator().Progress()->isVisible());
}

TEST_F(ValidatorClientTest, OneValidationAtATimeAndTheProgressWindowAbortsIt) {
  // The service takes its time: the window shows what has happened so far.
  server.Answer(kPath, TinyHttpServer::Reply{TinyHttpServer::Response("200 OK", "<p>late</p>"), 30000});
  ValidateAction().trigger();
  // Waiting until the server holds the request head ensures that the validation is in flight
  // before the action is checked.
  WaitUntil([this] { return server.Requests().size() == 1; });
  EXPECT_TRUE(Validator().Running());
  EXPECT_FALSE(ValidateAction().isEnabled());
  ValidateAction().trigger();  // nothing: it is disabled
  Validator().Validate();      // nor when asked directly
  Settle();
  EXPECT_EQ(server.Requests().size(), 1);
  ValidatorProgressWindow& progress = *Validator().Progress();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&progress));
  EXPECT_TRUE(progress.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(progress.windowTitle(), "W3C validator");
  // Waits for at least three progress lines, the two sending steps and the submission, as the
  // first case lists them.
  WaitUntil([&] { return progress.Lines().size() >= 3; });
  Shoot(progress, "validator-progress.png");
  progress.grab();

  // Closing the progress window aborts the request: the validation ends with no notice and the
  // action is enabled again.
  progress.close();
  WaitForEnd();
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_TRUE(ValidateAction().isEnabled());
  EXPECT_FALSE(progress.isVisible());
}

TEST_F(ValidatorClientTest, ClosingTheDocumentMidRequestEndsItAndTouchesNoOther) {
  const QByteArray page = ResultsPage("warning_at_line_3.html");
  server.Answer(kPath, TinyHttpServer::Reply{TinyHttpServer::Response("200 OK", page), 30000});
  ValidateAction().trigger();
  WaitUntil([this] { return server.Requests().size() == 1; });
  window->Actions().Action("actNew")->trigger();
  Settle();
  Type(kSheet);
  ASSERT_EQ(window->Documents().Count(), 2);
  // The queued No answers the question that closing the first, changed document raises. Its
  // request must then end, with no notice and no validator findings landing in the remaining
  // document.
  dialogs.answers.push_back(DialogService::Answer::No);
  ASSERT_TRUE(Files().CloseDocument(0));
  WaitForEnd();
  EXPECT_TRUE(dialogs.notices.empty());
  EXPECT_EQ(ValidatorMessages(), 0);
  EXPECT_FALSE(Validator().Progress()->isVisible());
}

struct FailureCase {
  const char* name;
  // What the service does this time; null: nothing listens.
  std::function<void(TinyHttpServer&)> serve;
  QString notice;  // how the notice begins; empty: none (Abort)
};

// A transport error's notice begins with the enum's number and a newline.
QString TransportError(QNetworkReply::NetworkError error) {
  return QString("Command failed with error: %1\n").arg(int(error));
}

// A 302 whose Location is the service path on the same server, so the client is sent back to it
// each time.
QByteArray Found(const TinyHttpServer& server) {
  return TinyHttpServer::Response("302 Found", "", "Location: " + server.Url(kPath).toUtf8() + "\r\n");
}

const FailureCase kFailures[] = {
    {"NotFound", [](TinyHttpServer& s) { s.Answer(kPath, TinyHttpServer::Response("404 Not Found", "<p>no</p>")); },
     "Command failed with error: 404: Not Found"},
    {"ServerError",
     [](TinyHttpServer& s) { s.Answer(kPath, TinyHttpServer::Response("500 Internal Server Error", "")); },
     "Command failed with error: 500: Internal Server Error"},
    {"Refused", nullptr, TransportError(QNetworkReply::ConnectionRefusedError)},
    {"DroppedAfterTheHeaders",
     [](TinyHttpServer& s) {
       // HeadersEnd counts up to and including the blank line, so the connection closes right
       // after the headers and before any body byte.
       const QByteArray raw = TinyHttpServer::Response("200 OK", ResultsPage("every_level.html"));
       s.Answer(kPath, TinyHttpServer::Reply{raw, 0, TinyHttpServer::HeadersEnd(raw)});
     },
     TransportError(QNetworkReply::RemoteHostClosedError)},
    {"CutMidBody",
     [](TinyHttpServer& s) {
       const QByteArray raw = TinyHttpServer::Response("200 OK", ResultsPage("every_level.html"));
       // Forty body bytes past the headers, then the close: the body breaks off partway through.
       s.Answer(kPath, TinyHttpServer::Reply{raw, 0, TinyHttpServer::HeadersEnd(raw) + 40});
     },
     TransportError(QNetworkReply::RemoteHostClosedError)},
    {"SlowerThanTheTimeout",
     [](TinyHttpServer& s) { s.Answer(kPath, TinyHttpServer::Reply{TinyHttpServer::Response("200 OK", ""), 3000}); },
     TransportError(QNetworkReply::OperationCanceledError)},
    {"EndlessRedirects", [](TinyHttpServer& s) { s.Answer(kPath, Found(s)); },
     TransportError(QNetworkReply::TooManyRedirectsError)},
    {"Abort", [](TinyHttpServer&) {}, {}},
};

// Runs the same steps once for each entry of kFailures.
class ValidatorClientFailures : public ValidatorClientTest, public ::testing::WithParamInterface<FailureCase> {};

// A first validation of every_level.html yields five validator findings. The failing second
// validation must leave the message count and the panel's lines exactly as they were.
TEST_P(ValidatorClientFailures, LeaveTheMessagesAsTheyWereAndSaySo) {
  // Findings of an earlier validation stand beside the analysis's messages.
  server.Answer(kPath, TinyHttpServer::Response("200 OK", ResultsPage("every_level.html")));
  Validate();
  ASSERT_EQ(ValidatorMessages(), 5);
  const QStringList before = MessageLines();
  const int count = Current().Messages().Count();

  const FailureCase& c = GetParam();
  TinyHttpServer elsewhere;  // a fresh service, so nothing of the first answer is reused
  if (c.serve) {
    c.serve(elsewhere);
    store.Values.W3C.ServiceAddress = ToUtf8(elsewhere.Url(""));
  } else {
    // closed exists only inside this block. Its destructor frees the port before the action fires,
    // so that port refuses the connection.
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    store.Values.W3C.ServiceAddress = "http://127.0.0.1:" + std::to_string(closed.serverPort());
  }
  // 300 ms is well under SlowerThanTheTimeout's 3000 ms delay, so that case ends as canceled.
  Validator().Client().SetTimeout(300);
  ValidateAction().trigger();
  // An empty notice marks the Abort case. Its server never answers, so the case waits for the
  // request to arrive and then clicks the progress window's Abort button.
  if (c.notice.isEmpty()) {
    WaitUntil([&] { return elsewhere.Requests().size() == 1; });
    QTest::mouseClick(Validator().Progress()->AbortButton(), Qt::LeftButton);
  }
  WaitForEnd();

  EXPECT_EQ(Current().Messages().Count(), count);
  EXPECT_EQ(MessageLines(), before);
  EXPECT_FALSE(Validator().Progress()->isVisible());
  EXPECT_TRUE(ValidateAction().isEnabled());
  if (c.notice.isEmpty()) {
    EXPECT_TRUE(dialogs.notices.empty());
    return;
  }
  ASSERT_EQ(dialogs.notices.size(), 1u);
  EXPECT_EQ(dialogs.notices[0].first, DialogService::Kind::Error);
  EXPECT_TRUE(dialogs.notices[0].second.startsWith(c.notice)) << dialogs.notices[0].second.toStdString();
}

// Each instance is named after its case's name field.
INSTANTIATE_TEST_SUITE_P(Services, ValidatorClientFailures, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

// The script runs in place of the dialog and returns true as if OK were pressed. The stored
// warnings value "x" must show as "Normal report", and index 3 must store "no". OK stays disabled
// while the address is ftp and is enabled for an http address, which is stored without its
// surrounding spaces.
TEST_F(ValidatorClientTest, TheOptionsDialogShowsTheStoredOptionsAndOkStoresThem) {
  store.Values.W3C.Warnings = "x";
  store.Values.W3C.Profile = "css21";
  dialogs.script = [](QDialog& d) {
    auto& dialog = dynamic_cast<ValidatorOptionsDialog&>(d);
    EXPECT_EQ(dialog.WarningsBox()->currentText(), "Normal report");
    EXPECT_EQ(dialog.ProfileBox()->currentText(), "css21");
    EXPECT_EQ(dialog.MediumBox()->currentText(), "all");
    dialog.WarningsBox()->setCurrentIndex(3);
    dialog.MediumBox()->setCurrentText("print");
    dialog.ServiceEdit()->setText("ftp://mirror.example");
    EXPECT_FALSE(dialog.OkButton()->isEnabled());
    dialog.ServiceEdit()->setText(" http://127.0.0.1:8765 ");
    EXPECT_TRUE(dialog.OkButton()->isEnabled());
    dialog.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&dialog));
    dialog.grab();
    return true;
  };
  window->Actions().Action("actValidatorSettings")->trigger();
  EXPECT_EQ(dialogs.runs, 1);
  EXPECT_EQ(store.Values.W3C.Warnings, "no");
  EXPECT_EQ(store.Values.W3C.Profile, "css21");
  EXPECT_EQ(store.Values.W3C.Media, "print");
  EXPECT_EQ(store.Values.W3C.ServiceAddress, "http://127.0.0.1:8765");
}

}  // namespace
}  // namespace stylewick
