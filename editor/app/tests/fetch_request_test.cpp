// A request whose body goes to a sink as it arrives, as downloads into files do.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QUrl>

#include "desktop/utf8_text.h"
#include "editor/app/fetch_request.h"
#include "editor/app/http_client.h"
#include "editor/app/tests/tiny_http_server.h"

namespace stylewick {
namespace {

// One answer from the server, the redirect policy, whether the sink accepts what it is given, and
// the outcome and sunk bytes expected.
struct SinkCase {
  const char* name;
  QByteArray answer;
  HttpClient::Redirects redirects;
  bool sinkKeeps;       // what the sink says of each piece
  FetchResult result;
  const char* message;  // how the outcome's message begins
  QByteArray sunk;      // what reached the sink
};

// 200000 bytes, so the body arrives in pieces and the sink has to add them up.
const QByteArray kBody(200000, 'x');

// Only the first case may reach the sink. A refused piece fails with the sink's own message, and
// neither a refused redirect nor an error page passes any bytes to the sink.
const SinkCase kCases[] = {
    {"TheBodyGoesToTheSinkNotIntoMemory", TinyHttpServer::Response("200 OK", kBody), HttpClient::Redirects::Follow,
     true, FetchResult::Succeeded, "", kBody},
    {"ASinkThatCannotKeepItFailsTheRequest", TinyHttpServer::Response("200 OK", kBody),
     HttpClient::Redirects::Follow, false, FetchResult::Failed, "cannot write", ""},
    {"ARefusedRedirectIsItsStatus",
     TinyHttpServer::Response("302 Found", "<p>moved</p>", "Location: http://127.0.0.1:1/elsewhere\r\n"),
     HttpClient::Redirects::Refuse, true, FetchResult::Failed, "Command failed with error: 302: Found", ""},
    {"AnErrorPageIsNotSunk", TinyHttpServer::Response("404 Not Found", "<p>no</p>"), HttpClient::Redirects::Follow,
     true, FetchResult::Failed, "Command failed with error: 404: Not Found", ""},
};

class FetchRequestSink : public ::testing::TestWithParam<SinkCase> {};

TEST_P(FetchRequestSink, HandsOverOnlyAFinalAnswersBody) {
  const SinkCase& c = GetParam();
  TinyHttpServer server;
  server.Answer("/file.png", c.answer);
  HttpClient client;
  QPointer<FetchRequest> request =
      client.Request(QUrl(server.Url("/file.png")), server.Url("/file.png"), UrlRequestKind::HtmlPage, c.redirects);
  QByteArray sunk;
  // The sink returns false to refuse a piece. The second argument is what the outcome's message
  // then begins with, as in the second case.
  request->SetBodySink(
      [&](const QByteArray& piece) {
        if (c.sinkKeeps) sunk += piece;
        return c.sinkKeeps;
      },
      "cannot write the file");
  bool finished = false;
  FetchOutcome outcome;
  QByteArray body;
  // Outcome and body are read inside the finished handler, while the request still exists. The
  // QPointer becomes null if the request is deleted later.
  QObject::connect(request, &FetchRequest::finished, [&] {
    finished = true;
    outcome = request->Outcome();
    body = request->Body();
  });
  request->Start();
  QElapsedTimer waited;
  waited.start();
  while (!finished && waited.elapsed() < 20000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
  ASSERT_TRUE(finished);
  EXPECT_EQ(outcome.Result, c.result);
  EXPECT_TRUE(outcome.Message.starts_with(c.message)) << outcome.Message;
  // The sizes are compared first so a mismatch prints two numbers; the contents are compared with
  // EXPECT_TRUE to avoid printing 200000-byte arrays.
  EXPECT_EQ(sunk.size(), c.sunk.size());
  EXPECT_TRUE(sunk == c.sunk);
  // In every case Body() stays empty: a sunk body is not also kept in memory, and error answers do
  // not fill it either.
  EXPECT_TRUE(body.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, FetchRequestSink, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylewick
