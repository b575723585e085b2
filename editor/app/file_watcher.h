#pragma once
// The changed-on-disk check: when the application becomes active again, each
// document whose file another program changed is offered for reloading, and
// one whose file was deleted is told once and kept as modified.

#include <QObject>

class QWidget;

namespace stylewick {

class DocumentManager;

class FileWatcher : public QObject {
  Q_OBJECT
public:
  // Checks whenever the application becomes active while window is shown.
  FileWatcher(DocumentManager& documents, QWidget* window);

  // The check of every document with a file.
  void CheckFilesChanged();

private:
  DocumentManager& documents_;
  QWidget* window_;
  bool checking_ = false;
};

}  // namespace stylewick
