#pragma once
// The "Favorites" submenu: the user's favourites folder, a submenu per
// sub-folder filled when it is opened; a click shows the link's address.

#include <QMenu>
#include <string>

namespace stylewick {

class HelpWindow;

class FavoritesMenu : public QMenu {
  Q_OBJECT

public:
  FavoritesMenu(HelpWindow& window, std::string folder, const QString& title, QWidget* parent);

  // Lists the folder anew.
  void Fill();

private:
  HelpWindow& window_;
  std::string folder_;
};

}  // namespace stylewick
