#include "editor/app/theme_icons.h"

#include <QAction>
#include <QDir>
#include <QHash>
#include <QIcon>

namespace stylewick {

namespace {

// Only names of the freedesktop icon naming list (and the few every common
// theme has), so the desktop's own theme can answer them.
const QHash<QString, QString>& ActionIconNames() {
  static const QHash<QString, QString> names = {
      {"actNew", "document-new"},
      {"actOpen", "document-open"},
      {"actOpenURL", "document-open-remote"},
      {"actSave", "document-save"},
      {"actSaveAs", "document-save-as"},
      {"actFileProperties", "document-properties"},
      {"actClose", "document-close"},
      {"actPrintPreview", "document-print-preview"},
      {"actPrint", "document-print"},
      {"actExit", "application-exit"},
      {"actUndo", "edit-undo"},
      {"actRedo", "edit-redo"},
      {"actCut", "edit-cut"},
      {"actCopy", "edit-copy"},
      {"actPaste", "edit-paste"},
      {"actDelete", "edit-delete"},
      {"actSelectAll", "edit-select-all"},
      {"actIndentBlock", "format-indent-more"},
      {"actUnindentblock", "format-indent-less"},
      {"actFind", "edit-find"},
      {"actReplace", "edit-find-replace"},
      {"actGotoLine", "go-jump"},
      {"actAddBookmark", "bookmark-new"},
      {"actFullscreen", "view-fullscreen"},
      {"actNodeUp", "go-up"},
      {"actNodeDown", "go-down"},
      {"actSwithcImportant", "emblem-important"},
      {"actDeleteProperty", "edit-delete"},
      {"actInternalPreview", "view-refresh"},
      {"actCheckSyntax", "tools-check-spelling"},
      {"actSettings", "preferences-system"},
  };
  return names;
}

}  // namespace

QString ShippedIconFolder(const QString& dataFolder) { return QDir(dataFolder).filePath("data/icons"); }

void InstallFallbackIcons(const QString& dataFolder) {
  const QString folder = ShippedIconFolder(dataFolder);
  // Last, so the desktop's own theme folders are searched first.
  QStringList themePaths = QIcon::themeSearchPaths();
  if (!themePaths.contains(folder)) QIcon::setThemeSearchPaths(themePaths << folder);
  // Asked after the desktop's theme and the themes it inherits.
  QIcon::setFallbackThemeName(kShippedIconTheme);
  // Without a desktop there is no theme to ask first.
  if (QIcon::themeName().isEmpty()) QIcon::setThemeName(kShippedIconTheme);
}

QString IconNameOfAction(const QString& actionName) { return ActionIconNames().value(actionName); }

void SetActionIcons(const QList<QAction*>& actions) {
  for (QAction* action : actions) {
    const QString name = IconNameOfAction(action->objectName());
    if (!name.isEmpty()) action->setIcon(QIcon::fromTheme(name));
  }
}

}  // namespace stylewick
