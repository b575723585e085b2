/*
 * Tests the editor's start order. SplashTexts lists the growing splash messages. WalkStartOrder
 * runs the order through caller-supplied StartActions, which make the windows, repaint the splash
 * and show texts, and it returns the windows that were made.
 */
#include "editor/core/start_order.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(StartOrder, TheSplashCountsUpAfterThePrintPreviewFullScreenAndValidatorWindows) {
  EXPECT_EQ(SplashTexts(EditorStartOrder()),
            (std::vector<std::string>{"Initialize..", "Initialize....", "Initialize......", "Initialize........"}));
}

TEST(StartOrder, AWalkMakesTheWindowsInOrderAndShowsTheTextsOfSkippedOnes) {
  std::vector<std::string> events;
  StartActions actions;
  // This program has no toolbar customisation window and makes its print
  // preview on first use.
  actions.Create = [&events](StartWindow window) {
    // Reports failure for two windows, to show that the walk goes on and leaves them out of its
    // result.
    const bool made = window != StartWindow::ToolbarCustomisation && window != StartWindow::PrintPreview;
    events.push_back(made ? "make " + std::to_string(static_cast<int>(window)) : "skip");
    return made;
  };
  actions.RepaintSplash = [&events] { events.push_back("repaint"); };
  actions.ShowText = [&events](const std::string& text) { events.push_back(text); };

  // Passes "Init" as the text prefix in place of the default "Initialize".
  const std::vector<StartWindow> made = WalkStartOrder(EditorStartOrder("Init"), actions);

  EXPECT_EQ(made, (std::vector<StartWindow>{StartWindow::MainWindow, StartWindow::Splash, StartWindow::FullScreen,
                                            StartWindow::ValidatorState}));
  // Windows are numbered by their enum value. The splash is repainted after the first skipped
  // window, each text grows by two dots, and four texts are shown, as SplashTexts lists.
  EXPECT_EQ(events, (std::vector<std::string>{"make 0", "make 1", "skip", "repaint", "skip", "Init..", "make 4",
                                              "Init....", "make 5", "Init......", "Init........"}));
}

}  // namespace
}  // namespace stylewick
