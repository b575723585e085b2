#pragma once
// The "Bookmarks" tab: folders and bookmarks, with the commands of the
// "Bookmarks" submenu and moves by drag and drop (refusals from the core).

#include <QWidget>
#include <optional>

#include "helpviewer/core/help_content.h"

class QStandardItemModel;
class QTreeView;

namespace stylewick {

class BookmarkTree;

class BookmarksTab : public QWidget {
  Q_OBJECT

public:
  explicit BookmarksTab(std::vector<HelpItem>& bookmarks, QWidget* parent = nullptr);

  void Refill();
  void SetBookmark(const std::string& location, const std::string& title);
  void CreateFolder();
  // Starts renaming the selected item; Enter stores, Escape cancels.
  void Rename();
  void Remove();
  bool HasSelection() const;
  // Moves item into the folder target (empty: the top level); false when refused.
  bool Drop(const HelpItemPath& item, const HelpItemPath& target);
  QTreeView& Tree();
  HelpItemPath Selected() const;
  void Select(const HelpItemPath& path);

signals:
  void OpenAddress(const QString& address);

private:
  std::vector<HelpItem>& bookmarks_;
  BookmarkTree* tree_;
  QStandardItemModel* model_;
};

}  // namespace stylewick
