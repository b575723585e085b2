/*
 * Creates a uniquely named folder under the system temporary directory with mkdtemp, and removes
 * it recursively on destruction, ignoring errors. Path joins a relative name to it.
 */
#pragma once
// A private temporary folder per test, removed with everything in it.

#include <cstdlib>
#include <filesystem>
#include <string>

namespace stylewick {

class TemporaryFolder {
public:
  TemporaryFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "stylewick-config-XXXXXX").string();
    // mkdtemp fills in the X's in place; on failure, path_ stays empty.
    if (::mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TemporaryFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;
  std::string Path(const std::string& relative = "") const {
    return (std::filesystem::path(path_) / relative).string();
  }

private:
  std::string path_;
};

}  // namespace stylewick
