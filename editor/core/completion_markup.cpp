#include "editor/core/completion_markup.h"

namespace stylewick {

std::vector<MarkupRun> ParseRowMarkup(std::string_view row) { return {MarkupRun{MarkupRun::Kind::Text, std::string(row)}}; }
std::string PlainRowText(std::string_view row) { return std::string(row); }

}  // namespace stylewick
