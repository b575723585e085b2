#pragma once
// What the end of an HTTP request comes to, from what the HTTP library
// reported: the body to hand on, a failure to tell the user, or an abort the
// user asked for. Every request of the editor ends through this one rule.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace stylewick {

// What the library said when a request ended.
struct FetchEnd {
  bool Aborted = false;          // ended by Abort: the user's wish, or its owner going away
  bool TooLarge = false;         // cut while arriving: the body passed the size limit
  int TransportError = 0;        // the library's error number; 0 for none
  bool RedirectRefused = false;  // too many redirects, or one from https to http
  std::string FinalUrl;          // where the request ended up, after redirects
  std::string ErrorText;         // the library's words for TransportError
  std::optional<int> Status;     // the HTTP status; none when no answer came
  std::string Reason;            // the server's reason text for Status
};

enum class FetchResult : uint8_t { Succeeded, Failed, Aborted };

struct FetchOutcome {
  FetchResult Result = FetchResult::Failed;
  // For a failure, what to tell the user; for an abort, what the library
  // would have said (for callers that report aborts as failures).
  std::string Message;
};

// Only a complete answer with status 200 succeeds. A server's error status
// wins over the transport error it also causes, since its reason says more;
// a refused redirect is a transport error, as its status would only say
// "moved"; a body that broke off after status 200 fails as well.
FetchOutcome FetchOutcomeOf(const FetchEnd& end, std::string_view url, int64_t sizeLimit);

}  // namespace stylewick
