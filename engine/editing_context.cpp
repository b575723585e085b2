#include "editing_context.h"

#include <cctype>

namespace stylewick {

namespace {

// Walks back from the character before caret over at most limit characters,
// skipping the insides of comments that close on the way. visit(i) returns
// true to stop; the result is whether visit stopped the walk. A comment start
// that encloses the caret stops the walk with enclosed set.
template <typename Visit>
bool ScanBack(std::string_view text, int32_t caret, int limit, bool& enclosed, Visit visit) {
  enclosed = false;
  if (caret > static_cast<int32_t>(text.size())) caret = static_cast<int32_t>(text.size());
  bool insideClosedComment = false;
  for (int32_t i = caret - 1, steps = 0; i >= 0 && steps < limit; --i, ++steps) {
    if (i > 0 && text[i - 1] == '*' && text[i] == '/') {
      insideClosedComment = true;
      --i;
      continue;
    }
    if (i > 0 && text[i - 1] == '/' && text[i] == '*') {
      if (insideClosedComment) {
        insideClosedComment = false;
        --i;
        continue;
      }
      enclosed = true;
      return true;
    }
    if (insideClosedComment) continue;
    if (visit(i)) return true;
  }
  return false;
}

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_'; }

}  // namespace

bool InsideBlock(std::string_view text, int32_t caret) {
  bool open = false, enclosed = false;
  ScanBack(text, caret, 1024, enclosed, [&](int32_t i) {
    if (text[i] == '{') {
      open = true;
      return true;
    }
    return text[i] == '}';
  });
  return open && !enclosed;
}

bool PropertyBeforeCaret(std::string_view text, int32_t caret, std::string& name) {
  name.clear();
  int32_t colon = -1;
  bool enclosed = false;
  ScanBack(text, caret, 255, enclosed, [&](int32_t i) {
    char c = text[i];
    if (c == ':') {
      colon = i;
      return true;
    }
    return c == '\n' || c == '\r' || c == ';' || c == '{';
  });
  if (colon < 0 || enclosed) return false;
  int32_t end = colon;
  while (end > 0 && (text[end - 1] == ' ' || text[end - 1] == '\t')) --end;  // "color : red"
  int32_t start = end;
  while (start > 0) {
    char c = text[start - 1];
    if (c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == ';' || c == '{') break;
    --start;
  }
  name = std::string(text.substr(start, end - start));
  return !name.empty();
}

std::string WordAt(std::string_view text, int32_t offset) {
  if (offset < 0 || offset >= static_cast<int32_t>(text.size()) || !IsWordChar(text[offset])) return "";
  int32_t b = offset, e = offset + 1;
  while (b > 0 && IsWordChar(text[b - 1])) --b;
  while (e < static_cast<int32_t>(text.size()) && IsWordChar(text[e])) ++e;
  return std::string(text.substr(b, e - b));
}

}  // namespace stylewick
