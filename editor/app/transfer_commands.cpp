/*
 * Wires the link commands and the remote agent's File menu items to their handlers. Each command
 * first has the analysis cycle bring the document up to the editor's text and then works on that
 * document. The URL rewrites change the document's source and hand it back through the cycle. The
 * downloads build resource rows and a target folder, then run the download dialog with the one
 * HTTP client held here. The registry file in the configuration folder is owned here and passed to
 * the remote agent by reference.
 */
#include "editor/app/transfer_commands.h"

#include <QAction>
#include <QMenu>

#include <filesystem>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "editor/app/analysis_cycle.h"
#include "editor/app/download_resources_dialog.h"
#include "editor/app/http_client.h"
#include "editor/app/main_actions.h"
#include "editor/app/remote_agent.h"
#include "editor/core/config/config_paths.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/html_host_link.h"
#include "editor/core/resource_download_texts.h"
#include "engine/document.h"
#include "engine/rewrite.h"
#include "services/html/html_file_reader.h"
#include "services/html/html_resources.h"
#include "services/registry_access.h"
#include "services/resource_rows.h"
#include "services/user_folders.h"

namespace stylewick {

namespace {

// Folder part of a path, e.g. "/home/a/look.css" gives "/home/a"; a bare file name or an empty
// path gives an empty string.
std::string FolderOf(const std::string& path) { return std::filesystem::path(path).parent_path().string(); }

}  // namespace

// registry_ must exist before agent_ is built, because the agent is handed *registry_; the members
// are declared in that order.
TransferCommands::TransferCommands(const FeatureParts& parts, QObject* parent)
    : QObject(parent),
      parts_(parts),
      client_(new HttpClient(this)),
      registry_(std::make_unique<IniRegistry>(parts.Store->Files().Paths().ConfigFolder() + "/registry.ini")),
      agent_(new RemoteAgent(parts, *registry_, this)) {
  MainActions& a = *parts_.Actions;
  connect(a.Use("actExpandLinks"), &QAction::triggered, this, &TransferCommands::ExpandUrls);
  connect(a.Use("actExtractLinks"), &QAction::triggered, this, &TransferCommands::ExtractRelativeUrls);
  connect(a.Use("actDownloadLinks"), &QAction::triggered, this, &TransferCommands::DownloadResources);
  connect(a.Use("actDownloadHTMLLinks"), &QAction::triggered, this, &TransferCommands::DownloadHtmlResources);
  // Both download commands go under the Download submenu.
  a.Menu("Download")->addActions({a.Action("actDownloadLinks"), a.Action("actDownloadHTMLLinks")});
  // These items are taken by their captions in the menus.
  QAction* upload = a.UseMenuItem("Upload");
  QAction* download = a.UseMenuItem("Download");
  QAction* start = a.UseMenuItem("Start remote agent");
  connect(upload, &QAction::triggered, agent_, &RemoteAgent::Upload);
  connect(download, &QAction::triggered, agent_, &RemoteAgent::Download);
  connect(start, &QAction::triggered, agent_, &RemoteAgent::StartProgram);
  // The agent's items are refreshed each time the File menu is about to open, and once now so they
  // start in the right state.
  const auto updateAgentItems = [this, upload, download, start] { agent_->UpdateMenu(*upload, *download, *start); };
  connect(a.Menu("File"), &QMenu::aboutToShow, this, updateAgentItems);
  // The agent's messages go to the same log the analysis cycle writes.
  connect(agent_, &RemoteAgent::logged, parts_.Cycle, &AnalysisCycle::Log);
  updateAgentItems();
  // Every newly shown document re-evaluates the enabled states, so they follow documents being
  // opened and closed.
  connect(parts_.Cycle, &AnalysisCycle::documentShown, this, &TransferCommands::UpdateStates);
  UpdateStates();
}

TransferCommands::~TransferCommands() = default;

void TransferCommands::UpdateStates() {
  // The commands tell what they lack themselves, so they stay enabled with any document.
  const bool document = parts_.Cycle->Document() != nullptr;
  for (const char* name : {"actExpandLinks", "actExtractLinks", "actDownloadLinks", "actDownloadHTMLLinks"})
    parts_.Actions->Action(name)->setEnabled(document);
}

TCssRoot* TransferCommands::DocumentWithUrl() {
  // Syncing first makes the document match the editor's text before its URL is checked.
  parts_.Cycle->SyncDocument();
  TCssRoot* document = parts_.Cycle->Document();
  // A missing document passes through as null with no notice; only a document without a base URL
  // gets the notice.
  if (document && document->BaseURL.empty()) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information,
                           tr("Stylesheet URL unknown, remote links can't be enumerated. Use Main menu - File - "
                              "Document properties to specify remote stylesheet URL"));
    return nullptr;
  }
  return document;
}

void TransferCommands::ExpandUrls() {
  TCssRoot* document = DocumentWithUrl();
  if (!document) return;
  // The rewrite works on the document's Source; putting that source back through the cycle is what
  // changes the editor's text.
  MakeUrlsAbsolute(*document);
  parts_.Cycle->ReplaceWholeText(document->Source);
}

void TransferCommands::ExtractRelativeUrls() {
  TCssRoot* document = DocumentWithUrl();
  if (!document) return;
  MakeUrlsRelative(*document);
  parts_.Cycle->ReplaceWholeText(document->Source);
}

void TransferCommands::RunDownloads(const std::string& text, std::vector<ResourceRow> rows,
                                    const ResourceTarget& target) {
  // The dialog lives on the stack for the duration of Run; the rows are moved into it, so the
  // caller's vector is not used afterwards.
  DownloadResourcesDialog dialog(FromUtf8(text), std::move(rows), target, *client_, parts_.Window);
  parts_.Dialogs->Run(dialog);
}

void TransferCommands::DownloadResources() {
  // Unlike the URL rewrites, this check happens after syncing through the notice below, since a
  // missing file name matters here as well as a missing URL.
  parts_.Cycle->SyncDocument();
  TCssRoot* document = parts_.Cycle->Document();
  if (!document) return;
  const std::string notice = DownloadResourcesNotice(!document->FileName.empty(), !document->BaseURL.empty());
  // A non-empty notice means the document lacks what the download needs, so it is shown and the
  // command stops.
  if (!notice.empty()) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information, FromUtf8(notice));
    return;
  }
  std::vector<std::string> addresses;
  // The addresses are collected from the document's url values and turned into rows against the
  // base URL and the target folder.
  UrlValues(*document, addresses);
  const ResourceTarget target = ResourceTargetFolder(FolderOf(document->FileName), document->BaseURL, HomeFolder());
  std::vector<ResourceRow> rows = StylesheetResourceRows(addresses, document->BaseURL, target);
  // With no downloadable address there is nothing to show in the dialog, so only a notice appears.
  if (rows.empty()) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information, FromUtf8(kNoStylesheetResourcesText));
    return;
  }
  const std::string text = StylesheetResourcesText(document->BaseURL, rows.size(), target.Folder);
  RunDownloads(text, std::move(rows), target);
}

void TransferCommands::DownloadHtmlResources() {
  parts_.Cycle->SyncDocument();
  TCssRoot* document = parts_.Cycle->Document();
  if (!document) return;
  // Only a document opened from an HTML page has an HtmlHostLink host; the cast gives null
  // otherwise, including when there is no host at all.
  const auto* host = dynamic_cast<const HtmlHostLink*>(document->HtmlHost);
  if (!host) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information, FromUtf8(kNoHtmlFileText));
    return;
  }
  THTMLFileReader& page = host->Reader();
  // A page without a URL asks for one; the trimmed answer is stored on the page, so a later run
  // does not ask again.
  if (page.BaseUrl.empty()) {
    const std::optional<QString> answer =
        parts_.Dialogs->PromptText(parts_.Window, tr("Enter full URL"), tr("Enter URL for HTML file"), {});
    if (answer && !answer->trimmed().isEmpty()) page.BaseUrl = ToUtf8(answer->trimmed());
  }
  // A cancelled or blank answer leaves the URL empty, and this second check reports that.
  if (page.BaseUrl.empty()) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information, FromUtf8(kNoHtmlUrlText));
    return;
  }
  std::vector<std::string> lines;
  // The page's resource lines are collected against its URL, and the target folder is taken from
  // the page's own folder.
  CollectHtmlResources(page, page.BaseUrl, lines);
  const ResourceTarget target = ResourceTargetFolder(page.PageFolder(), page.BaseUrl, HomeFolder());
  std::vector<ResourceRow> rows = HtmlResourceRows(lines, target);
  if (rows.empty()) {
    parts_.Dialogs->Notify(parts_.Window, DialogService::Kind::Information, FromUtf8(kNoHtmlResourcesText));
    return;
  }
  const std::string text = HtmlResourcesText(page.BaseUrl, rows.size(), target.Folder);
  RunDownloads(text, std::move(rows), target);
}

}  // namespace stylewick
