#pragma once
// Splits a rule's selector list into selectors, simple selectors, attribute
// conditions and pseudo parts; checks them and writes them back.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace stylewick {

class TCustomCssRoot;

class TSelectorParser {
public:
  explicit TSelectorParser(TCustomCssRoot* root) : Root(root) {}
  void Parse(const std::string& text) { Text = text; }
  bool ContainsSelector(const std::string& text, bool caseSensitive) const;

  std::string Text;
  TCustomCssRoot* Root;
  // The checks report only while the stylesheet is parsed, never when a
  // selector is parsed later on demand.
  bool Reporting = true;
};

}  // namespace stylewick
