#pragma once
// Checks that compare the declarations of one rule with each other. They only
// advise (their messages default to hints and warnings) and report through
// the root's OnParserError.

namespace stylewick {

class TCssSelectorNode;
class TAttributesList;

// A foreground colour without a background colour, or the reverse.
void ColourPairing(const TCssSelectorNode& rule);
// A property declared again in the same rule.
void DuplicateDeclarations(const TCssSelectorNode& rule);
// A shorthand and one of its parts both declared in the rule.
void ShorthandRedefinitions(const TCssSelectorNode& rule, const TAttributesList& dictionary);

}  // namespace stylewick
