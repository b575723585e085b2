#pragma once
// Checking a declaration's value against its property definition: keywords,
// value types (built-in tests or regular expressions), multiple values and
// shorthands, whose tokens are distributed over value slots.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace stylewick {

class TAttributesList;
struct TAttribut;
class ValueRegex;

// One value test: the types and keywords of a definition (none when null).
struct TMatcher {
  const TAttribut* Definition = nullptr;
  std::string_view GenericFonts;
  bool SkipKeywords = false;
  bool SkipTypes = false;
  uint8_t FontResult = 0;  // after a font-list test: 0 none, 1 malformed, 2 no generic family, 3 both
};

// One value slot of a distribution.
struct TCheckStruct {
  std::string SlotName;
  const TAttribut* Definition = nullptr;  // supplies types and keywords; null when the name has none
  bool SkipKeywords = false;
  bool SkipTypes = false;
  std::string Value;  // the token assigned to the slot
};

struct TCheckStructList {
  std::vector<TCheckStruct> Slots;
  const TAttributesList* Dictionary = nullptr;
};

struct ValueCheckResult {
  bool Problem = false;
  uint8_t Level = 3;  // 4 for an unknown property, 5 for the generic-family advice
  bool Unknown = false;
  // For a shorthand: some token of the value fits none of its parts, so the
  // value could only be valid as a whole (such as "12px/30px" in a font).
  bool Undistributable = false;
  std::string Text;
};

struct Distribution {
  std::vector<std::string> LeftoverTokens;
  std::string Leftover;  // comma lists
  std::string Assigned;
  bool HasLeftover = false;
  bool HasAssigned = false;
};

ValueCheckResult CheckValue(const TAttributesList& dictionary, std::string_view name, std::string_view value);
// The same check against a definition the caller found (a property's or an at-rule descriptor's).
ValueCheckResult CheckDefinitionValue(const TAttributesList& dictionary, const TAttribut& definition,
                                      std::string_view name, std::string_view value);
// Problem and text for a shorthand's value; the caller prefixes "name: ".
ValueCheckResult CheckShorthandValue(const TAttributesList& dictionary, std::string_view name,
                                     std::string_view parts, std::string_view value);

bool Match(const TAttributesList& dictionary, TMatcher& matcher, std::string_view value);

// Tokens split at white space outside quotes and parentheses; empty ones dropped.
std::vector<std::string> SplitValueTokens(std::string_view value);

TCheckStructList FillSlots(const TAttributesList& dictionary, const std::vector<std::string>& slotNames);
Distribution DistributeValue(TCheckStructList& slots, std::string_view value);

// Writes items as a comma list: joined with ",", an item holding blanks, commas
// or quotes enclosed in double quotes.
std::string CommaText(const std::vector<std::string>& items);

// The parsed types text of each definition and the compiled regular
// expressions, kept per dictionary so nothing is parsed or compiled twice.
class ValueCheckCache {
public:
  ValueCheckCache();
  ~ValueCheckCache();

  enum class Builtin : uint8_t { None, String, Link, DecimalAll, DecimalPositive, DecimalNegative, FloatAll,
                                 FloatPositive, FloatNegative, RgbPercentage, RgbBytes, FontList };
  struct TypeRef {
    Builtin Kind = Builtin::None;
    const ValueRegex* Regex = nullptr;  // when Kind is None
  };
  using Group = std::vector<TypeRef>;
  using ParsedTypes = std::vector<Group>;

  // The parsed types text of a definition.
  const ParsedTypes& TypesOf(const TAttribut& definition);
  const ValueRegex& Regex(const std::string& pattern);

private:
  struct Entry {
    std::string Source;  // the types text it was parsed from
    ParsedTypes Parsed;
  };
  ParsedTypes Parse(std::string_view typesText);
  std::unordered_map<const TAttribut*, Entry> types_;
  std::unordered_map<std::string, std::unique_ptr<ValueRegex>> regexes_;
};

}  // namespace stylewick
