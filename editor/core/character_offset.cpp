/*
 * Steps back over UTF-8 continuation bytes (10xxxxxx) after clamping. Offset 0 and the text end
 * need no step, since neither can sit inside a character.
 */
#include "editor/core/character_offset.h"

#include <algorithm>

namespace stylewick {

int ClampToCharacter(std::string_view text, int offset) {
  const int length = int(text.size());
  offset = std::clamp(offset, 0, length);
  for (int step = 0; step < 3 && offset > 0 && offset < length; ++step) {
    if ((static_cast<unsigned char>(text[size_t(offset)]) & 0xC0) != 0x80) break;
    --offset;
  }
  return offset;
}

}  // namespace stylewick
