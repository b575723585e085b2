#pragma once
// The braces of CSS blocks in plain text, for the editor's indentation as one
// types. Every brace counts, also in comments and strings: the text is
// half-typed and need not parse.

#include <string_view>

namespace stylewick {

// Whether line (without its line end) opens a block: its last character
// other than a space or tab is "{".
bool OpensBlock(std::string_view line);

// The "{" that the "}" at closing closes, counted back from closing; -1 when
// the braces before it never balance.
int MatchingOpenBrace(std::string_view text, int closing);

}  // namespace stylewick
