#include "editor/core/fetch_outcome.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

FetchEnd Answered(int status, std::string reason = "OK") {
  FetchEnd end;
  end.Status = status;
  end.Reason = std::move(reason);
  end.FinalUrl = "http://127.0.0.1/a.css";
  return end;
}

FetchEnd Broken(int error, std::string text) {
  FetchEnd end;
  end.TransportError = error;
  end.ErrorText = std::move(text);
  end.FinalUrl = "http://127.0.0.1/a.css";
  return end;
}

struct OutcomeCase {
  const char* name;
  FetchEnd end;
  FetchResult result;
  const char* message;
};

const OutcomeCase kOutcomes[] = {
    {"CompleteOk", Answered(200), FetchResult::Succeeded, ""},
    {"AnotherStatusTellsItsReason", [] { FetchEnd e = Answered(404, "Not Found"); e.TransportError = 203; return e; }(),
     FetchResult::Failed, "Command failed with error: 404: Not Found"},
    {"ServerError", Answered(500, "Internal Server Error"), FetchResult::Failed,
     "Command failed with error: 500: Internal Server Error"},
    {"NoAnswerIsATransportError", Broken(1, "Connection refused"), FetchResult::Failed,
     "Command failed with error: 1\nhttp://127.0.0.1/a.css: Connection refused"},
    {"BodyCutOffAfterOk", [] { FetchEnd e = Answered(200); e.TransportError = 2; e.ErrorText = "closed"; return e; }(),
     FetchResult::Failed, "Command failed with error: 2\nhttp://127.0.0.1/a.css: closed"},
    {"RefusedRedirectIsNotItsStatus",
     [] { FetchEnd e = Answered(301, "Moved"); e.TransportError = 110; e.ErrorText = "Too many redirects"; e.RedirectRefused = true; return e; }(),
     FetchResult::Failed, "Command failed with error: 110\nhttp://127.0.0.1/a.css: Too many redirects"},
    {"TooLargeWinsOverTheAbortItCaused",
     [] { FetchEnd e = Answered(200); e.TooLarge = true; e.Aborted = true; e.TransportError = 5; return e; }(),
     FetchResult::Failed, "http://127.0.0.1/a.css: the document is larger than 10 bytes and was not opened"},
    {"AbortedEvenAfterOk", [] { FetchEnd e = Answered(200); e.Aborted = true; e.TransportError = 5; e.ErrorText = "Operation canceled"; return e; }(),
     FetchResult::Aborted, "Command failed with error: 5\nhttp://127.0.0.1/a.css: Operation canceled"},
};

class FetchOutcomeTable : public ::testing::TestWithParam<OutcomeCase> {};

TEST_P(FetchOutcomeTable, OnlyACompleteOkSucceeds) {
  const FetchOutcome outcome = FetchOutcomeOf(GetParam().end, "http://127.0.0.1/a.css", 10);
  EXPECT_EQ(outcome.Result, GetParam().result);
  EXPECT_EQ(outcome.Message, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Ends, FetchOutcomeTable, ::testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace stylewick
