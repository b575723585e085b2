#pragma once
// What the fuzz targets share: a private scratch folder for the files a target
// writes and reads, and the report of a broken invariant (an abort, which
// libFuzzer records as a crash with the input that caused it).

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <unistd.h>

namespace stylewick::fuzz {

// Stops the run: the invariant named by what does not hold for this input.
[[noreturn]] inline void Fail(const std::string& what) {
  std::fprintf(stderr, "\n== invariant broken: ");
  std::fwrite(what.data(), 1, what.size(), stderr);  // NUL bytes and all
  std::fprintf(stderr, "\n");
  std::fflush(stderr);
  std::abort();
}

inline void Check(bool holds, const std::string& what) {
  if (!holds) Fail(what);
}

// A folder of its own under $TMPDIR (or /tmp), made on first use and removed
// with everything in it when the process ends normally.
class ScratchFolder {
public:
  static const std::filesystem::path& Path() {
    static ScratchFolder folder;
    return folder.path_;
  }
  static std::string File(const std::string& name) { return (Path() / name).string(); }

private:
  ScratchFolder() {
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/stylewick-fuzz-XXXXXX";
    if (!::mkdtemp(pattern.data())) Fail("cannot make a scratch folder from " + pattern);
    path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  std::filesystem::path path_;
};

// Whether text might name a file of the kernel's (/proc/kcore, /sys/...), once
// the quotes and parentheses that file arguments may be wrapped in are taken
// out. The code reads only regular files, so devices and pipes are never
// opened, but /proc and /sys hold "regular" files that are huge or never end.
// Targets that let the input name files skip such inputs: reading them says
// nothing about the code under test.
inline bool MayNameSpecialFiles(std::string_view text) {
  std::string squeezed;
  squeezed.reserve(text.size());
  for (char c : text)
    if (c != '"' && c != '\'' && c != '(' && c != ')' && c != '\\') squeezed += static_cast<char>(c | 0x20);
  for (std::string_view word : {"proc", "sys"})
    if (squeezed.find(word) != std::string::npos) return true;
  return false;
}

}  // namespace stylewick::fuzz
