/*
 * Builds the Navigation dock as one tab widget holding six tabs, each built from the shared
 * content, bookmarks or history and parented to the tab widget. ShowTabs shows or hides five of
 * the tabs from the settings. ShowTab makes the dock visible and selects a tab. IsActive is true
 * only when the dock is visible and that tab is the selected one.
 */
#include "helpviewer/app/navigation_dock.h"

#include <QTabWidget>

#include "helpviewer/app/bookmarks_tab.h"
#include "helpviewer/app/content_tab.h"
#include "helpviewer/app/fulltext_tab.h"
#include "helpviewer/app/history_tab.h"
#include "helpviewer/app/index_tab.h"
#include "helpviewer/app/links_tab.h"
#include "helpviewer/core/help_settings.h"

namespace stylewick {

// Members are initialised in their declaration order, and tabs_ is declared first, so it already
// exists when each tab receives it as its parent.
NavigationDock::NavigationDock(HelpContent& content, HelpHistory& history, const int& maxListLength,
                               QWidget* parent)
    : QDockWidget("Navigation", parent),
      tabs_(new QTabWidget(this)),
      content_(new ContentTab(content, maxListLength, tabs_)),
      index_(new IndexTab(content, tabs_)),
      bookmarks_(new BookmarksTab(content.Bookmarks, tabs_)),
      history_(new HistoryTab(history, tabs_)),
      links_(new LinksTab(tabs_)),
      fulltext_(new FulltextTab(content, tabs_)) {
  // saveState finds the panel by its name.
  setObjectName("HSNavigation");
  setAccessibleName("Navigation");
  tabs_->setAccessibleName("Navigation tabs");
  tabs_->addTab(content_, "Content");
  tabs_->addTab(index_, "Index");
  tabs_->addTab(bookmarks_, "Bookmarks");
  tabs_->addTab(history_, "History");
  tabs_->addTab(links_, "Links");
  tabs_->addTab(fulltext_, "Fulltext search");
  setWidget(tabs_);
}

void NavigationDock::ShowTab(QWidget* tab) {
  show();
  tabs_->setCurrentWidget(tab);
}

void NavigationDock::ShowTabs(const HelpSettings& settings) {
  const std::pair<QWidget*, bool> shown[] = {{index_, settings.ShowIndex},
                                             {bookmarks_, settings.ShowFavorites},
                                             {history_, settings.ShowHistory},
                                             {links_, settings.ShowLinks},
                                             {fulltext_, settings.ShowFulltext}};
  // The Content tab is not in the list, so the settings never hide it; indexOf finds each tab's
  // position in the tab widget.
  for (const auto& [tab, visible] : shown) tabs_->setTabVisible(tabs_->indexOf(tab), visible);
}

bool NavigationDock::IsActive(QWidget* tab) const { return isVisible() && tabs_->currentWidget() == tab; }

}  // namespace stylewick
