// stylewick-cli check on a 1 MB stylesheet (a real framework stylesheet
// repeated, or one character or token repeated), timed as a whole run of the
// program: process start, loading "CSS Level 3", reading, analysing and
// writing every message.

#include <benchmark/benchmark.h>

#include "engine/tests/hostile_sheets.h"
#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

constexpr size_t kSize = 1024 * 1024;

const std::string& LargeSheet() {
  static const std::string path = [] {
    std::string real = ReadBytes(STYLEWICK_REAL_STYLESHEET);
    std::string text;
    while (text.size() < kSize) text += real;
    text.resize(kSize);
    std::string file = ScratchFolder("benchmark") + "/large.css";
    WriteBytes(file, text);
    return file;
  }();
  return path;
}

void RunCheck(benchmark::State& state, const std::vector<std::string>& args) {
  size_t messages = 0;
  for (auto _ : state) {
    CliResult r = RunCli(args);
    if (r.status != 1) state.SkipWithError(("check did not finish: " + r.err).c_str());
    messages = r.out.size();
  }
  state.counters["output_bytes"] = static_cast<double>(messages);
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * kSize));
}

void BM_CheckText(benchmark::State& state) { RunCheck(state, {"check", LargeSheet()}); }
void BM_CheckJson(benchmark::State& state) { RunCheck(state, {"check", "--format", "json", LargeSheet()}); }

// Process start and loading the specification alone.
void BM_StartOnly(benchmark::State& state) {
  std::string empty = ScratchFolder("benchmark-empty") + "/empty.css";
  WriteBytes(empty, "");
  for (auto _ : state) benchmark::DoNotOptimize(RunCli({"check", empty}).status);
}

// A hostile sheet, checked to text lines or to JSON.
void BM_CheckHostile(benchmark::State& state, const char* token, bool json) {
  const std::string file = ScratchFolder("benchmark-hostile") + "/sheet.css";
  WriteBytes(file, stylewick::testing::HostileText(token));
  std::vector<std::string> args = {"check", file};
  if (json) args.insert(args.begin() + 1, {"--format", "json"});
  for (auto _ : state) {
    CliResult r = RunCli(args);
    if (r.status != 0 && r.status != 1) state.SkipWithError(("check did not finish: " + r.err).c_str());
  }
}

const bool kHostileRegistered = [] {
  for (const stylewick::testing::HostileSheet& sheet : stylewick::testing::kHostileSheets)
    for (bool json : {false, true})
      benchmark::RegisterBenchmark((std::string("BM_CheckHostile/") + sheet.Name + (json ? "/json" : "/text")).c_str(),
                                   BM_CheckHostile, sheet.Token, json)
          ->Unit(benchmark::kMillisecond)
          ->UseRealTime();
  return true;
}();

BENCHMARK(BM_CheckText)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_CheckJson)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_StartOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace stylewick::cli::testing

BENCHMARK_MAIN();
