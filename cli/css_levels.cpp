/*
 * Resolves which specification file a command loads. A path is taken as given. A bare name is
 * looked up as NAME.lex in the specification folder, which is found from the executable's location
 * and computed only once. ShippedSpecifications lists the .lex files in that same folder.
 */
#include "cli/css_levels.h"

#include <algorithm>
#include <filesystem>

#include "cli/arguments.h"
#include "services/data_folder.h"
#include "services/text_util.h"

namespace stylewick::cli {

namespace fs = std::filesystem;

namespace {

constexpr const char* kExtension = ".lex";

std::string ExecutableFolder() {
  std::error_code ec;
  // Reading /proc/self/exe gives the running program's path on Linux; if that fails, the search
  // starts from the current folder ".".
  fs::path self = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string(".") : self.parent_path().string();
}

}  // namespace

std::string SpecificationFolder() {
  static const std::string folder = SpecificationFolderOf(FindDataFolder(ExecutableFolder()));
  return folder;
}

SpecificationChoice ChooseSpecification(const std::string& nameOrPath) {
  // Both "a/b" and "Custom.LEX" count as paths, since the extension test ignores case. A path is
  // not checked for existence here.
  if (nameOrPath.find('/') != std::string::npos || EndsWith(ToLower(nameOrPath), kExtension))
    return {nameOrPath, nameOrPath};
  // For example, "CSS Level 3" becomes FOLDER/CSS Level 3.lex.
  std::string path = (fs::path(SpecificationFolder()) / (nameOrPath + kExtension)).string();
  std::error_code ec;
  if (!fs::is_regular_file(path, ec))
    throw UsageError("no shipped specification \"" + nameOrPath + "\" in \"" + SpecificationFolder() +
                     "\"");
  return {nameOrPath, path};
}

std::vector<std::string> ShippedSpecifications() {
  std::vector<std::string> names;
  std::error_code ec;
  // An unreadable folder or an iteration error ends the loop quietly, leaving the list shorter or
  // empty.
  for (fs::directory_iterator it(SpecificationFolder(), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path& p = it->path();
    // stem drops ".lex", which gives back the name ChooseSpecification accepts.
    if (p.extension() == kExtension && it->is_regular_file(ec)) names.push_back(p.stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace stylewick::cli
