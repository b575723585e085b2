/*
 * Builds the fixed list of start steps and walks it through callbacks the caller supplies, so the
 * window order and the splash texts can be checked without real windows. EditorStartOrder fixes
 * the order and attaches progress texts made from the caption, SplashTexts flattens those texts,
 * and WalkStartOrder drives Create, RepaintSplash and ShowText step by step.
 */
#include "editor/core/start_order.h"

namespace stylewick {

namespace {

// Appends count dots to the caption: Dots("Initialize", 2) gives "Initialize..".
std::string Dots(std::string_view text, int count) { return std::string(text) + std::string(count, '.'); }

}  // namespace

std::vector<StartStep> EditorStartOrder(std::string_view initText) {
  return {
      {StartWindow::MainWindow, false, {}},
      {StartWindow::Splash, false, {}},
      {StartWindow::ToolbarCustomisation, true, {}},
      {StartWindow::PrintPreview, false, {Dots(initText, 2)}},
      {StartWindow::FullScreen, false, {Dots(initText, 4)}},
      // The last text follows at once: nothing is left to make.
      {StartWindow::ValidatorState, false, {Dots(initText, 6), Dots(initText, 8)}},
  };
}

std::vector<std::string> SplashTexts(const std::vector<StartStep>& steps) {
  std::vector<std::string> texts;
  for (const StartStep& step : steps) texts.insert(texts.end(), step.SplashTexts.begin(), step.SplashTexts.end());
  return texts;
}

std::vector<StartWindow> WalkStartOrder(const std::vector<StartStep>& steps, const StartActions& actions) {
  std::vector<StartWindow> made;
  for (const StartStep& step : steps) {
    // A callback that is not set is skipped. Texts are still shown when Create answers false, but
    // only the windows it accepted are returned.
    if (actions.Create && actions.Create(step.Window)) made.push_back(step.Window);
    if (step.RepaintSplash && actions.RepaintSplash) actions.RepaintSplash();
    if (actions.ShowText)
      for (const std::string& text : step.SplashTexts) actions.ShowText(text);
  }
  return made;
}

}  // namespace stylewick
