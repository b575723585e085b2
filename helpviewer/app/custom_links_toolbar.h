#pragma once
// The "Custom links" toolbar: a button per line of "custom_buttons.dat"; it
// stays hidden while it has none, whatever the "Custom links" toggle says.

#include <QToolBar>

namespace stylewick {

class HelpWindow;

class CustomLinksToolbar : public QToolBar {
  Q_OBJECT

public:
  explicit CustomLinksToolbar(HelpWindow& window);

  // Rereads the file; an unreadable one is told and gives no buttons.
  void Load();
  // The user's toggle; shown only when wanted and not empty.
  void SetWanted(bool wanted);
  bool Wanted() const { return wanted_; }

private:
  void UpdateVisibility();

  HelpWindow& window_;
  bool wanted_ = true;
};

}  // namespace stylewick
