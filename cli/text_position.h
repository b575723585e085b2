#pragma once
// Lines and columns of byte offsets into a text, for messages that editors
// and CI systems read: both 1-based, the column counted in characters (a tab
// is one, a byte that is not UTF-8 is one).

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace stylewick::cli {

struct TextPosition {
  int Line = 1;
  int Column = 1;
};

// Walks the text forward from one offset asked to the next, so the offsets of
// all of a file's messages, asked in ascending order, cost one pass over it
// however many share a line (a minified stylesheet is one long line). An
// offset before the last one asked starts the walk again from the start.
class TextPositions {
public:
  // A line ends at a line feed, a carriage return and line feed, or a lone
  // carriage return. text must outlive the walker.
  explicit TextPositions(std::string_view text) : text_(text) {}
  // An offset past the end counts as the end; a negative one as the start.
  // An offset inside a character counts that character's bytes before it one
  // each, as they would count in the text cut at the offset.
  TextPosition At(int64_t offset);

private:
  std::string_view text_;
  size_t pos_ = 0;      // where the walk stands: always the start of a character
  int line_ = 1;        // the line of pos_
  size_t column_ = 0;   // characters from the line's start to pos_
};

}  // namespace stylewick::cli
