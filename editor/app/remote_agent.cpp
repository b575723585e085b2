/*
 * Works with the remote agent program. Its path is read from the registry, commands go to it over
 * a named local channel, and the messages it sends back are carried out here. Every outgoing
 * command passes through Send, which checks the command, whether the agent listens, and the
 * delivery. Incoming messages are queued by Receive and carried out later from the event loop,
 * once no modal dialog is open. Upload and OpenDownloaded move stylesheets and HTML pages between
 * documents and files on disk; upload copies go to a temporary folder that lives as long as this
 * object.
 */
#include "editor/app/remote_agent.h"

#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QProcess>
#include <QTimer>
#include <exception>
#include <filesystem>

#include "desktop/dialog_service.h"
#include "desktop/local_channel_client.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/document_manager.h"
#include "editor/core/agent_message.h"
#include "editor/core/source_edits.h"
#include "editor/core/url_fetch.h"
#include "engine/document.h"
#include "services/file_io.h"
#include "services/registry_access.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr int kSendTimeoutMs = 5000;

QString AgentName() { return FromUtf8(kRemoteAgentServerName); }

}  // namespace

RemoteAgent::RemoteAgent(const FeatureParts& parts, const RegistryAccess& registry, QObject* parent)
    : QObject(parent), parts_(parts), program_(RemoteAgentInstallPath(registry)) {}

RemoteAgent::~RemoteAgent() = default;

void RemoteAgent::ReadProgramPath(const RegistryAccess& registry) { program_ = RemoteAgentInstallPath(registry); }

bool RemoteAgent::ProgramExists() const {
  const QFileInfo program(FromUtf8(program_));
  // An empty path gives false before any file check.
  return !program_.empty() && program.isFile() && program.isExecutable();
}

bool RemoteAgent::IsRunning() const { return LocalChannelClient(AgentName()).IsListening(); }

// Without the program, all three actions are hidden. With it, upload and download are shown but
// enabled only while the agent runs, and start is shown and enabled only while it does not run.
void RemoteAgent::UpdateMenu(QAction& upload, QAction& download, QAction& start) const {
  const bool exists = ProgramExists();
  const bool running = exists && IsRunning();
  for (QAction* action : {&upload, &download}) {
    action->setVisible(exists);
    action->setEnabled(running);
  }
  start.setVisible(exists && !running);
  start.setEnabled(exists && !running);
}

void RemoteAgent::StartProgram() {
  // With no program path, nothing happens and the user is not told.
  if (program_.empty()) return;
  const QString program = FromUtf8(program_);
  // The program runs detached in its own folder; only a failed start is reported.
  if (!QProcess::startDetached(program, {}, QFileInfo(program).absolutePath()))
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error,
                           tr("Tessaly Remote Agent cannot be started: %1 cannot be run.").arg(program));
}

void RemoteAgent::Send(const AgentCommand& command) {
  // A command that could not be built carries its own error text, which is shown instead of
  // sending.
  if (!command.Ok()) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error, FromUtf8(command.Error));
    return;
  }
  if (!IsRunning()) {
    // Nothing is queued: the user gives the command again once the agent runs.
    if (parts_.Dialogs->Ask(parts_.Window, tr("Tessaly Remote Agent is not activ, click Yes to start and try again"),
                            false) == DialogService::Answer::Yes)
      StartProgram();
    return;
  }
  const LocalChannelSendResult result =
      LocalChannelClient(AgentName()).Send(command.Code, QByteArray::fromStdString(command.Text), kSendTimeoutMs);
  if (result.status != LocalChannelSendResult::Sent)
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error,
                           tr("Tessaly Remote Agent did not take the command: %1").arg(result.message));
}

void RemoteAgent::Download() { Send(AgentDownloadCommand()); }

std::string RemoteAgent::UploadCopyPath(const std::string& url) {
  // The folder is made once, on first use, and kept until this object is destroyed, when
  // QTemporaryDir removes it.
  if (!uploads_) uploads_ = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/stylewick-upload-XXXXXX");
  // A folder that could not be made stays in uploads_, so every later call throws the same way.
  if (!uploads_->isValid())
    throw FileError(ToUtf8(QDir::tempPath()), "create a folder in", ToUtf8(uploads_->errorString()));
  // The copy's name comes from the URL through DownloadFileName, so two URLs that give the same
  // name share one file.
  return ToUtf8(uploads_->filePath(FromUtf8(DownloadFileName(url))));
}

void RemoteAgent::Upload() {
  // Syncing first makes Source hold the editor's current text.
  parts_.Cycle->SyncDocument();
  TCssRoot* document = parts_.Cycle->Document();
  // Nothing is sent when there is no document or when its text is only blanks.
  if (!document || Trim(document->Source).empty()) return;
  std::string path = document->FileName;
  if (!path.empty()) {
    // A failed or cancelled save sends nothing.
    if (!parts_.Files->SaveDocument(parts_.Files->Current())) return;
    // The name is read again after the save, so the command carries the name the document has once
    // saved.
    path = document->FileName;
  } else if (!document->BaseURL.empty()) {
    // An unnamed document goes as a copy; it stays unnamed.
    try {
      path = UploadCopyPath(document->BaseURL);
      WriteFileAtomically(path, document->Source);
    } catch (const FileError& error) {
      parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error, FromUtf8(error.what()));
      return;
    }
  } else {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information,
                           tr("Save the stylesheet first, or give it a URL in the document properties, so the "
                              "agent knows what to upload."));
    return;
  }
  // A saved file goes with the document's URL, which may be empty; a copy goes with the URL its
  // name came from.
  Send(AgentUploadCommand(path, document->BaseURL));
}

bool RemoteAgent::Receive(uint32_t kind, const QByteArray& bytes) {
  // Only the kind decides whether the message belongs to the agent: it is read with no payload. A
  // kind that is ignored gives false, and nothing is queued.
  if (ReadAgentMessage(kind, {}).Kind == AgentMessageKind::Ignored) return false;
  pending_.push_back({kind, bytes});
  // Messages are carried out from the event loop, not inside the channel's handler. Each call
  // schedules one run, and a run that finds the queue empty does nothing.
  QTimer::singleShot(0, this, qOverload<>(&RemoteAgent::CarryOut));
  return true;
}

void RemoteAgent::CarryOut() {
  // A modal dialog has the user's attention: the message waits until it closes.
  if (QApplication::activeModalWidget()) {
    // Tries again every 200 ms until no modal dialog is open.
    QTimer::singleShot(200, this, qOverload<>(&RemoteAgent::CarryOut));
    return;
  }
  while (!pending_.empty()) {
    // The message is copied before the pop, because pop_front would leave a reference to the front
    // dangling. Messages that arrive during a run are drained by the same loop.
    const Pending next = pending_.front();
    pending_.pop_front();
    CarryOut(next.Kind, next.Bytes);
  }
}

void RemoteAgent::CarryOut(uint32_t kind, const QByteArray& bytes) {
  const AgentMessage message = ReadAgentMessage(kind, std::string_view(bytes.constData(), size_t(bytes.size())));
  switch (message.Kind) {
    case AgentMessageKind::Ignored:
      return;
    case AgentMessageKind::OpenFiles:
      // Only the first file named is opened; the rest are ignored.
      if (!message.Files.empty()) parts_.Files->OpenDocument(message.Files.front());
      return;
    case AgentMessageKind::DownloadedFiles:
      // As with OpenFiles, only the first downloaded file is used.
      if (!message.Files.empty()) OpenDownloaded(message.Files.front(), message.Address);
      return;
    case AgentMessageKind::Uploaded:
      parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information, FromUtf8(message.Text));
      return;
    case AgentMessageKind::NewDocument:
      parts_.Files->NewDocument(message.Text);
      return;
    case AgentMessageKind::InsertAtEnd:
      // Syncing comes before the edit, so the text is added after the editor's current end. With
      // no document, nothing is inserted.
      parts_.Cycle->SyncDocument();
      if (const TCssRoot* document = parts_.Cycle->Document())
        parts_.Cycle->ApplySourceEdit(InsertAtEnd(*document, message.Text));
      return;
  }
}

void RemoteAgent::OpenDownloaded(const std::string& file, const std::string& address) {
  std::string bytes;
  try {
    // Any std::exception from the read is shown and ends the call.
    bytes = ReadFileBytes(file, kMaxDownloadBytes);
  } catch (const std::exception& error) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error, FromUtf8(error.what()));
    return;
  }
  // The extension is compared in lower case, so ".CSS" also opens as a new unnamed stylesheet.
  // Every other extension is treated as an HTML page to save.
  if (ToLower(std::filesystem::path(file).extension().string()) == ".css") {
    parts_.Files->NewDocument(DecodeDownloadedStylesheet(bytes).Text);
    return;
  }
  const QString chosen = parts_.Dialogs->SaveFileName(parts_.Window, tr("Save HTML file"),
                                                      FromUtf8(std::filesystem::path(file).filename().string()),
                                                      "HTML file (*.htm; *.html)|*.htm;*.html|Any file|*.*");
  // An empty name means the user declined to save.
  if (chosen.isEmpty()) return;
  try {
    WriteFileAtomically(ToUtf8(chosen), bytes);
  } catch (const FileError& error) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Error, FromUtf8(error.what()));
    return;
  }
  // Only after a successful write does the file enter the recent HTML list. The address enters the
  // URL list when there is one.
  parts_.Files->Recent().HtmlFiles.Add(ToUtf8(chosen));
  if (!address.empty()) parts_.Files->Recent().Urls.Add(address);
  parts_.Files->OpenFromHTML(ToUtf8(chosen), address);
}

}  // namespace stylewick
