#pragma once
// What the search and replace dialogs remember for as long as the program
// runs: the texts, the lists of earlier texts, the six options, and whether
// "Search forward" and "Search backward" continue from the caret.

#include <cstddef>
#include <string>
#include <vector>

namespace stylewick {

struct SearchOptions {
  bool RegularExpression = false;
  bool Backward = false;
  bool CaseSensitive = false;
  bool FromCaret = false;
  bool SelectedOnly = false;
  bool WholeWords = false;

  bool operator==(const SearchOptions&) const = default;
};

class SearchState {
public:
  // Earlier texts kept per list, most recent first.
  static constexpr size_t kHistoryLength = 25;

  // A dialog's OK: the texts become current and go to the front of their
  // lists (empty texts are not listed), the options are taken, and the
  // continue flag follows "Search from caret". replace is null for the
  // search dialog, which leaves the replace text alone.
  void Accept(const std::string& search, const std::string* replace, const SearchOptions& options);
  // After a search run from a dialog: later searches continue from the caret.
  void SearchRan() { Continue = true; }

  std::string SearchText;
  std::string ReplaceText;
  std::vector<std::string> SearchHistory;
  std::vector<std::string> ReplaceHistory;
  SearchOptions Options;
  bool Continue = false;
};

// Puts text at the front of history, once, keeping at most limit entries.
void RememberText(std::vector<std::string>& history, const std::string& text, size_t limit);

}  // namespace stylewick
