#include "services/data_folder.h"

#include <filesystem>

namespace stylewick {

namespace fs = std::filesystem;

std::string FindDataFolder(const std::string& executableFolder) {
  fs::path folder = fs::path(executableFolder).lexically_normal();
  std::error_code ec;
  if (fs::is_directory(folder / "data", ec)) return folder.string();
  fs::path prefix = folder.has_filename() ? folder.parent_path() : folder.parent_path().parent_path();
  return (prefix / "share" / "stylewick").string();
}

std::string ShippedDataFolder(const std::string& dataFolder) { return (fs::path(dataFolder) / "data").string(); }

std::string SpecificationFolderOf(const std::string& dataFolder) {
  return (fs::path(ShippedDataFolder(dataFolder)) / "css").string();
}

}  // namespace stylewick
