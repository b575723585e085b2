#include "editor/core/forwarded_stylesheets.h"

#include <filesystem>
#include <system_error>

#include "services/text_util.h"

namespace stylewick {

std::vector<std::string> ForwardedStylesheets(const InstanceMessage& message) {
  namespace fs = std::filesystem;
  std::vector<std::string> paths;
  // The first argument is the sender's program path.
  for (size_t k = 1; k < message.arguments.size(); ++k) {
    if (message.arguments[k].empty()) continue;
    // Relative items mean the sender's folder, not this process's.
    const fs::path path = (fs::path(message.folder) / fs::path(message.arguments[k])).lexically_normal();
    if (ToLower(path.extension().string()) != ".css") continue;
    std::error_code error;
    if (!fs::is_regular_file(path, error)) continue;
    paths.push_back(path.string());
  }
  return paths;
}

}  // namespace stylewick
