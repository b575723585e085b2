#pragma once
// The at-rule editor's rows for a media, import or charset rule, the changes
// it makes (a medium switched, the address or the charset set) as the new
// rule text and the range it replaces, and the list of charset names.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/node_tree.h"

namespace stylewick {

class ConfigPaths;

// A copy of the at-rule being edited: the editor keeps it between the user's
// steps, while the tree it came from may be rebuilt at any time.
struct AtRuleTarget {
  NodeKind Kind = NodeKind::Media;  // Media, Import or Charset
  int32_t NodeId = -1;
  int32_t StartPos = 0;
  int32_t EndPos = 0;  // the "{" of a media rule, the ";" of the others
  std::string Text;
  MediaSet Media = 0;
};
// Empty for a node that the at-rule editor does not edit.
std::optional<AtRuleTarget> AtRuleTargetOf(const TCSSNode* node);

enum class AtRuleRowKind { FullText, NodeText, Medias, Medium, Url, Charset };

struct AtRuleRow {
  AtRuleRowKind Kind = AtRuleRowKind::FullText;
  std::string Caption;
  std::string Value;
  int Medium = -1;  // the bit of a medium row
  std::vector<AtRuleRow> Children;
};
// The root row ("Full text", or "Node text" for a charset) with the rows under it.
AtRuleRow AtRuleRows(const AtRuleTarget& target);

extern const char* const kMediumYes;
extern const char* const kMediumNo;

// Replace the text from StartPos up to EndPos by Text.
struct AtRuleEdit {
  int32_t StartPos = 0;
  int32_t EndPos = 0;
  std::string Text;
  std::string NodeText;  // the rule's new text, for the "Full text" row

  bool operator==(const AtRuleEdit&) const = default;
};
// Empty when the change does not apply to the target's kind or medium.
std::optional<AtRuleEdit> ToggleMedium(const AtRuleTarget& target, int medium);
std::optional<AtRuleEdit> SetImportUrl(const AtRuleTarget& target, std::string_view url);
std::optional<AtRuleEdit> SetCharset(const AtRuleTarget& target, std::string_view name);

// Charset names: the second word of every line that begins with "Name:" in a
// character set registry, in order, without repeats.
std::vector<std::string> CharsetNamesFromRegistry(std::string_view registry);
// The names of "charsets.txt", one per line: the user's copy, else the shipped
// one, else built from the shipped "character-sets.txt" and saved as the
// user's copy. Empty when there is nothing to read.
std::vector<std::string> LoadCharsetNames(const ConfigPaths& paths);
// The names offered for a rule: the list, with the current name added when missing.
std::vector<std::string> CharsetChoices(std::vector<std::string> names, const std::string& current);

}  // namespace stylewick
