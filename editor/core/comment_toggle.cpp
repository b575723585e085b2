#include "editor/core/comment_toggle.h"

#include <algorithm>

namespace stylewick {

namespace {

bool IsBlankOrLineEnd(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }
bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }
bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// A comment or a string of the text: [Start, End), to the end of the text
// for an unclosed comment, to the line end for an unclosed string.
struct Span {
  size_t Start = 0;
  size_t End = 0;
  bool Comment = false;
  bool Closed = false;
};

Span SpanAt(std::string_view text, size_t start) {
  Span span{start, text.size(), text[start] == '/', false};
  if (span.Comment) {
    size_t close = text.find("*/", start + 2);
    if (close != std::string_view::npos) span = {start, close + 2, true, true};
    return span;
  }
  const char quote = text[start];
  for (size_t i = start + 1; i < text.size(); ++i) {
    if (text[i] == '\\') {
      ++i;  // an escaped quote or line end stays in the string
    } else if (text[i] == quote) {
      return {start, i + 1, false, true};
    } else if (IsLineEnd(text[i]) || text[i] == '\f') {
      return {start, i, false, false};
    }
  }
  return span;
}

// Grows [start, end) so that neither end cuts a comment or a string; true when
// the range then is exactly one closed comment.
bool CoverWholeSpans(std::string_view text, size_t& start, size_t& end) {
  bool oneComment = false;
  for (size_t i = 0; i < end && i < text.size();) {
    const char c = text[i];
    const bool opens = c == '"' || c == '\'' || (c == '/' && i + 1 < text.size() && text[i + 1] == '*');
    if (!opens) {
      ++i;
      continue;
    }
    const Span span = SpanAt(text, i);
    if (span.Start < start && start < span.End) start = span.Start;
    if (span.Start < end && end < span.End) end = span.End;
    oneComment = span.Comment && span.Closed && span.Start == start && span.End == end;
    i = std::max(span.End, i + 1);
  }
  return oneComment;
}

// Inside a comment "*/" cannot be written: a backslash more between "*" and
// "/" on the way in, one less on the way out, keeps every text reachable.
std::string ChangeCommentEnds(std::string_view text, bool escape) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    out += text[i];
    if (text[i] != '*') continue;
    size_t slashes = i + 1;
    while (slashes < text.size() && text[slashes] == '\\') ++slashes;
    if (slashes >= text.size() || text[slashes] != '/') continue;
    size_t backslashes = slashes - i - 1;
    if (!escape && backslashes == 0) continue;  // not written by the escape: keep it
    out.append(escape ? backslashes + 1 : backslashes - 1, '\\');
    out += '/';
    i = slashes;
  }
  return out;
}

std::string Uncommented(std::string_view comment) {
  std::string_view inner = comment.substr(2, comment.size() - 4);
  if (!inner.empty() && (inner.front() == ' ' || inner.front() == '\t')) inner.remove_prefix(1);
  if (!inner.empty() && (inner.back() == ' ' || inner.back() == '\t')) inner.remove_suffix(1);
  return ChangeCommentEnds(inner, false);
}

}  // namespace

TextReplacement ToggleComment(std::string_view text, int selectionStart, int selectionEnd) {
  const size_t size = text.size();
  size_t start = size_t(std::clamp<long long>(selectionStart, 0, (long long)size));
  size_t end = size_t(std::clamp<long long>(selectionEnd, 0, (long long)size));
  if (start > end) std::swap(start, end);
  while (start > 0 && start < size && IsContinuationByte(text[start])) --start;
  while (end < size && IsContinuationByte(text[end])) ++end;

  if (start == end) {
    // A caret between CR and LF is at the end of its line.
    if (start > 0 && start < size && text[start - 1] == '\r' && text[start] == '\n') end = --start;
    while (start > 0 && !IsLineEnd(text[start - 1])) --start;
    while (end < size && !IsLineEnd(text[end])) ++end;
  }

  size_t first = start, last = end;
  while (first < last && IsBlankOrLineEnd(text[first])) ++first;
  while (last > first && IsBlankOrLineEnd(text[last - 1])) --last;
  if (first == last) first = last = end;
  const bool oneComment = CoverWholeSpans(text, first, last);

  TextReplacement result;
  result.Start = int(first);
  result.End = int(last);
  if (first == last) {
    result.Text = "/*  */";
    result.SelectionStart = result.SelectionEnd = int(first) + 3;
    return result;
  }
  const std::string_view range = text.substr(first, last - first);
  result.Text = oneComment ? Uncommented(range) : "/* " + ChangeCommentEnds(range, true) + " */";
  result.SelectionStart = int(first);
  result.SelectionEnd = int(first + result.Text.size());
  return result;
}

}  // namespace stylewick
