/*
 * Copies a parsed rule's selector, flags and property declarations into a RuleSnapshot. Lookups
 * then find a declaration by name and occurrence, matching case-insensitively. Find and
 * OccurrenceOf are inverses: Find(name, OccurrenceOf(i)) gives back i.
 */
#include "inspector/core/rule_snapshot.h"

#include "engine/node_tree.h"
#include "services/text_util.h"

namespace stylewick {

int RuleSnapshot::Find(std::string_view name, int occurrence) const {
  // Only the wanted name is trimmed here; stored names were already trimmed by SnapshotOf.
  const std::string wanted = Trim(name);
  int seen = 0;
  for (size_t i = 0; i < Declarations.size(); ++i) {
    if (!EqualsNoCase(Declarations[i].Name, wanted)) continue;
    // seen counts matches so far. Example: occurrence 1 returns the second declaration with that
    // name.
    if (seen++ == occurrence) return int(i);
  }
  return -1;
}

int RuleSnapshot::OccurrenceOf(int index) const {
  // An index out of range gives -1, the same as "no declaration".
  if (index < 0 || size_t(index) >= Declarations.size()) return -1;
  int occurrence = 0;
  for (int i = 0; i < index; ++i)
    if (EqualsNoCase(Declarations[size_t(i)].Name, Declarations[size_t(index)].Name)) ++occurrence;
  return occurrence;
}

bool RuleSnapshot::Important(std::string_view name, int occurrence) const {
  const int index = Find(name, occurrence);
  return index >= 0 && Declarations[size_t(index)].Important;
}

RuleSnapshot SnapshotOf(const TCssSelectorNode& rule) {
  RuleSnapshot snapshot;
  snapshot.RuleId = rule.Id;
  snapshot.Selector = Trim(rule.Text);
  snapshot.Folded = rule.Folded;
  // Case-insensitive prefix test on the trimmed selector.
  snapshot.Page = StartsWithNoCase(snapshot.Selector, "@page");
  for (const auto& child : rule.Children) {
    // Children that are not property declarations are left out of the snapshot.
    if (!IsProperty(child.get())) continue;
    const auto& declaration = static_cast<const TCssPropertyNode&>(*child);
    snapshot.Declarations.push_back({Trim(declaration.Name), declaration.Value, declaration.Important});
  }
  return snapshot;
}

}  // namespace stylewick
