/*
 * Runs one online validation at a time through its own HttpClient. Validate syncs the document,
 * builds the query address from the stored W3C settings and the source, and records the request
 * and its document in request_ and document_; the validate action stays disabled until Finished
 * clears them. Follow turns the request's stages into lines of the progress window, which is made
 * on first use. Finished parses the body into findings, puts them into the document's messages,
 * logs the count and announces them. An abort ends silently, a failure is logged and shown, and
 * closing the document under validation aborts it.
 */
#include "editor/app/validator_commands.h"

#include <QAction>
#include <QUrl>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/document_manager.h"
#include "editor/app/fetch_request.h"
#include "editor/app/http_client.h"
#include "editor/app/info_panel.h"
#include "editor/app/main_actions.h"
#include "editor/app/validator_options_dialog.h"
#include "editor/app/validator_progress_window.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/validator_query.h"
#include "editor/core/validator_report.h"
#include "engine/document.h"

namespace stylewick {

ValidatorCommands::ValidatorCommands(const Parts& parts, QObject* parent)
    : QObject(parent), parts_(parts), client_(new HttpClient(this)) {
  connect(parts_.Actions->Use("actValidatorSettings"), &QAction::triggered, this, &ValidatorCommands::EditOptions);
  connect(parts_.Actions->Use("actValidateW3C"), &QAction::triggered, this, &ValidatorCommands::Validate);
  connect(parts_.Files, &DocumentManager::documentClosed, this, &ValidatorCommands::DocumentClosed);
}

ValidatorCommands::~ValidatorCommands() {
  // The request goes without a report; the window is the main window's child.
  if (request_) request_->Detach();
}

// request_ is a QPointer, so it also reads as null once the request object is destroyed.
bool ValidatorCommands::Running() const { return !request_.isNull(); }

ValidatorSettings& ValidatorCommands::Settings() const { return parts_.Store->Values.W3C; }

void ValidatorCommands::EditOptions() {
  ValidatorOptionsDialog dialog(Settings(), parts_.Window);
  // Settings() is a reference into the store, so OK writes the chosen options straight into
  // section "W3C"; Cancel leaves them as they were.
  if (parts_.Dialogs->Run(dialog)) Settings() = dialog.Settings();
}

ValidatorProgressWindow& ValidatorCommands::ProgressWindow() {
  // The window is made once and reused; its "Abort" button and its closing both lead to Abort.
  if (!progress_) {
    progress_ = new ValidatorProgressWindow(parts_.Window);
    connect(progress_, &ValidatorProgressWindow::abortRequested, this, &ValidatorCommands::Abort);
    // Over the middle of the editor, where the eye already is; the user may move it from there.
    progress_->move(parts_.Window->geometry().center() - progress_->rect().center());
  }
  return *progress_;
}

void ValidatorCommands::Validate() {
  // While a validation runs, a second trigger does nothing.
  if (Running()) return;
  // The cycle is synced before its document and source are read.
  parts_.Cycle->SyncDocument();
  TCssRoot* document = parts_.Cycle->Document();
  if (!document) return;
  // A source not worth sending gets an information notice and no request.
  if (!ValidatorQuery::IsWorthSending(document->Source)) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information, tr("Empty buffer, can't continue request"));
    return;
  }
  const ValidatorQuery query(Settings());
  const QByteArray address = QByteArray::fromStdString(query.UrlFor(document->Source));
  // The query yields an address that is already encoded, so it is read as it stands and not
  // re-escaped.
  const QUrl target = QUrl::fromEncoded(address, QUrl::StrictMode);
  // The request is named by the validator's address alone, not by the whole query.
  FetchRequest* request = client_->Request(target, FromUtf8(query.ValidatorUrl()), UrlRequestKind::Validator);
  request_ = request;
  document_ = document;
  parts_.Actions->Action("actValidateW3C")->setEnabled(false);

  ValidatorProgressWindow& progress = ProgressWindow();
  // The reused window still holds the lines of the previous validation.
  progress.Clear();
  progress.show();
  progress.raise();
  parts_.Info->ShowMessages();
  // The stage lines are connected before Start, so no stage is missed.
  Follow(*request);
  request->Start();
}

void ValidatorCommands::Follow(FetchRequest& request) {
  ValidatorProgressWindow& progress = ProgressWindow();
  using Icon = ValidatorProgressWindow::Icon;
  // A GET sends its headers and its request in one go: no separate events.
  connect(&request, &FetchRequest::started, &progress,
          [&progress] { progress.AddLine(tr("Send headers.."), Icon::Sending); });
  connect(&request, &FetchRequest::requestSent, &progress, [&progress] {
    progress.AddLine(tr("Send data..."), Icon::Sending);
    progress.AddLine(tr("Request submitted by host"), Icon::Done);
  });
  connect(&request, &FetchRequest::headersReceived, &progress,
          [&progress] { progress.AddLine(tr("Receive headers..."), Icon::Receiving); });
  connect(&request, &FetchRequest::bodyStarted, &progress,
          [&progress] { progress.AddLine(tr("Receive document..."), Icon::Receiving); });
  // The commands object is the context here, not the window, so Finished runs even if the window
  // goes.
  connect(&request, &FetchRequest::finished, this, [this, &request] { Finished(request); });
}

void ValidatorCommands::Abort() {
  // Finished still follows and sees the outcome; for Aborted it only restores the action and hides
  // the window.
  if (request_) request_->Abort();
}

void ValidatorCommands::Finished(FetchRequest& request) {
  // Only the running request counts; a report from any other is ignored.
  if (&request != request_) return;
  TCssRoot* document = document_;
  // The state is cleared first, so Running() is false and "W3C CSS Validator" is enabled again
  // even while the error notice is open.
  request_ = nullptr;
  document_ = nullptr;
  parts_.Actions->Action("actValidateW3C")->setEnabled(true);
  const FetchOutcome& outcome = request.Outcome();
  ValidatorProgressWindow& progress = ProgressWindow();
  // "Request processed" is added only on success; the window hides whatever the outcome.
  if (outcome.Result == FetchResult::Succeeded)
    progress.AddLine(tr("Request processed"), ValidatorProgressWindow::Done);
  progress.hide();

  switch (outcome.Result) {
    case FetchResult::Aborted:
      return;
    case FetchResult::Failed:
      // The log keeps only the first line of the message, so "Timeout\nmore" logs "W3C validator:
      // Timeout"; the notice shows all of it.
      parts_.Cycle->Log(tr("W3C validator: ") + FromUtf8(outcome.Message).section('\n', 0, 0));
      parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error, FromUtf8(outcome.Message));
      return;
    case FetchResult::Succeeded:
      break;
  }
  // document is the one recorded by Validate; closing it aborts the request, and an aborted
  // outcome returns above. The findings are read against the source that was sent.
  const ValidatorReport report(std::string_view(request.Body().constData(), size_t(request.Body().size())),
                               document->Source);
  report.PutInto(document->Messages());
  const int count = int(report.Findings().size());
  // Zero, one and more findings each get their own wording, e.g. 3 gives "W3C validator: 3
  // findings".
  parts_.Cycle->Log(count == 0 ? tr("W3C validator: no findings")
                               : count == 1 ? tr("W3C validator: 1 finding")
                                            : tr("W3C validator: %1 findings").arg(count));
  parts_.Cycle->AnnounceMessages(*document);
}

void ValidatorCommands::DocumentClosed(const TCssRoot* document) {
  // Closing any other document leaves the validation running.
  if (request_ && document == document_) Abort();
}

}  // namespace stylewick
