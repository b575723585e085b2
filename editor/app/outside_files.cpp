/*
 * Routes files that arrive from outside to DocumentManager: drops onto the editor's viewport,
 * caught by an event filter, and command-line arguments. Dropped names are split by
 * SortDroppedFiles and opened stylesheets first, then pages; arguments are handled one at a time
 * in the order given. The object is parented to the DocumentManager, so Qt deletes it together
 * with that manager.
 */
#include "editor/app/outside_files.h"

#include <QAbstractScrollArea>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

#include "desktop/utf8_text.h"
#include "editor/app/document_manager.h"
#include "editor/core/document_list.h"
#include "editor/core/dropped_files.h"
#include "services/file_io.h"

namespace stylewick {

OutsideFiles::OutsideFiles(DocumentManager& documents, QAbstractScrollArea& dropTarget)
    : QObject(&documents), documents_(documents) {
  // Drag and drop events of a scroll area reach its viewport, so the filter is installed there
  // rather than on the area itself.
  dropTarget.setAcceptDrops(true);
  dropTarget.viewport()->installEventFilter(this);
}

void OutsideFiles::OpenDropped(const QStringList& paths) {
  std::vector<std::string> names;
  for (const QString& p : paths) names.push_back(ToUtf8(p));
  const DroppedFiles dropped = SortDroppedFiles(names);
  for (const std::string& path : dropped.Stylesheets) documents_.OpenDocument(path);
  for (const std::string& path : dropped.Pages) documents_.OpenFromHTML(path);
}

void OutsideFiles::OpenArguments(const QStringList& arguments) {
  for (const QString& argument : arguments) {
    const std::string path = ToUtf8(argument);
    // A non-stylesheet argument goes to OpenFromHTML. A stylesheet opens if it exists on disk or
    // is already open under its comparable path; otherwise it becomes a new named document.
    if (!IsStylesheetArgument(path)) documents_.OpenFromHTML(path);
    else if (FileExists(path) || documents_.Documents().FindDocumentByFileName(ComparablePath(path)) >= 0)
      documents_.OpenDocument(path);
    else documents_.NewNamedDocument(path);
  }
}

bool OutsideFiles::eventFilter(QObject* watched, QEvent* event) {
  // Any drag that carries URLs is accepted before knowing whether they are local files; returning
  // true keeps the editor from handling the event itself.
  if (event->type() == QEvent::DragEnter || event->type() == QEvent::DragMove) {
    auto* drag = static_cast<QDragMoveEvent*>(event);
    if (drag->mimeData()->hasUrls()) {
      drag->acceptProposedAction();
      return true;
    }
  } else if (event->type() == QEvent::Drop) {
    auto* drop = static_cast<QDropEvent*>(event);
    if (drop->mimeData()->hasUrls()) {
      QStringList paths;
      for (const QUrl& url : drop->mimeData()->urls())
        if (url.isLocalFile()) paths << url.toLocalFile();
      drop->acceptProposedAction();
      // Opening shows dialogs; the drop must end first.
      QMetaObject::invokeMethod(this, [this, paths] { OpenDropped(paths); }, Qt::QueuedConnection);
      return true;
    }
  }
  // All other events pass on unchanged.
  return QObject::eventFilter(watched, event);
}

}  // namespace stylewick
