/*
 * Finds the data folder from the program's folder: the folder itself when it holds "data", else
 * the install data path above the install's bin path. The other two functions append data/ and
 * data/css/ to it.
 */
#include "services/data_folder.h"

#include <filesystem>

namespace stylewick {

namespace fs = std::filesystem;

std::string FindDataFolder(const std::string& executableFolder) {
  fs::path folder = fs::path(executableFolder).lexically_normal();
  std::error_code ec;
  if (fs::is_directory(folder / "data", ec)) return folder.string();
  // A trailing separator leaves an empty filename; dropping it makes the climb below start at bin
  // itself.
  if (!folder.has_filename()) folder = folder.parent_path();
  // Up from <prefix>/bin as many steps as the install's bin path has.
  fs::path prefix = folder;
  for (const fs::path& part : fs::path(STYLEWICK_INSTALL_BIN_SUBDIR))
    if (!part.empty() && part != ".") prefix = prefix.parent_path();
  return (prefix / STYLEWICK_INSTALL_DATA_SUBDIR).string();
}

std::string ShippedDataFolder(const std::string& dataFolder) { return (fs::path(dataFolder) / "data").string(); }

std::string SpecificationFolderOf(const std::string& dataFolder) {
  return (fs::path(ShippedDataFolder(dataFolder)) / "css").string();
}

}  // namespace stylewick
