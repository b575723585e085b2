#pragma once
// The check of one declaration against the dictionary, as the parser reports
// it and the writer sweeps it: a property (or a shorthand, part by part), or a
// descriptor when the declaration stands in the block of an at-rule whose
// descriptors the dictionary defines (such as "@font-face").

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/dictionary_stamp.h"

namespace stylewick {

class TAttributesList;
struct TShorthandProperty;

enum class DeclarationProblem : uint8_t {
  None,
  UnknownName,       // no property (or descriptor) of that name
  InvalidValue,
  InvalidShorthand,  // Text lacks the "name: " prefix, which the caller adds
  Advice,            // the value is valid; Text says how to make it more robust
};

struct DeclarationCheck {
  DeclarationProblem Problem = DeclarationProblem::None;
  std::string Text;
  // The shorthand entry of the declaration's name, for the rule's check of
  // redefined shorthands; null when the name is none.
  const TShorthandProperty* Shorthand = nullptr;
};

// blockText is the Text of the block the declaration stands in ("" when none).
DeclarationCheck CheckDeclaration(const TAttributesList& dictionary, std::string_view blockText,
                                  std::string_view name, std::string_view value);

// The known property that a value names as "name:", the sign of a ";"
// forgotten before it (as in "color: red margin: 0"); "" when there is none.
std::string PropertyAfterMissingSemicolon(const TAttributesList& dictionary, std::string_view value);

// Checks remembered by what decides them, for a document that is analysed
// again after every keystroke: most of its declarations have not changed, and
// a stylesheet repeats many of them. Forgets everything when the dictionary
// is another or has gained or lost entries, and when it has grown large.
class DeclarationCheckMemo {
public:
  // Call before a parse, with the stamp of the dictionary it checks against.
  void Begin(const DictionaryStamp& dictionary);
  const DeclarationCheck& Check(const TAttributesList& dictionary, std::string_view blockText, std::string_view name,
                                std::string_view value);

private:
  static constexpr size_t kMostEntries = 1 << 16;
  DictionaryStamp stamp_;
  std::unordered_map<std::string, DeclarationCheck> results_;
  std::string key_;
};

}  // namespace stylewick
