/*
 * Runs the CLI binary named by STYLEWICK_CLI as a child process, with its standard input, output
 * and error connected to pipes, and hands back its exit status and both outputs. Pipe owns the two
 * descriptors of one pipe. Run passes the child's ends to posix_spawn as dup2 actions, closes the
 * parent's copies of those ends, and then lets Exchange write the input and read both outputs
 * until both reach end of file. Only after that does it wait for the child. The rest are helpers
 * for fixture paths, whole-file bytes, UTF-16 and Latin-1 fixture bytes, and scratch folders for
 * one process.
 */
#include "run_cli.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace stylewick::cli::testing {

namespace {

// fd[0] is the read end and fd[1] is the write end; -1 marks an end as closed or never opened, so
// calling CloseRead and CloseWrite again does nothing.
struct Pipe {
  int fd[2] = {-1, -1};
  Pipe() {
    // O_CLOEXEC keeps every pipe end out of the child except the dup2 copies. Without it, the
    // child would hold the write end of its own stdin pipe and never see end of file there.
    if (::pipe2(fd, O_CLOEXEC) != 0) fd[0] = fd[1] = -1;
  }
  ~Pipe() {
    CloseRead();
    CloseWrite();
  }
  void CloseRead() {
    if (fd[0] >= 0) ::close(fd[0]);
    fd[0] = -1;
  }
  void CloseWrite() {
    if (fd[1] >= 0) ::close(fd[1]);
    fd[1] = -1;
  }
};

// Feeds input and drains both outputs at once, so no pipe fills up.
void Exchange(Pipe& in, Pipe& out, Pipe& err, const std::string& input, CliResult& result) {
  size_t written = 0;
  // With no input, the child sees end of file on its stdin at once.
  if (input.empty()) in.CloseWrite();
  char buffer[65536];
  // The loop ends only when both read ends have closed. The input end may still be open here and
  // is closed after the loop.
  while (out.fd[0] >= 0 || err.fd[0] >= 0) {
    pollfd fds[3];
    int n = 0;
    if (in.fd[1] >= 0) fds[n++] = {in.fd[1], POLLOUT, 0};
    if (out.fd[0] >= 0) fds[n++] = {out.fd[0], POLLIN, 0};
    if (err.fd[0] >= 0) fds[n++] = {err.fd[0], POLLIN, 0};
    // The timeout of -1 blocks until a descriptor is ready. A call interrupted by a signal is
    // retried, and any other failure returns with whatever output has been read so far.
    if (::poll(fds, n, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    for (int i = 0; i < n; ++i) {
      if (fds[i].revents == 0) continue;
      if (fds[i].fd == in.fd[1]) {
        // With SIGPIPE ignored, a child that has closed its stdin makes this write fail instead of
        // killing the test, and the write end is then closed.
        ssize_t k = ::write(in.fd[1], input.data() + written, input.size() - written);
        if (k > 0) written += static_cast<size_t>(k);
        if (k < 0 || written == input.size()) in.CloseWrite();
        continue;
      }
      Pipe& p = fds[i].fd == out.fd[0] ? out : err;
      std::string& text = fds[i].fd == out.fd[0] ? result.out : result.err;
      // A return of 0 (end of file, including after POLLHUP) or a failure closes that read end,
      // which removes it from later polls.
      ssize_t k = ::read(p.fd[0], buffer, sizeof buffer);
      if (k > 0) text.append(buffer, static_cast<size_t>(k));
      else p.CloseRead();
    }
  }
  in.CloseWrite();
}

}  // namespace

namespace {

CliResult Run(const std::vector<std::string>& args, const std::string& input, bool mergeErrors) {
  // A program that stops reading its input must not end the test with SIGPIPE.
  ::signal(SIGPIPE, SIG_IGN);
  CliResult result;
  Pipe in, out, err;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, in.fd[0], STDIN_FILENO);
  posix_spawn_file_actions_adddup2(&actions, out.fd[1], STDOUT_FILENO);
  // When mergeErrors is set, both of the child's streams share out's write end, so their lines
  // arrive in the order they were written. err then reads end of file at once, because its write
  // end is closed below.
  posix_spawn_file_actions_adddup2(&actions, mergeErrors ? out.fd[1] : err.fd[1], STDERR_FILENO);
  // The path also serves as argv[0]. The vector all must outlive the spawn, because argv points
  // into its strings.
  std::vector<std::string> all{STYLEWICK_CLI};
  all.insert(all.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (std::string& a : all) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  // Passing environ lets the child see changes the test made to its own environment, such as HOME.
  int rc = ::posix_spawn(&pid, STYLEWICK_CLI, &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  // The parent drops the child's ends, so the read ends reach end of file as soon as the child
  // exits.
  in.CloseRead();
  out.CloseWrite();
  err.CloseWrite();
  // If the spawn fails, the result keeps status -1 and empty outputs, and the Pipe destructors
  // close what is left.
  if (rc != 0) return result;
  Exchange(in, out, err, input, result);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  // A child killed by a signal leaves status at -1.
  if (WIFEXITED(status)) result.status = WEXITSTATUS(status);
  return result;
}

}  // namespace

CliResult RunCli(const std::vector<std::string>& args, const std::string& input) { return Run(args, input, false); }

CliResult RunCliMerged(const std::vector<std::string>& args) { return Run(args, {}, true); }

std::string TestFile(const std::string& name) { return std::string(STYLEWICK_TEST_DATA) + "/" + name; }

std::string ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // A file that cannot be opened yields an empty string.
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

namespace {

// The byte length is read from the lead byte alone: below 0x80 one byte, below 0xE0 two, otherwise
// three. For example "é" (C3 A9) gives (0x03 << 6) | 0x29 = 0xE9.
std::u16string Utf16Units(const std::string& utf8) {
  std::u16string units;
  for (size_t i = 0; i < utf8.size();) {
    unsigned char b = static_cast<unsigned char>(utf8[i]);
    int len = b < 0x80 ? 1 : b < 0xE0 ? 2 : 3;
    char16_t cp = len == 1 ? b : len == 2 ? (b & 0x1F) : (b & 0x0F);
    for (int k = 1; k < len; ++k) cp = static_cast<char16_t>((cp << 6) | (utf8[i + k] & 0x3F));
    units.push_back(cp);
    i += len;
  }
  return units;
}

}  // namespace

std::string Utf16Bytes(const std::string& utf8, bool bigEndian) {
  // The byte-order mark comes first: FE FF for big-endian, FF FE for little-endian. Then each unit
  // follows, so "€" (U+20AC) adds 20 AC or AC 20.
  std::string bytes = bigEndian ? "\xFE\xFF" : "\xFF\xFE";
  for (char16_t u : Utf16Units(utf8)) {
    char hi = static_cast<char>(u >> 8), lo = static_cast<char>(u & 0xFF);
    bytes += bigEndian ? hi : lo;
    bytes += bigEndian ? lo : hi;
  }
  return bytes;
}

std::string Latin1Bytes(const std::string& utf8) {
  std::string bytes;
  // Only the low byte of each unit is kept, so "é" (0xE9) becomes the single byte 0xE9.
  for (char16_t u : Utf16Units(utf8)) bytes += static_cast<char>(u);
  return bytes;
}

namespace {

// The folder of this test process's scratch folders, removed when it ends.
class ScratchRoot {
public:
  // The process id in the folder name keeps test programs that run at the same time apart.
  ScratchRoot()
      : path_(std::filesystem::temp_directory_path() / ("stylewick-cli-tests-" + std::to_string(::getpid()))) {}
  ~ScratchRoot() {
    std::error_code ec;
    // The error_code overload keeps the destructor from throwing during program exit.
    std::filesystem::remove_all(path_, ec);
  }
  const std::filesystem::path& Path() const { return path_; }

private:
  std::filesystem::path path_;
};

}  // namespace

std::string ScratchFolder(const std::string& name) {
  // The root is made on the first call and destroyed at program exit, which removes every scratch
  // folder under it.
  static const ScratchRoot root;
  std::filesystem::path folder = root.Path() / name;
  // Removing the folder first means a name used again starts empty. These calls throw on failure,
  // which fails the calling test.
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder.string();
}

}  // namespace stylewick::cli::testing
