/*
 * Tests how a finished download is judged and how the download list schedules its rows. Answered,
 * Broken, With, Unwritable and Redirected each change an end they are given, so nested calls build
 * one DownloadEnd step by step, and the parameterised cases map each end to a row state and a
 * failure text. FourRows builds a list with a refused, an existing and two missing files. The list
 * tests call Queue, StartNext, Ended and Abort in turn and check the states, check marks and
 * running count after each step.
 */
#include "editor/core/resource_download_list.h"

#include <gtest/gtest.h>

#include "editor/core/resource_download_texts.h"
#include "editor/core/url_fetch.h"

namespace stylewick {
namespace {

// Every built end reports this as its final address, and the transport and redirect failure texts
// begin with it.
constexpr const char* kUrl = "http://127.0.0.1:8000/img/a.png";

// Sets an HTTP answer on an end; a transport error can then be laid over the answer, as in
// DroppedMidBody.
DownloadEnd Answered(int status, std::string reason, DownloadEnd end = {}) {
  end.Fetch.Status = status;
  end.Fetch.Reason = std::move(reason);
  end.Fetch.FinalUrl = kUrl;
  return end;
}

// Sets a transport error code and its text on an end.
DownloadEnd Broken(int error, std::string text, DownloadEnd end = {}) {
  end.Fetch.TransportError = error;
  end.Fetch.ErrorText = std::move(text);
  end.Fetch.FinalUrl = kUrl;
  return end;
}

// Turns on one bool flag of the fetch result, chosen by a member pointer, so flags stack when
// calls are nested.
DownloadEnd With(DownloadEnd end, bool FetchEnd::*flag) {
  end.Fetch.*flag = true;
  return end;
}

DownloadEnd Unwritable(DownloadEnd end) {
  end.CouldNotWrite = true;
  end.WriteError = "No space left on device";
  return end;
}

DownloadEnd Redirected(DownloadEnd end) {
  end.Redirected = true;
  return end;
}

struct EndCase {
  const char* name;
  DownloadEnd end;
  ResourceState state;
  std::string failure;
};

// The text for an over-size file, naming the limit in bytes.
const std::string kTooLarge =
    std::string(kUrl) + ": the file is larger than " + std::to_string(kMaxDownloadBytes) + " bytes and was not saved";

// The cases fix which condition wins. A write failure beats everything, an abort included, and
// being too large beats an abort and a transport error. The redirect flag gives a redirection
// text, while a 302 status alone is an ordinary failed request, and an abort alone is Aborted with
// no text. Another transport error is SocketError, even after a 200 answer, unless the library
// refused a redirect, which is Failed.
const EndCase kEnds[] = {
    {"CompleteOk", Answered(200, "OK"), ResourceState::Downloaded, ""},
    {"NotFound", Answered(404, "Not Found"), ResourceState::Failed, "Command failed with error: 404: Not Found"},
    {"NoConnection", Broken(1, "Connection refused"), ResourceState::SocketError,
     "Command failed with error: 1\n" + std::string(kUrl) + ": Connection refused"},
    {"DroppedMidBody", Broken(2, "Remote host closed", Answered(200, "OK")), ResourceState::SocketError,
     "Command failed with error: 2\n" + std::string(kUrl) + ": Remote host closed"},
    {"TimedOut", Broken(4, "Operation timed out"), ResourceState::SocketError,
     "Command failed with error: 4\n" + std::string(kUrl) + ": Operation timed out"},
    {"RedirectIsNotFollowed", Redirected(Answered(301, "Moved Permanently")), ResourceState::Failed,
     std::string(kUrl) + ": redirected (301 Moved Permanently); downloads follow no redirection"},
    {"RedirectStatusAlone", Answered(302, "Found"), ResourceState::Failed, "Command failed with error: 302: Found"},
    {"RedirectRefusedByTheLibrary", With(Broken(110, "Too many redirects"), &FetchEnd::RedirectRefused),
     ResourceState::Failed, "Command failed with error: 110\n" + std::string(kUrl) + ": Too many redirects"},
    {"OverTheLimitDeclared", With(Answered(200, "OK"), &FetchEnd::TooLarge), ResourceState::Failed, kTooLarge},
    {"OverTheLimitWhileArriving",
     With(With(Broken(5, "Operation canceled", Answered(200, "OK")), &FetchEnd::Aborted), &FetchEnd::TooLarge),
     ResourceState::Failed, kTooLarge},
    {"AbortedByUser", With(Broken(5, "Operation canceled"), &FetchEnd::Aborted), ResourceState::Aborted, ""},
    {"FileCouldNotBeMade", Unwritable({}), ResourceState::Failed,
     "Cannot write /site/img/a.png: No space left on device"},
    {"WriteFailedAndWasAborted", Unwritable(With(Answered(200, "OK"), &FetchEnd::Aborted)), ResourceState::Failed,
     "Cannot write /site/img/a.png: No space left on device"},
};

class ResourceDownloadListEnds : public ::testing::TestWithParam<EndCase> {};

TEST_P(ResourceDownloadListEnds, GiveTheRowItsStateAndReason) {
  EXPECT_EQ(DownloadEndState(GetParam().end), GetParam().state);
  // The destination path appears only in write failures.
  EXPECT_EQ(DownloadFailureText(GetParam().end, kUrl, "/site/img/a.png"), GetParam().failure);
}

INSTANTIATE_TEST_SUITE_P(ResourceDownloadList, ResourceDownloadListEnds, ::testing::ValuesIn(kEnds),
                         [](const auto& info) { return std::string(info.param.name); });

// A row's flags follow its state: a failed row cannot be checked and gets no destination, a
// missing row starts checked, and an existing row is marked as existing.
ResourceRow Row(const char* source, ResourceState state) {
  ResourceRow row;
  row.Source = source;
  row.SourceUrl = std::string("http://127.0.0.1:8000/") + source;
  row.State = state;
  row.Checkable = state != ResourceState::Failed;
  row.Checked = state == ResourceState::Missing;
  row.Exists = state == ResourceState::Exists;
  if (row.Checkable) row.Destination = std::string("/site/") + source;
  return row;
}

// 0 refused, 1 there already, 2 and 3 missing.
ResourceDownloadList FourRows() {
  ResourceRow refused = Row("x.png", ResourceState::Failed);
  refused.Checked = true;  // a refused row never starts, whatever it was given
  return ResourceDownloadList({refused, Row("a.png", ResourceState::Exists), Row("b.png", ResourceState::Missing),
                               Row("c.png", ResourceState::Missing)});
}

std::vector<ResourceState> States(const ResourceDownloadList& list) {
  std::vector<ResourceState> states;
  for (const ResourceRow& row : list.Rows()) states.push_back(row.State);
  return states;
}

using S = ResourceState;

TEST(ResourceDownloadList, StartsTheCheckedRowsWithADestinationInRowOrder) {
  ResourceDownloadList list = FourRows();
  // The refused row's check mark was dropped when the list was built.
  EXPECT_FALSE(list.Row(0).Checked);
  // Checking the refused row is rejected; checking the existing row is allowed.
  EXPECT_FALSE(list.SetChecked(0, true));
  EXPECT_TRUE(list.SetChecked(1, true));  // replace the file that is there

  // Three rows wait: the existing row just checked and the two missing rows.
  ASSERT_EQ(list.Queue(), 3u);
  EXPECT_TRUE(list.Busy());
  // StartNext returns the index of the next waiting row in row order and sets it to InProgress.
  EXPECT_EQ(list.StartNext(), 1u);
  EXPECT_EQ(list.StartNext(), 2u);
  EXPECT_EQ(States(list), (std::vector<S>{S::Failed, S::InProgress, S::InProgress, S::Missing}));
  EXPECT_EQ(list.RunningCount(), 2u);
  EXPECT_EQ(list.Queue(), 0u) << "an earlier start still runs";
  EXPECT_FALSE(list.SetChecked(1, false)) << "a running row keeps its mark";

  // Ended accepts a running row and gives it the state DownloadEndState picks, so the 404 makes
  // row 2 Failed.
  EXPECT_TRUE(list.Ended(1, Answered(200, "OK")));
  EXPECT_TRUE(list.Ended(2, Answered(404, "Not Found")));
  EXPECT_EQ(list.StartNext(), 3u);
  EXPECT_EQ(list.StartNext(), std::nullopt);
  EXPECT_TRUE(list.Ended(3, Broken(1, "Connection refused")));
  EXPECT_FALSE(list.Busy());
  EXPECT_EQ(States(list), (std::vector<S>{S::Failed, S::Downloaded, S::Failed, S::SocketError}));
  // Every ended row loses its check mark.
  for (const ResourceRow& row : list.Rows()) EXPECT_FALSE(row.Checked) << row.Source;
  EXPECT_EQ(list.Failure(1), "");
  EXPECT_EQ(list.Failure(2), "Command failed with error: 404: Not Found");

  EXPECT_EQ(list.Queue(), 0u) << "ended rows are unchecked";
  EXPECT_FALSE(list.Busy());
}

TEST(ResourceDownloadList, AbortEndsRunningRowsAndDropsWaitingOnes) {
  ResourceDownloadList list = FourRows();
  ASSERT_EQ(list.Queue(), 2u);
  ASSERT_EQ(list.StartNext(), 2u);
  // Abort returns the indexes of the running rows and marks them Aborted and unchecked; a later
  // Ended for such a row returns false and changes nothing, and a second Abort finds nothing.
  EXPECT_EQ(list.Abort(), std::vector<size_t>{2});
  EXPECT_FALSE(list.Busy());
  EXPECT_EQ(States(list), (std::vector<S>{S::Failed, S::Exists, S::Aborted, S::Missing}));
  EXPECT_FALSE(list.Row(2).Checked);
  EXPECT_TRUE(list.Row(3).Checked) << "a row that never started stays as it was";
  EXPECT_FALSE(list.Ended(2, Answered(200, "OK"))) << "the aborted request's own end comes later";
  EXPECT_EQ(list.Row(2).State, S::Aborted);
  EXPECT_TRUE(list.Abort().empty());
}

TEST(ResourceDownloadList, NothingCheckedStartsNothing) {
  ResourceDownloadList list = FourRows();
  // With both missing rows unchecked and the other two unchecked from the start, nothing can be
  // queued.
  list.SetChecked(2, false);
  list.SetChecked(3, false);
  EXPECT_EQ(list.Queue(), 0u);
  EXPECT_FALSE(list.Busy());
  EXPECT_EQ(list.StartNext(), std::nullopt);
}

TEST(ResourceDownloadList, LegendInItsOrderWithItsTexts) {
  const std::vector<std::tuple<S, std::string, std::string>> expected{
      {S::Exists, "legendFileInitiallyExists", "File initially exists on local system"},
      {S::Missing, "legendFileDoesNotExists", "File does not found on local system"},
      {S::InProgress, "legendDownloadInProgress", "Download in progress"},
      {S::Downloaded, "legendDownloadSuccess", "Download successfully completed"},
      {S::Aborted, "legendDownloadAborted", "Download aborted by user"},
      {S::Failed, "legendRequestFailed", "Resource not found or not available"},
      {S::SocketError, "legendSocketError", "Socket error"},
  };
  std::vector<std::tuple<S, std::string, std::string>> legend;
  for (const ResourceLegendEntry& e : ResourceLegend()) legend.emplace_back(e.State, e.CaptionId, e.Text);
  EXPECT_EQ(legend, expected);
  // The legend lists states in its own order, not by value: Exists is 6 and SocketError is 0.
  EXPECT_EQ(int(S::Exists), 6);
  EXPECT_EQ(int(S::SocketError), 0);
  EXPECT_EQ(ResourceStateText(S::Failed), "Resource not found or not available");
}

TEST(ResourceDownloadListTexts, PreconditionNoticeNamesWhatIsMissing) {
  const std::string head = "A requested operation can't be processed\n\n";
  const std::string local =
      "Document filename doesn't exist - can't enumerate local paths. Save document and try again";
  const std::string remote =
      "Document URL unknown - can't enumerate remote resources paths. Use File - Document properties to specify "
      "remote URL for current document";
  // Each missing piece adds its paragraph after the heading, the file-name paragraph first; with
  // both present the notice is empty.
  const std::vector<std::tuple<bool, bool, std::string>> cases{
      {true, true, ""},
      {true, false, head + remote},
      {false, true, head + local},
      {false, false, head + local + "\n\n" + remote},
  };
  for (const auto& [hasFileName, hasUrl, text] : cases)
    EXPECT_EQ(DownloadResourcesNotice(hasFileName, hasUrl), text) << hasFileName << hasUrl;
}

TEST(ResourceDownloadListTexts, TextLinesNameTheAddressCountAndFolder) {
  // Both resource texts end with this tail, and the folder closes its last sentence.
  const std::string tail =
      " listed below. Click \"Download\" button to make it available local. Note that existing files are initially "
      "unchecked. To download and replace existing files, check corresponding items.\nFiles are saved below "
      "/home/u/site.";
  EXPECT_EQ(StylesheetResourcesText("http://h/css/a.css", 3, "/home/u/site"),
            "Stylesheet http://h/css/a.css contains 3 link(s)" + tail);
  EXPECT_EQ(HtmlResourcesText("http://h/p.html", 1, "/home/u/site"),
            "HTML document http://h/p.html contains 1 resource link(s)" + tail);
}

}  // namespace
}  // namespace stylewick
