#include "engine/baseline_check.h"

#include <algorithm>
#include <utility>

#include "engine/analysis.h"
#include "engine/css_root.h"
#include "engine/node_tree.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// At-rules whose blocks hold descriptors, not properties: "src" or
// "font-weight" there say nothing about the property of that name.
constexpr std::string_view kDescriptorRules[] = {"font-face",           "property",        "counter-style",
                                                 "font-palette-values", "font-feature-values", "view-transition",
                                                 "color-profile"};

bool HoldsDescriptors(const TCssSelectorNode* block) {
  if (!block) return false;
  const std::string name = AtKeywordWord(block->Text);
  return std::any_of(std::begin(kDescriptorRules), std::end(kDescriptorRules),
                     [name](std::string_view rule) { return EqualsNoCase(name, rule); });
}

// Where text[offset] of a node's Text stands in the document: exact when Text
// is the source text at StartPos, else the node's start (a text the parser
// normalised, or a tree without its source).
int32_t PositionIn(const TCSSNode& node, size_t offset) {
  const TCustomCssRoot* root = node.Root;
  if (!root || offset == 0) return node.StartPos;
  int64_t start = int64_t(node.StartPos) - root->PositionOffset;
  const std::string& source = root->Source;
  if (start < 0 || size_t(start) + node.Text.size() > source.size() ||
      source.compare(size_t(start), node.Text.size(), node.Text) != 0)
    return node.StartPos;
  return node.StartPos + static_cast<int32_t>(offset);
}

// Just past the string that opens at s[i]; the end of s when it never closes.
size_t StringEnd(std::string_view s, size_t i) {
  char quote = s[i];
  for (size_t j = i + 1; j < s.size(); ++j) {
    if (s[j] == '\\') ++j;
    else if (s[j] == quote) return j + 1;
  }
  return s.size();
}

size_t NameEnd(std::string_view s, size_t i) {
  while (i < s.size() && IsCssNameChar(s[i])) ++i;
  return i;
}

class Finder {
public:
  Finder(const TBrowserList& browsers, BaselineThreshold threshold, std::vector<BaselineFinding>& out)
      : browsers_(browsers), threshold_(threshold), out_(out) {}

  void Rule(const TCssSelectorNode& rule) {
    reported_.clear();
    if (!rule.Text.empty() && rule.Text[0] == '@') {
      AtRule(rule);
      return;
    }
    std::string_view s = rule.Text;
    int brackets = 0;
    for (size_t i = 0; i < s.size();) {
      char c = s[i];
      if (c == '"' || c == '\'') {
        i = StringEnd(s, i);
      } else if (c == '\\') {
        i += 2;  // an escaped ":" (".md\:flex") is part of a name
      } else if (c == '[' || c == ']') {
        brackets = std::max(0, brackets + (c == '[' ? 1 : -1));
        ++i;
      } else if (c != ':' || brackets > 0) {
        ++i;
      } else {
        size_t nameStart = i + 1 < s.size() && s[i + 1] == ':' ? i + 2 : i + 1;
        size_t end = NameEnd(s, nameStart);
        if (end > nameStart) Add(browsers_.FindPseudoInfo(s.substr(i, end - i)), PositionIn(rule, i));
        i = std::max(end, i + 1);
      }
    }
  }

  void AtRule(const TCSSNode& node) {
    reported_.clear();
    const std::string name = AtKeywordWord(node.Text);
    if (!name.empty()) Add(browsers_.FindAtRuleInfo(name), node.StartPos);
  }

  // The property, then every keyword of the value outside strings, url( )
  // and function names that is rated below the property (a keyword as new as
  // its property says nothing the property's note does not).
  void Declaration(const TCssPropertyNode& declaration) {
    reported_.clear();
    std::string_view property = TrimView(declaration.Name);
    if (property.empty()) return;
    const TBrowserInfo* propertyInfo = browsers_.FindBrowserInfo(property);
    Baseline floor = propertyInfo ? propertyInfo->BaselineStatus : Baseline::None;
    Add(propertyInfo, declaration.StartPos);
    std::string_view s = declaration.Text;
    size_t colon = s.find(':');
    if (colon == std::string_view::npos) return;
    for (size_t i = colon + 1; i < s.size();) {
      char c = s[i];
      bool number = IsDigit(c) || ((c == '.' || c == '-' || c == '+') && i + 1 < s.size() && IsDigit(s[i + 1]));
      if (c == '"' || c == '\'') {
        i = StringEnd(s, i);
      } else if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
        size_t close = s.find("*/", i + 2);
        i = close == std::string_view::npos ? s.size() : close + 2;
      } else if (number || c == '#' || c == '!') {
        // A number with its unit, a hash colour, "!important": no keywords.
        i = NameEnd(s, i + 1);
        while (i < s.size() && (s[i] == '.' || s[i] == '%' || IsCssNameChar(s[i]))) ++i;
        if (c == '!') i = NameEnd(s, std::min(s.size(), s.find_first_not_of(" \t\r\n\f", i)));
      } else if (IsCssNameChar(c)) {
        size_t end = NameEnd(s, i);
        if (end < s.size() && s[end] == '(') {
          bool url = EqualsNoCase(s.substr(i, end - i), "url");
          size_t close = url ? s.find(')', end) : end;
          i = close == std::string_view::npos ? s.size() : close + 1;
          continue;
        }
        const TBrowserInfo* info = browsers_.FindValueInfo(property, s.substr(i, end - i));
        if (info && (floor == Baseline::None || info->BaselineStatus < floor)) Add(info, PositionIn(declaration, i));
        i = end;
      } else {
        ++i;
      }
    }
  }

private:
  void Add(const TBrowserInfo* info, int32_t position) {
    if (!info || std::find(reported_.begin(), reported_.end(), info) != reported_.end()) return;
    std::string text = NotBaselineText(info->Name, *info, threshold_);
    if (text.empty()) return;
    reported_.push_back(info);
    out_.push_back({position, std::move(text)});
  }

  const TBrowserList& browsers_;
  BaselineThreshold threshold_;
  std::vector<BaselineFinding>& out_;
  std::vector<const TBrowserInfo*> reported_;  // in the node being read
};

}  // namespace

std::string NotBaselineText(std::string_view name, const TBrowserInfo& info, BaselineThreshold threshold) {
  std::string quoted = "\"" + std::string(name) + "\"";
  switch (info.BaselineStatus) {
    case Baseline::Limited:
      return quoted + " has limited availability (not Baseline)";
    case Baseline::Low:
      if (threshold == BaselineThreshold::Newly) return {};
      return quoted + " is Baseline newly available" +
             (info.BaselineLowDate.empty() ? "" : " since " + info.BaselineLowDate) + ", not yet widely available";
    case Baseline::High:
    case Baseline::None:
      break;
  }
  return {};
}

std::vector<BaselineFinding> FindNotBaseline(const TCssSelectorNode& tree, const TBrowserList& browsers,
                                             BaselineThreshold threshold) {
  std::vector<BaselineFinding> findings;
  Finder finder(browsers, threshold, findings);
  // Each node with the block it stands in; children pushed last first, so
  // they come off in document order.
  std::vector<std::pair<const TCSSNode*, const TCssSelectorNode*>> stack;
  auto pushChildren = [&stack](const TCssSelectorNode& block) {
    for (auto it = block.Children.rbegin(); it != block.Children.rend(); ++it) stack.emplace_back(it->get(), &block);
  };
  if (tree.Kind() == NodeKind::Root) pushChildren(tree);
  else stack.emplace_back(&tree, tree.Parent);
  while (!stack.empty()) {
    auto [node, block] = stack.back();
    stack.pop_back();
    if (IsProperty(node)) {
      if (!HoldsDescriptors(block)) finder.Declaration(static_cast<const TCssPropertyNode&>(*node));
    } else if (IsSelectorNode(node)) {
      const auto& rule = static_cast<const TCssSelectorNode&>(*node);
      finder.Rule(rule);
      pushChildren(rule);
    } else if (node->Kind() == NodeKind::Unknown) {
      finder.AtRule(*node);
    }
  }
  return findings;
}

int ReportNotBaseline(const TCssSelectorNode& tree, const TBrowserList& browsers, BaselineThreshold threshold,
                      TCssErrorBuffer& messages, const LevelTable& levels) {
  std::vector<BaselineFinding> findings = FindNotBaseline(tree, browsers, threshold);
  for (const BaselineFinding& f : findings)
    RecordMessage(messages, levels, f.Position, source::Lexer, f.Text, msg::NotBaseline);
  return static_cast<int>(findings.size());
}

}  // namespace stylewick
