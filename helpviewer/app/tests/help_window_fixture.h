/*
 * Builds a help window over a fake page view inside a temporary folder. The constructor writes an
 * introduction page, two pages and a keyword index under the help root. Window() creates the
 * window lazily from the config, data and runtime subfolders. Tests can therefore write settings,
 * or give the fake view titles and links, before first calling Window(), and can reset window_ to
 * get a fresh window that reads them again. view_ points into the view the window owns, and it is
 * set again each time Window() builds a new one.
 */
#pragma once
// A help window on a fake page view over a private help root, config and
// runtime folder (XDG_RUNTIME_DIR too, for the channel).

#include <QTest>
#include <filesystem>
#include <fstream>
#include <memory>

#include <gtest/gtest.h>

#include "desktop/testing/scripted_dialogs.h"
#include "desktop/tests/local_channel_fixture.h"
#include "helpviewer/app/help_window.h"
#include "helpviewer/app/tests/fake_page_view.h"

namespace stylewick {

class HelpWindowFixture : public LocalChannelFixture {
protected:
  HelpWindowFixture() {
    Write(Root("Documentation/Introduction.htm"), "<title>Intro</title>");
    Write(Root("a.htm"), "a");
    Write(Root("b.htm"), "b");
    Write(Root("index.txt"), "a.htm=\"alpha\",\"beta\"\nb.htm=\"beta two\"\n");
  }

  std::string Root(const std::string& relative = "") const { return folder_.Path("data/help_system/" + relative); }
  std::string Config(const std::string& name) const { return folder_.Path("config/" + name); }
  static QUrl FileUrl(const std::string& path) { return QUrl::fromLocalFile(QString::fromStdString(path)); }

  static void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << text;
  }

  HelpWindow& Window() {
    if (!window_) {
      auto view = std::make_unique<FakePageView>();
      view_ = view.get();
      window_ = std::make_unique<HelpWindow>(
          HelpPaths(folder_.Path("config"), folder_.Path("data"), folder_.Path("runtime")), std::move(view), &dialogs_);
    }
    return *window_;
  }
  QUrl Shown() { return Window().View().Location(); }

  void ShowExposed() {
    Window().show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window()));
    EXPECT_FALSE(Window().grab().isNull());
  }

  TemporaryFolder folder_;
  ScriptedDialogService dialogs_;  // outlives the window
  std::unique_ptr<HelpWindow> window_;
  FakePageView* view_ = nullptr;
};

}  // namespace stylewick
