/*
 * Numbers the styles of a highlighting definition and chooses, for each styler context, which of
 * them apply. The constructor flattens the range tree depth-first and gives every range a text
 * style, a numbers style and one style per keyword group. Each style takes unset colours from its
 * parent range. It then picks the range that governs each context, along with that range's
 * comment, string, url, colour and important sub-ranges.
 */
#include "editor/core/hgl_style_table.h"

namespace stylewick {

namespace {

constexpr ColorValue kBlack = 0x000000;
constexpr ColorValue kWhite = 0xFFFFFF;
// The editor reserves style numbers 32 to 39; 255 is the last one there is.
constexpr int kFirstReservedStyle = 32;
constexpr int kLastReservedStyle = 39;
constexpr int kLastStyle = 255;

// The hierarchy of the definition with the styles given to each range.
struct RangeNode {
  const HighlightRange* range = nullptr;
  int parent = -1;
  // text and number are style numbers from AddStyle; foreground and background are this range's
  // colours, which its children inherit.
  int text = 0;
  int number = 0;
  ColorValue foreground = kBlack;  // resolved
  ColorValue background = kWhite;
};

void Flatten(const HighlightRange& range, int parent, std::vector<RangeNode>& nodes) {
  int index = int(nodes.size());
  // A parent is pushed before its children, so its index is always smaller, and its colours are
  // resolved before the constructor's forward loop reaches any child.
  nodes.push_back({&range, parent});
  for (const HighlightRange& child : range.Ranges) Flatten(child, index, nodes);
}

// The range of kind that belongs to the range at start: a child of start or,
// failing that, of one of its ancestors; failing that the first anywhere; -1
// when the definition has none.
int FindRange(const std::vector<RangeNode>& nodes, int start, HighlightRangeKind kind) {
  // For example, a Comment looked up from a Property range is sought among Property's children,
  // then among its parent's children, and so on up to the root, and only then anywhere in
  // depth-first order.
  for (int owner = start; owner >= 0; owner = nodes[owner].parent)
    for (size_t i = 0; i < nodes.size(); ++i)
      if (nodes[i].parent == owner && nodes[i].range->Kind == kind) return int(i);
  for (size_t i = 0; i < nodes.size(); ++i)
    if (nodes[i].range->Kind == kind) return int(i);
  return -1;
}

int FindOr(const std::vector<RangeNode>& nodes, int start, HighlightRangeKind kind, int fallback) {
  int found = FindRange(nodes, start, kind);
  return found >= 0 ? found : fallback;
}

}  // namespace

int HglStyleTable::AddStyle(const HighlightAttributes& own, ColorValue inheritedForeground,
                            ColorValue inheritedBackground, const std::string& description) {
  // When the next number would fall in 32 to 39, unused placeholders fill those slots, so the
  // style after 31 gets number 40.
  while (int(styles_.size()) >= kFirstReservedStyle && int(styles_.size()) <= kLastReservedStyle)
    styles_.emplace_back();
  // No number is left past 255; 0 is returned instead, which is the root's text style because that
  // is the first style added.
  if (int(styles_.size()) > kLastStyle) return 0;
  Style style;
  style.Used = true;
  style.Foreground = own.Foreground != NoColor ? ResolveColor(own.Foreground) : inheritedForeground;
  style.Background = own.Background != NoColor ? ResolveColor(own.Background) : inheritedBackground;
  style.Bits = own.Style;
  style.Description = description;
  styles_.push_back(style);
  return int(styles_.size()) - 1;
}

HglStyleTable::HglStyleTable(const HighlightDefinition& definition) {
  std::vector<RangeNode> nodes;
  Flatten(definition.Root, -1, nodes);
  keywordMaps_.resize(nodes.size());
  for (size_t i = 0; i < nodes.size(); ++i) {
    RangeNode& node = nodes[i];
    const HighlightRange& range = *node.range;
    // The root inherits black on white.
    ColorValue foreground = node.parent >= 0 ? nodes[node.parent].foreground : kBlack;
    ColorValue background = node.parent >= 0 ? nodes[node.parent].background : kWhite;
    node.text = AddStyle(range.Text, foreground, background, range.Name);
    // Numbers and keyword styles inherit this range's own text colours where it sets them, else
    // the colours it inherited.
    if (range.Text.Foreground != NoColor) foreground = ResolveColor(range.Text.Foreground);
    if (range.Text.Background != NoColor) background = ResolveColor(range.Text.Background);
    node.foreground = foreground;
    node.background = background;
    node.number = AddStyle(range.Numbers, foreground, background, range.Name + " numbers");
    for (const HighlightKeywordGroup& group : range.KeywordGroups) {
      int style = AddStyle(group.Attributes, foreground, background, group.Name);
      // Keys are lower-cased; a word listed in two groups of one range keeps the first group's
      // style, since emplace does not overwrite.
      for (const std::string& word : group.Keywords) keywordMaps_[i].emplace(ToLower(word), style);
    }
  }

  using K = HighlightRangeKind;
  const int root = 0;
  const int selector = FindOr(nodes, root, K::Selector, root);
  const int block = FindOr(nodes, root, K::Block, root);
  int rangeOf[kContextCount] = {};
  rangeOf[kRoot] = root;
  rangeOf[kItemStart] = root;
  rangeOf[kSelector] = selector;
  // Attributes are sought under the selector range, properties and values under the block; when a
  // kind is missing, the governing range itself is used, so a definition without a Value range
  // styles values like the block.
  rangeOf[kAttribute] = FindOr(nodes, selector, K::Attribute, selector);
  rangeOf[kAtRule] = FindOr(nodes, root, K::AtRule, root);
  rangeOf[kBlock] = block;
  rangeOf[kProperty] = FindOr(nodes, block, K::Property, block);
  rangeOf[kValue] = FindOr(nodes, block, K::Value, block);
  for (int c = 0; c < kContextCount; ++c) {
    const int r = rangeOf[c];
    // A context whose range has no sub-range of a kind, such as String, uses its own text style
    // for it.
    auto textOf = [&](K kind) { return nodes[FindOr(nodes, r, kind, r)].text; };
    ContextStyles& styles = contexts_[c];
    styles.text = nodes[r].text;
    styles.number = nodes[r].number;
    styles.comment = textOf(K::Comment);
    styles.string = textOf(K::String);
    styles.url = textOf(K::Url);
    styles.color = textOf(K::Color);
    styles.important = textOf(K::Important);
    styles.keywords = &keywordMaps_[r];
  }
}

}  // namespace stylewick
