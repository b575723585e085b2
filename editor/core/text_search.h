#pragma once
// Finding and replacing in the editor's UTF-8 text: plain text or a regular
// expression (PCRE2 in UTF mode, with match, depth and step limits so that no
// expression can hang the editor), with or without case, whole words only,
// forward or backward, inside a range of the text. In a regular expression
// "^" and "$" are the starts and ends of lines (LF, CR LF or CR), as an
// editor's user expects, and \w, \b and \d know non-ASCII letters. A
// search object runs one search at a time.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "editor/core/search_state.h"
#include "engine/text_edit.h"

namespace stylewick {

struct TextMatch {
  size_t Start = 0;
  size_t End = 0;

  bool operator==(const TextMatch&) const = default;
};

// The part of a text a search looks at; End past the text means its end.
struct TextRange {
  size_t Start = 0;
  size_t End = std::string_view::npos;
};

class TextSearch {
public:
  // Takes RegularExpression, CaseSensitive and WholeWords of options; the
  // direction is the caller's choice of Find call.
  TextSearch(std::string_view pattern, const SearchOptions& options);
  ~TextSearch();
  TextSearch(const TextSearch&) = delete;
  TextSearch& operator=(const TextSearch&) = delete;

  // False for an empty pattern or an expression that does not compile.
  bool Valid() const;
  // Why the expression does not compile, with the character it failed at;
  // empty when it compiled (or the pattern is empty).
  const std::string& Error() const;

  // The first match in range that starts at or after from.
  std::optional<TextMatch> FindForward(std::string_view text, size_t from, TextRange range = {}) const;
  // The last match in range that ends at or before from.
  std::optional<TextMatch> FindBackward(std::string_view text, size_t from, TextRange range = {}) const;
  // Every match in range, left to right and not overlapping. After an empty
  // match the search moves one character on, so "x*" or "^" end.
  std::vector<TextMatch> FindAll(std::string_view text, TextRange range = {}) const;
  // Every match in range replaced, as edits left to right. For a regular
  // expression "$1" to "$9" in replacement stand for the groups ("$0" the
  // whole match, "$$" a dollar sign); plain searches take it as it is.
  std::vector<TextEdit> ReplaceAll(std::string_view text, std::string_view replacement, TextRange range = {}) const;

private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace stylewick
