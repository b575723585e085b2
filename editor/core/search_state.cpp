#include "editor/core/search_state.h"

namespace stylewick {
void SearchState::Accept(const std::string&, const std::string*, const SearchOptions&) {}
void RememberText(std::vector<std::string>&, const std::string&, size_t) {}
}  // namespace stylewick
