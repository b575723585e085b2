#include "editor/app/file_watcher.h"

#include <QApplication>
#include <QWidget>

#include "desktop/utf8_text.h"
#include "editor/app/document_files.h"
#include "editor/app/document_manager.h"
#include "editor/core/document_list.h"
#include "engine/crc32.h"
#include "engine/document.h"

namespace stylewick {

FileWatcher::FileWatcher(DocumentManager& documents, QWidget* window)
    : QObject(window), documents_(documents), window_(window) {
  connect(qApp, &QApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
    // Not before the window is shown, nor once it has closed.
    if (state == Qt::ApplicationActive && window_->isVisible()) CheckFilesChanged();
  });
}

void FileWatcher::CheckFilesChanged() {
  // A question deactivates and activates the application again: no second round meanwhile.
  if (checking_) return;
  checking_ = true;
  DocumentList& list = documents_.Documents();
  DocumentFiles& io = documents_.Io();
  for (int k = 0; k < list.Count(); ++k) {
    TCssRoot& document = list.Document(k);
    bool deleted = false;
    if (!document.HasFileChanged(deleted)) continue;
    const std::string path = document.FileName;
    if (deleted) {
      // Told once: the document no longer matches any file until it is saved.
      document.FileChecksum = -1;
      document.SetModified(true);
      io.Tell(DialogService::Kind::Information, FromUtf8("File " + path + " was deleted"));
      continue;
    }
    // Asked once per change: whatever the answer, this content counts as seen.
    const int32_t now = FileCRC(path);
    const QString question = FromUtf8("File " + path + " is modified from another application. Do you want reload it?");
    if (io.Ask(question, false) == DialogService::Answer::Yes && documents_.ReloadDocument(k)) {
      document.SetModified(false);
      continue;
    }
    document.FileChecksum = now;
    document.SetModified(true);
  }
  checking_ = false;
  emit documents_.stateChanged();
}

}  // namespace stylewick
