// stylewick-cli check where its own work is large: one minified line with
// 100,000 messages (lines and columns for all of them), and 200 copies of a
// real framework stylesheet in one call, on one thread and on every core.

#include <benchmark/benchmark.h>

#include "run_cli.h"

namespace stylewick::cli::testing {
namespace {

constexpr int kMessages = 100000;
constexpr int kCopies = 200;

const std::string& OneLineSheet() {
  static const std::string path = [] {
    std::string text;
    for (int i = 0; i < kMessages; ++i) text += "a{colr:red}";  // one unknown property each
    std::string file = ScratchFolder("benchmark-one-line") + "/one-line.css";
    WriteBytes(file, text);
    return file;
  }();
  return path;
}

const std::vector<std::string>& Copies() {
  static const std::vector<std::string> paths = [] {
    std::string real = ReadBytes(STYLEWICK_REAL_STYLESHEET);
    std::string folder = ScratchFolder("benchmark-copies");
    std::vector<std::string> files;
    for (int i = 0; i < kCopies; ++i) {
      files.push_back(folder + "/copy" + std::to_string(i) + ".css");
      WriteBytes(files.back(), real);
    }
    return files;
  }();
  return paths;
}

void BM_OneLineManyMessages(benchmark::State& state) {
  const bool json = state.range(0) != 0;
  std::vector<std::string> args{"check", "--format", json ? "json" : "text", OneLineSheet()};
  for (auto _ : state) {
    CliResult r = RunCli(args);
    if (r.status != 1) state.SkipWithError(("check did not finish: " + r.err).c_str());
  }
  state.SetLabel(json ? "json" : "text");
}

// Argument: the threads (--jobs); 0 for the default, one per core.
void BM_ManyFiles(benchmark::State& state) {
  std::vector<std::string> args{"check"};
  if (state.range(0) > 0) args.insert(args.end(), {"--jobs", std::to_string(state.range(0))});
  args.insert(args.end(), Copies().begin(), Copies().end());
  for (auto _ : state) {
    CliResult r = RunCli(args);
    if (r.status != 1) state.SkipWithError(("check did not finish: " + r.err).c_str());
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * kCopies *
                          static_cast<int64_t>(ReadBytes(STYLEWICK_REAL_STYLESHEET).size()));
  state.SetLabel(state.range(0) > 0 ? std::to_string(state.range(0)) + " thread(s)" : "every core");
}

BENCHMARK(BM_OneLineManyMessages)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ManyFiles)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

}  // namespace
}  // namespace stylewick::cli::testing
