#include "helpviewer/app/favorites_menu.h"

#include "desktop/utf8_text.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/core/favorites.h"
#include "helpviewer/core/help_request.h"

namespace stylewick {

FavoritesMenu::FavoritesMenu(HelpWindow& window, std::string folder, const QString& title, QWidget* parent)
    : QMenu(title, parent), window_(window), folder_(std::move(folder)) {
  // Links may come and go while the viewer runs.
  connect(this, &QMenu::aboutToShow, this, &FavoritesMenu::Fill);
}

void FavoritesMenu::Fill() {
  // clear() deletes the link items; the submenus are children of their own.
  for (QAction* item : actions())
    if (QMenu* sub = item->menu()) sub->deleteLater();
  clear();
  for (const Favorite& favorite : ListFavorites(folder_)) {
    if (favorite.IsFolder()) {
      addMenu(new FavoritesMenu(window_, favorite.path, FromUtf8(favorite.caption), this));
      continue;
    }
    QAction* item = addAction(FromUtf8(favorite.caption));
    item->setToolTip(FromUtf8(favorite.address));
    // The same refusals as an address on the command line.
    connect(item, &QAction::triggered, this,
            [this, address = favorite.address] { window_.Act(RequestFromArguments({"-n", address})); });
  }
}

}  // namespace stylewick
