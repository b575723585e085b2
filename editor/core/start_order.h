#pragma once
// The order in which the editor makes its windows at start, and what the
// splash screen says on the way.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

// The caption the splash's progress line starts with.
inline constexpr std::string_view kInfoInit = "Initialize";

enum class StartWindow {
  MainWindow,
  Splash,
  ToolbarCustomisation,
  PrintPreview,
  FullScreen,
  ValidatorState,
};

struct StartStep {
  StartWindow Window;
  // Repaint the splash once this window exists.
  bool RepaintSplash = false;
  // Progress texts shown, in order, once this window exists.
  std::vector<std::string> SplashTexts;
};

// The editor's start steps, in order; `initText` is the caption the
// progress texts are made from.
std::vector<StartStep> EditorStartOrder(std::string_view initText = kInfoInit);

// Every progress text of `steps`, in the order they are shown.
std::vector<std::string> SplashTexts(const std::vector<StartStep>& steps);

// What a walk over the steps asks of the program. `Create` makes a window and
// answers false where the program has no such window (yet), or makes it on
// first use; its texts are shown all the same.
struct StartActions {
  std::function<bool(StartWindow)> Create;
  std::function<void()> RepaintSplash;
  std::function<void(const std::string&)> ShowText;
};

// Walks `steps` in order; returns the windows that were made.
std::vector<StartWindow> WalkStartOrder(const std::vector<StartStep>& steps, const StartActions& actions);

}  // namespace stylewick
