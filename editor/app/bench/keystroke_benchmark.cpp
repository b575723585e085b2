// One keystroke in the real main window, offscreen: from the change of the
// text until every view (messages, navigator, quick jump, status bar, the
// property inspector and its information panel) shows the new analysis.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "editor/app/analysis_cycle.h"
#include "editor/app/bench/bench_window.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/inspector_host.h"
#include "inspector/property_grid.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

const std::string kBootstrap = std::string(STYLEWICK_SOURCE_DIR) + "/engine/tests/data/real/bootstrap.css";

// The first bytes of Bootstrap up to the end of a rule.
std::string Prefix(size_t bytes) {
  std::string text = ReadFileBytes(kBootstrap);
  size_t end = text.find("}\n", bytes);
  return text.substr(0, end == std::string::npos ? text.size() : end + 2);
}

// Bootstrap repeated up to about bytes.
std::string Repeated(size_t bytes) {
  const std::string once = ReadFileBytes(kBootstrap);
  std::string text;
  while (text.size() < bytes) text += once;
  return text;
}

// The rows the grid shows, expanded or not.
int InspectorRows(TCSSPropEditor& grid) {
  int rows = 0;
  ForEachRow(grid.Rows().Root(), [&](const PropRow&) { ++rows; });
  return rows;
}

// bytes: a prefix of Bootstrap that long; 0: Bootstrap; above Bootstrap's size: Bootstrap repeated.
// Typing goes into a declaration value in the middle of the text, or after
// the first match of where when it is given.
void Keystroke(benchmark::State& state, size_t bytes, const char* where = nullptr) {
  bench::BenchWindow bench;
  TForm1& window = bench.Window();
  const std::string path = bench.Path("sheet.css");
  const size_t bootstrap = ReadFileBytes(kBootstrap).size();
  WriteFileAtomically(path, bytes == 0 ? ReadFileBytes(kBootstrap) : bytes > bootstrap ? Repeated(bytes) : Prefix(bytes));
  if (!window.Files().OpenDocument(path)) {
    state.SkipWithError("cannot open the stylesheet");
    return;
  }
  QApplication::processEvents();
  CssEditor& editor = window.Editor();
  AnalysisCycle& cycle = window.Cycle();
  const std::string text = editor.Utf8Text();
  const size_t from = where ? text.find(where) : text.size() / 2;
  const int at = int(text.find(';', from == std::string::npos ? 0 : from));
  editor.SetCaretOffset(at);
  cycle.SelectNodeAtCaret(CaretMove::Mouse);
  QApplication::processEvents();
  TCSSPropEditor& grid = window.Inspector().Grid();
  bool insert = true;
  for (auto _ : state) {
    const int before = cycle.AnalysisCount();
    if (insert) editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
    else editor.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
    insert = !insert;
    while (cycle.AnalysisCount() == before) QApplication::processEvents();
    // The grid and the information panel paint what the analysis gave them.
    QApplication::processEvents();
  }
  state.counters["parse_ms"] = cycle.LastMilliseconds();
  state.counters["inspector_rows"] = InspectorRows(grid);
  state.SetLabel(std::to_string(editor.TextLength()) + " bytes");
}

void BM_Keystroke30KB(benchmark::State& state) { Keystroke(state, 30 * 1024); }
void BM_KeystrokeBootstrap(benchmark::State& state) { Keystroke(state, 0); }
void BM_Keystroke5MB(benchmark::State& state) { Keystroke(state, 5 << 20); }
// In the rule of Bootstrap's custom properties, which the inspector lists one by one.
void BM_KeystrokeBootstrapRoot(benchmark::State& state) { Keystroke(state, 0, ":root {"); }

BENCHMARK(BM_Keystroke30KB)->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_KeystrokeBootstrap)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_KeystrokeBootstrapRoot)->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK(BM_Keystroke5MB)->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
}  // namespace stylewick
