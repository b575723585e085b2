/*
 * Builds the Settings menu. Its toggles drive the navigation dock, the address bar and the custom
 * links, and its commands set the default page, show the page properties and switch to a text view
 * of the page. The check marks are refreshed from the window each time the menu opens. "View as
 * text" is unchecked whenever a page starts loading, and its signals are blocked while that
 * happens so that no action runs.
 */
#include "helpviewer/app/settings_menu.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QSignalBlocker>

#include "desktop/dialog_service.h"
#include "desktop/utf8_text.h"
#include "helpviewer/app/address_toolbar.h"
#include "helpviewer/app/custom_links_toolbar.h"
#include "helpviewer/app/help_page_view.h"
#include "helpviewer/app/help_status_bar.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/page_properties_dialog.h"
#include "helpviewer/core/help_address.h"

namespace stylewick {

QString TextBodyScript(const QString& text) {
  // A JSON string is a valid script string literal, whatever the text holds.
  const QByteArray quoted = QJsonDocument(QJsonArray{"<pre>" + text.toHtmlEscaped() + "</pre>"}).toJson(QJsonDocument::Compact);
  // A one-element JSON array minus its first and last byte, the brackets, leaves just the quoted
  // string: a<b becomes ["<pre>a&lt;b</pre>"] and then "<pre>a&lt;b</pre>".
  return "if (document.body) document.body.innerHTML = " + QString::fromUtf8(quoted.mid(1, quoted.size() - 2)) + ";";
}

SettingsMenu::SettingsMenu(HelpWindow& window) : QMenu("Settings", &window), window_(window) {
  addAction("Set default page", this, &SettingsMenu::SetDefaultPage);
  addSeparator();
  QAction* panel = Toggle("Navigation panel");
  connect(panel, &QAction::toggled, &window_.Navigation(), &QWidget::setVisible);
  QAction* address = Toggle("Address bar");
  connect(address, &QAction::toggled, &window_.AddressBar(), &QWidget::setVisible);
  QAction* links = Toggle("Custom links");
  connect(links, &QAction::toggled, &window_.CustomLinks(), &CustomLinksToolbar::SetWanted);
  addSeparator();
  addAction("Page properties", this, &SettingsMenu::ShowPageProperties);
  asText_ = Toggle("View as text");
  connect(asText_, &QAction::toggled, this, &SettingsMenu::ViewAsText);

  // The checks follow what the window shows, however it came to be so.
  connect(this, &QMenu::aboutToShow, this, [this, panel, address, links] {
    const QSignalBlocker quiet(this);
    for (auto [item, on] : {std::pair{panel, !window_.Navigation().isHidden()},
                            std::pair{address, !window_.AddressBar().isHidden()},
                            std::pair{links, window_.CustomLinks().Wanted()}}) {
      // Blocking each item keeps setChecked from emitting toggled, which would otherwise call
      // setVisible or SetWanted again.
      const QSignalBlocker quietItem(item);
      item->setChecked(on);
    }
  });
  // Another page shows as it is.
  connect(&window_.View(), &HelpPageView::LoadStarted, this, [this] {
    const QSignalBlocker quiet(asText_);
    // Blocked so that unchecking does not call ViewAsText, which would reload the page that has
    // just started loading.
    asText_->setChecked(false);
  });
}

QAction* SettingsMenu::Toggle(const QString& caption) {
  QAction* item = addAction(caption);
  item->setCheckable(true);
  item->setObjectName(caption);
  return item;
}

QAction* SettingsMenu::Item(const QString& caption) const {
  for (QAction* item : actions())
    if (item->text() == caption) return item;
  return nullptr;
}

void SettingsMenu::ViewAsText(bool asText) {
  {
    // The check is set here without re-entering through toggled, so a direct call and a menu click
    // leave the action in the same state.
    const QSignalBlocker quiet(asText_);
    asText_->setChecked(asText);
  }
  HelpPageView& view = window_.View();
  if (!asText) {
    view.Reload();
    return;
  }
  // The answer can arrive after another navigation or after the check is cleared, so both the
  // captured location and the check are tested before the body is replaced.
  view.RequestBodyText([this, shown = view.Location()](QString text) {
    if (window_.View().Location() == shown && asText_->isChecked()) window_.View().RunScript(TextBodyScript(text), nullptr);
  });
}

void SettingsMenu::SetDefaultPage() {
  const QUrl location = window_.View().Location();
  if (location.isEmpty()) return;
  const std::string page = RelativeHelpAddress(window_.Content().Paths().HelpRoot(), LocationText(location));
  // about:blank is stored as an empty default page, but the notice still shows the computed
  // address.
  window_.Settings().DefaultPage = page == "about:blank" ? "" : page;
  window_.Status().ShowNotice("Default page: " + FromUtf8(page));
}

void SettingsMenu::ShowPageProperties() {
  PagePropertiesDialog dialog(window_.View().Title(), window_.View().Location(), &window_);
  window_.Dialogs().Run(dialog);
}

}  // namespace stylewick
