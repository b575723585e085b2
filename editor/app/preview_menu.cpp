/*
 * Builds the Preview menu's choices. A checkable "Document type" group writes the chosen index to
 * the configuration and emits docTypeChosen. The target entries sit after a fixed separator and
 * are removed and made again from the configured browsers each time the menu is about to show.
 * Choosing a target stores its stored form as the default target and emits targetChosen. The
 * desktop's HTML handler gives the system browser entry its name and icon; if that answer arrives
 * while the menu is open, the menu is rebuilt at once so the entry picks them up.
 */
#include "editor/app/preview_menu.h"

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QMenu>

#include "desktop/utf8_text.h"
#include "editor/app/main_actions.h"
#include "editor/app/preview_shell.h"
#include "editor/core/config/config_browsers.h"
#include "editor/core/config/configuration_store.h"
#include "editor/core/preview_pages.h"
#include "editor/core/preview_targets.h"

namespace stylewick {

PreviewMenu::PreviewMenu(MainActions& actions, ConfigurationStore& store, QObject* parent)
    : QObject(parent), store_(store), menu_(actions.Menu("Preview")), handler_(new HtmlHandlerLookup(this)) {
  BuildDocTypes(actions.Menu("Document type"));
  // Everything after this separator belongs to Rebuild; the entries above it are never touched.
  fixedEnd_ = menu_->addSeparator();
  connect(menu_, &QMenu::aboutToShow, this, &PreviewMenu::Rebuild);
  connect(handler_, &HtmlHandlerLookup::answered, this, [this] {
    if (menu_->isVisible()) Rebuild();
  });
}

void PreviewMenu::AskHandler() { handler_->Ask(); }

void PreviewMenu::BuildDocTypes(QMenu* submenu) {
  docTypes_ = new QActionGroup(this);
  for (int index = 0; index < kDocTypeCount; ++index) {
    QAction* action = submenu->addAction(tr(DocTypeCaption(index)));
    action->setCheckable(true);
    docTypes_->addAction(action);
    connect(action, &QAction::triggered, this, [this, index] {
      store_.Values.PreviewGenerator.PreviewDocType = index;
      emit docTypeChosen(index);
    });
  }
  // The checks are set from the stored index each time the submenu opens, so a change made
  // elsewhere shows; an index outside the group leaves nothing checked.
  connect(submenu, &QMenu::aboutToShow, this, [this] {
    const int current = store_.Values.PreviewGenerator.PreviewDocType;
    const QList<QAction*> all = docTypes_->actions();
    for (int index = 0; index < all.size(); ++index) all[index]->setChecked(index == current);
  });
}

void PreviewMenu::Rebuild() {
  const QList<QAction*> all = menu_->actions();
  // Removes the entries of the last build; only actions parented to this object are deleted, and
  // any other action is just taken off the menu.
  for (qsizetype k = all.indexOf(fixedEnd_) + 1; k < all.size(); ++k) {
    menu_->removeAction(all[k]);
    if (all[k]->parent() == this) delete all[k];
  }
  BrowserList browsers;
  browsers.Load(store_.Files());
  std::string& stored = store_.Values.PreviewGenerator.DefaultTarget;
  const PreviewTarget current = TargetOf(stored, browsers.Browsers);
  for (const TargetMenuEntry& entry : TargetMenu(current, browsers.Browsers, ToUtf8(handler_->Name()))) {
    if (entry.Kind == TargetMenuEntry::Type::Separator) {
      auto* separator = new QAction(this);
      separator->setSeparator(true);
      menu_->addAction(separator);
      continue;
    }
    auto* action = new QAction(FromUtf8(entry.Caption), this);
    if (entry.Kind == TargetMenuEntry::Type::AddRemove) {
      // The browsers are edited in the settings dialog, which is still to come.
      MainActions::MarkUnavailable(action);
      menu_->addAction(action);
      continue;
    }
    action->setCheckable(true);
    action->setChecked(entry.Checked);
    if (entry.Kind == TargetMenuEntry::Type::SystemBrowser) {
      action->setObjectName("actSystemBrowser");
      action->setIcon(handler_->Icon());
    } else {
      // A browser's icon is looked up in the icon theme by the base name of its program file.
      action->setIcon(QIcon::fromTheme(QFileInfo(FromUtf8(entry.Executable)).baseName()));
    }
    const std::string target = entry.Target.Stored();
    connect(action, &QAction::triggered, this, [this, target] {
      store_.Values.PreviewGenerator.DefaultTarget = target;
      emit targetChosen();
    });
    menu_->addAction(action);
  }
}

}  // namespace stylewick
