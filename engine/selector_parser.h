#pragma once
// Splits a rule's selector list into selectors (groups), each a chain of
// simple selectors joined by combinators, each simple selector with its
// attribute conditions and pseudo part. Checks them while the stylesheet is
// parsed, writes them back for the formatter, and lets the selector editor
// change them part by part.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class TCustomCssRoot;
class TSelectorGroup;
class TSelectorParser;
class TSingleSelector;

// How a simple selector joins the one before it.
namespace combinator {
constexpr uint8_t None = 0, Descendant = 1, Universal = 2, Child = 3, Next = 4, Sibling = 5;
}
constexpr int kCombinatorCount = 6;

// How an attribute condition compares its value.
namespace attrop {
constexpr uint8_t Present = 0, Exact = 1, HasValue = 2, FirstValue = 3, Prefix = 4, Suffix = 5, Substring = 6;
}
constexpr int kOperatorCount = 7;

namespace selectorkind {
constexpr uint8_t Unknown = 0, Universal = 1, Type = 2, Id = 3;
}

// Letter case of written names: 0 as written, 1 lower case, 2 upper case.
namespace namecase {
constexpr uint8_t AsWritten = 0, Lower = 1, Upper = 2;
}

// Display names; "" for a number out of range.
const std::string& CombinatorDisplayName(int combinator);
const std::string& OperatorDisplayName(int op);
const std::string& SelectorKindName(int kind);

// The selectors of a comma list: blanks normalised, split at the commas that
// stand outside strings, parentheses and brackets; blank selectors dropped.
std::vector<std::string> SplitSelectorList(std::string_view text);

// One attribute condition, the text between "[" and "]".
class TSelectorAttribut {
public:
  explicit TSelectorAttribut(TSingleSelector* selector) : Selector(selector) {}

  // Stores raw and derives Name, Operator, Value, Quote and Modifier from it.
  void SetText(std::string_view raw);
  // "[" + name in nameCase + operator + value + "]".
  std::string Written(uint8_t nameCase) const;
  const std::string& OperatorName() const { return OperatorDisplayName(Operator); }

  TSingleSelector* Selector;
  std::string Text;  // as parsed, between the brackets
  std::string Name;
  std::string Value;  // without its quotes
  uint8_t Operator = attrop::Present;
  char Quote = 0;        // the quote the value was written in; 0 for none
  std::string Modifier;  // a flag after the value, such as the "i" of [type="a" i]

private:
  // The value as written, and what SetText read from it: an unchanged value
  // is written back exactly.
  std::string writtenValue_, parsedValue_, parsedModifier_;
  char parsedQuote_ = 0;
};

// The three parts SplitSelector cuts a simple selector into.
struct TSelectorSplit {
  std::string Element;
  uint8_t Kind = selectorkind::Unknown;  // 1 class, 2 element only, 3 ID; 0 none
  std::string Rest;
};

// One simple selector, such as a.note[href]:hover.
class TSingleSelector {
public:
  explicit TSingleSelector(TSelectorGroup* group) : Group(group) {}

  // Stores text and checks it when the parser reports.
  void SetText(std::string text);

  // The text before the pseudo part, without its attribute conditions.
  std::string ElementPart() const;
  // The text after the first ":" outside brackets, parentheses and strings.
  std::string PseudoPart() const;
  void SetElementPart(const std::string& element);
  void SetPseudoPart(const std::string& pseudo);
  // Writes the text again with the conditions as they now stand.
  void Rebuild();
  uint8_t SelectorKind() const;
  TSelectorSplit SplitSelector() const;
  const std::string& CombinatorName() const { return CombinatorDisplayName(Combinator); }

  // The combinator (none for the first of a group, unless it leads with one)
  // and the text, its type name in namenCase and its conditions as they now
  // stand, attribute names in attributesCase.
  std::string Written(bool first, uint8_t namenCase, uint8_t attributesCase) const;
  TCustomCssRoot* Root() const;

  TSelectorGroup* Group;
  std::string Text;
  uint8_t Combinator = combinator::None;
  std::vector<std::unique_ptr<TSelectorAttribut>> Attributes;

private:
  std::string Composed(uint8_t namenCase, uint8_t attributesCase) const;
  void Check() const;
  void CheckPseudos() const;
  bool KnownPseudo(std::string_view name, bool element) const;
  void Report(uint8_t type, const std::string& text) const;
};

// One selector of the comma list.
class TSelectorGroup {
public:
  explicit TSelectorGroup(TSelectorParser* parser) : Parser(parser) {}

  // Stores the trimmed text and splits it into simple selectors.
  void SetText(std::string text);
  // The simple selectors written with the parser's cases; no trailing blanks.
  std::string Written() const;
  std::string Written(uint8_t namenCase, uint8_t attributesCase) const;
  // Part of an at-rule's text (such as "@page :first"), not of a selector.
  bool InAtRule() const;
  TCustomCssRoot* Root() const;

  TSelectorParser* Parser;
  std::string Text;
  std::vector<std::unique_ptr<TSingleSelector>> Selectors;
};

class TSelectorParser {
public:
  explicit TSelectorParser(TCustomCssRoot* root) : Root(root) {}
  TSelectorParser(const TSelectorParser&) = delete;
  TSelectorParser& operator=(const TSelectorParser&) = delete;

  // Stores text and rebuilds the groups.
  void Parse(const std::string& text);
  // The groups joined by ", ", wrapped after commas past WrapAt and indented.
  std::string WriteSelector() const;
  // Some group, written, equals text written (ignoring case unless caseSensitive).
  bool ContainsSelector(const std::string& text, bool caseSensitive) const;
  // The checks report: Reporting is on and the root listens.
  bool ChecksReport() const;

  std::string Text;
  TCustomCssRoot* Root;
  // The checks report only while the stylesheet is parsed, never when a
  // selector is parsed later on demand.
  bool Reporting = true;
  std::vector<std::unique_ptr<TSelectorGroup>> Groups;

  // Writing options, set by the caller before WriteSelector.
  uint8_t NamenCase = namecase::AsWritten;       // element (type) names
  uint8_t AttributesCase = namecase::AsWritten;  // attribute names
  uint16_t WrapAt = 0;  // 20 or less: one line
  uint16_t Indent = 0;  // spaces before every written line
};

}  // namespace stylewick
