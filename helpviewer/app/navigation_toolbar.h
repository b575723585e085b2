#pragma once
// The "Navigation" toolbar: page commands and the "Bookmarks" and "History"
// submenus; "Buttons" of help.cfg hides items.

#include <QToolBar>

#include "helpviewer/core/help_settings.h"

class QAction;

namespace stylewick {

class HelpWindow;
class SettingsMenu;

class NavigationToolbar : public QToolBar {
  Q_OBJECT

public:
  explicit NavigationToolbar(HelpWindow& window);

  // "0" at an item's place in "Buttons" hides it.
  void ShowButtons(const HelpSettings& settings);
  // The item of a "Buttons" place (helpbutton::...); null for one not made yet.
  QAction* Item(int button) const;
  // Back, Forward, Stop enabled as the view allows.
  void UpdateState(bool loading);
  SettingsMenu& Settings() { return *settings_; }

private:
  QAction* Add(int button, const QString& caption);

  HelpWindow& window_;
  QAction* items_[helpbutton::Count] = {};
  SettingsMenu* settings_ = nullptr;
};

}  // namespace stylewick
