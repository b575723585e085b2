/*
 * Refills the two recent menus from the document manager's lists each time one is about to open,
 * so they show the lists as they stand then. A pick first checks that the path still exists. If it
 * does, the path is opened; if not, it is dropped from the list it came from and the user is told.
 * The object is parented to the document manager, so it lives as long as that manager.
 */
#include "editor/app/recent_menus.h"

#include <QFileInfo>
#include <QMenu>

#include "desktop/utf8_text.h"
#include "editor/app/document_files.h"
#include "editor/app/document_manager.h"
#include "editor/app/main_actions.h"

namespace stylewick {

RecentMenus::RecentMenus(MainActions& actions, DocumentManager& documents)
    : QObject(&documents),
      documents_(documents),
      files_(actions.Menu("Recent files")),
      directories_(actions.Menu("Recent directories")) {
  connect(files_, &QMenu::aboutToShow, this, &RecentMenus::FillRecentFiles);
  connect(directories_, &QMenu::aboutToShow, this, &RecentMenus::FillRecentDirectories);
}

void RecentMenus::FillRecentFiles() {
  const RecentLists& recent = documents_.Recent();
  files_->clear();
  for (const std::string& file : recent.Files.Items()) {
    const QString path = FromUtf8(file);
    // Each action holds its own copy of the path; the clear at the next opening deletes these
    // actions.
    connect(files_->addAction(path), &QAction::triggered, this, [this, path] { OpenRecentFile(path, false); });
  }
  // The separator goes in only when there are HTML files. Their picks open through OpenFromHTML.
  if (!recent.HtmlFiles.Items().empty()) files_->addSeparator();
  for (const std::string& file : recent.HtmlFiles.Items()) {
    const QString path = FromUtf8(file);
    connect(files_->addAction(path), &QAction::triggered, this, [this, path] { OpenRecentFile(path, true); });
  }
  // An empty menu gets one disabled "(empty)" entry.
  if (files_->isEmpty()) files_->addAction(tr("(empty)"))->setEnabled(false);
}

void RecentMenus::FillRecentDirectories() {
  directories_->clear();
  for (const std::string& folder : documents_.Recent().Directories.Items()) {
    const QString path = FromUtf8(folder);
    connect(directories_->addAction(path), &QAction::triggered, this, [this, path] { OpenRecentDirectory(path); });
  }
  if (directories_->isEmpty()) directories_->addAction(tr("(empty)"))->setEnabled(false);
}

void RecentMenus::OpenRecentFile(const QString& path, bool page) {
  const std::string file = ToUtf8(path);
  if (!QFileInfo(path).isFile()) {
    RecentLists& recent = documents_.Recent();
    (page ? recent.HtmlFiles : recent.Files).Remove(file);
    documents_.Io().Tell(DialogService::Kind::Information, "File " + path + " not found.");
    return;
  }
  if (page) documents_.OpenFromHTML(file);
  else documents_.OpenDocument(file);
}

void RecentMenus::OpenRecentDirectory(const QString& folder) {
  if (!QFileInfo(folder).isDir()) {
    documents_.Recent().Directories.Remove(ToUtf8(folder));
    documents_.Io().Tell(DialogService::Kind::Information, "Directory " + folder + " not found");
    return;
  }
  documents_.Open(folder);
}

}  // namespace stylewick
