/*
 * Builds the navigator's rows from a parsed stylesheet root. NodeRow turns each shown node into a
 * row with its caption, image, id and offsets, and recurses into the children of selector nodes.
 * NavigatorRows keeps the top-level nodes in document order, sorts them by lowercased caption, or
 * hands them to GroupedRows, which files each into one of four selector groups or an optional
 * group for at-rules, comments or unparsed text. NavigatorText turns every caption into one
 * bounded line, and QuickJumpEntries reuses it for the rule list.
 */
#include "editor/core/navigator_tree.h"

#include <algorithm>

#include "engine/css_root.h"
#include "engine/node_tree.h"
#include "engine/selector_parser.h"
#include "services/text_encoding.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// Text the parser kept without reading it: an unknown at-rule, or a block nested too deep.
bool IsUnparsed(const TCSSNode& node) {
  return node.Kind() == NodeKind::Unknown || node.Kind() == NodeKind::DeepBlock;
}

// The order of tests matters: a node that matches an earlier test never reaches a later one, and
// any node that is none of the first four counts as an at-rule.
bool Shown(const TCSSNode& node, int bits) {
  if (IsProperty(&node)) return bits & navvisible::Properties;
  if (IsCommentNode(&node)) return bits & navvisible::Comments;
  if (IsUnparsed(node)) return bits & navvisible::UnknownObjects;
  if (IsExactRule(&node)) return true;
  return bits & navvisible::AtRules;
}

// Children are filtered with the same bits, so a hidden child's own children are dropped along
// with it.
NavigatorRow NodeRow(const TCSSNode& node, int bits) {
  NavigatorRow row;
  row.Caption = NavigatorText(node.Text);
  row.Image = NodeImage(node);
  row.NodeId = node.Id;
  row.StartPos = node.StartPos;
  row.EndPos = node.EndPos;
  row.StopPos = node.StopPos;
  // Declarations, nested rules and the rules of media and other block at-rules;
  // the parser keeps trees at most kMaxBlockNesting deep, so this may recurse.
  if (IsSelectorNode(&node))
    for (const auto& child : static_cast<const TCssSelectorNode&>(node).Children)
      if (Shown(*child, bits)) row.Children.push_back(NodeRow(*child, bits));
  return row;
}

NavigatorRow GroupRow(const char* name, int image) {
  NavigatorRow row;
  row.Caption = name;
  row.Image = image;
  return row;
}

// The order matches the first four rows that GroupedRows builds, so each value doubles as the
// index of its group row.
enum SelectorGroup { kUniversal, kType, kId, kUnknownSelector };

// The group of a rule by its first simple selector. Only a plain "*" is
// universal: a class selector tells nothing about the element, so it goes
// with everything else that cannot be told, and so do block at-rules such as
// @font-face, whose text is no selector.
SelectorGroup SelectorGroupOf(TCssSelectorNode& rule) {
  // An at-rule's text is no selector, so it goes to the unknown group before Selector() is asked
  // for.
  if (StartsWith(TrimView(rule.Text), "@")) return kUnknownSelector;
  TSelectorParser& selector = rule.Selector();
  // An empty selector list, or a first group with no simple selectors, cannot be told either.
  if (selector.Groups.empty() || selector.Groups[0]->Selectors.empty()) return kUnknownSelector;
  const TSingleSelector& first = *selector.Groups[0]->Selectors[0];
  switch (first.SelectorKind()) {
    case selectorkind::Type: return kType;
    case selectorkind::Id: return kId;
    case selectorkind::Universal: return Trim(first.ElementPart()) == "*" ? kUniversal : kUnknownSelector;
    default: return kUnknownSelector;
  }
}

std::vector<NavigatorRow> GroupedRows(const TCustomCssRoot& root, int bits, bool hideEmpty) {
  std::vector<NavigatorRow> groups = {
      GroupRow("Universal selector", navimage::UniversalGroup), GroupRow("Type selector", navimage::TypeGroup),
      GroupRow("ID selector", navimage::IdGroup), GroupRow("Unknown selector", navimage::UnknownSelectorGroup)};
  // kNone marks both an optional group that is switched off and a node that no group takes, such
  // as a top-level property; such nodes are skipped at the end of the loop.
  constexpr size_t kNone = size_t(-1);
  size_t atRules = kNone, comments = kNone, unknowns = kNone;
  // Optional groups take the next free index only when their bit is set, so Comments is at index 4
  // without At-Rules and at 5 with it.
  if (bits & navvisible::AtRules) {
    atRules = groups.size();
    groups.push_back(GroupRow("At-Rules", navimage::AtRulesGroup));
  }
  if (bits & navvisible::Comments) {
    comments = groups.size();
    groups.push_back(GroupRow("Comments", navimage::CommentsGroup));
  }
  if (bits & navvisible::UnknownObjects) {
    unknowns = groups.size();
    groups.push_back(GroupRow("Unknown objects", navimage::UnknownObjectsGroup));
  }

  for (const auto& child : root.Children) {
    TCSSNode& node = *child;
    size_t group = kNone;
    // Rules are grouped whatever the bits are, since rules are always shown.
    if (IsExactRule(&node))
      group = SelectorGroupOf(static_cast<TCssSelectorNode&>(node));
    else if (IsProperty(&node))
      group = kNone;  // only inside rules
    else if (IsCommentNode(&node))
      group = comments;
    else if (IsUnparsed(node))
      group = unknowns;
    else
      group = atRules;
    if (group != kNone) groups[group].Children.push_back(NodeRow(node, bits));
  }

  // Empty groups are dropped before captions get their counts, so a kept group reads like "Type
  // selector (3)"; without hideEmpty an empty one reads "... (0)".
  if (hideEmpty) std::erase_if(groups, [](const NavigatorRow& g) { return g.Children.empty(); });
  for (NavigatorRow& g : groups) g.Caption += " (" + std::to_string(g.Children.size()) + ")";
  return groups;
}

}  // namespace

std::string NavigatorText(std::string_view text) {
  // The length is checked on the raw text, before carriage returns are dropped and line feeds grow
  // from one byte to four, so the result can be longer than kNavigatorTextBytes.
  const bool cut = text.size() > kNavigatorTextBytes;
  if (cut) text = text.substr(0, Utf8PrefixLength(text, kNavigatorTextBytes));
  std::string out;
  out.reserve(text.size() + (cut ? 3 : 0));
  for (char c : text) {
    if (c == '\r') continue;
    if (c == '\n')
      out += " \xC2\xB6 ";
    else
      out += c;
  }
  if (cut) out += "\xE2\x80\xA6";
  return out;
}

// The rule and comment tests come before the kind switch, so those nodes get their image whatever
// their kind; both unparsed kinds share one image, and every other kind falls to Other.
int NodeImage(const TCSSNode& node) {
  if (IsExactRule(&node)) return navimage::Rule;
  if (IsCommentNode(&node)) return navimage::Comment;
  switch (node.Kind()) {
    case NodeKind::Import: return navimage::Import;
    case NodeKind::Media: return navimage::Media;
    case NodeKind::Charset: return navimage::Charset;
    case NodeKind::Unknown:
    case NodeKind::DeepBlock: return navimage::UnknownObject;
    default: return navimage::Other;
  }
}

std::vector<NavigatorRow> NavigatorRows(const TCustomCssRoot& root, const NavigatorSettings& settings,
                                        bool hideEmptyCategories) {
  const int bits = settings.Visibility;
  // Only grouping uses hideEmptyCategories; the other two arrangements ignore it.
  if (settings.Grouping == navgrouping::BySelectorType) return GroupedRows(root, bits, hideEmptyCategories);

  std::vector<NavigatorRow> rows;
  for (const auto& child : root.Children)
    if (Shown(*child, bits) && !IsProperty(child.get())) rows.push_back(NodeRow(*child, bits));
  // stable_sort keeps document order among rows whose lowercased captions are equal.
  if (settings.Grouping == navgrouping::Alphabetical)
    std::stable_sort(rows.begin(), rows.end(),
                     [](const NavigatorRow& a, const NavigatorRow& b) { return ToLower(a.Caption) < ToLower(b.Caption); });
  return rows;
}

std::vector<std::string> NavigatorColumns(const NavigatorRow& row) {
  // A group row has no offsets or node id, so it yields a single column.
  if (row.IsGroup()) return {row.Caption};
  return {row.Caption, std::to_string(row.StartPos), std::to_string(row.EndPos), std::to_string(row.NodeId),
          std::to_string(row.StopPos)};
}

std::vector<QuickJumpEntry> QuickJumpEntries(const TCustomCssRoot& root) {
  std::vector<QuickJumpEntry> entries;
  // Lines without a node are skipped, so the list can be shorter than RuleList.
  for (const RuleLine& line : root.RuleList())
    if (line.Node) entries.push_back({NavigatorText(line.Text), line.Node->Id});
  return entries;
}

}  // namespace stylewick
