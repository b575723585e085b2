#pragma once
// What a remembered check result depends on in the dictionary, compared
// before each parse: results are forgotten when the dictionary is another or
// has gained or lost entries.

#include <cstddef>
#include <functional>
#include <string>

#include "engine/dictionary.h"

namespace stylewick {

struct DictionaryStamp {
  const TAttributesList* dictionary = nullptr;
  size_t definitions = 0, descriptors = 0, shorthands = 0, specialRules = 0, atKeywords = 0;
  size_t genericFonts = 0, pseudoClasses = 0, pseudoElements = 0;  // hashes of the texts

  static DictionaryStamp Of(const TAttributesList& d) {
    return {&d,
            d.Definitions().size(),
            d.DescriptorDefinitions().size(),
            d.Shorthands().size(),
            d.SpecialRules().size(),
            d.AtKeywords().size(),
            std::hash<std::string>()(d.GenericFonts),
            std::hash<std::string>()(d.PseudoClasses),
            std::hash<std::string>()(d.PseudoElements)};
  }
  bool operator==(const DictionaryStamp&) const = default;
};

}  // namespace stylewick
