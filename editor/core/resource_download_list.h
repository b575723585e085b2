#pragma once
// The rows of the "Download resources" dialog and their states, without the
// dialog: which rows are fetched, what an ended request makes of its row, and
// whether any request is still waiting or running.

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/fetch_outcome.h"
#include "services/resource_rows.h"

namespace stylewick {

struct ResourceLegendEntry {
  ResourceState State;
  const char* CaptionId;  // the legend text's caption identifier
  const char* Text;
};

// The "Legend" page's rows, in the order it shows them: 6, 2, 4, 1, 5, 3, 0.
const std::array<ResourceLegendEntry, 7>& ResourceLegend();
// The legend text of a state.
std::string_view ResourceStateText(ResourceState state);

// How a download request ended.
struct DownloadEnd {
  FetchEnd Fetch;              // what the HTTP library reported
  bool Redirected = false;     // the answer was a redirection, which downloads do not follow
  bool CouldNotWrite = false;  // its folder or file could not be made, or writing failed
  std::string WriteError;      // why, in the system's words
};

// The state an ended request leaves its row in: 1 only for a complete 200;
// 0 when the connection failed or broke off; 5 when the user aborted; 3 for
// any other status, a redirection, a body over the size limit and a file
// that could not be written.
ResourceState DownloadEndState(const DownloadEnd& end);
// What the row's tooltip says about a failed request; empty for 1 and 5.
std::string DownloadFailureText(const DownloadEnd& end, std::string_view url, std::string_view destination);

class ResourceDownloadList {
public:
  explicit ResourceDownloadList(std::vector<ResourceRow> rows);

  const std::vector<ResourceRow>& Rows() const { return rows_; }
  const ResourceRow& Row(size_t index) const { return rows_.at(index); }
  // Why the row's last request failed (its tooltip); empty otherwise.
  const std::string& Failure(size_t index) const { return failures_.at(index); }

  // The user's check mark. Rows without a destination and rows being
  // downloaded keep theirs; returns whether the mark was taken.
  bool SetChecked(size_t index, bool checked);

  // Requests of an earlier start are still waiting or running.
  bool Busy() const { return !waiting_.empty() || running_ > 0; }
  // "Download selected resources": every checked row that has a destination
  // waits to be started, in row order. Returns how many; none while Busy().
  size_t Queue();
  // The next waiting row, now in state 4 and running; none when no row waits.
  std::optional<size_t> StartNext();
  size_t RunningCount() const { return running_; }

  // The request of a running row ended: its state, its tooltip, and its check
  // mark removed. An end for a row that is not running is ignored (the row
  // was aborted already). Returns whether the row was running.
  bool Ended(size_t index, const DownloadEnd& end);
  // "Abort" or closing the dialog: running rows go to state 5 and are
  // unchecked, waiting rows stay as they were. Returns the rows whose
  // requests the caller aborts.
  std::vector<size_t> Abort();

private:
  std::vector<ResourceRow> rows_;
  std::vector<std::string> failures_;
  std::vector<bool> runs_;
  std::deque<size_t> waiting_;
  size_t running_ = 0;
};

}  // namespace stylewick
