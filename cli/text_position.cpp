#include "cli/text_position.h"

#include <algorithm>
#include <cstring>

#include "services/text_encoding.h"

namespace stylewick::cli {

namespace {

// Written as one reduction without an early exit, so the compiler can take
// many bytes at a time.
bool IsAscii(const char* bytes, size_t length) {
  unsigned char all = 0;
  for (size_t i = 0; i < length; ++i) all |= static_cast<unsigned char>(bytes[i]);
  return all < 0x80;
}

// Line feeds in [from, to), counted in blocks small enough for a one-byte
// counter, which the compiler keeps in wide registers.
size_t LineFeeds(const char* from, const char* to) {
  size_t total = 0;
  while (from < to) {
    size_t block = std::min<size_t>(static_cast<size_t>(to - from), 255);
    unsigned char count = 0;
    for (size_t i = 0; i < block; ++i) count += from[i] == '\n';
    total += count;
    from += block;
  }
  return total;
}

}  // namespace

TextPosition TextPositions::At(int64_t offset) {
  const size_t size = text_.size();
  const size_t at = static_cast<size_t>(std::clamp<int64_t>(offset, 0, static_cast<int64_t>(size)));
  if (at < pos_) {
    pos_ = 0;
    line_ = 1;
    column_ = 0;
  }
  const char* text = text_.data();
  // Without a carriage return on the way, lines are the line feeds, counted
  // in bulk, and the column of plain ASCII after the last one is its length.
  if (at > pos_ && !std::memchr(text + pos_, '\r', at - pos_)) {
    const char* from = text + pos_;
    if (const void* found = ::memrchr(from, '\n', at - pos_)) {
      const char* last = static_cast<const char*>(found);
      line_ += static_cast<int>(LineFeeds(from, last + 1));
      pos_ = static_cast<size_t>(last + 1 - text);
      column_ = 0;
    }
    if (IsAscii(text + pos_, at - pos_)) {
      column_ += at - pos_;
      pos_ = at;
    }
  }
  while (pos_ < at) {
    unsigned char c = static_cast<unsigned char>(text[pos_]);
    if (c < 0x80) {
      ++pos_;
      // The "\r" of "\r\n" is a character of its line; the "\n" ends it.
      if (c == '\n' || (c == '\r' && (pos_ == size || text[pos_] != '\n'))) {
        ++line_;
        column_ = 0;
      } else {
        ++column_;
      }
      continue;
    }
    // Whole characters are decoded in the full text; a multi-byte character
    // the offset falls inside stops the walk before it, so the next offset
    // still starts from a character's start.
    size_t next = pos_;
    NextCodePoint(text_, next);
    if (next > at) break;
    pos_ = next;
    ++column_;
  }
  TextPosition p;
  p.Line = line_;
  p.Column = static_cast<int>(column_ + (at - pos_)) + 1;
  return p;
}

}  // namespace stylewick::cli
