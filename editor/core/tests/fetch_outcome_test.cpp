/*
 * Tables how a finished download is judged. FetchOutcomeOf takes the recorded end of a fetch, the
 * address and a size limit, and returns success, failure or abort together with the message to
 * show. Small helpers build ends that got an HTTP answer, hit a transport error, or carry extra
 * flags. Each case is one named row, run through the same test.
 */
#include "editor/core/fetch_outcome.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

// Builds an end where the server answered and no transport error was recorded. The final address
// is fixed so that messages can be compared as text.
FetchEnd Answered(int status, std::string reason = "OK") {
  FetchEnd end;
  end.Status = status;
  end.Reason = std::move(reason);
  end.FinalUrl = "http://127.0.0.1/a.css";
  return end;
}

// Layers a transport error over an optional earlier end, so that a body cut off after a 200 answer
// can be written down.
FetchEnd Broken(int error, std::string text, FetchEnd end = {}) {
  end.TransportError = error;
  end.ErrorText = std::move(text);
  end.FinalUrl = "http://127.0.0.1/a.css";
  return end;
}

// Sets one boolean member through a pointer to member, so rows can stack flags such as Aborted and
// TooLarge.
FetchEnd With(FetchEnd end, bool FetchEnd::*flag) {
  end.*flag = true;
  return end;
}

struct OutcomeCase {
  const char* name;
  FetchEnd end;
  FetchResult result;
  const char* message;
};

// The rows fix the precedence. TooLarge beats Aborted, and Aborted beats a 200 answer. A refused
// redirect reports its transport error, not its 301 status. A status other than 200 is reported
// with its reason even when a transport error is also set. Only a complete 200 with no error
// succeeds.
const OutcomeCase kOutcomes[] = {
    {"CompleteOk", Answered(200), FetchResult::Succeeded, ""},
    {"AnotherStatusTellsItsReason", Broken(203, "Not Found", Answered(404, "Not Found")), FetchResult::Failed,
     "Command failed with error: 404: Not Found"},
    {"ServerError", Answered(500, "Internal Server Error"), FetchResult::Failed,
     "Command failed with error: 500: Internal Server Error"},
    {"NoAnswerIsATransportError", Broken(1, "Connection refused"), FetchResult::Failed,
     "Command failed with error: 1\nhttp://127.0.0.1/a.css: Connection refused"},
    {"BodyCutOffAfterOk", Broken(2, "closed", Answered(200)), FetchResult::Failed,
     "Command failed with error: 2\nhttp://127.0.0.1/a.css: closed"},
    {"RefusedRedirectIsNotItsStatus",
     With(Broken(110, "Too many redirects", Answered(301, "Moved")), &FetchEnd::RedirectRefused),
     FetchResult::Failed, "Command failed with error: 110\nhttp://127.0.0.1/a.css: Too many redirects"},
    {"TooLargeWinsOverTheAbortItCaused",
     With(With(Broken(5, "Operation canceled", Answered(200)), &FetchEnd::Aborted), &FetchEnd::TooLarge),
     FetchResult::Failed, "http://127.0.0.1/a.css: the document is larger than 10 bytes and was not opened"},
    {"AbortedEvenAfterOk", With(Broken(5, "Operation canceled", Answered(200)), &FetchEnd::Aborted),
     FetchResult::Aborted, "Command failed with error: 5\nhttp://127.0.0.1/a.css: Operation canceled"},
};

class FetchOutcomeTable : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(FetchOutcomeTable, OnlyACompleteOkSucceeds) {
  // The limit of 10 is the byte count quoted in the TooLarge message.
  const FetchOutcome outcome = FetchOutcomeOf(GetParam().end, "http://127.0.0.1/a.css", 10);
  EXPECT_EQ(outcome.Result, GetParam().result);
  EXPECT_EQ(outcome.Message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Ends, FetchOutcomeTable, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylewick
