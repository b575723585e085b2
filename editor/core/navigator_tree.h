#pragma once
// The rows of the navigator: a document's nodes as a tree, filtered by the
// visibility bits and arranged as is, alphabetically or grouped by the kind
// of each rule's selector; and the entries of the "Quick jump" list.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/config/config_values.h"

namespace stylewick {

class TCSSNode;
class TCustomCssRoot;

// Visibility bits of NavigatorSettings; rules are always shown.
namespace navvisible {
constexpr int AtRules = 1, Properties = 2, Comments = 4, UnknownObjects = 8;
}
namespace navgrouping {
constexpr int AsIs = 0, Alphabetical = 1, BySelectorType = 2;
}

// Image numbers of node and group rows.
namespace navimage {
constexpr int Rule = 0, Comment = 1, Other = 2, Import = 3, Media = 4, Charset = 5, UnknownObject = 7,
              UniversalGroup = 8, IdGroup = 9, TypeGroup = 10, AtRulesGroup = 11, UnknownSelectorGroup = 12,
              CommentsGroup = 13, UnknownObjectsGroup = 14;
}

struct NavigatorRow {
  std::string Caption;  // the node's text for the navigator, or a group's name and " (count)"
  int Image = navimage::Other;
  int32_t NodeId = -1;  // -1 for a group row
  int32_t StartPos = 0, EndPos = 0, StopPos = 0;
  std::vector<NavigatorRow> Children;

  bool IsGroup() const { return NodeId < 0; }
};

std::vector<NavigatorRow> NavigatorRows(const TCustomCssRoot& root, const NavigatorSettings& settings,
                                        bool hideEmptyCategories);

// The columns: text, start, end, index and stop offset; a group row has its caption only.
std::vector<std::string> NavigatorColumns(const NavigatorRow& row);

// A node's text on one line: carriage returns removed, line feeds shown as " ¶ ".
// A text longer than kNavigatorTextBytes is cut there (at a character) and
// ends in "…": a row is read at a glance, and a block kept as text may run
// to megabytes.
inline constexpr size_t kNavigatorTextBytes = 1024;
std::string NavigatorText(std::string_view text);
int NodeImage(const TCSSNode& node);

// One "Quick jump" entry per line of the document's RuleList.
struct QuickJumpEntry {
  std::string Text;
  int32_t NodeId = -1;
  bool operator==(const QuickJumpEntry&) const = default;
};
std::vector<QuickJumpEntry> QuickJumpEntries(const TCustomCssRoot& root);

}  // namespace stylewick
