#include "helpviewer/core/content_tree.h"

#include <filesystem>
#include <functional>
#include <set>

#include "helpviewer/core/help_address.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// Calls visit on every item depth first until it returns true; the path of that item.
std::optional<HelpItemPath> FindFirst(const std::vector<HelpItem>& items,
                                      const std::function<bool(const HelpItem&)>& visit) {
  HelpItemPath path;
  std::function<bool(const std::vector<HelpItem>&)> walk = [&](const std::vector<HelpItem>& list) {
    for (size_t i = 0; i < list.size(); ++i) {
      path.push_back(i);
      if (visit(list[i]) || walk(list[i].children)) return true;
      path.pop_back();
    }
    return false;
  };
  if (walk(items)) return path;
  return std::nullopt;
}

}  // namespace

std::optional<HelpItemPath> TopicForLocation(const std::vector<HelpItem>& tree, const std::string& helpRoot,
                                             std::string_view location) {
  const std::string file = LocationFile(location);
  if (file.empty()) return std::nullopt;
  return FindFirst(tree, [&](const HelpItem& item) {
    return item.kind == helpitemkind::Topic && !item.address.empty() &&
           LocationFile(ResolveHelpAddress(helpRoot, item.address)) == file;
  });
}

std::optional<HelpItemPath> FirstItemWithCaptionPrefix(const std::vector<HelpItem>& tree, std::string_view text) {
  return FindFirst(tree, [&](const HelpItem& item) { return StartsWithNoCase(item.caption, text); });
}

std::vector<std::string> TopicFolders(const std::vector<HelpItem>& tree, const std::string& helpRoot) {
  std::vector<std::string> folders;
  std::set<std::string> seen;
  FindFirst(tree, [&](const HelpItem& item) {
    if (item.kind == helpitemkind::Topic && !item.address.empty()) {
      std::string file = LocationFile(ResolveHelpAddress(helpRoot, item.address));
      std::string folder = std::filesystem::path(file).parent_path().string();
      if (!file.empty() && seen.insert(folder).second) folders.push_back(folder);
    }
    return false;
  });
  return folders;
}

}  // namespace stylewick
