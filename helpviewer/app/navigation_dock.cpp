#include "helpviewer/app/navigation_dock.h"

#include <QTabWidget>

#include "helpviewer/app/bookmarks_tab.h"
#include "helpviewer/app/content_tab.h"
#include "helpviewer/app/history_tab.h"
#include "helpviewer/app/links_tab.h"

namespace stylewick {

NavigationDock::NavigationDock(HelpContent& content, HelpHistory& history, const int& maxListLength,
                               QWidget* parent)
    : QDockWidget("Navigation", parent),
      tabs_(new QTabWidget(this)),
      content_(new ContentTab(content, maxListLength, tabs_)),
      bookmarks_(new BookmarksTab(content.Bookmarks, tabs_)),
      history_(new HistoryTab(history, tabs_)),
      links_(new LinksTab(tabs_)) {
  // saveState finds the panel by its name.
  setObjectName("HSNavigation");
  setAccessibleName("Navigation");
  tabs_->setAccessibleName("Navigation tabs");
  tabs_->addTab(content_, "Content");
  tabs_->addTab(bookmarks_, "Bookmarks");
  tabs_->addTab(history_, "History");
  tabs_->addTab(links_, "Links");
  setWidget(tabs_);
}

void NavigationDock::ShowTab(QWidget* tab) {
  show();
  tabs_->setCurrentWidget(tab);
}

bool NavigationDock::IsActive(QWidget* tab) const { return isVisible() && tabs_->currentWidget() == tab; }

}  // namespace stylewick
