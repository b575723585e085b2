// Completion in the real main window, offscreen, on Bootstrap's stylesheet:
// opening the property list in a rule, and filtering the open list on one
// typed character, each until the list has painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QKeyEvent>
#include <QListView>

#include "editor/app/bench/bench_window.h"
#include "editor/app/code_completion.h"
#include "editor/app/completion_popup.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"

namespace stylewick {
namespace {

struct CompletionBench {
  bench::BenchWindow bench;
  int inRule = -1;   // just after a rule's "{": property mode
  int inValue = -1;  // just after a "color:": value mode

  bool Open(benchmark::State& state) {
    TForm1& window = bench.Window();
    if (!bench.OpenBootstrap(state)) return false;
    const std::string text = window.Editor().Utf8Text();
    const size_t rule = text.find(".btn {");
    const size_t value = text.find("color:", rule);
    if (rule == std::string::npos || value == std::string::npos) {
      state.SkipWithError("no rule to complete in");
      return false;
    }
    inRule = int(text.find('{', rule)) + 1;
    inValue = int(value + 6);
    return true;
  }
  // Opens the list at the caret, painted; false when it did not open.
  bool Show() {
    Completion().ShowList(false);
    if (!Completion().IsOpen()) return false;
    Completion().Popup().repaint();
    return true;
  }
  // The caret moved there with the views following it, as the user's click would.
  void PlaceCaret(int offset) {
    bench.Window().Editor().SetCaretOffset(offset);
    QApplication::processEvents();
  }
  CodeCompletion& Completion() const { return bench.Window().Completion(); }
};

void SendKey(QWidget& to, int key, const QString& text) {
  QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
  QApplication::sendEvent(&to, &press);
}

void BM_CompletionOpenPropertyList(benchmark::State& state) {
  CompletionBench bench;
  if (!bench.Open(state)) return;
  size_t rows = 0;
  for (auto _ : state) {
    state.PauseTiming();
    bench.PlaceCaret(bench.inRule);
    state.ResumeTiming();
    if (!bench.Show()) {
      state.SkipWithError("the property list did not open");
      return;
    }
    state.PauseTiming();
    rows = bench.Completion().Model().Rows().size();
    // The value list in between, so every property list is laid out anew.
    bench.Completion().Close();
    bench.PlaceCaret(bench.inValue);
    bench.Show();
    bench.Completion().Close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["rows"] = double(rows);
}

void BM_CompletionFilterOnOneCharacter(benchmark::State& state) {
  CompletionBench bench;
  if (!bench.Open(state)) return;
  bench.PlaceCaret(bench.inRule);
  int shown = 0;
  for (auto _ : state) {
    state.PauseTiming();
    if (!bench.Show()) {
      state.SkipWithError("the property list did not open");
      return;
    }
    QApplication::processEvents();
    CompletionPopup& popup = bench.Completion().Popup();
    state.ResumeTiming();
    SendKey(popup.List(), Qt::Key_C, "c");
    popup.repaint();
    state.PauseTiming();
    shown = popup.ShownCount();
    SendKey(popup.List(), Qt::Key_Backspace, {});
    bench.Completion().Close();
    QApplication::processEvents();
    state.ResumeTiming();
  }
  state.counters["shown"] = shown;
}

BENCHMARK(BM_CompletionOpenPropertyList)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_CompletionFilterOnOneCharacter)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace
}  // namespace stylewick
