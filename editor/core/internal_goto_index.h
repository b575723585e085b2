#pragma once
// The links of the generated preview page lead back to their rules: the
// address ends with "internal_goto_object_" and the rule's node index.

#include <optional>
#include <string_view>

namespace stylewick {

class TCustomCssRoot;

extern const char* const kInternalGotoPrefix;  // "internal_goto_object_"

// Whether address is such a link at all (a preview click to swallow).
bool IsInternalGotoAddress(std::string_view address);
// The rule the link leads to: the number after the last "/" and then after
// the last "_"; nullopt unless it is a node index of document and that node
// is a rule.
std::optional<int> InternalGotoIndex(std::string_view address, const TCustomCssRoot& document);

}  // namespace stylewick
