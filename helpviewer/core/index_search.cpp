/*
 * Finds index lines whose keyword part contains the query as a substring. The search can ignore
 * case, by lowering both sides, and can require word bounds on each side. The addresses come back
 * sorted, each once.
 */
#include "helpviewer/core/index_search.h"

#include <algorithm>

#include "helpviewer/core/keyword_index.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

bool IsWordBound(char c) { return c == '"' || c == ',' || c == ' ' || c == '\t'; }

bool Matches(std::string_view keywords, std::string_view query, bool wholeWords) {
  // Every occurrence is tried, since an early one may sit inside a word and a later one stand
  // alone; e.g. "ab" in "\"cab\",\"ab\"" fails at 2 and matches at 7.
  for (size_t at = keywords.find(query); at != std::string_view::npos; at = keywords.find(query, at + 1)) {
    if (!wholeWords) return true;
    const size_t end = at + query.size();
    if ((at == 0 || IsWordBound(keywords[at - 1])) && (end == keywords.size() || IsWordBound(keywords[end])))
      return true;
  }
  return false;
}

}  // namespace

std::vector<std::string> SearchIndexLines(const std::vector<std::string>& lines, std::string_view query,
                                          const IndexSearchOptions& options) {
  std::string wanted = options.caseSensitive ? Trim(query) : ToLower(Trim(query));
  std::vector<std::string> addresses;
  if (wanted.empty()) return addresses;
  for (const std::string& line : lines) {
    std::string_view keywords = KeywordIndex::LineKeywords(line);
    std::string lowered;
    // lowered owns the lowered copy that keywords views, and it lives until after the Matches
    // call.
    if (!options.caseSensitive) keywords = lowered = ToLower(keywords);
    if (Matches(keywords, wanted, options.wholeWords)) addresses.emplace_back(KeywordIndex::LineAddress(line));
  }
  std::sort(addresses.begin(), addresses.end());
  addresses.erase(std::unique(addresses.begin(), addresses.end()), addresses.end());
  return addresses;
}

}  // namespace stylewick
