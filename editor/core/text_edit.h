#pragma once
// One replacement in a text: the bytes from Start to End give way to Text.
// Offsets are byte offsets into the UTF-8 text.

#include <cstddef>
#include <string>

namespace stylewick {

struct TextEdit {
  size_t Start = 0;
  size_t End = 0;
  std::string Text;

  bool operator==(const TextEdit&) const = default;
};

}  // namespace stylewick
