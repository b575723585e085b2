/*
 * Builds the Navigation toolbar. Each command is stored in items_ at its helpbutton place and
 * wired to the page view, the printer, the window or a navigation tab; Bookmarks, Favorites and
 * History carry menus. ShowButtons hides places according to the settings, and UpdateState enables
 * Back and Forward from the view and Stop from a loading flag. The constructor uses the window's
 * View, Printing, Navigation and Dialogs, so those must already exist when the toolbar is made.
 */
#include "helpviewer/app/navigation_toolbar.h"

#include <QMenu>
#include <QToolButton>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "helpviewer/app/bookmarks_tab.h"
#include "helpviewer/app/favorites_menu.h"
#include "helpviewer/app/help_page_view.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/app/history_tab.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/page_printer.h"
#include "helpviewer/app/settings_menu.h"
#include "helpviewer/core/favorites.h"
#include "helpviewer/core/help_settings.h"

namespace stylewick {

NavigationToolbar::NavigationToolbar(HelpWindow& window) : QToolBar("Navigation", &window), window_(window) {
  // saveState finds the toolbar by its name.
  setObjectName("HSNavigationBar");
  setAccessibleName("Navigation");
  HelpPageView& view = window.View();
  connect(Add(helpbutton::Open, "Open"), &QAction::triggered, this, [this] {
    const QStringList files = window_.Dialogs().OpenFileNames(
        &window_, "Open HTML file", {}, "HTML files (*.htm; *.html)|*.htm;*.html|All files(*.*)|*.*");
    // Only the first chosen file is shown; cancelling returns an empty list, and then nothing
    // happens.
    if (!files.isEmpty()) window_.ShowAddress(ToUtf8(files.front()));
  });
  connect(Add(helpbutton::Back, "Back"), &QAction::triggered, &view, &HelpPageView::Back);
  connect(Add(helpbutton::Forward, "Forward"), &QAction::triggered, &view, &HelpPageView::Forward);
  connect(Add(helpbutton::Refresh, "Refresh"), &QAction::triggered, &view, &HelpPageView::Reload);
  connect(Add(helpbutton::Stop, "Stop"), &QAction::triggered, &view, &HelpPageView::Stop);
  // StartPage is read at click time, so a changed default page applies without rebuilding the
  // toolbar.
  connect(Add(helpbutton::Home, "Home"), &QAction::triggered, this,
          [this] { window_.View().Navigate(HelpUrl(window_.StartPage())); });
  connect(Add(helpbutton::PageSetup, "Page setup"), &QAction::triggered, &window.Printing(), &PagePrinter::PageSetup);
  connect(Add(helpbutton::Print, "Print"), &QAction::triggered, &window.Printing(), &PagePrinter::Print);

  BookmarksTab& bookmarks = window.Navigation().Bookmarks();
  auto* bookmarkMenu = new QMenu("Bookmarks", this);
  bookmarkMenu->addAction("Set Bookmark", this, [this, &bookmarks] {
    window_.Navigation().ShowTab(&bookmarks);
    // The Bookmarks tab is shown before the bookmark is set; the location and title are those of
    // the page shown at the moment of the click.
    bookmarks.SetBookmark(LocationText(window_.View().Location()), ToUtf8(window_.View().Title()));
  });
  bookmarkMenu->addAction("Create bookmark folder", this, [this, &bookmarks] {
    window_.Navigation().ShowTab(&bookmarks);
    bookmarks.CreateFolder();
  });
  QAction* rename = bookmarkMenu->addAction("Rename bookmark object", &bookmarks, &BookmarksTab::Rename);
  QAction* remove = bookmarkMenu->addAction("Remove bookmark object", &bookmarks, &BookmarksTab::Remove);
  // Rename and Remove are re-enabled each time the menu opens, from whether the tab has a
  // selection at that moment.
  connect(bookmarkMenu, &QMenu::aboutToShow, this, [rename, remove, &bookmarks] {
    rename->setEnabled(bookmarks.HasSelection());
    remove->setEnabled(bookmarks.HasSelection());
  });
  // The menu buttons take a helpbutton place like the page commands, so the "Buttons" setting can
  // hide them too; Settings is added with a plain addAction and has no place.
  Add(helpbutton::Bookmarks, "Bookmarks")->setMenu(bookmarkMenu);

  auto* favoritesMenu = new FavoritesMenu(window, FavoritesFolder(), "Favorites", this);
  favoritesMenu->Fill();
  Add(helpbutton::Favorites, "Favorites")->setMenu(favoritesMenu);

  HistoryTab& history = window.Navigation().History();
  auto* historyMenu = new QMenu("History", this);
  historyMenu->addAction("Sort history", &history, &HistoryTab::Sort);
  historyMenu->addAction("Clear history", &history, &HistoryTab::Clear);
  Add(helpbutton::History, "History")->setMenu(historyMenu);

  settings_ = new SettingsMenu(window);
  QAction* settingsItem = addAction("Settings");
  settingsItem->setObjectName("Settings");
  settingsItem->setMenu(settings_);

  // A button with a menu opens it at once.
  for (QAction* item : actions()) {
    if (auto* button = qobject_cast<QToolButton*>(widgetForAction(item)); button && item->menu())
      button->setPopupMode(QToolButton::InstantPopup);
  }
  // At start-up Back and Forward follow the view, and Stop is disabled because nothing is loading.
  UpdateState(false);
}

QAction* NavigationToolbar::Add(int button, const QString& caption) {
  QAction* item = addAction(caption);
  item->setObjectName(caption);
  // ShowButtons and UpdateState dereference items_ without a null check, so every place they touch
  // must be filled here. A place added twice keeps the later action.
  items_[button] = item;
  return item;
}

QAction* NavigationToolbar::Item(int button) const {
  // A place outside 0 to Count-1 gives null instead of reading past the array.
  return button >= 0 && button < helpbutton::Count ? items_[button] : nullptr;
}

void NavigationToolbar::ShowButtons(const HelpSettings& settings) {
  for (int button = 0; button < helpbutton::Count; ++button)
    items_[button]->setVisible(settings.ButtonShown(button));
}

void NavigationToolbar::UpdateState(bool loading) {
  items_[helpbutton::Back]->setEnabled(window_.View().CanGoBack());
  items_[helpbutton::Forward]->setEnabled(window_.View().CanGoForward());
  items_[helpbutton::Stop]->setEnabled(loading);
}

}  // namespace stylewick
