#include "editor/core/internal_goto_index.h"

namespace stylewick {
const char* const kInternalGotoPrefix = "internal_goto_object_";
bool IsInternalGotoAddress(std::string_view address) { return address.find(kInternalGotoPrefix) != std::string_view::npos; }
std::optional<int> InternalGotoIndex(std::string_view, const TCustomCssRoot&) { return std::nullopt; }
}  // namespace stylewick
