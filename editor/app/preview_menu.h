#pragma once
// The Preview menu's choices: the "Document type" of generated pages and the
// targets after the menu's fixed entries (the system browser, the browsers
// of "browsers.cfg", "Add / Remove browsers"), rebuilt each time it opens.

#include <QObject>

class QAction;
class QActionGroup;
class QMenu;

namespace stylewick {

class ConfigurationStore;
class HtmlHandlerLookup;
class MainActions;

class PreviewMenu : public QObject {
  Q_OBJECT
public:
  PreviewMenu(MainActions& actions, ConfigurationStore& store, QObject* parent = nullptr);

  QMenu* Menu() const { return menu_; }
  // Asks the desktop for its handler of HTML pages (once).
  void AskHandler();
  // The entries after the fixed ones, as they are now.
  void Rebuild();

signals:
  void docTypeChosen(int index);
  void targetChosen();

private:
  void BuildDocTypes(QMenu* submenu);

  ConfigurationStore& store_;
  QMenu* menu_;
  QAction* fixedEnd_;
  QActionGroup* docTypes_;
  HtmlHandlerLookup* handler_;
};

}  // namespace stylewick
