#pragma once
// Look-ups in the content tree: the topic of the page shown, the "Find:"
// box, and the folders the full-text search covers.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "helpviewer/core/help_item.h"

namespace stylewick {

// The first topic (kind 7, depth first) whose resolved address is the file
// the location shows (anchors ignored, paths compared cleaned).
std::optional<HelpItemPath> TopicForLocation(const std::vector<HelpItem>& tree, const std::string& helpRoot,
                                             std::string_view location);

// The first item (depth first) whose caption begins with text, without regard to case.
std::optional<HelpItemPath> FirstItemWithCaptionPrefix(const std::vector<HelpItem>& tree, std::string_view text);

// The folders of every local topic's page, each once, in tree order.
std::vector<std::string> TopicFolders(const std::vector<HelpItem>& tree, const std::string& helpRoot);

}  // namespace stylewick
