#pragma once
// Where the editor marks a message of the analysis: a message knows only the
// offset it starts at and its detail text.

#include <string_view>

namespace stylewick {

struct ByteRange {
  int Start = 0;
  int End = 0;
};

// The text a message at position is about: up to the end of detail when the
// text at position begins with it (compare ignoring ASCII case), else to the end of the
// token there (a run of characters up to a blank, line end, ';', '{', '}', ',', '(' or ')' — but a
// token that starts with a quote runs to its closing quote on the same line); at least one character
// when position is inside the text; clamped to the text; never splits a UTF-8 sequence. A position at
// or past the end gives an empty range at the end.
ByteRange MessageRange(std::string_view text, int position, std::string_view detail);

}  // namespace stylewick
