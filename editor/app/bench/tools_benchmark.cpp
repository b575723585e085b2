// "Format all" in the real main window, offscreen: from the command until
// every view shows the analysis of the formatted text.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/app/analysis_cycle.h"
#include "editor/app/bench/bench_window.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/stylesheet_tools.h"

namespace stylewick {
namespace {

void BM_FormatAllBootstrap(benchmark::State& state) {
  bench::BenchWindow bench;
  TForm1& window = bench.Window();
  if (!bench.OpenBootstrap(state)) return;
  const std::string original = window.Editor().Utf8Text();
  for (auto _ : state) {
    window.Tools().FormatAll();
    QApplication::processEvents();
    state.PauseTiming();
    // Back to the unformatted text, or the next run would change nothing.
    window.Editor().undo();
    QApplication::processEvents();
    if (window.Editor().Utf8Text() != original) {
      state.SkipWithError("undo did not give back the text");
      return;
    }
    state.ResumeTiming();
  }
}

BENCHMARK(BM_FormatAllBootstrap)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace stylewick
