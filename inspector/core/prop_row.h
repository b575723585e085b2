#pragma once
// One row of the property inspector: a name, a value, a kind that says what
// the row stands for, and a status picture. Rows form a tree the inspector
// owns; each knows its parent and its place among its siblings.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

enum TPropRowKind : int8_t {
  prkNone = -1,
  prkSelector = 1,            // the rule's selector; value = selector text
  prkPropName = 2,            // a property the specification knows
  prkUnknownPropName = 3,     // a declaration whose property the check does not know
  prkSubpropName = 4,         // a sub-property row under a shorthand
  prkUnknownSubpropName = 5,  // "(unsupported)" under a shorthand, or a shorthand the check does not know
  prkCommonGroup = 7,         // a group of the group file
  prkCustomGroup = 8,         // the rule's own declarations ("Assigned")
  prkUnknownGroup = 9,        // "Unsupported"
  prkStyleGroup = 10,         // "style"
};

// Rows of these kinds never carry the in-place editor.
inline bool IsGroupKind(TPropRowKind kind) { return kind >= prkCommonGroup && kind <= prkStyleGroup; }

// The pictures of the inspector's image list, by role.
namespace rowpicture {
constexpr int None = -1;
constexpr int Valid = 0;      // also the list entry "inherit"
constexpr int Invalid = 1;    // also an ordinary list entry
constexpr int Default = 2;    // the list entry equal to the property's default
constexpr int NoneEntry = 3;  // the list entry "none"
constexpr int Dialog = 4;     // a list entry beginning with "Dialog ("
constexpr int InfoMark = 12;  // drawn on the selected property row
}  // namespace rowpicture

// The name of the row that holds what a shorthand's value left over.
inline constexpr std::string_view kUnsupportedRowName = "(unsupported)";

struct PropRow {
  std::string Name;
  std::string Value;
  TPropRowKind Kind = prkNone;
  int Picture = rowpicture::None;
  // Which declaration of the rule the row shows: the Occurrence-th (0 first)
  // declaration with the row's name; -1 when the rule does not declare it.
  // Sub-property rows carry their shorthand's.
  int Occurrence = -1;
  bool Expanded = false;

  PropRow* Parent = nullptr;
  int IndexInParent = 0;
  std::vector<std::unique_ptr<PropRow>> Children;

  // 0 for a top row ("selector", "style"), one more per parent.
  int Level() const;
  bool HasChildren() const { return !Children.empty(); }
};

// Calls visit for every row below parent (not parent itself), in tree order:
// a row, then its children.
template <typename Row, typename Visit>
void ForEachRow(Row& parent, Visit&& visit) {
  for (auto& child : parent.Children) {
    visit(*child);
    ForEachRow(*child, visit);
  }
}

}  // namespace stylewick
