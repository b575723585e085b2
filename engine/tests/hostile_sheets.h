#pragma once
// Stylesheets of one character or token repeated to a megabyte: blocks nested
// as deep as the text allows, a million unclosed blocks, stray braces, comment
// openers, unclosed square brackets. The tests and benchmarks of every layer
// take them from here, so no megabyte is ever stored.

#include <string>
#include <string_view>

namespace stylewick::testing {

struct HostileSheet {
  const char* Name;   // for test and benchmark names
  const char* Token;  // repeated to fill the sheet
};

inline constexpr HostileSheet kHostileSheets[] = {
    {"OpenBraces", "{"},
    {"CloseBraces", "}"},
    {"CommentOpeners", "/*"},
    {"MediaBlocks", "@media x {"},
    {"RulesWithDeclarations", "a{x:y;"},
    {"OpenRules", "a{"},
    {"OpenBrackets", "["},
};

inline std::string Repeated(std::string_view token, size_t count) {
  std::string text;
  text.reserve(token.size() * count);
  for (size_t k = 0; k < count; ++k) text += token;
  return text;
}

// As many whole copies of token as fit in bytes.
inline std::string HostileText(std::string_view token, size_t bytes = size_t(1) << 20) {
  return Repeated(token, bytes / token.size());
}

}  // namespace stylewick::testing
