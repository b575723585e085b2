#pragma once
// Lines and columns of byte offsets into a text, for messages that editors
// and CI systems read: both 1-based, the column counted in characters.

#include <cstdint>
#include <string_view>
#include <vector>

namespace stylewick::cli {

struct TextPosition {
  int Line = 1;
  int Column = 1;
};

class LineIndex {
public:
  // A line ends at a line feed, a carriage return and line feed, or a lone
  // carriage return. text must outlive the index.
  explicit LineIndex(std::string_view text);
  // An offset past the end counts as the end; a negative one as the start.
  TextPosition At(int64_t offset) const;

private:
  std::string_view text_;
  std::vector<size_t> starts_;  // offset of the first byte of every line
};

}  // namespace stylewick::cli
