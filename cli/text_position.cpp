#include "cli/text_position.h"

#include <algorithm>

#include "services/text_encoding.h"

namespace stylewick::cli {

LineIndex::LineIndex(std::string_view text) : text_(text) {
  starts_.push_back(0);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
    if (text[i] == '\n' || text[i] == '\r') starts_.push_back(i + 1);
  }
}

TextPosition LineIndex::At(int64_t offset) const {
  size_t at = static_cast<size_t>(std::clamp<int64_t>(offset, 0, static_cast<int64_t>(text_.size())));
  auto next = std::upper_bound(starts_.begin(), starts_.end(), at);
  size_t line = static_cast<size_t>(next - starts_.begin()) - 1;
  size_t start = starts_[line];
  TextPosition p;
  p.Line = static_cast<int>(line) + 1;
  p.Column = static_cast<int>(Utf8Length(text_.substr(start, at - start))) + 1;
  return p;
}

}  // namespace stylewick::cli
