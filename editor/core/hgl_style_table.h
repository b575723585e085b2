#pragma once
// The styles of a highlighting definition as the editor numbers them, and
// which of them the highlighter uses in each part of a stylesheet. Built once
// per definition; the styler (hgl_styler.h) reads it while it scans.

#include <string>
#include <unordered_map>
#include <vector>

#include "editor/core/highlight_definition.h"
#include "services/text_util.h"

namespace stylewick {

class HglStyleTable {
public:
  struct Style {
    bool Used = false;  // numbers 32 to 39 are the editor's own styles
    ColorValue Foreground = 0;  // resolved: never NoColor
    ColorValue Background = 0;
    int Bits = 0;  // hglstyle bits
    std::string Description;
  };

  // The parts of a stylesheet the styler tells apart.
  enum Context { kItemStart, kSelector, kAttribute, kAtRule, kProperty, kValue, kBlock, kRoot, kContextCount };
  using KeywordMap = std::unordered_map<std::string, int, StringHash, std::equal_to<>>;

  // What the styler uses while it is in one context.
  struct ContextStyles {
    int text = 0;
    int number = 0;
    int comment = 0;
    int string = 0;
    int url = 0;
    int color = 0;
    int important = 0;
    const KeywordMap* keywords = nullptr;  // lower-case words
  };

  explicit HglStyleTable(const HighlightDefinition& definition);

  // By style number.
  const std::vector<Style>& Styles() const { return styles_; }
  const ContextStyles& In(Context context) const { return contexts_[context]; }

private:
  int AddStyle(const HighlightAttributes& own, ColorValue inheritedForeground, ColorValue inheritedBackground,
               const std::string& description);

  std::vector<Style> styles_;
  std::vector<KeywordMap> keywordMaps_;  // one per range, by index in DFS order
  ContextStyles contexts_[kContextCount];
};

}  // namespace stylewick
