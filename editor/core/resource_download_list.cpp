/*
 * Maps how a download ended to a row state and a tooltip text, and carries the dialog's rows
 * through one cycle. Queue collects the checked, checkable rows into waiting_. StartNext moves
 * them one at a time to running. Ended or Abort takes a running row out again. runs_ marks which
 * rows are running and running_ counts them, so Busy sees both queued and live requests. failures_
 * runs parallel to rows_ and holds each row's tooltip.
 */
#include "editor/core/resource_download_list.h"

#include "editor/core/url_fetch.h"

namespace stylewick {

const std::array<ResourceLegendEntry, 7>& ResourceLegend() {
  // The table is a function-local static, built once on first use and shared by every caller.
  static const std::array<ResourceLegendEntry, 7> legend{{
      {ResourceState::Exists, "legendFileInitiallyExists", "File initially exists on local system"},
      {ResourceState::Missing, "legendFileDoesNotExists", "File does not found on local system"},
      {ResourceState::InProgress, "legendDownloadInProgress", "Download in progress"},
      {ResourceState::Downloaded, "legendDownloadSuccess", "Download successfully completed"},
      {ResourceState::Aborted, "legendDownloadAborted", "Download aborted by user"},
      {ResourceState::Failed, "legendRequestFailed", "Resource not found or not available"},
      {ResourceState::SocketError, "legendSocketError", "Socket error"},
  }};
  return legend;
}

std::string_view ResourceStateText(ResourceState state) {
  for (const ResourceLegendEntry& entry : ResourceLegend())
    if (entry.State == state) return entry.Text;
  // A state missing from the table gets an empty text.
  return {};
}

ResourceState DownloadEndState(const DownloadEnd& end) {
  const FetchEnd& fetch = end.Fetch;
  // The order of the checks matters. A write failure or an oversized body counts as Failed even
  // when the user also aborted, and an abort wins over a redirection.
  if (end.CouldNotWrite || fetch.TooLarge) return ResourceState::Failed;
  if (fetch.Aborted) return ResourceState::Aborted;
  if (end.Redirected || fetch.RedirectRefused) return ResourceState::Failed;
  // An empty url is passed because only the result is read here; the message is not.
  FetchOutcome outcome = FetchOutcomeOf(fetch, {}, kMaxDownloadBytes);
  if (outcome.Result == FetchResult::Succeeded) return ResourceState::Downloaded;
  // A status other than 200 says more than the broken connection it may also cause.
  if (fetch.Status && *fetch.Status != 200) return ResourceState::Failed;
  return ResourceState::SocketError;
}

std::string DownloadFailureText(const DownloadEnd& end, std::string_view url, std::string_view destination) {
  const FetchEnd& fetch = end.Fetch;
  // The write and size cases are checked first, in the same order as DownloadEndState, so the
  // tooltip names the same cause the state shows.
  if (end.CouldNotWrite) return "Cannot write " + std::string(destination) + ": " + end.WriteError;
  if (fetch.TooLarge)
    return std::string(url) + ": the file is larger than " + std::to_string(kMaxDownloadBytes) +
           " bytes and was not saved";
  // A completed or aborted request leaves no tooltip.
  switch (DownloadEndState(end)) {
    case ResourceState::Downloaded:
    case ResourceState::Aborted: return {};
    default: break;
  }
  if (end.Redirected) {
    std::string status = fetch.Status ? " (" + std::to_string(*fetch.Status) + " " + fetch.Reason + ")" : "";
    return std::string(url) + ": redirected" + status + "; downloads follow no redirection";
  }
  // Every remaining case takes FetchOutcomeOf's message, this time built with the real url.
  return FetchOutcomeOf(fetch, url, kMaxDownloadBytes).Message;
}

ResourceDownloadList::ResourceDownloadList(std::vector<ResourceRow> rows)
    : rows_(std::move(rows)), failures_(rows_.size()), runs_(rows_.size(), false) {
  for (ResourceRow& row : rows_)
    if (!row.Checkable) row.Checked = false;
}

bool ResourceDownloadList::SetChecked(size_t index, bool checked) {
  ResourceRow& row = rows_.at(index);
  // A refused mark still reports true when it already equals the requested one. The caller
  // therefore only has to undo a mark when false comes back.
  if (!row.Checkable || runs_[index]) return row.Checked == checked;
  row.Checked = checked;
  return true;
}

size_t ResourceDownloadList::Queue() {
  // Refusing while busy keeps a row from being queued twice.
  if (Busy()) return 0;
  for (size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].Checked && rows_[i].Checkable) waiting_.push_back(i);
  return waiting_.size();
}

std::optional<size_t> ResourceDownloadList::StartNext() {
  if (waiting_.empty()) return std::nullopt;
  size_t index = waiting_.front();
  waiting_.pop_front();
  // Starting a row clears the failure text left by its previous request.
  rows_[index].State = ResourceState::InProgress;
  failures_[index].clear();
  runs_[index] = true;
  ++running_;
  return index;
}

bool ResourceDownloadList::Ended(size_t index, const DownloadEnd& end) {
  // The index is checked before runs_ is read because runs_ is indexed with []. An end that
  // arrives for a row already aborted finds runs_ false and is ignored.
  if (index >= rows_.size() || !runs_[index]) return false;
  ResourceRow& row = rows_[index];
  row.State = DownloadEndState(end);
  row.Checked = false;
  failures_[index] = DownloadFailureText(end, row.SourceUrl, row.Destination);
  runs_[index] = false;
  --running_;
  return true;
}

std::vector<size_t> ResourceDownloadList::Abort() {
  // Emptying the queue and zeroing running_ makes Busy false, so Queue can run again at once. The
  // aborted rows keep the empty failure text that StartNext gave them.
  waiting_.clear();
  std::vector<size_t> aborted;
  for (size_t i = 0; i < rows_.size(); ++i) {
    if (!runs_[i]) continue;
    rows_[i].State = ResourceState::Aborted;
    rows_[i].Checked = false;
    runs_[i] = false;
    aborted.push_back(i);
  }
  running_ = 0;
  return aborted;
}

}  // namespace stylewick
