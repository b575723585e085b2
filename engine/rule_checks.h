#pragma once
// Checks that compare the declarations of one rule with each other. They only
// advise (their messages default to hints and warnings) and report through
// the root's OnParserError.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class TCssSelectorNode;
class TAttributesList;
struct TShorthandProperty;

// A foreground colour without a background colour, or the reverse.
void ColourPairing(const TCssSelectorNode& rule);
// What syntax a value uses beyond plain keywords, numbers and colours: its
// vendor-prefixed keywords, functions and units, sorted.
std::vector<std::string> ValueSyntaxFeatures(std::string_view value);
// A property declared again in the same rule, unless it follows its own
// declaration directly with a value of other syntax (a fallback).
void DuplicateDeclarations(const TCssSelectorNode& rule);
// A shorthand and one of its parts both declared in the rule.
void ShorthandRedefinitions(const TCssSelectorNode& rule, const TAttributesList& dictionary);
// The same, given the shorthand entries the rule's declarations name (the
// parser knows them from each declaration's check).
void ShorthandRedefinitions(const TCssSelectorNode& rule, const TAttributesList& dictionary,
                            std::vector<const TShorthandProperty*> present);

}  // namespace stylewick
