#pragma once
// One replacement in a source text: the bytes from Start to End give way to
// Text. Offsets are byte offsets into the UTF-8 text, as the nodes' are.

#include <cstdint>
#include <string>

namespace stylewick {

struct TextEdit {
  int32_t Start = 0;
  int32_t End = 0;
  std::string Text;

  bool operator==(const TextEdit&) const = default;
};

}  // namespace stylewick
