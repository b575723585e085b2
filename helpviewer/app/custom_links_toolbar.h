#pragma once
// The "Custom links" toolbar: a button per line of "custom_buttons.dat"; it
// stays hidden while it has none, whatever the "Custom links" toggle says.

#include <QToolBar>
#include <vector>

#include "helpviewer/core/custom_links.h"

namespace stylewick {

class HelpWindow;

class CustomLinksToolbar : public QToolBar {
  Q_OBJECT

public:
  explicit CustomLinksToolbar(HelpWindow& window);

  // Rereads the file; an unreadable one is told and gives no buttons.
  void Load();
  const std::vector<CustomLink>& Links() const { return links_; }
  // The user's toggle; shown only when wanted and not empty.
  void SetWanted(bool wanted);
  bool Wanted() const { return wanted_; }

private:
  void UpdateVisibility();

  HelpWindow& window_;
  std::vector<CustomLink> links_;
  bool wanted_ = true;
};

}  // namespace stylewick
