/*
 * Look-ups over the content tree, each a depth-first FindFirst walk. TopicFolders reuses that walk
 * but always returns false, so it visits every item and collects folders as a side effect.
 */
#include "helpviewer/core/content_tree.h"

#include <filesystem>
#include <set>

#include "helpviewer/core/help_address.h"
#include "services/text_util.h"

namespace stylewick {

std::optional<HelpItemPath> TopicForLocation(const std::vector<HelpItem>& tree, const std::string& helpRoot,
                                             std::string_view location) {
  const std::string file = LocationFile(location);
  // When the location yields no file, no topic can match.
  if (file.empty()) return std::nullopt;
  return FindFirst(tree, [&](const HelpItem& item) {
    // Each topic's address is resolved against the help root before comparing, so different
    // spellings of one page still match.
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
      // The set drops repeated folders while the vector keeps them in first-seen order; a topic
      // that resolves to no file is skipped.
      if (!file.empty() && seen.insert(folder).second) folders.push_back(folder);
    }
    return false;
  });
  return folders;
}

}  // namespace stylewick
