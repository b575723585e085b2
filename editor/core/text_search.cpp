#include "editor/core/text_search.h"

namespace stylewick {
struct TextSearch::Impl { std::string error; };
TextSearch::TextSearch(std::string_view, const SearchOptions&) : impl_(std::make_unique<Impl>()) {}
TextSearch::~TextSearch() = default;
bool TextSearch::Valid() const { return false; }
const std::string& TextSearch::Error() const { return impl_->error; }
std::optional<TextMatch> TextSearch::FindForward(std::string_view, size_t, TextRange) const { return {}; }
std::optional<TextMatch> TextSearch::FindBackward(std::string_view, size_t, TextRange) const { return {}; }
std::vector<TextMatch> TextSearch::FindAll(std::string_view, TextRange) const { return {}; }
std::vector<TextEdit> TextSearch::ReplaceAll(std::string_view, std::string_view, TextRange) const { return {}; }
}  // namespace stylewick
