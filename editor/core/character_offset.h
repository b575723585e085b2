#pragma once
// Byte offsets into UTF-8 text as the editor accepts them: inside the text
// and at the start of a character, never inside one.

#include <string_view>

namespace stylewick {

// offset clamped to [0, text size] and moved back to the lead byte of the
// character it falls in (at most three bytes back, the longest sequence).
int ClampToCharacter(std::string_view text, int offset);

}  // namespace stylewick
