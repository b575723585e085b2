#pragma once
// The dockable "Navigation" panel and its tabs.

#include <QDockWidget>

class QTabWidget;

namespace stylewick {

struct HelpSettings;

class BookmarksTab;
class ContentTab;
class HelpContent;
class HelpHistory;
class FulltextTab;
class HistoryTab;
class IndexTab;
class LinksTab;

class NavigationDock : public QDockWidget {
  Q_OBJECT

public:
  NavigationDock(HelpContent& content, HelpHistory& history, const int& maxListLength, QWidget* parent = nullptr);

  QTabWidget& Tabs() { return *tabs_; }
  ContentTab& Content() { return *content_; }
  IndexTab& Index() { return *index_; }
  BookmarksTab& Bookmarks() { return *bookmarks_; }
  HistoryTab& History() { return *history_; }
  LinksTab& Links() { return *links_; }
  FulltextTab& Fulltext() { return *fulltext_; }
  // Shows the tab (and the panel).
  void ShowTab(QWidget* tab);
  bool IsActive(QWidget* tab) const;
  // The "Tabs" settings: which tabs are shown ("Favorites" is "Bookmarks").
  void ShowTabs(const HelpSettings& settings);

private:
  QTabWidget* tabs_;
  ContentTab* content_;
  IndexTab* index_;
  BookmarksTab* bookmarks_;
  HistoryTab* history_;
  LinksTab* links_;
  FulltextTab* fulltext_;
};

}  // namespace stylewick
