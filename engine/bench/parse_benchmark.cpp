// How long a full analysis of a stylesheet takes (parse with every check and
// every report on), and how much memory it needs at its peak.

#include <benchmark/benchmark.h>

#include "heap_counter.h"
#include "hostile_sheets.h"
#include "engine/analysis.h"
#include "engine/spec_file.h"
#include "parse_fixture.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

// A document analysed as the editor analyses it, under the shared level table.
// Without a specification file the small test dictionary is used.
class AnalysedDocument : public TCssRoot {
public:
  explicit AnalysedDocument(const std::string& specificationFile = "") {
    if (specificationFile.empty()) {
      testing::FillTestDictionary(Dictionary().Dictionary());
    } else {
      LoadDictionary(*this, specificationFile);
    }
  }
  void Analyse(const std::string& text) { AnalyseText(*this, text, SharedLevelTable()); }
};

// Framework-like rules with distinct selectors, repeated up to size bytes.
std::string SyntheticSheet(size_t size) {
  std::string sheet;
  sheet.reserve(size + 512);
  for (int i = 0; sheet.size() < size; ++i) {
    std::string n = std::to_string(i);
    sheet += ".card-" + n + " > .title:hover, .btn-" + n + "[data-x=\"1\"] {\n  margin: 0 auto;\n  padding: 1px;\n"
             "  color: red;\n  background-color: #fff; /* note */\n  display: flex !important;\n}\n"
             "@media (min-width: 768px) {\n  .col-" + n + " { width: 50%; height: 2em }\n}\n";
  }
  return sheet;
}

// fresh: every analysis is the document's first, with nothing remembered
// from the one before (as on opening a file); otherwise each one repeats the
// last (as after a keystroke).
void Analyse(benchmark::State& state, const std::string& text, const std::string& specificationFile = "",
             bool fresh = false) {
  AnalysedDocument doc(specificationFile);
  doc.Analyse(text);  // compiles the expressions the text needs, once per dictionary
  for (auto _ : state) {
    if (fresh) {
      state.PauseTiming();
      doc.ForgetCheckResults();
      state.ResumeTiming();
    }
    doc.Analyse(text);
    benchmark::DoNotOptimize(doc.NodeCount);
  }
  // Peak memory of one more analysis, the old tree freed first.
  doc.Parse("");
  size_t before = bench::HeapInUse();
  bench::ResetHeapPeak();
  doc.Analyse(text);
  double peak = static_cast<double>(bench::HeapPeak() - before) + static_cast<double>(text.size());
  state.counters["bytes"] = static_cast<double>(text.size());
  state.counters["nodes"] = doc.NodeCount;
  state.counters["messages"] = doc.Messages().Count();
  state.counters["peak_per_byte"] = peak / static_cast<double>(text.size());
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}

void BM_Bootstrap(benchmark::State& state) {
  static const std::string text = ReadFileBytes(STYLEWICK_TEST_DATA "/real/bootstrap.css");
  Analyse(state, text);
}

// What a user sees: the same file under the shipped CSS Level 3 specification.
void BM_BootstrapLevel3(benchmark::State& state) {
  static const std::string text = ReadFileBytes(STYLEWICK_TEST_DATA "/real/bootstrap.css");
  Analyse(state, text, STYLEWICK_SPECIFICATIONS "/CSS Level 3.lex");
}

void BM_BootstrapLevel3Fresh(benchmark::State& state) {
  static const std::string text = ReadFileBytes(STYLEWICK_TEST_DATA "/real/bootstrap.css");
  Analyse(state, text, STYLEWICK_SPECIFICATIONS "/CSS Level 3.lex", true);
}

void BM_Normalize(benchmark::State& state) {
  static const std::string text = ReadFileBytes(STYLEWICK_TEST_DATA "/real/normalize.css");
  Analyse(state, text);
}

// A first use: the level loaded and a stylesheet analysed by a fresh document,
// so every expression the stylesheet needs is compiled again.
void BM_Level3Cold(benchmark::State& state, const char* file) {
  const std::string text = ReadFileBytes(STYLEWICK_TEST_DATA "/real/" + std::string(file));
  for (auto _ : state) {
    AnalysedDocument doc(STYLEWICK_SPECIFICATIONS "/CSS Level 3.lex");
    doc.Analyse(text);
    benchmark::DoNotOptimize(doc.NodeCount);
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}

void BM_Synthetic(benchmark::State& state) {
  std::string text = SyntheticSheet(static_cast<size_t>(state.range(0)));
  Analyse(state, text);
}

// One character or token repeated to a megabyte, under CSS Level 3 as the
// command line checks it.
void BM_Hostile(benchmark::State& state, const char* token) {
  static const std::string spec = STYLEWICK_SPECIFICATIONS "/CSS Level 3.lex";
  Analyse(state, testing::HostileText(token), spec);
}

const bool kHostileRegistered = [] {
  for (const testing::HostileSheet& sheet : testing::kHostileSheets)
    benchmark::RegisterBenchmark((std::string("BM_Hostile/") + sheet.Name).c_str(), BM_Hostile, sheet.Token)
        ->Unit(benchmark::kMillisecond);
  return true;
}();

BENCHMARK(BM_Bootstrap)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootstrapLevel3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BootstrapLevel3Fresh)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Level3Cold, normalize, "normalize.css")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Level3Cold, bootstrap, "bootstrap.css")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Normalize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Synthetic)->Arg(100 << 10)->Arg(1 << 20)->Arg(10 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stylewick

BENCHMARK_MAIN();
