#pragma once
// The "Settings" submenu of the Navigation toolbar: the panel and toolbar
// toggles, "Page properties", "View as text" and "Set default page".

#include <QMenu>

namespace stylewick {

class HelpWindow;

class SettingsMenu : public QMenu {
  Q_OBJECT

public:
  explicit SettingsMenu(HelpWindow& window);

  QAction* Item(const QString& caption) const;
  // Checked: the body is replaced by its text; unchecked: the page reloads.
  void ViewAsText(bool asText);
  // The current location becomes "DefaultPage", relative to the help root when inside it.
  void SetDefaultPage();
  void ShowPageProperties();

private:
  QAction* Toggle(const QString& caption);

  HelpWindow& window_;
  QAction* asText_;
};

// The script that puts text, HTML-escaped inside <pre>, in place of the body.
QString TextBodyScript(const QString& text);

}  // namespace stylewick
