#pragma once
// Where a block ends in CSS text: the "}" that matches a "{", with strings,
// comments and escaped characters skipped as the parser skips them. The parser
// keeps a block nested too deep as its text up to there.

#include <cstddef>
#include <string_view>

namespace stylewick {

// Just past the "}" that closes the block opening at text[open] (a "{");
// the end of text when the block never closes.
size_t BlockEnd(std::string_view text, size_t open);

}  // namespace stylewick
