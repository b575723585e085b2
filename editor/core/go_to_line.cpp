#include "editor/core/go_to_line.h"

#include <algorithm>
#include <cstdint>

namespace stylewick {

namespace {
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f' || c == '\v'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}
}  // namespace

std::string GoToLinePrompt(int lineCount) { return "Range 1 - " + std::to_string(lineCount); }

int GoToLineTarget(std::string_view answer, int caretLine, int lineCount) {
  const int last = std::max(lineCount, 1);
  std::string_view text = Trimmed(answer);
  bool negative = false;
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return caretLine;
  // Past the last line the exact value no longer matters, so the count stops
  // growing there and no number is too long.
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return caretLine;
    if (value <= last) value = value * 10 + (c - '0');
  }
  if (negative || value < 1) return 1;
  return static_cast<int>(std::min<int64_t>(value, last));
}

int GoToLineTopLine(int line) { return std::max(0, line - 2); }

}  // namespace stylewick
