// The help window with a fake page view: requests from the command line and
// over the channel, the start page, history, settings and Escape.
#include <QSignalSpy>
#include <QTest>
#include <algorithm>
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "helpviewer/app/help_status_bar.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/app/navigation_toolbar.h"
#include "helpviewer/app/tests/help_window_fixture.h"
#include "services/html/html_launch.h"
#include "services/ini_file.h"

namespace stylewick {
namespace {

using HelpWindowTest = HelpWindowFixture;

// One window takes every case in turn, so each expectation is what that single call leaves shown.
// No arguments and a lone "-s" both fall back to the start page. "-n" resolves a relative name
// against the help root, and "-g" quotes the phrase into a web search. "-s" opens the only page
// for "alpha" but the runtime results page for "beta".
TEST_F(HelpWindowTest, CommandLineOpensWhatItNames) {
  struct Case {
    std::vector<std::string> arguments;
    bool acted;
    QUrl shown;
  };
  const std::vector<Case> cases = {
      {{}, true, FileUrl(Root("Documentation/Introduction.htm"))},
      {{"-n", "https://example.org/a"}, true, QUrl("https://example.org/a")},
      {{"-n", "b.htm"}, true, FileUrl(Root("b.htm"))},
      {{"-g", "css grid"}, true, QUrl("https://www.google.com/search?q=%22css%20grid%22")},
      {{"-s", "alpha"}, true, FileUrl(Root("a.htm"))},
      {{"-s", "beta"}, true, FileUrl(folder_.Path("runtime/results.htm"))},
      // One item only: the start page.
      {{"-s"}, true, FileUrl(Root("Documentation/Introduction.htm"))},
  };
  for (const Case& c : cases) {
    // Labels the case by its first two arguments, or "(none)" for the empty list, so a failure
    // names its case.
    SCOPED_TRACE(c.arguments.empty() ? "(none)" : c.arguments[0] + " " + (c.arguments.size() > 1 ? c.arguments[1] : ""));
    EXPECT_EQ(Window().ActOnArguments(c.arguments), c.acted);
    EXPECT_EQ(Shown(), c.shown);
  }
}

// A script address, a data address and a 5000-character string are all refused: the fake view
// records no navigation and the status bar gets a message.
TEST_F(HelpWindowTest, RefusedAddressesNavigateNowhereAndAreTold) {
  for (const std::string& address :
       std::vector<std::string>{"javascript:alert(1)", "data:text/html,<b>x</b>", std::string(5000, 'a')}) {
    SCOPED_TRACE(address.substr(0, 30));
    EXPECT_FALSE(Window().ActOnArguments({"-n", address}));
    EXPECT_TRUE(view_->Navigations().empty());
    EXPECT_FALSE(Window().Status().currentMessage().isEmpty());
    // Cleared so that the next address must put up its own message.
    Window().Status().clearMessage();
  }
}

// DefaultPage is taken relative to the help root. A page that does not exist there and an empty
// setting both give about:blank, while a web address is kept as written.
TEST_F(HelpWindowTest, StartPageFallsBackToBlank) {
  struct Case {
    const char* defaultPage;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"Documentation/Introduction.htm", Root("Documentation/Introduction.htm")},
      {"missing.htm", "about:blank"},
      {"", "about:blank"},
      {"https://example.org/", "https://example.org/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.defaultPage);
    Window().Settings().DefaultPage = c.defaultPage;
    EXPECT_EQ(Window().StartPage(), c.expected);
  }
}

// Kind 0 opens an address after trimming its blanks, 1 searches the index, 2 shows the start page
// whatever the text, and 4 searches the web. Kind 5, a script address and an overlong one are
// refused, leave the page as it was and set a status message.
TEST_F(HelpWindowTest, KindsOverTheChannel) {
  ASSERT_TRUE(Window().ListenForRequests());
  struct Case {
    uint32_t kind;
    QByteArray text;
    LocalChannelSendResult::Status status;
    QUrl shown;  // empty: unchanged
  };
  const std::vector<Case> cases = {
      {0, "  b.htm  ", LocalChannelSendResult::Sent, FileUrl(Root("b.htm"))},
      {1, "alpha", LocalChannelSendResult::Sent, FileUrl(Root("a.htm"))},
      {2, "ignored", LocalChannelSendResult::Sent, FileUrl(Root("Documentation/Introduction.htm"))},
      {4, "x", LocalChannelSendResult::Sent, QUrl("https://www.google.com/search?q=%22x%22")},
      {0, "javascript:alert(1)", LocalChannelSendResult::Refused, {}},
      {5, "a.htm", LocalChannelSendResult::Refused, {}},
      {0, QByteArray(5000, 'a'), LocalChannelSendResult::Refused, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Taken before sending, because refused cases compare with whatever the previous case left
    // shown.
    const QUrl before = Shown();
    EXPECT_EQ(SendServed(kHelpViewerCaption, c.kind, c.text).status, c.status);
    EXPECT_EQ(Shown(), c.shown.isEmpty() ? before : c.shown);
    if (c.status == LocalChannelSendResult::Refused) {
      EXPECT_FALSE(Window().Status().currentMessage().isEmpty());
    }
  }
}

// Kind 3 closes the window. QTRY_VERIFY keeps processing events until the window is hidden, so the
// close may come after SendServed returns. The settings file must then hold the Style Heigth key
// and a stored layout.
TEST_F(HelpWindowTest, KindThreeClosesAndWritesSettings) {
  ShowExposed();
  ASSERT_TRUE(Window().ListenForRequests());
  EXPECT_EQ(SendServed(kHelpViewerCaption, 3, "").status, LocalChannelSendResult::Sent);
  QTRY_VERIFY(!Window().isVisible());
  IniFile ini;
  ini.LoadFromFile(Config("help.cfg"));
  EXPECT_TRUE(ini.ValueExists("Style", "Heigth"));
  EXPECT_FALSE(ini.ReadString(kLayoutSection, kLayoutKey, "").empty());
}

TEST_F(HelpWindowTest, PageOpenedTwiceGivesOneHistoryItem) {
  const QUrl page = FileUrl(Root("a.htm"));
  // Built first so that view_ exists and the title is in place before the page is shown.
  Window();
  view_->SetTitle(page, "Alpha page");
  QSignalSpy changed(&Window(), &HelpWindow::HistoryChanged);
  Window().ShowAddress("a.htm");
  Window().ShowAddress("b.htm");
  Window().ShowAddress("a.htm");
  // Three opens of two locations give two items: the repeat of a.htm adds none, and HistoryChanged
  // fires twice.
  ASSERT_EQ(Window().History().Items().size(), 2u);
  EXPECT_EQ(Window().History().Items()[0].caption, "Alpha page");
  // No title: the location.
  EXPECT_EQ(Window().History().Items()[1].caption, Root("b.htm"));
  EXPECT_EQ(changed.count(), 2);
}

// After a load, panel 0 reads Complete and panel 1 the location. Panel 3 has text for the local
// page and none for the web address.
TEST_F(HelpWindowTest, LoadedPageFillsTheStatusBar) {
  Window().ShowAddress("a.htm");
  EXPECT_EQ(Window().Status().PanelText(0), "Complete");
  EXPECT_EQ(Window().Status().PanelText(1), QString::fromStdString(Root("a.htm")));
  EXPECT_FALSE(Window().Status().PanelText(3).isEmpty());
  Window().ShowAddress("https://example.org/");
  EXPECT_TRUE(Window().Status().PanelText(3).isEmpty());
}

TEST_F(HelpWindowTest, SettingsReadAtStartWrittenAtClose) {
  // Written before the first Window(), so the new window takes its geometry from it. Closing
  // rewrites the Style keys and keeps the unrelated Custom section.
  Write(Config("help.cfg"), "[Style]\nLeft=50\nTop=60\nWidth=500\nHeigth=400\n[Custom]\nKept=1\n");
  EXPECT_EQ(Window().geometry(), QRect(50, 60, 500, 400));
  Window().setGeometry(70, 80, 640, 480);
  Window().close();
  IniFile ini;
  ini.LoadFromFile(Config("help.cfg"));
  EXPECT_EQ(ini.ReadInteger("Style", "Left", 0), 70);
  EXPECT_EQ(ini.ReadInteger("Style", "Heigth", 0), 480);
  EXPECT_EQ(ini.ReadString("Custom", "Kept", ""), "1");
}

// Escape hides the shown window, and closing that way still writes the config file.
TEST_F(HelpWindowTest, EscapeClosesTheWindow) {
  ShowExposed();
  QTest::keyClick(&Window(), Qt::Key_Escape);
  EXPECT_FALSE(Window().isVisible());
  EXPECT_TRUE(std::filesystem::exists(Config("help.cfg")));
}

TEST(HelpStatusBarTest, ProgressText) {
  struct Case {
    int position, maximum;
    const char* text;
  };
  // The percentage is rounded, so 1 of 3 gives 33 % and 2 of 3 gives 67 %. Position 0 and any zero
  // maximum give Complete, while 100 of 100 gives 100 %.
  for (const Case& c : std::vector<Case>{{0, 100, "Complete"}, {50, 100, "50 %"}, {1, 3, "33 %"}, {2, 3, "67 %"},
                                         {100, 100, "100 %"}, {5, 0, "Complete"}, {0, 0, "Complete"}}) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(ProgressText(c.position, c.maximum), c.text);
  }
}

// Each character of Buttons stands for one toolbar item in order, and a '0' hides that item. A
// shorter string leaves the rest shown, so "10111111110" hides Back and History and an empty
// string hides nothing.
TEST_F(HelpWindowTest, ButtonsSettingHidesToolbarItems) {
  struct Case {
    const char* buttons;
    std::vector<int> hidden;
  };
  const std::vector<Case> cases = {
      {"11111111111", {}},
      // Ten places: the eleventh item, "History", stays.
      {"0000000000",
       {helpbutton::Open, helpbutton::Back, helpbutton::Forward, helpbutton::Refresh, helpbutton::Stop, helpbutton::Home,
        helpbutton::PageSetup, helpbutton::Print, helpbutton::Bookmarks, helpbutton::Favorites}},
      {"10111111110", {helpbutton::Back, helpbutton::History}},
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.buttons);
    // Dropped before the config is written, so the next Window() builds a window that reads the
    // new Buttons value.
    window_.reset();
    Write(Config("help.cfg"), std::string("[Defaults]\nButtons=") + c.buttons + "\n");
    NavigationToolbar& bar = Window().NavigationBar();
    for (int button = 0; button < helpbutton::Count; ++button) {
      if (!bar.Item(button)) continue;
      const bool hidden = std::find(c.hidden.begin(), c.hidden.end(), button) != c.hidden.end();
      EXPECT_EQ(bar.Item(button)->isVisible(), !hidden) << bar.Item(button)->text().toStdString();
    }
  }
  for (int button = 0; button < helpbutton::Count; ++button)
    EXPECT_NE(Window().NavigationBar().Item(button), nullptr) << button;
  EXPECT_EQ(Window().NavigationBar().Item(helpbutton::History)->text(), "History");
}

// After two pages Back is on while Forward and Stop are off. Going Back turns Forward on, and Home
// shows the start page.
TEST_F(HelpWindowTest, NavigationItemsFollowTheView) {
  ShowExposed();
  NavigationToolbar& bar = Window().NavigationBar();
  Window().ShowAddress("a.htm");
  Window().ShowAddress("b.htm");
  EXPECT_TRUE(bar.Item(helpbutton::Back)->isEnabled());
  EXPECT_FALSE(bar.Item(helpbutton::Forward)->isEnabled());
  EXPECT_FALSE(bar.Item(helpbutton::Stop)->isEnabled());
  bar.Item(helpbutton::Back)->trigger();
  EXPECT_EQ(Shown(), FileUrl(Root("a.htm")));
  EXPECT_TRUE(bar.Item(helpbutton::Forward)->isEnabled());
  bar.Item(helpbutton::Home)->trigger();
  EXPECT_EQ(Shown(), FileUrl(Root("Documentation/Introduction.htm")));
}

}  // namespace
}  // namespace stylewick
