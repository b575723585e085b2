#pragma once
// The dockable "Navigation" panel and its tabs.

#include <QDockWidget>

class QTabWidget;

namespace stylewick {

class BookmarksTab;
class ContentTab;
class HelpContent;
class HelpHistory;
class HistoryTab;
class LinksTab;

class NavigationDock : public QDockWidget {
  Q_OBJECT

public:
  NavigationDock(HelpContent& content, HelpHistory& history, const int& maxListLength, QWidget* parent = nullptr);

  QTabWidget& Tabs() { return *tabs_; }
  ContentTab& Content() { return *content_; }
  BookmarksTab& Bookmarks() { return *bookmarks_; }
  HistoryTab& History() { return *history_; }
  LinksTab& Links() { return *links_; }
  // Shows the tab (and the panel).
  void ShowTab(QWidget* tab);
  bool IsActive(QWidget* tab) const;

private:
  QTabWidget* tabs_;
  ContentTab* content_;
  BookmarksTab* bookmarks_;
  HistoryTab* history_;
  LinksTab* links_;
};

}  // namespace stylewick
