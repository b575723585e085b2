#pragma once
// File > "Recent files" and "Recent directories", filled each time they
// open. A file or folder that is gone is told and leaves its list.

#include <QObject>
#include <QString>

class QMenu;

namespace stylewick {

class DocumentManager;
class MainActions;

class RecentMenus : public QObject {
  Q_OBJECT
public:
  RecentMenus(MainActions& actions, DocumentManager& documents);

private:
  void FillRecentFiles();
  void FillRecentDirectories();
  void OpenRecentFile(const QString& path, bool page);
  void OpenRecentDirectory(const QString& folder);

  DocumentManager& documents_;
  QMenu* files_;
  QMenu* directories_;
};

}  // namespace stylewick
