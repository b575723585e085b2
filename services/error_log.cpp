#include "services/error_log.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>
#include <filesystem>

namespace stylewick {

namespace {

void AppendTwoDigits(std::string& out, int n) {
  out += char('0' + (n / 10) % 10);
  out += char('0' + n % 10);
}

// Whether the file's last byte is a line break (an empty file counts as one).
bool EndsWithLineBreak(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0 || st.st_size == 0) return true;
  char last = 0;
  return ::pread(fd, &last, 1, st.st_size - 1) != 1 || last == '\n';
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

std::string ErrorLog::ErrorLine(std::string_view message, int hour, int minute) {
  std::string line = "[";
  AppendTwoDigits(line, hour);
  line += ':';
  AppendTwoDigits(line, minute);
  line += "] - ";
  for (char c : message) line += (c == '\r' || c == '\n') ? ' ' : c;
  return line;
}

void ErrorLog::LogUnhandledError(std::string_view message) const noexcept {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!::localtime_r(&now, &local)) return;
  LogUnhandledError(message, local.tm_hour, local.tm_min);
}

void ErrorLog::LogUnhandledError(std::string_view message, int hour, int minute) const noexcept {
  try {
    std::error_code ec;
    std::filesystem::path folder = std::filesystem::path(path_).parent_path();
    if (!folder.empty()) std::filesystem::create_directories(folder, ec);
    int fd = ::open(path_.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) return;
    // A last line left without its break (by hand, or by a full disk) must
    // not swallow the new one.
    std::string text = EndsWithLineBreak(fd) ? "" : "\n";
    text += ErrorLine(message, hour, minute);
    text += '\n';
    WriteAll(fd, text);  // one write call: a full line or, at worst, a cut last line
    ::close(fd);
  } catch (...) {
    // Nothing is shown for the log itself.
  }
}

}  // namespace stylewick
