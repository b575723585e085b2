#pragma once
// Reading and writing whole files. Every write of user data goes through
// WriteFileAtomically, so a crash or a full disk never leaves a half-written file.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace stylewick {

// A file could not be read or written. what() names the file and the reason,
// ready to be shown to the user.
class FileError : public std::runtime_error {
public:
  FileError(const std::string& path, const std::string& action, const std::string& reason);
  const std::string& path() const { return path_; }

private:
  std::string path_;
};

// The system's words for an errno value, for the reason of a FileError.
std::string ErrnoText(int err);

// The whole file as bytes. Throws FileError when it cannot be read, or when
// it holds more than limit bytes.
std::string ReadFileBytes(const std::string& path, size_t limit = SIZE_MAX);

// Writes bytes to a temporary file beside path, flushes it to disk and renames it
// over path. An existing file keeps its permissions; a link is followed so the
// file it points to is replaced. On failure path is untouched and FileError is thrown.
void WriteFileAtomically(const std::string& path, std::string_view bytes);

bool FileExists(const std::string& path);

}  // namespace stylewick
