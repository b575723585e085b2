#pragma once
// What the inspector knows of the rule it shows: a copy taken from the parsed
// document, so the rows never point into a tree that the next parse frees.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

class TCssSelectorNode;
class TCssRoot;

struct RuleDeclaration {
  std::string Name;   // trimmed, as written
  std::string Value;  // without " !important"
  bool Important = false;
};

struct RuleSnapshot {
  int32_t RuleId = -1;       // the rule's node Id in the parse it was taken from
  std::string Selector;      // the rule's text up to "{", trimmed
  std::vector<RuleDeclaration> Declarations;  // in text order
  bool Folded = false;
  bool Page = false;  // an "@page" rule

  // The index in Declarations of the occurrence-th declaration named name
  // (ignoring case and surrounding blanks); -1 when there is none.
  int Find(std::string_view name, int occurrence = 0) const;
  // Which occurrence of its name the declaration at index is.
  int OccurrenceOf(int index) const;
  // The declaration is marked "!important" (false when there is none).
  bool Important(std::string_view name, int occurrence) const;
};

RuleSnapshot SnapshotOf(const TCssSelectorNode& rule);

}  // namespace stylewick
