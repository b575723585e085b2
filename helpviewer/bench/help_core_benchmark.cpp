// Speed of the help core on the shipped help: full-text search for
// "inherit" (goal 300 ms) and LoadContent (part of the 100 ms to show the tree).

#include <benchmark/benchmark.h>

#include "helpviewer/core/content_tree.h"
#include "helpviewer/core/fulltext_matcher.h"
#include "helpviewer/core/help_content.h"

namespace stylewick {
namespace {

const std::string kDataFolder = STYLEWICK_SOURCE_DIR;

HelpPaths ShippedPaths() { return HelpPaths("", kDataFolder, "/tmp"); }

void BM_FulltextSearchInherit(benchmark::State& state) {
  HelpContent content(ShippedPaths());
  content.LoadContent();
  const std::vector<std::string> folders = TopicFolders(content.Content, content.Paths().HelpRoot());
  size_t files = 0;
  for (auto _ : state) {
    FulltextMatcher matcher("inherit", {});
    auto hits = SearchFolders(folders, matcher);
    files = hits.size();
    benchmark::DoNotOptimize(hits);
  }
  state.counters["files_with_hits"] = double(files);
}
BENCHMARK(BM_FulltextSearchInherit)->Unit(benchmark::kMillisecond);

void BM_LoadContent(benchmark::State& state) {
  for (auto _ : state) {
    HelpContent content(ShippedPaths());
    auto problems = content.LoadContent();
    benchmark::DoNotOptimize(problems);
  }
}
BENCHMARK(BM_LoadContent)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace stylewick
