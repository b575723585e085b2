/*
 * Rebuilds the toolbar's buttons from the custom links file, one button per parsed link; clicking
 * a button shows its address through the window. Visibility combines the user's wish with whether
 * any button exists, so an empty or unreadable file hides the bar.
 */
#include "helpviewer/app/custom_links_toolbar.h"

#include <filesystem>

#include "desktop/utf8_text.h"
#include "helpviewer/app/help_status_bar.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/core/custom_links.h"
#include "helpviewer/core/line_file.h"
#include "services/file_io.h"

namespace stylewick {

CustomLinksToolbar::CustomLinksToolbar(HelpWindow& window) : QToolBar("Custom links", &window), window_(window) {
  setObjectName("HSCustomLinksBar");
  setAccessibleName("Custom links");
  Load();
}

void CustomLinksToolbar::Load() {
  // Old buttons are removed first, so a reload never doubles them.
  clear();
  std::vector<CustomLink> links;
  const std::string path = window_.Content().Paths().ConfigFile(helpfile::CustomLinks);
  std::error_code ec;
  // A missing file or an empty path gives no buttons and no notice; only a read or parse error is
  // told.
  if (!path.empty() && std::filesystem::exists(path, ec)) {
    try {
      links = ParseCustomLinks(ReadLineFile(path));
    } catch (const std::exception& error) {
      window_.Status().ShowNotice(FromUtf8(error.what()));
    }
  }
  for (const CustomLink& link : links) {
    QAction* button = addAction(FromUtf8(link.caption));
    button->setToolTip(FromUtf8(link.address));
    // The address is copied into the lambda, so the button keeps working after links goes out of
    // scope.
    connect(button, &QAction::triggered, this, [this, address = link.address] { window_.ShowAddress(address); });
  }
  UpdateVisibility();
}

void CustomLinksToolbar::SetWanted(bool wanted) {
  wanted_ = wanted;
  UpdateVisibility();
}

void CustomLinksToolbar::UpdateVisibility() { setVisible(wanted_ && !actions().isEmpty()); }

}  // namespace stylewick
