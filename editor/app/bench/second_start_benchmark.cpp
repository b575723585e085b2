// A second start of the real editor with a stylesheet, from process start to
// its exit, while a first instance runs: the time a double click on a file
// costs before the open window takes over.
#include <benchmark/benchmark.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "editor/core/agent_message.h"
#include "services/local_channel.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;

pid_t Spawn(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

int Wait(pid_t pid) {
  int status = 0;
  if (waitpid(pid, &status, 0) < 0) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A user of its own: empty configuration, private runtime folder, no display.
struct Sandbox {
  fs::path root;
  Sandbox() {
    std::string pattern = (fs::temp_directory_path() / "second-start-XXXXXX").string();
    root = mkdtemp(pattern.data());
    fs::create_directories(root / "config");
    fs::create_directories(root / "home");
    fs::create_directory(root / "runtime");
    fs::permissions(root / "runtime", fs::perms::owner_all);
    setenv("STYLEWICK_CONFIG_DIR", (root / "config").c_str(), 1);
    setenv("HOME", (root / "home").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", (root / "runtime").c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::ofstream(root / "x.css") << "a { color: red }\n";
  }
  ~Sandbox() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void BM_SecondStartWithFile(benchmark::State& state) {
  Sandbox sandbox;
  const std::string program = STYLEWICK_PROGRAM;
  const pid_t first = Spawn({program});
  if (first < 0) {
    state.SkipWithError("cannot start the first instance");
    return;
  }
  // The first instance is ready once its instance server listens.
  const std::string socket = stylewick::LocalChannelSocketPath(stylewick::LocalChannelFolderPath(),
                                                               stylewick::kEditorInstanceName);
  for (int k = 0; k < 300 && !fs::exists(socket); ++k) std::this_thread::sleep_for(std::chrono::milliseconds(50));
  if (!fs::exists(socket)) {
    kill(first, SIGKILL);
    Wait(first);
    state.SkipWithError("the first instance did not start listening");
    return;
  }

  const std::string file = (sandbox.root / "x.css").string();
  for (auto _ : state) {
    const pid_t second = Spawn({program, file});
    if (Wait(second) != 0) {
      state.SkipWithError("the second start did not end with status 0");
      break;
    }
  }
  kill(first, SIGTERM);
  Wait(first);
}
BENCHMARK(BM_SecondStartWithFile)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

}  // namespace

BENCHMARK_MAIN();
