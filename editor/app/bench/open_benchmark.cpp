// Opening a hostile stylesheet in the real main window, offscreen: from the
// open command until every view shows the analysis, and the memory that
// takes at its peak beyond what the window held before.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <fstream>
#include <string>

#include "editor/app/bench/bench_window.h"
#include "editor/app/document_manager.h"
#include "engine/tests/hostile_sheets.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

// A "VmRSS" or "VmHWM" figure of this process in bytes.
double ProcessMemory(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind(field + ":", 0) == 0) return std::stod(line.substr(field.size() + 1)) * 1024;
  return 0;
}

// Starts a new peak ("VmHWM") at the present resident size.
void ResetPeakMemory() { std::ofstream("/proc/self/clear_refs") << "5"; }

void Settle() {
  for (int k = 0; k < 3; ++k) {
    QApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

void OpenHostile(benchmark::State& state, const char* token) {
  bench::BenchWindow bench;
  TForm1& window = bench.Window();
  const std::string path = bench.Path("hostile.css");
  const std::string text = testing::HostileText(token);
  WriteFileAtomically(path, text);
  double peak = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Settle();
    const double before = ProcessMemory("VmRSS");
    ResetPeakMemory();
    state.ResumeTiming();
    if (!window.Files().OpenDocument(path)) {
      state.SkipWithError("cannot open the stylesheet");
      return;
    }
    Settle();
    window.grab();  // every view painted once
    state.PauseTiming();
    peak = std::max(peak, ProcessMemory("VmHWM") - before);
    window.Files().CloseAllDocuments();
    state.ResumeTiming();
  }
  state.counters["peak_mb"] = peak / (1 << 20);
  state.counters["peak_per_byte"] = peak / static_cast<double>(text.size());
}

const bool kRegistered = [] {
  for (const testing::HostileSheet& sheet : testing::kHostileSheets)
    benchmark::RegisterBenchmark((std::string("BM_OpenHostile/") + sheet.Name).c_str(), OpenHostile, sheet.Token)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(2);
  return true;
}();

}  // namespace
}  // namespace stylewick
