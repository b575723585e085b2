/*
 * Records an accepted search or replace dialog into SearchState. It keeps the lists of recent
 * texts, moving a repeated text to the front instead of listing it twice.
 */
#include "editor/core/search_state.h"

#include <algorithm>

namespace stylewick {

void SearchState::Accept(const std::string& search, const std::string* replace, const SearchOptions& options) {
  SearchText = search;
  RememberText(SearchHistory, search, kHistoryLength);
  if (replace) {
    ReplaceText = *replace;
    RememberText(ReplaceHistory, *replace, kHistoryLength);
  }
  Options = options;
  Continue = options.FromCaret;
}

void RememberText(std::vector<std::string>& history, const std::string& text, size_t limit) {
  if (text.empty()) return;
  auto found = std::find(history.begin(), history.end(), text);
  if (found != history.end()) {
    // rotate moves the found entry to the front and keeps the others in order: {a, b, c} with c
    // becomes {c, a, b}.
    std::rotate(history.begin(), found, found + 1);
  } else {
    history.insert(history.begin(), text);
  }
  if (history.size() > limit) history.resize(limit);
}

}  // namespace stylewick
