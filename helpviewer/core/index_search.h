#pragma once
// The "Index" tab's local search over the index lines.

#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

struct IndexSearchOptions {
  bool caseSensitive = false;
  bool wholeWords = false;
};

// The addresses (sorted, each once) of the lines whose keyword part holds
// the trimmed query. A whole word is bounded on each side by the start or end
// of the keyword part, a double quote, a comma or a blank.
std::vector<std::string> SearchIndexLines(const std::vector<std::string>& lines, std::string_view query,
                                          const IndexSearchOptions& options);

}  // namespace stylewick
