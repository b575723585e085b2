/*
 * Reads and writes whole files through POSIX descriptors, turning each failure into a FileError
 * that names the file. ReadFileBytes reads in 64 KiB chunks and holds the total to a byte limit.
 * WriteFileAtomically fills a hidden temporary beside the target, gives it the target's mode,
 * syncs it and renames it over the target. FdGuard closes the descriptor on every way out, thrown
 * FileErrors included.
 */
#include "services/file_io.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include <unistd.h>

namespace stylewick {

namespace fs = std::filesystem;

FileError::FileError(const std::string& path, const std::string& action, const std::string& reason)
    : std::runtime_error("Cannot " + action + " \"" + path + "\": " + reason), path_(path) {}

std::string ErrnoText(int err) { return std::strerror(err); }

namespace {

// Closes a descriptor on every path out of a function.
class FdGuard {
public:
  explicit FdGuard(int fd) : fd_(fd) {}
  ~FdGuard() {
    if (fd_ >= 0) ::close(fd_);
  }
  int release() {
    int fd = fd_;
    fd_ = -1;
    return fd;
  }
  int get() const { return fd_; }

private:
  int fd_;
};

bool WriteAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

std::string ReadFileBytes(const std::string& path, size_t limit) {
  FdGuard fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) throw FileError(path, "read", ErrnoText(errno));
  struct stat st {};
  if (::fstat(fd.get(), &st) == 0 && S_ISDIR(st.st_mode)) throw FileError(path, "read", "it is a folder");
  const auto tooLarge = [&] { return FileError(path, "read", "it is larger than " + std::to_string(limit) + " bytes"); };
  // Refuses an oversized file before reading anything. A size of 0 (an empty file, a pipe, or a
  // failed fstat) skips this check and leaves the limit to the loop.
  if (st.st_size > 0 && static_cast<uint64_t>(st.st_size) > limit) throw tooLarge();
  std::string bytes;
  if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
  char buffer[65536];
  for (;;) {
    ssize_t n = ::read(fd.get(), buffer, sizeof buffer);
    if (n < 0) {
      if (errno == EINTR) continue;
      throw FileError(path, "read", ErrnoText(errno));
    }
    if (n == 0) break;
    // A file that grows while it is read (or a device) is held to the limit too.
    if (static_cast<size_t>(n) > limit - bytes.size()) throw tooLarge();
    bytes.append(buffer, static_cast<size_t>(n));
  }
  return bytes;
}

void WriteFileAtomically(const std::string& path, std::string_view bytes) {
  if (path.empty()) throw FileError(path, "write", "no file name given");
  std::error_code ec;
  // Replace the file a link points to, not the link.
  fs::path target = path;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  if (fs::is_directory(target, ec)) throw FileError(path, "write", "it is a folder");

  fs::path folder = target.parent_path();
  if (folder.empty()) folder = ".";
  // The temporary sits in the target's own folder, so the rename stays within one file system;
  // mkstemp replaces the six X's and opens the file.
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  int raw = ::mkstemp(temp.data());
  if (raw < 0) throw FileError(path, "write", ErrnoText(errno));
  FdGuard fd(raw);

  auto fail = [&](int err) {
    ::unlink(temp.c_str());
    throw FileError(path, "write", ErrnoText(err));
  };

  struct stat st {};
  mode_t mode;
  // An existing target keeps its permission bits; a new one gets 0666 less the umask, as a plain
  // create would. umask can only be read by setting it, hence the two calls.
  if (::stat(target.c_str(), &st) == 0) {
    mode = st.st_mode & 07777;
  } else {
    mode_t mask = ::umask(0);
    ::umask(mask);
    mode = 0666 & ~mask;
  }
  if (::fchmod(fd.get(), mode) != 0) fail(errno);
  if (!WriteAll(fd.get(), bytes)) fail(errno);
  if (::fsync(fd.get()) != 0) fail(errno);
  // release() keeps the guard from closing the descriptor a second time.
  if (::close(fd.release()) != 0) fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) fail(errno);
}

bool FileExists(const std::string& path) {
  std::error_code ec;
  return !path.empty() && fs::is_regular_file(path, ec);
}

}  // namespace stylewick
