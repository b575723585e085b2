/*
 * Builds every main-window action from a static table and the menu bar from a second table, keyed
 * by name so other features can find them. The constructor creates each action disabled and
 * flagged unavailable, then lays out the menus, looking up action names in the same hash. Submenu
 * placeholders go into a menu hash and pending items into an item hash. A feature later calls Use
 * or UseMenuItem, which clears the flag, restores the tool tip and enables the action. The
 * "unavailable" dynamic property is the state that MarkUnavailable, MakeAvailable and
 * IsUnavailable share.
 */
#include "editor/app/main_actions.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "editor/app/alt_key_menu_access.h"
#include "editor/app/theme_icons.h"

namespace stylewick {

namespace {

// One row of the action table. Name is both the object name and the key in actions_; Category
// becomes the action's "category" property.
struct ActionEntry {
  const char* Name;
  const char* Category;
  const char* Caption;
  const char* Shortcut;  // alternatives separated by "|"
};

// Actions are created in this order. Each Name must be unique because inserting into actions_
// replaces an earlier entry with the same key.
const ActionEntry kActions[] = {
    {"actNew", "File", "New stylesheet", "Ctrl+N"},
    {"actNewFrom", "File", "New...", ""},
    {"actOpen", "File", "Open", "Ctrl+O"},
    {"actOpenURL", "File", "Open URL", "Ctrl+Alt+U"},
    {"actOpenFromHTML", "File", "Open from HTML file", "Ctrl+Alt+O"},
    {"actInsertStylesheet", "File", "Embed or link into HTML", ""},
    {"actSave", "File", "Save", "Ctrl+S"},
    {"actSaveAs", "File", "Save as", "Ctrl+Alt+S"},
    {"actFileProperties", "File", "Document properties", "Ctrl+Alt+P"},
    {"actClose", "File", "Close", "Ctrl+W"},
    {"actCloseAll", "File", "Close all", "Ctrl+Shift+W"},
    {"actPrintPreview", "File", "Print preview", ""},
    {"actPrint", "File", "Print", "Ctrl+P"},
    {"actExit", "File", "Exit", "Ctrl+Q"},
    {"actUndo", "Edit", "Undo", "Ctrl+Z"},
    {"actRedo", "Edit", "Redo", "Ctrl+Alt+Z|Ctrl+Shift+Z"},
    {"actCut", "Edit", "Cut", "Ctrl+X"},
    {"actCopy", "Edit", "Copy", "Ctrl+C"},
    {"actPaste", "Edit", "Paste", "Ctrl+V"},
    {"actDelete", "Edit", "Delete", ""},
    {"actSelectAll", "Edit", "Select all", "Ctrl+A"},
    {"actAppendCut", "Edit", "Append cut", ""},
    {"actAppendCopy", "Edit", "Append copy", ""},
    {"actPasteCommented", "Edit", "Paste commented", ""},
    {"actIndentBlock", "Edit", "Indent block", ""},
    {"actUnindentblock", "Edit", "Unindent block", ""},
    {"actGetMembersList", "Edit", "List members", "Ctrl+Space"},
    {"actDoAutocomplete", "Edit", "Complete word", "Ctrl+J"},
    {"actFind", "Search", "Search", "Ctrl+Alt+F|Ctrl+F"},
    {"actReplace", "Search", "Replace", "Ctrl+H"},
    {"actSearchForward", "Search", "Search forward", "F3"},
    {"actSearchBackward", "Search", "Search backward", "Ctrl+F3|Shift+F3"},
    {"actGotoLine", "Search", "Go to line", "Ctrl+G"},
    {"actAddBookmark", "Search", "Set bookmark", "Ctrl+Alt+B"},
    {"actClearBookmarks", "Search", "Clear bookmarks", ""},
    {"actGoToProperty", "Search", "Edit property", ""},
    {"actShowErrorInfo", "Search", "Show error info", ""},
    {"actFullscreen", "View", "Fullscreen", ""},
    {"actMessagesPlainList", "View", "Plain list", ""},
    {"actMessagesBySource", "View", "Sort by source", ""},
    {"actMessagesByLevel", "View", "Sort by level", ""},
    {"actMessagesByType", "View", "Sort by type", ""},
    {"actEnableDisableFonding", "View", "Switch folding", ""},
    {"actSwitchLineal", "View", "Move lineal", ""},
    {"actSelectorAssistant", "Components", "Selector Editor", ""},
    {"actAddSelector", "Components", "Add Class selector", ""},
    {"actAddIDSelector", "Components", "Add ID selector", ""},
    {"actAddElementSelector", "Components", "Add Element selector", ""},
    {"actAddmediaRule", "Components", "Add media rule", ""},
    {"actAddImportRule", "Components", "Add import rule", ""},
    {"actAddCharset", "Components", "Add charset rule", ""},
    {"actAddComment", "Components", "Add comment", ""},
    {"actDeleteSelector", "Components", "Delete component", ""},
    {"actNodeUp", "Components", "Move up", ""},
    {"actNodeDown", "Components", "Move down", ""},
    {"actSwithcImportant", "Components", "Switch Important", ""},
    {"actDeleteProperty", "Components", "Delete property", ""},
    {"actPreview", "Preview", "Preview stylesheet", ""},
    {"actPreviewWith", "Preview", "Select preview file", ""},
    {"actInternalPreview", "Preview", "Refresh internal preview", ""},
    {"actLivePreview", "Preview", "Live preview", ""},
    {"actCheckSyntax", "Tools", "Check syntax", ""},
    {"actValidatorSettings", "Tools", "W3C Validator options", ""},
    {"actValidateW3C", "Tools", "W3C CSS Validator", ""},
    {"actFormatSelector", "Tools", "Format selector", ""},
    {"actFormatSource", "Tools", "Format all", ""},
    {"actSweep", "Tools", "Modulate stylesheet", ""},
    {"actConvertColors", "Tools", "Convert colors", ""},
    {"actExpandLinks", "Tools", "Expand URLs", ""},
    {"actExtractLinks", "Tools", "Extract relative URLs", ""},
    {"actDownloadLinks", "Tools", "Download resources", ""},
    {"actDownloadHTMLLinks", "Tools", "Download HTML resources", ""},
    {"actRemoveEmbeddedTags", "Tools", "Remove HTML and CDATA nodes", ""},
    {"actRemoveComments", "Tools", "Remove CSS-style comments", ""},
    {"actEncloseInCData", "Tools", "Enclose in CDATA section", ""},
    {"actEncloseInHTML", "Tools", "Enclose in HTML comment", ""},
    {"actIntegration", "Tools", "Integration", ""},
    {"actSettings", "Tools", "Settings", ""},
};

// Menus: action names, "-" a separator, "+Title" an empty submenu another
// part of the window fills, "!Title" a submenu that waits for its feature.
struct MenuEntry {
  // Top-level caption with its "&" mnemonic; the "&" is stripped to form the key in menus_ and the
  // object name.
  const char* Title;
  // The full match on "-" is tested before the "+" and "!" prefixes, so an entry that is only "-"
  // is always a separator.
  std::initializer_list<const char*> Items;
};

// Submenu titles from "+" entries share menus_ with the stripped top-level titles, so all of them
// must differ. "!Download" in File goes to menuItems_ and "+Download" in Tools goes to menus_, so
// the two do not collide.
const MenuEntry kMenus[] = {
    {"&File",
     {"actNew", "actNewFrom", "actOpen", "actOpenURL", "actOpenFromHTML", "actInsertStylesheet", "-", "actSave",
      "actSaveAs", "actFileProperties", "-", "+Recent files", "+Recent URLs", "+Recent directories", "-",
      "!Start remote agent", "!Download", "!Upload", "-", "actClose", "actCloseAll", "-", "actPrintPreview",
      "actPrint", "-", "actExit"}},
    {"&Edit",
     {"actUndo", "actRedo", "-", "actCut", "actCopy", "actPaste", "actDelete", "actSelectAll", "-", "actAppendCut",
      "actAppendCopy", "actPasteCommented", "-", "actIndentBlock", "actUnindentblock", "-", "actGetMembersList",
      "actDoAutocomplete"}},
    {"&Search",
     {"actFind", "actReplace", "actSearchForward", "actSearchBackward", "-", "actGotoLine", "actAddBookmark",
      "actClearBookmarks", "-", "actGoToProperty", "actShowErrorInfo"}},
    {"&View",
     {"actFullscreen", "-", "+Parser tree", "+Messages", "actEnableDisableFonding", "-", "actSwitchLineal",
      "+Panels", "!Paint scale", "-", "!Shortcuts", "!Toolbars", "!Language"}},
    {"&Rules",
     {"actSelectorAssistant", "-", "actAddSelector", "actAddIDSelector", "actAddElementSelector", "-",
      "actAddmediaRule", "actAddImportRule", "actAddCharset", "actAddComment", "-", "actDeleteSelector",
      "actNodeUp", "actNodeDown", "-", "actSwithcImportant", "actDeleteProperty"}},
    {"&Preview", {"actPreview", "actPreviewWith", "actInternalPreview", "actLivePreview", "-", "+Document type"}},
    {"&Tools",
     {"actCheckSyntax", "-", "actValidatorSettings", "actValidateW3C", "-", "actFormatSelector", "actFormatSource",
      "actSweep", "actConvertColors", "-", "actExpandLinks", "actExtractLinks", "+Download", "-",
      "actRemoveEmbeddedTags", "actRemoveComments", "actEncloseInCData", "actEncloseInHTML", "-", "actIntegration",
      "actSettings"}},
    {"&Help", {"!Help system"}},
};

const char* const kUnavailableTip = "This feature is not available yet.";

}  // namespace

// Disables the action and records the flag as a dynamic property for IsUnavailable. Calling it
// twice only rewrites the same values.
void MainActions::MarkUnavailable(QAction* action) {
  action->setEnabled(false);
  action->setToolTip(kUnavailableTip);
  action->setStatusTip(kUnavailableTip);
  action->setProperty("unavailable", true);
}

// An action never passed through MarkUnavailable has no such property, so the invalid QVariant
// converts to false and the action counts as available.
bool MainActions::IsUnavailable(const QAction* action) { return action->property("unavailable").toBool(); }

// In builds without Qt assertions, an unknown name passes this line; MarkAvailable then skips it
// and the caller receives null.
QAction* MainActions::Use(const QString& name) {
  QAction* action = Action(name);
  Q_ASSERT_X(action, "MainActions::Use", qPrintable(name));
  MarkAvailable(name);
  return action;
}

namespace {

// Reverses MarkUnavailable: the tool tip falls back to the caption and the status tip is cleared,
// so the "not available" text no longer shows.
void MakeAvailable(QAction* action) {
  action->setProperty("unavailable", false);
  action->setToolTip(action->text());
  action->setStatusTip({});
  action->setEnabled(true);
}

}  // namespace

// The key is the title without its leading "!", for example "Upload" for the File menu's "!Upload"
// entry.
QAction* MainActions::UseMenuItem(const QString& title) {
  QAction* item = menuItems_.value(title, nullptr);
  Q_ASSERT_X(item, "MainActions::UseMenuItem", qPrintable(title));
  MakeAvailable(item);
  return item;
}

// Unknown names are ignored here, unlike in Use, which asserts.
void MainActions::MarkAvailable(const QString& name) {
  if (QAction* action = Action(name)) MakeAvailable(action);
}

// Actions are parented to the window and added to it, so their shortcuts fire through the window
// even when the action sits in no visible menu.
MainActions::MainActions(QMainWindow* window) : QObject(window) {
  for (const ActionEntry& entry : kActions) {
    auto* action = new QAction(QString::fromUtf8(entry.Caption), window);
    action->setObjectName(entry.Name);
    action->setProperty("category", QString::fromUtf8(entry.Category));
    QList<QKeySequence> shortcuts;
    // Splitting on "|" and skipping empty parts turns "" into no shortcut and
    // "Ctrl+Alt+Z|Ctrl+Shift+Z" into two sequences. Qt treats the first as the primary shortcut.
    for (const QString& keys : QString::fromUtf8(entry.Shortcut).split('|', Qt::SkipEmptyParts)) shortcuts << QKeySequence(keys);
    action->setShortcuts(shortcuts);
    MarkUnavailable(action);
    actions_.insert(entry.Name, action);
    window->addAction(action);
  }
  // Folding is always off here.
  Action("actEnableDisableFonding")->setVisible(false);
  // The four message views are made checkable, with the plain list checked at start; nothing here
  // makes them exclusive.
  for (const char* name : {"actMessagesPlainList", "actMessagesBySource", "actMessagesByLevel", "actMessagesByType"})
    Action(name)->setCheckable(true);
  Action("actMessagesPlainList")->setChecked(true);

  QMenuBar* bar = window->menuBar();
  new AltKeyMenuAccess(window, bar);
  for (const MenuEntry& entry : kMenus) {
    const QString title = QString::fromUtf8(entry.Title);  // with its mnemonic
    // "&File" becomes "File", so Menu("File") finds it and its object name is "FileMenu".
    const QString key = QString(title).remove('&');
    QMenu* menu = bar->addMenu(title);
    menu->setObjectName(key + "Menu");
    menus_.insert(key, menu);
    for (const char* item : entry.Items) {
      const QString text = QString::fromUtf8(item);
      if (text == "-") {
        menu->addSeparator();
      } else if (text.startsWith('+')) {
        // "+Recent files" creates an empty submenu registered as "Recent files" for a Menu()
        // caller to fill.
        menus_.insert(text.mid(1), menu->addMenu(text.mid(1)));
      } else if (text.startsWith('!')) {
        // A "!" entry becomes a plain menu action, disabled at once and reachable only through
        // UseMenuItem.
        QAction* waiting = menu->addAction(text.mid(1));
        MarkUnavailable(waiting);
        menuItems_.insert(text.mid(1), waiting);
      } else if (QAction* action = Action(text)) {
        menu->addAction(action);
      }
    }
    menu->setToolTipsVisible(true);
  }
  // Sets tool-tip visibility again for every entry of menus_. This also covers the "+" submenus,
  // which the loop above did not reach, so the unavailable tip shows inside them too.
  for (QMenu* menu : menus_) menu->setToolTipsVisible(true);

  // F10 opens the menu bar at its first menu; if the bar has no actions, the key does nothing.
  // This action is kept out of actions_, so Action("actMenuBar") returns null.
  auto* menuBarKey = new QAction(tr("Menu bar"), window);
  menuBarKey->setObjectName("actMenuBar");
  menuBarKey->setShortcut(Qt::Key_F10);
  connect(menuBarKey, &QAction::triggered, bar, [bar] {
    if (!bar->actions().isEmpty()) bar->setActiveAction(bar->actions().first());
  });
  window->addAction(menuBarKey);
  // Runs once all table actions exist; the F10 action is not in the list handed over.
  SetActionIcons(actions_.values());
}

}  // namespace stylewick
