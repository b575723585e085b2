/*
 * Drives UrlOpener against a loopback TinyHttpServer and records each of its three signals as an
 * Outcome, in arrival order, with the stylesheet's TextFormat kept apart in formats. Each case
 * sets the server's answers, calls Fetch and runs an event loop until enough outcomes have come.
 * It then checks the kind, the address reported, the data and the message. The cases cover
 * encodings, redirects, HTTP and transport errors, the timeout, the size limit, the scheme check,
 * concurrent fetches and destruction during a fetch.
 */
#include "editor/app/url_opener.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QMap>
#include <QNetworkReply>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include "editor/app/tests/tiny_http_server.h"
#include "services/text_encoding.h"

namespace stylewick {
namespace {

class UrlOpenerTest : public ::testing::Test {
protected:
  UrlOpenerTest() {
    QObject::connect(&opener, &UrlOpener::stylesheetReady, [this](const QString& url, const QByteArray& text,
                                                                  const TextFormat& format) {
      outcomes.push_back({"stylesheet", url, text});
      formats.push_back(format);
    });
    QObject::connect(&opener, &UrlOpener::pageReady, [this](const QString& url, const QByteArray& bytes) {
      outcomes.push_back({"page", url, bytes});
    });
    // A failure's message is stored in data as UTF-8, so one Outcome type serves all three
    // signals.
    QObject::connect(&opener, &UrlOpener::failed, [this](const QString& url, const QString& message) {
      outcomes.push_back({"failed", url, message.toUtf8()});
    });
  }

  // kind is "stylesheet", "page" or "failed". data is the text, the raw bytes or the message.
  struct Outcome {
    QString kind, url;
    QByteArray data;
  };

  // Waits until count outcomes have arrived; a generous guard ends the wait
  // should a request hang.
  void WaitFor(size_t count) {
    // Waiting in a local event loop instead of sleeping lets the opener's replies and the server's
    // sockets, all on this thread, be served in the meantime. The poll checks the count every 5
    // ms, and the 20 s guard quits the loop whatever happens.
    QEventLoop loop;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, &loop, &QEventLoop::quit);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
      if (outcomes.size() >= count) loop.quit();
    });
    guard.start(20000);
    poll.start(5);
    loop.exec();
    // An ASSERT in a void helper only returns from the helper, so the calling test still runs its
    // own checks.
    ASSERT_GE(outcomes.size(), count) << "no answer in time";
  }

  // Expects exactly one outcome and no fetch still running. With no outcome it returns an empty
  // Outcome, so the caller's checks fail instead of reading past the end.
  Outcome FetchOne(const QString& url) {
    opener.Fetch(url);
    WaitFor(1);
    EXPECT_EQ(outcomes.size(), 1u);
    EXPECT_EQ(opener.Running(), 0);
    return outcomes.empty() ? Outcome{} : outcomes.front();
  }

  TinyHttpServer server;
  UrlOpener opener;
  std::vector<Outcome> outcomes;
  std::vector<TextFormat> formats;
};

// Holds non-ASCII characters as UTF-8 bytes, so any wrong decoding shows in the comparison.
const char kSheet[] = "a::after { content: \"\xC3\xA9\xE2\x82\xAC\" }";

TEST_F(UrlOpenerTest, StylesheetArrivesAsUtf8WithTheFormatItWasSentIn) {
  // The body is the bytes FF FE followed by kSheet re-encoded by EncodeUtf16. The opener must
  // return the UTF-8 text and report Utf16LE. The upper-case .CSS path must still count as a
  // stylesheet.
  server.Answer("/site/Style.CSS",
                TinyHttpServer::Response("200 OK", "\xFF\xFE" + QByteArray::fromStdString(EncodeUtf16(kSheet, false))));
  Outcome out = FetchOne(server.Url("/site/Style.CSS"));
  EXPECT_EQ(out.kind, "stylesheet");
  EXPECT_EQ(out.url, server.Url("/site/Style.CSS"));
  EXPECT_EQ(out.data, QByteArray(kSheet));
  ASSERT_EQ(formats.size(), 1u);
  EXPECT_EQ(formats[0].Format, FileFormat::Utf16LE);
}

TEST_F(UrlOpenerTest, EightBitStylesheetIsReadInTheCodePageTheServerNames) {
  // The body's 8-bit bytes are identified only by the charset in Content-Type. The outcome must be
  // the same characters in UTF-8, with CodePage 1251.
  server.Answer("/ru.css", TinyHttpServer::Response("200 OK", "p::before { content: \"\xCF\xF0\xE8\" }",
                                                    "Content-Type: text/css; charset=windows-1251\r\n"));
  Outcome out = FetchOne(server.Url("/ru.css"));
  EXPECT_EQ(out.kind, "stylesheet");
  EXPECT_EQ(QString::fromUtf8(out.data), QString::fromUtf8("p::before { content: \"\u041F\u0440\u0438\" }"));
  ASSERT_EQ(formats.size(), 1u);
  EXPECT_EQ(formats[0].CodePage, 1251);
}

TEST_F(UrlOpenerTest, PageArrivesAsTheBytesTheServerSent) {
  // The page holds a byte that is not valid UTF-8 on its own. A page must come back byte for byte,
  // not re-encoded.
  const QByteArray page = "<html><head><title>\xE9</title></head><body></body></html>";
  server.Answer("/index.html", TinyHttpServer::Response("200 OK", page));
  server.Answer("/", TinyHttpServer::Response("200 OK", page));
  Outcome out = FetchOne(server.Url("/index.html"));
  EXPECT_EQ(out.kind, "page");
  EXPECT_EQ(out.data, page);
  // Cleared because FetchOne expects exactly one outcome. The root path, which has no extension,
  // must also yield a page.
  outcomes.clear();
  EXPECT_EQ(FetchOne(server.Url("/")).kind, "page");
}

TEST_F(UrlOpenerTest, AnotherStatusFailsWithTheStatusAndTheServersReason) {
  server.Answer("/gone.css", TinyHttpServer::Response("404 No Such Sheet", "<html>missing</html>"));
  Outcome out = FetchOne(server.Url("/gone.css"));
  EXPECT_EQ(out.kind, "failed");
  EXPECT_EQ(out.url, server.Url("/gone.css"));
  // The message is the prefix, the status code, a colon and the server's own reason phrase from
  // its status line.
  EXPECT_EQ(QString::fromUtf8(out.data), "Command failed with error: 404: No Such Sheet");
}

TEST_F(UrlOpenerTest, RedirectIsFollowedAndReportedUnderTheAddressAsked) {
  server.Answer("/old.css", TinyHttpServer::Response("301 Moved Permanently", "",
                                                     "Location: " + server.Url("/new.css").toUtf8() + "\r\n"));
  server.Answer("/new.css", TinyHttpServer::Response("200 OK", kSheet));
  Outcome out = FetchOne(server.Url("/old.css"));
  EXPECT_EQ(out.kind, "stylesheet");
  // The outcome carries the address asked for, not the one in Location.
  EXPECT_EQ(out.url, server.Url("/old.css"));
  EXPECT_EQ(out.data, QByteArray(kSheet));
}

TEST_F(UrlOpenerTest, RefusedConnectionFailsWithTheErrorNumberAndWhy) {
  // Listening on port 0 yields a free port. Closing it again makes the connection there refused.
  // The message must start with the error's number and a newline and must name the address.
  QTcpServer closed;
  ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
  const QString url = QString("http://127.0.0.1:%1/a.css").arg(closed.serverPort());
  closed.close();
  Outcome out = FetchOne(url);
  EXPECT_EQ(out.kind, "failed");
  const QString message = QString::fromUtf8(out.data);
  EXPECT_TRUE(message.startsWith(QString("Command failed with error: %1\n").arg(QNetworkReply::ConnectionRefusedError)))
      << message.toStdString();
  EXPECT_TRUE(message.contains(url)) << message.toStdString();
}

// A body that breaks off is a failure, not a shorter stylesheet.
TEST_F(UrlOpenerTest, TruncatedBodyFailsInsteadOfOpeningPartOfTheSheet) {
  // Content-Length promises 1000 bytes, but only the 16 bytes of "a { color: red }" are sent
  // before the server disconnects.
  server.Answer("/cut.css", "HTTP/1.1 200 OK\r\nContent-Length: 1000\r\nConnection: close\r\n\r\na { color: red }");
  Outcome out = FetchOne(server.Url("/cut.css"));
  EXPECT_EQ(out.kind, "failed");
  EXPECT_TRUE(QString::fromUtf8(out.data).startsWith("Command failed with error: ")) << out.data.toStdString();
}

TEST_F(UrlOpenerTest, ServerThatNeverAnswersIsGivenUpAfterTheTimeout) {
  // The server has no answer for /silent.css, so it reads the request and never replies. Only the
  // 200 ms timeout ends the fetch.
  opener.SetTimeout(200);
  Outcome out = FetchOne(server.Url("/silent.css"));
  EXPECT_EQ(out.kind, "failed");
  EXPECT_TRUE(QString::fromUtf8(out.data).startsWith("Command failed with error: ")) << out.data.toStdString();
}

TEST_F(UrlOpenerTest, BodyOverTheSizeLimitFailsInsteadOfArriving) {
  // With a limit of 10, the 100-byte body fails. This message has no "Command failed" prefix: it
  // is the address followed by the limit.
  opener.SetSizeLimit(10);
  server.Answer("/big.css", TinyHttpServer::Response("200 OK", QByteArray(100, 'a')));
  Outcome out = FetchOne(server.Url("/big.css"));
  EXPECT_EQ(out.kind, "failed");
  EXPECT_EQ(QString::fromUtf8(out.data),
            server.Url("/big.css") + ": the document is larger than 10 bytes and was not opened");
}

TEST_F(UrlOpenerTest, EndlessRedirectsFailAsATransportError) {
  // Location names the same path, so every redirect leads back to it until the opener gives up
  // with TooManyRedirectsError.
  server.Answer("/loop.css", TinyHttpServer::Response("302 Found", "",
                                                      "Location: " + server.Url("/loop.css").toUtf8() + "\r\n"));
  Outcome out = FetchOne(server.Url("/loop.css"));
  EXPECT_EQ(out.kind, "failed");
  EXPECT_TRUE(QString::fromUtf8(out.data)
                  .startsWith(QString("Command failed with error: %1\n").arg(QNetworkReply::TooManyRedirectsError)))
      << out.data.toStdString();
}

TEST(UrlOpener, DestroyedWhileFetchingEndsTheRequestSilently) {
  TinyHttpServer server;
  int reports = 0;
  {
    UrlOpener opener;
    QObject::connect(&opener, &UrlOpener::failed, [&] { ++reports; });
    opener.Fetch(server.Url("/silent.css"));
    QCoreApplication::processEvents();
  }
  QCoreApplication::processEvents();
  EXPECT_EQ(reports, 0);
}

TEST_F(UrlOpenerTest, AddressTypedWithoutSchemeIsFetchedAndReportedOverHttp) {
  server.Answer("/a.css", TinyHttpServer::Response("200 OK", "a {}"));
  const QString typed = server.Url("/a.css").mid(QString("http://").size());
  Outcome out = FetchOne("  " + typed + " ");
  EXPECT_EQ(out.kind, "stylesheet");
  EXPECT_EQ(out.url, server.Url("/a.css"));
}

TEST_F(UrlOpenerTest, AddressesOtherThanHttpFailWithoutARequest) {
  for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/a.css", "http://"}) {
    outcomes.clear();
    Outcome out = FetchOne(url);
    EXPECT_EQ(out.kind, "failed") << url;
    EXPECT_EQ(out.url, url);
    EXPECT_EQ(QString::fromUtf8(out.data), QString("Only http and https addresses can be opened: ") + url);
  }
}

// Both fetches start before any waiting, so two are running at once. Arrival order is not fixed,
// so each outcome is matched by the end of its address.
TEST_F(UrlOpenerTest, SeveralRequestsRunAtOnceEachWithItsOwnKind) {
  server.Answer("/a.css", TinyHttpServer::Response("200 OK", "a {}"));
  server.Answer("/b.htm", TinyHttpServer::Response("200 OK", "<p>b</p>"));
  opener.Fetch(server.Url("/a.css"));
  opener.Fetch(server.Url("/b.htm"));
  EXPECT_EQ(opener.Running(), 2);
  WaitFor(2);
  ASSERT_EQ(outcomes.size(), 2u);
  for (const Outcome& out : outcomes) {
    if (out.url.endsWith("a.css")) {
      EXPECT_EQ(out.kind, "stylesheet");
      EXPECT_EQ(out.data, "a {}");
    } else {
      EXPECT_EQ(out.kind, "page");
      EXPECT_EQ(out.data, "<p>b</p>");
    }
  }
}

}  // namespace
}  // namespace stylewick
