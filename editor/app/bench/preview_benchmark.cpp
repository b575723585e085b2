// One keystroke with the live preview beside the text ("Split vertically"):
// from the change of the text until the browser has loaded the new page and
// painted it (the load's end, then a frame the page asks for).
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QWebEnginePage>
#include <algorithm>
#include <vector>

#include "editor/app/analysis_cycle.h"
#include "editor/app/bench/bench_window.h"
#include "editor/app/css_editor.h"
#include "editor/app/document_manager.h"
#include "editor/app/full_preview_panel.h"
#include "editor/app/page_tabs.h"
#include "editor/app/preview_view.h"
#include "editor/app/preview_web_page.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

const std::string kBootstrap = std::string(STYLEWICK_SOURCE_DIR) + "/engine/tests/data/real/bootstrap.css";

// The first bytes of Bootstrap up to the end of a rule; all of it for 0.
std::string Sheet(size_t bytes) {
  std::string text = ReadFileBytes(kBootstrap);
  if (bytes == 0) return text;
  // With bytes 0 the whole sheet is used. Otherwise it is cut after the first "}\n" at or past
  // bytes, so it ends on a whole rule: a match at 30750 for bytes 30720 gives 30752 bytes.
  size_t end = text.find("}\n", bytes);
  return text.substr(0, end == std::string::npos ? text.size() : end + 2);
}

// Polls done while running events for up to 5 ms a round, and returns false once the limit, 60
// seconds by default, has passed.
bool WaitUntil(const std::function<bool()>& done, int milliseconds = 60000) {
  QElapsedTimer clock;
  clock.start();
  while (!done()) {
    if (clock.elapsed() > milliseconds) return false;
    QApplication::processEvents(QEventLoop::AllEvents, 5);
  }
  return true;
}

// Waits for the frame after the page's next paint.
bool WaitForPaint(QWebEnginePage& page, int round) {
  // The round number makes each title new, so a title left by an earlier round cannot end this
  // wait.
  const QString mark = QString("painted %1").arg(round);
  // The inner callback runs one frame after the outer one, which is after the page has painted.
  page.runJavaScript(QString("requestAnimationFrame(() => requestAnimationFrame(() => { document.title = '%1'; }))")
                         .arg(mark));
  return WaitUntil([&] { return page.title() == mark; });
}

void BM_LivePreviewKeystroke(benchmark::State& state, size_t bytes) {
  bench::BenchWindow bench;
  TForm1& window = bench.Window();
  const std::string path = bench.Path("sheet.css");
  WriteFileAtomically(path, Sheet(bytes));
  if (!window.Files().OpenDocument(path)) {
    state.SkipWithError("cannot open the stylesheet");
    return;
  }
  PreviewView& view = window.FullPreview().View();
  // The wait needs a first finished load of the preview before any keystroke is timed.
  window.EditorPages().setCurrentIndex(PageTabs::SplitVertically);
  if (!WaitUntil([&] { return view.LoadCount() > 0 && !view.Busy(); })) {
    state.SkipWithError("the preview never loaded");
    return;
  }
  CssEditor& editor = window.Editor();
  AnalysisCycle& cycle = window.Cycle();
  const std::string text = editor.Utf8Text();
  editor.SetCaretOffset(int(text.find(';', text.size() / 2)));
  bool insert = true;
  int round = 0;
  std::vector<double> times;
  for (auto _ : state) {
    QElapsedTimer clock;
    clock.start();
    const int loads = view.LoadCount();
    const int analyses = cycle.AnalysisCount();
    // Insert and delete alternate, so the text stays within one character of its opening length.
    if (insert) editor.SendScintilla(QsciScintillaBase::SCI_ADDTEXT, 1UL, "x");
    else editor.SendScintilla(QsciScintillaBase::SCI_DELETEBACK);
    insert = !insert;
    // A new analysis, a new finished load and then a painted frame are all needed before the round
    // counts.
    if (!WaitUntil([&] { return cycle.AnalysisCount() > analyses && view.LoadCount() > loads && !view.Busy(); }) ||
        !WaitForPaint(*view.Page(), ++round)) {
      state.SkipWithError("the preview did not follow");
      return;
    }
    const double seconds = clock.nsecsElapsed() / 1e9;
    // Reported as the iteration's time, since these benchmarks run with UseManualTime.
    state.SetIterationTime(seconds);
    times.push_back(seconds * 1000);
  }
  std::sort(times.begin(), times.end());
  // For an even count the upper middle is taken: of 4 sorted times, index 2.
  if (!times.empty()) state.counters["median_ms"] = times[times.size() / 2];
  state.SetLabel(std::to_string(editor.TextLength()) + " bytes");
}

BENCHMARK_CAPTURE(BM_LivePreviewKeystroke, 30KB, 30 * 1024)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(3.0);
BENCHMARK_CAPTURE(BM_LivePreviewKeystroke, Bootstrap, 0)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(5.0);

}  // namespace
}  // namespace stylewick
