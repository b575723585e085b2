// The Navigation toolbar's commands beyond moving about: page setup and
// print through the dialog service, and the "Settings" submenu.
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QComboBox>
#include <QLineEdit>
#include <QToolButton>

#include <gtest/gtest.h>

#include "helpviewer/app/address_toolbar.h"
#include "helpviewer/app/custom_links_toolbar.h"
#include "helpviewer/app/favorites_menu.h"
#include "helpviewer/app/help_status_bar.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/app/navigation_dock.h"
#include "helpviewer/app/page_properties_dialog.h"
#include "helpviewer/app/settings_menu.h"
#include "services/ini_file.h"
#include "services/tests/scoped_environment.h"
#include "helpviewer/app/navigation_toolbar.h"
#include "helpviewer/app/page_printer.h"
#include "helpviewer/app/tests/help_window_fixture.h"

namespace stylewick {
namespace {

using ToolbarCommandsTest = HelpWindowFixture;

// The scripted dialog service calls script for each dialog and returns its result as the dialog's
// answer. Page setup turns the printer to landscape, and the print dialog that follows must
// already see landscape, so the layout chosen in setup carries over to printing.
TEST_F(ToolbarCommandsTest, PageSetupLayoutIsKeptForTheNextPrint) {
  Window().ShowAddress("a.htm");
  QStringList shown;
  std::optional<QPageLayout::Orientation> printedOrientation;
  // Captured by reference, so the scripts read whatever value it holds when a dialog appears.
  bool accept = true;
  dialogs_.script = [&](QDialog& dialog) {
    if (auto* setup = dynamic_cast<QPageSetupDialog*>(&dialog)) {
      shown << "setup";
      setup->printer()->setPageOrientation(QPageLayout::Landscape);
    } else if (auto* print = dynamic_cast<QPrintDialog*>(&dialog)) {
      shown << "print";
      printedOrientation = print->printer()->pageLayout().orientation();
    }
    return accept;
  };
  NavigationToolbar& bar = Window().NavigationBar();
  bar.Item(helpbutton::PageSetup)->trigger();
  bar.Item(helpbutton::Print)->trigger();
  EXPECT_EQ(shown, QStringList({"setup", "print"}));
  EXPECT_EQ(printedOrientation, QPageLayout::Landscape);
  // One page went to the fake view's printer, and Printing() is false again afterwards.
  EXPECT_EQ(view_->Printed().size(), 1u);
  EXPECT_FALSE(Window().Printing().Printing());

  // Cancelled dialogs print nothing and leave the layout as it was.
  accept = false;
  dialogs_.script = [&](QDialog& dialog) {
    if (auto* setup = dynamic_cast<QPageSetupDialog*>(&dialog))
      setup->printer()->setPageOrientation(QPageLayout::Portrait);
    return accept;
  };
  bar.Item(helpbutton::PageSetup)->trigger();
  bar.Item(helpbutton::Print)->trigger();
  // Still one print: the landscape layout from the accepted setup stays, although the cancelled
  // setup asked for portrait.
  EXPECT_EQ(view_->Printed().size(), 1u);
  EXPECT_EQ(Window().Printing().Layout().orientation(), QPageLayout::Landscape);
}

// Each toggle sits in the Settings submenu under its caption. aboutToShow is emitted by hand so
// the checks are refreshed from what is shown. Hiding a widget stores false under its key in the
// Edit mode section on close.
TEST_F(ToolbarCommandsTest, PanelAndBarTogglesShowHideAndAreStored) {
  struct Case {
    const char* caption;
    std::function<QWidget&()> widget;
    const char* key;  // in "Edit mode"; null when not stored
  };
  const std::vector<Case> cases = {
      {"Navigation panel", [this]() -> QWidget& { return Window().Navigation(); }, "Navi"},
      {"Address bar", [this]() -> QWidget& { return Window().AddressBar(); }, "Address"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.caption);
    window_.reset();
    ShowExposed();
    QAction* toggle = Window().NavigationBar().Settings().Item(c.caption);
    ASSERT_NE(toggle, nullptr);
    emit Window().NavigationBar().Settings().aboutToShow();
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_TRUE(c.widget().isHidden());
    Window().close();
    IniFile ini;
    ini.LoadFromFile(Config("help.cfg"));
    EXPECT_FALSE(ini.ReadBool("Edit mode", c.key, true));

    // Read back at the next start, over the stored layout.
    window_.reset();
    // After the reset, c.widget() builds a new window, which must start with the widget hidden as
    // stored.
    EXPECT_TRUE(c.widget().isHidden());
    emit Window().NavigationBar().Settings().aboutToShow();
    EXPECT_FALSE(Window().NavigationBar().Settings().Item(c.caption)->isChecked());
    Window().NavigationBar().Settings().Item(c.caption)->trigger();
    EXPECT_FALSE(c.widget().isHidden());
    // Removed so the next case starts from default settings.
    std::filesystem::remove(Config("help.cfg"));
  }
}

TEST_F(ToolbarCommandsTest, CustomLinksMakeButtonsAndHideWhileEmpty) {
  // Each line names a button and its address around an equals sign; the line without one is
  // skipped, so two buttons appear.
  Write(Config("custom_buttons.dat"), "Bee=b.htm\nno equals sign\nWeb=https://example.org/\n");
  CustomLinksToolbar& bar = Window().CustomLinks();
  ASSERT_EQ(bar.actions().size(), 2);
  EXPECT_FALSE(bar.isHidden());
  bar.actions().front()->trigger();
  EXPECT_EQ(Shown(), FileUrl(Root("b.htm")));
  emit Window().NavigationBar().Settings().aboutToShow();

  Window().NavigationBar().Settings().Item("Custom links")->trigger();
  EXPECT_TRUE(bar.isHidden());
  Window().NavigationBar().Settings().Item("Custom links")->trigger();
  EXPECT_FALSE(bar.isHidden());

  // With the file gone, Load leaves no buttons, and the empty bar stays hidden even when wanted.
  std::filesystem::remove(Config("custom_buttons.dat"));
  bar.Load();
  EXPECT_TRUE(bar.actions().isEmpty());
  EXPECT_TRUE(bar.isHidden());
  bar.SetWanted(true);
  EXPECT_TRUE(bar.isHidden());
}

TEST_F(ToolbarCommandsTest, FavoritesListLinksAndFillSubFoldersWhenOpened) {
  // XDG_DATA_HOME points into the temporary folder, so the favorites are read from there.
  ScopedEnvironment data("XDG_DATA_HOME", folder_.Path("share").c_str());
  const std::string favorites = folder_.Path("share/stylewick/favorites/");
  Write(favorites + "Bee.desktop", "[Desktop Entry]\nType=Link\nURL=file://" + Root("b.htm") + "\n");
  Write(favorites + "Script.url", "[InternetShortcut]\nURL=javascript:alert(1)\n");
  Write(favorites + "Tools/Web.url", "[InternetShortcut]\nURL=https://example.org/\n");
  Write(favorites + "notes.txt", "not a link");

  // Link files of both kinds and subfolders become items, and notes.txt does not. The folder comes
  // first, and a link whose address is refused is still listed.
  QMenu* menu = Window().NavigationBar().Item(helpbutton::Favorites)->menu();
  ASSERT_NE(menu, nullptr);
  const QList<QAction*> items = menu->actions();
  ASSERT_EQ(items.size(), 3);
  EXPECT_EQ(items[0]->text(), "Tools");
  EXPECT_EQ(items[1]->text(), "Bee");
  EXPECT_EQ(items[2]->text(), "Script");

  items[1]->trigger();
  EXPECT_EQ(Shown(), FileUrl(Root("b.htm")));
  const size_t before = view_->Navigations().size();
  Window().Status().clearMessage();
  // Triggering the script link adds no navigation and puts up a status message.
  items[2]->trigger();
  EXPECT_EQ(view_->Navigations().size(), before);
  EXPECT_FALSE(Window().Status().currentMessage().isEmpty());

  QMenu* tools = items[0]->menu();
  ASSERT_NE(tools, nullptr);
  // A subfolder's menu stays empty until it is about to show, and then lists its links.
  EXPECT_TRUE(tools->actions().isEmpty());
  emit tools->aboutToShow();
  ASSERT_EQ(tools->actions().size(), 1);
  tools->actions().front()->trigger();
  EXPECT_EQ(Shown(), QUrl("https://example.org/"));

  // Opening the root again lists what is there now.
  std::filesystem::remove_all(favorites + "Tools");
  // The root is read again on each opening, so the removed Tools folder drops out and two links
  // remain.
  emit menu->aboutToShow();
  EXPECT_EQ(menu->actions().size(), 2);
}

// Typed text goes through the same checks as the command line, with blanks trimmed. An accepted
// address shows in the box in display form, and its trimmed text goes first in the list. Refused
// or empty text navigates nowhere and sets a status message.
TEST_F(ToolbarCommandsTest, AddressBoxNavigatesOrRefusesAsTheCommandLine) {
  struct Case {
    QString typed;
    std::optional<QUrl> shown;  // none: refused
  };
  const std::vector<Case> cases = {
      {"b.htm", FileUrl(Root("b.htm"))},
      {"  https://example.org/x  ", QUrl("https://example.org/x")},
      {"javascript:alert(1)", std::nullopt},
      {"", std::nullopt},
      {QString(5000, 'a'), std::nullopt},
  };
  AddressToolbar& bar = Window().AddressBar();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed.left(30).toStdString());
    const size_t before = view_->Navigations().size();
    Window().Status().clearMessage();
    bar.Box().setEditText(c.typed);
    QTest::keyClick(bar.Box().lineEdit(), Qt::Key_Return);
    if (c.shown) {
      EXPECT_EQ(Shown(), *c.shown);
      EXPECT_EQ(bar.Box().currentText(), c.shown->toDisplayString());
      EXPECT_EQ(bar.Box().itemText(0), c.typed.trimmed());
    } else {
      EXPECT_EQ(view_->Navigations().size(), before);
      EXPECT_FALSE(Window().Status().currentMessage().isEmpty());
    }
  }
  // Only the two accepted addresses were added to the list.
  EXPECT_EQ(bar.Box().count(), 2);
  EXPECT_EQ(bar.Box().lineEdit()->placeholderText(), "Navigate to URL");
}

// View as text runs a script that holds the page's body text, escaped inside a pre element.
// Unchecking reloads the page exactly once, and showing another page unchecks the item.
TEST_F(ToolbarCommandsTest, ViewAsTextShowsEscapedTextAndUncheckingReloads) {
  Window().ShowAddress("a.htm");
  view_->SetBodyText("<b>x & \"y\"</b>");
  QAction* asText = Window().NavigationBar().Settings().Item("View as text");
  asText->trigger();
  EXPECT_TRUE(asText->isChecked());
  ASSERT_FALSE(view_->Scripts().empty());
  EXPECT_TRUE(view_->Scripts().back().contains("<pre>&lt;b&gt;x &amp; &quot;y&quot;&lt;/b&gt;</pre>"))
      << view_->Scripts().back().toStdString();
  const int loads = view_->Loads();
  asText->trigger();
  EXPECT_EQ(view_->Loads(), loads + 1);
  EXPECT_FALSE(asText->isChecked());

  // Another page unchecks it.
  asText->trigger();
  Window().ShowAddress("b.htm");
  EXPECT_FALSE(asText->isChecked());
}

// Set default page stores the shown location relative to the help root when it lies inside the
// root. A web address or a file elsewhere is stored as given.
TEST_F(ToolbarCommandsTest, SetDefaultPageStoresTheLocationRelativeWhenInside) {
  Write(folder_.Path("elsewhere/c.htm"), "c");
  struct Case {
    std::string shown;
    std::string stored;
  };
  const std::vector<Case> cases = {
      {"b.htm", "b.htm"},
      {"Documentation/Introduction.htm", "Documentation/Introduction.htm"},
      {"https://example.org/", "https://example.org/"},
      {folder_.Path("elsewhere/c.htm"), folder_.Path("elsewhere/c.htm")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Window().ShowAddress(c.shown);
    Window().NavigationBar().Settings().Item("Set default page")->trigger();
    EXPECT_EQ(Window().Settings().DefaultPage, c.stored);
  }
}

TEST_F(ToolbarCommandsTest, PagePropertiesTellTitleAddressTypeAndSize) {
  Window();
  view_->SetTitle(FileUrl(Root("a.htm")), "Alpha");
  Window().ShowAddress("a.htm");
  std::map<QString, QString> values;
  dialogs_.script = [&](QDialog& dialog) {
    // The reference cast requires the dialog to be a PagePropertiesDialog; returning false closes
    // it unaccepted once its rows are read.
    auto& properties = dynamic_cast<PagePropertiesDialog&>(dialog);
    for (const char* row : {"Title", "Address", "Type", "Size"}) values[row] = properties.Value(row);
    return false;
  };
  Window().NavigationBar().Settings().Item("Page properties")->trigger();
  EXPECT_EQ(values["Title"], "Alpha");
  EXPECT_EQ(values["Address"], FileUrl(Root("a.htm")).toDisplayString());
  EXPECT_FALSE(values["Type"].isEmpty());
  // a.htm holds the single character a, hence "1 bytes".
  EXPECT_TRUE(values["Size"].contains("1 bytes")) << values["Size"].toStdString();
}

// With no Images settings, every toolbar uses 16-pixel icons and the style's own button layout.
// Large and Captions give 32 pixels and captions under the icons.
TEST_F(ToolbarCommandsTest, ImagesSettingsSetIconSizeAndCaptions) {
  struct Case {
    const char* images;
    int side;
    Qt::ToolButtonStyle style;
  };
  const std::vector<Case> cases = {
      {"", 16, Qt::ToolButtonFollowStyle},
      {"[Images]\nLarge=1\nCaptions=1\n", 32, Qt::ToolButtonTextUnderIcon},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.images);
    window_.reset();
    Write(Config("help.cfg"), c.images);
    for (QToolBar* bar : Window().findChildren<QToolBar*>()) {
      EXPECT_EQ(bar->iconSize(), QSize(c.side, c.side)) << bar->objectName().toStdString();
      EXPECT_EQ(bar->toolButtonStyle(), c.style);
    }
  }
}

}  // namespace
}  // namespace stylewick
