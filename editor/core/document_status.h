#pragma once
// The status bar's description of the shown document: where the caret is,
// how the file is encoded and which line end Enter inserts.

#include <string>
#include <string_view>

#include "engine/text_format.h"

namespace stylewick {

// "UTF-8", "UTF-8 with BOM", "UTF-16 LE", "UTF-16 BE with BOM", "WINDOWS-1252".
std::string EncodingLabel(const TextFormat& format);

// "Ln 3, Col 7": 1-based line, and 1-based column counted in characters of
// the UTF-8 line text before the caret (lineStart..caret of text).
std::string CaretLabel(std::string_view text, int lineStart, int caret, int line);

}  // namespace stylewick
