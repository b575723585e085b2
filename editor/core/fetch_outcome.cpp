/*
 * Turns what a finished request reported into one result and message. The checks run in a fixed
 * order, and the first one that holds decides.
 */
#include "editor/core/fetch_outcome.h"

#include "editor/core/url_fetch.h"

namespace stylewick {

namespace {

std::string TransportFailure(const FetchEnd& end) {
  return TransportErrorMessage(end.TransportError, end.FinalUrl + ": " + end.ErrorText);
}

}  // namespace

FetchOutcome FetchOutcomeOf(const FetchEnd& end, std::string_view url, int64_t sizeLimit) {
  // Checked before the abort flag, so a body cut at the limit reports the size rather than an
  // abort.
  if (end.TooLarge) return {FetchResult::Failed, DownloadTooLargeMessage(url, sizeLimit)};
  if (end.Aborted) return {FetchResult::Aborted, TransportFailure(end)};
  if (!end.Status || end.RedirectRefused) return {FetchResult::Failed, TransportFailure(end)};
  if (*end.Status != 200) return {FetchResult::Failed, HttpStatusMessage(*end.Status, end.Reason)};
  // Reached only with status 200, so a transport error here means the body broke off.
  if (end.TransportError != 0) return {FetchResult::Failed, TransportFailure(end)};
  return {FetchResult::Succeeded, {}};
}

}  // namespace stylewick
