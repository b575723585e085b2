#pragma once
// The in-memory form of one specification file: property definitions, at-
// keywords, shorthands, special rules, dynamic sub-property lists, pseudo
// names and a few settings. Filled as a whole by the loader, then only read.
// Lookups by name go through hash indexes built while it is filled.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "services/text_util.h"

namespace stylewick {

class ValueCheckCache;

// One property definition.
struct TAttribut {
  std::vector<std::string> Names;  // sorted, no duplicates (ignoring case)
  std::string Types;               // trimmed "@units" values, each followed by one blank
  std::string Enum;                // comma lists
  std::string EnumAutocomplete;
  std::string EnumShorthandOnly;
  std::string Default;
  std::string Dialog;
  std::string DialogAutocomplete;
  std::string DialogShorthandOnly;
  bool ReadOnly = false;
  bool Multiple = false;
  int32_t MaxValues = 0;  // 0: no limit
  int32_t MinValues = 0;
  uint8_t Update = 0;      // 1 "by-input", 2 "on-leave"
  uint8_t SortValues = 0;  // 1 "ascend", 2 "descend"
  bool SkipCheck = false;
  bool SkipCheckValues = false;
  bool SkipCheckUnits = false;
  std::string Children;
  bool ModifyParent = false;
  std::string About;
  bool Hidden = false;      // "visible" stored inverted
  uint8_t Revertable = 0;   // 1 "escape", 2 "validate"
  std::string Help;

  // Adds a name, keeping Names sorted and free of duplicates.
  void AddName(const std::string& name);
  bool HasName(std::string_view name) const;
  // The enum keywords, and a case-insensitive membership test over them.
  const std::vector<std::string>& EnumItems() const;
  bool EnumContains(std::string_view word) const;

private:
  mutable bool enumBuilt_ = false;
  mutable std::vector<std::string> enumItems_;
  mutable std::unordered_set<std::string, StringHash, std::equal_to<>> enumLower_;
  mutable std::string enumSource_;  // the Enum the caches were built from
  void BuildEnum() const;
};

struct TShorthandProperty {
  std::string Name;
  std::string Parts;  // comma list of sub-properties; empty for "self"
};

struct TSpecialRule {
  std::string Name;  // a prefix of rule texts, such as "@page"
  std::string LimitedBy;
  std::string PseudoClasses;
  // The at-rule's block holds properties beside its descriptors (as "@page" does).
  bool AcceptsProperties = false;
};

// Definitions by name: exact names (ignoring case), then the longest
// "prefix*" that a name starts with. A lone "*" names everything when the
// index allows it; property lists do not, at-rule descriptor lists may.
class DefinitionIndex {
public:
  explicit DefinitionIndex(bool catchAll = false) : catchAll_(catchAll) {}
  void Add(const TAttribut& definition);
  const TAttribut* Find(std::string_view name) const;
  void Clear();

private:
  bool catchAll_;
  std::unordered_map<std::string, const TAttribut*, StringHash, std::equal_to<>> byName_;  // lower-cased; first wins
  std::vector<std::pair<std::string, const TAttribut*>> byPrefix_;  // lower-cased prefixes, longest first
};

// How the parser treats an at-keyword.
namespace atkind {
constexpr uint8_t Unknown = 0, AllowLine = 1, AllowSubset = 2, AllowBlock = 3, DenyLine = 4, DenyBlock = 5,
                  IgnoreLine = 6, IgnoreBlock = 7;
}

struct TAtKeyword {
  std::string Name;  // as written in the file, "@" included
  uint8_t Kind = atkind::Unknown;
};

using TAtKeywordsList = std::vector<TAtKeyword>;
using TShorthandList = std::vector<TShorthandProperty>;
using TSpecialRulesList = std::vector<TSpecialRule>;

// What the parser does with an at-keyword the dictionary does not know.
namespace unknownmode {
constexpr uint8_t ResetAtSemicolon = 0, NoReset = 1, Fatal = 2;
}

class TAttributesList {
public:
  TAttributesList();
  ~TAttributesList();
  TAttributesList(const TAttributesList&) = delete;
  TAttributesList& operator=(const TAttributesList&) = delete;

  void Clear();

  // Filling. Definitions are indexed by their names when added, so every name
  // must be set first.
  TAttribut& AddDefinition(std::unique_ptr<TAttribut> definition);
  // A definition of descriptors of an at-rule such as "@font-face".
  TAttribut& AddDescriptor(std::string_view atRule, std::unique_ptr<TAttribut> definition);
  void AddAtKeyword(TAtKeyword keyword);
  void AddShorthand(TShorthandProperty shorthand);
  // The special rule named name (ignoring case), created on first use.
  TSpecialRule& SpecialRuleNamed(const std::string& name);
  void AddDynamicProperty(const std::string& name, const std::string& value);

  const std::vector<std::unique_ptr<TAttribut>>& Definitions() const { return definitions_; }
  const std::vector<std::unique_ptr<TAttribut>>& DescriptorDefinitions() const { return descriptors_; }
  const TAtKeywordsList& AtKeywords() const { return atKeywords_; }
  const TShorthandList& Shorthands() const { return shorthands_; }
  const TSpecialRulesList& SpecialRules() const { return specialRules_; }
  const std::vector<std::string>& DynamicPropertyLines() const { return dynamicProperties_; }

  uint8_t UnknownKeywordMode = unknownmode::ResetAtSemicolon;
  std::string PseudoClasses;
  std::string PseudoElements;
  std::string GenericFonts;
  std::string GroupFile;  // full path; empty for none
  std::string HelpBaseURL;
  std::string HelpBaseLocal;

  // Queries.
  // The definition naming name (ignoring case); failing that, the definition
  // with the longest name "prefix*" that name starts with; null when none.
  const TAttribut* FindDefinition(std::string_view name) const;
  // Descriptors of an at-rule ("@font-face", any letter case).
  bool HasDescriptors(std::string_view atRule) const;
  const TAttribut* FindDescriptor(std::string_view atRule, std::string_view name) const;
  void VisiblePropertyNames(std::vector<std::string>& list) const;
  std::string AboutText(std::string_view name) const;
  std::string HelpURL(std::string_view name) const;
  std::string HelpFilePath(std::string_view name) const;
  std::string GroupFilePath() const { return GroupFile; }
  const TShorthandProperty* FindShorthand(std::string_view name) const;
  std::string ShorthandParts(std::string_view name) const;
  std::vector<std::string> ShorthandLines() const;  // name=parts
  bool HasDynamicProperties(std::string_view name) const;
  std::vector<std::string> DynamicProperties(std::string_view name, int k) const;
  const TSpecialRule* SpecialRuleFor(std::string_view text) const;
  uint8_t AtKeywordKind(std::string_view word) const;

  // Compiled value tests shared by every check against this dictionary.
  ValueCheckCache& CheckCache() const;

private:
  std::vector<std::unique_ptr<TAttribut>> definitions_;
  DefinitionIndex properties_;
  std::vector<std::unique_ptr<TAttribut>> descriptors_;
  std::unordered_map<std::string, DefinitionIndex, StringHash, std::equal_to<>> descriptorsByAtRule_;  // lower-cased
  TAtKeywordsList atKeywords_;
  mutable std::unordered_map<std::string, uint8_t, StringHash, std::equal_to<>> atKindMemo_;
  TShorthandList shorthands_;
  std::unordered_map<std::string, size_t, StringHash, std::equal_to<>> shorthandIndex_;  // lower-cased name
  TSpecialRulesList specialRules_;
  std::vector<std::string> dynamicProperties_;
  mutable std::unique_ptr<ValueCheckCache> checkCache_;
};

}  // namespace stylewick
