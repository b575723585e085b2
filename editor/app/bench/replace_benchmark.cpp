// Replace-all in the real main window, offscreen: from the command until
// every view shows the analysis of the replaced text.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/app/analysis_cycle.h"
#include "editor/app/bench/bench_window.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/search_commands.h"

namespace stylewick {
namespace {

void BM_ReplaceAllBootstrap(benchmark::State& state) {
  bench::BenchWindow bench;
  TForm1& window = bench.Window();
  if (!bench.OpenBootstrap(state)) return;
  SearchState& search = window.Search().State();
  search.Options = {};
  search.Continue = false;
  // "color" becomes "colour" and back again, 1,194 matches either way.
  bool forth = true;
  int replaced = 0;
  for (auto _ : state) {
    search.SearchText = forth ? "color" : "colour";
    search.ReplaceText = forth ? "colour" : "color";
    forth = !forth;
    const int before = window.Cycle().AnalysisCount();
    const size_t length = size_t(window.Editor().TextLength());
    if (!window.Search().RunSearch(false, true)) {
      state.SkipWithError("nothing replaced");
      return;
    }
    replaced = int(std::abs(window.Editor().TextLength() - int(length)));
    while (window.Cycle().AnalysisCount() == before) QApplication::processEvents();
    QApplication::processEvents();
  }
  state.counters["matches"] = replaced;
}

BENCHMARK(BM_ReplaceAllBootstrap)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
}  // namespace stylewick
