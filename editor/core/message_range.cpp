#include "editor/core/message_range.h"

#include <algorithm>

#include "services/text_util.h"

namespace stylewick {

namespace {

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n' || c == '\f'; }

bool EndsToken(char c) {
  return c == ' ' || c == '\t' || IsLineEnd(c) || c == ';' || c == '{' || c == '}' || c == ',' || c == '(' ||
         c == ')';
}

// The end of the quoted string at start: after its closing quote, else the line end.
size_t QuotedEnd(std::string_view text, size_t start) {
  const char quote = text[start];
  for (size_t i = start + 1; i < text.size(); ++i) {
    if (text[i] == quote) return i + 1;
    if (IsLineEnd(text[i])) return i;
    if (text[i] == '\\' && i + 1 < text.size() && !IsLineEnd(text[i + 1])) ++i;  // an escaped quote
  }
  return text.size();
}

}  // namespace

ByteRange MessageRange(std::string_view text, int position, std::string_view detail) {
  const size_t size = text.size();
  if (position >= 0 && size_t(position) >= size) return {int(size), int(size)};
  size_t start = size_t(std::max(position, 0));
  while (start > 0 && IsContinuationByte(text[start])) --start;

  size_t end = start;
  if (!detail.empty() && StartsWithNoCase(text.substr(start), detail)) {
    end = start + detail.size();
  } else if (text[start] == '"' || text[start] == '\'') {
    end = QuotedEnd(text, start);
  } else {
    while (end < size && !EndsToken(text[end])) ++end;
  }
  if (end == start) ++end;  // a message on a blank or a delimiter still shows
  while (end < size && IsContinuationByte(text[end])) ++end;
  return {int(start), int(end)};
}

}  // namespace stylewick
