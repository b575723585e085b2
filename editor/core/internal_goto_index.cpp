/*
 * Recognises the preview page's links back to rules by the prefix anywhere in the address, then
 * turns the trailing number into a node index, accepted only when it names a rule of the given
 * document.
 */
#include "editor/core/internal_goto_index.h"

#include <charconv>

#include "engine/css_root.h"

namespace stylewick {

const char* const kInternalGotoPrefix = "internal_goto_object_";

bool IsInternalGotoAddress(std::string_view address) { return address.find(kInternalGotoPrefix) != std::string_view::npos; }

std::optional<int> InternalGotoIndex(std::string_view address, const TCustomCssRoot& document) {
  if (!IsInternalGotoAddress(address)) return std::nullopt;
  // For ".../internal_goto_object_12", the last "/" leaves "internal_goto_object_12" and the last
  // "_" then leaves "12"; a missing "/" or "_" keeps the whole string.
  std::string_view number = address.substr(address.rfind('/') + 1);  // npos + 1 is 0
  number = number.substr(number.rfind('_') + 1);
  int index = -1;
  auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), index);
  if (error != std::errc() || end != number.data() + number.size() || index < 0) return std::nullopt;
  // Only rules carry such a link in the generated page.
  if (size_t(index) >= document.Nodes.size() || !IsExactRule(document.Nodes[size_t(index)])) return std::nullopt;
  return index;
}

}  // namespace stylewick
