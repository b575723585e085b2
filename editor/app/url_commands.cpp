/*
 * Handles opening a URL: the dialog's choice goes to a UrlOpener, whose answer comes back by
 * signal, either as a stylesheet opened as a new document or as an HTML page that is saved to disk
 * and then opened. requests_, keyed by URL, carries each fetch's options from Fetch to the slot
 * that handles the answer. The Recent URLs submenu is rebuilt from the recent list each time it
 * opens.
 */
#include "editor/app/url_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QAction>
#include <QMenu>
#include <QStringList>

#include "desktop/utf8_text.h"
#include "desktop/dialog_service.h"
#include "editor/app/document_manager.h"
#include "editor/app/main_actions.h"
#include "editor/app/open_url_dialog.h"
#include "editor/app/url_opener.h"
#include "editor/core/document_captions.h"
#include "services/file_io.h"
#include "services/url.h"

namespace stylewick {

namespace {

// Pairs of caption and patterns, separated by "|".
const char* const kPageFilter = "HTML file (*.htm; *.html)|*.htm;*.html|Any file|*.*";

}  // namespace

// recentUrls_ is null when no Recent URLs menu is found, which is why its connection is
// conditional.
UrlCommands::UrlCommands(MainActions& actions, DocumentManager& files, DialogService& dialogs, QWidget* window)
    : QObject(window), files_(files), dialogs_(dialogs), window_(window), recentUrls_(actions.Menu("Recent URLs")),
      opener_(new UrlOpener(this)) {
  connect(actions.Use("actOpenURL"), &QAction::triggered, this, &UrlCommands::OpenUrl);
  connect(opener_, &UrlOpener::stylesheetReady, this, &UrlCommands::OnStylesheet);
  connect(opener_, &UrlOpener::pageReady, this, &UrlCommands::OnPage);
  connect(opener_, &UrlOpener::failed, this, &UrlCommands::OnFailed);
  if (recentUrls_) connect(recentUrls_, &QMenu::aboutToShow, this, &UrlCommands::FillRecentUrls);
}

void UrlCommands::OpenUrl() {
  QStringList recent;
  for (const std::string& url : files_.Recent().Urls.Items()) recent << FromUtf8(url);
  const std::optional<OpenUrlChoice> choice = OpenUrlDialog::Ask(dialogs_, recent, window_);
  if (choice) Fetch(choice->Url, choice->FromRecent, choice->SaveStylesheet);
}

void UrlCommands::Fetch(const QString& url, bool fromRecent, bool saveStylesheet) {
  // insert replaces a pending request for the same URL, so a second fetch of one URL keeps only
  // the latest options.
  requests_.insert(url, {fromRecent, saveStylesheet});
  opener_->Fetch(url);
}

void UrlCommands::OnStylesheet(const QString& url, const QByteArray& text, const TextFormat& format) {
  // take removes the entry; for a URL with no entry it returns a default-constructed Request.
  const Request request = requests_.take(url);
  files_.OpenTextAsDocument(ToUtf8(url), std::string(text.constData(), size_t(text.size())), format);
  // The just-opened document is the current one, so it is the one saved.
  if (request.SaveStylesheet) files_.SaveDocumentAs(files_.Current());
}

void UrlCommands::OnPage(const QString& url, const QByteArray& bytes) {
  // A page uses none of the request's options, so the entry is only dropped.
  requests_.remove(url);
  std::string name = UrlFileName(WithoutQuery(ToUtf8(url)));
  // When the URL without its query yields no file name, the page is proposed as index.html.
  if (name.empty()) name = "index.html";
  const QString proposal = QDir::current().filePath(FromUtf8(name));
  const QString path = dialogs_.SaveFileName(window_, tr("Save page"), proposal, kPageFilter);
  // An empty path means the save dialog was cancelled, and nothing is written or recorded.
  if (path.isEmpty()) return;
  try {
    WriteFileAtomically(ToUtf8(path), std::string_view(bytes.constData(), size_t(bytes.size())));
  } catch (const std::exception& e) {
    dialogs_.Notify(window_, DialogService::Kind::Error, FromUtf8(e.what()));
    return;
  }
  // Both recent lists are updated only after a successful write, the file by its absolute path.
  files_.Recent().HtmlFiles.Add(ToUtf8(QFileInfo(path).absoluteFilePath()));
  files_.Recent().Urls.Add(ToUtf8(url));
  files_.OpenFromHTML(ToUtf8(path), ToUtf8(url));
}

void UrlCommands::OnFailed(const QString& url, const QString& message) {
  const Request request = requests_.take(url);
  // Only an address chosen from the recent list is dropped from it when it fails; a typed address
  // never was in the list.
  if (request.FromRecent) files_.Recent().Urls.Remove(ToUtf8(url));
  dialogs_.Notify(window_, DialogService::Kind::Error, message);
}

void UrlCommands::FillRecentUrls() {
  // The items are rebuilt on each opening, so the menu always shows the current recent list.
  recentUrls_->clear();
  for (const std::string& item : files_.Recent().Urls.Items()) {
    const QString url = FromUtf8(item);
    // The URL is captured by value; fromRecent is true so a failure removes the entry, and the
    // stylesheet is not saved.
    connect(recentUrls_->addAction(url), &QAction::triggered, this, [this, url] { Fetch(url, true, false); });
  }
  // An empty list still shows a disabled placeholder, so the submenu never opens blank.
  if (recentUrls_->isEmpty()) recentUrls_->addAction(tr("(empty)"))->setEnabled(false);
}

}  // namespace stylewick
