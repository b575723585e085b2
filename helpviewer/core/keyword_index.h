#pragma once
// The keyword list ("keywords.txt": sorted, without duplicates compared
// without regard to case) and the index ("index.txt": sorted lines of an
// address relative to the help root, "=", and comma-separated keywords), and
// how pages are added to them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

struct PageIndexEntry {
  std::string address;                // relative to the help root
  std::vector<std::string> keywords;  // for the keyword list
  std::string line;                   // for the index
};

// The entry of a page from its text: the keywords of its
// <meta name="keywords" content="..."> tag (spelled exactly so; the content
// ends at the next "\">"), else its title; nothing without either.
// References in keywords and titles are decoded (DecodeKeywordEntities).
std::optional<PageIndexEntry> IndexPageText(const std::string& address, std::string_view html);

class KeywordIndex {
public:
  // Replaces both lists; they are sorted and freed of duplicates.
  void Assign(std::vector<std::string> keywords, std::vector<std::string> lines);
  const std::vector<std::string>& Keywords() const { return keywords_; }
  const std::vector<std::string>& Lines() const { return lines_; }

  // Whether the list changed.
  bool AddKeyword(std::string_view keyword);
  // The page's line replaces any line of the same address; whether the index changed.
  bool SetLine(std::string_view line);
  // Both of them; whether anything changed.
  bool Add(const PageIndexEntry& entry);

  // The first keyword beginning with text (without regard to case); npos for none.
  size_t FirstKeywordStartingWith(std::string_view text) const;

  // The address of an index line: the part before the first "=".
  static std::string_view LineAddress(std::string_view line);
  // The keyword part: after the first "=", trimmed.
  static std::string_view LineKeywords(std::string_view line);

private:
  std::vector<std::string> keywords_;
  std::vector<std::string> lines_;
};

// Every page file that exists (and can be read) indexed into index, with
// addresses relative to helpRoot; whether anything changed.
bool BuildKeywordIndex(KeywordIndex& index, const std::string& helpRoot, const std::vector<std::string>& pages);

}  // namespace stylewick
