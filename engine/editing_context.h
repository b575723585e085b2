#pragma once
// What surrounds the caret, for completion and help: scans back over a bounded
// stretch of text, so they cost the same however long the stylesheet is.

#include <cstdint>
#include <string>
#include <string_view>

namespace stylewick {

// The caret (a 0-based offset) stands inside a declaration block.
bool InsideBlock(std::string_view text, int32_t caret);
// The property name before the ":" that precedes the caret in the same
// declaration; false when there is none.
bool PropertyBeforeCaret(std::string_view text, int32_t caret, std::string& name);
// The run of letters, digits, "-" and "_" that holds the character at offset
// (0-based); empty when offset lies outside the text or on another character.
std::string WordAt(std::string_view text, int32_t offset);

}  // namespace stylewick
