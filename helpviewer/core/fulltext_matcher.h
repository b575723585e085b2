#pragma once
// The full-text search's matcher: counts a phrase in the text of a page (not
// its markup), as plain text or a regular expression (PCRE2, with match and
// depth limits so that no pattern can stall the search).

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stylewick {

struct FulltextOptions {
  bool caseSensitive = false;
  bool wholeWords = false;
  bool regularExpression = false;
};

class FulltextMatcher {
public:
  // error is set (and the matcher finds nothing) for a bad expression.
  FulltextMatcher(std::string_view phrase, const FulltextOptions& options);
  ~FulltextMatcher();
  FulltextMatcher(const FulltextMatcher&) = delete;
  FulltextMatcher& operator=(const FulltextMatcher&) = delete;

  const std::string& Error() const { return error_; }
  // Matches in text (UTF-8; invalid sequences never match); a match that
  // hits the limits ends the count there.
  int CountMatches(std::string_view text) const;
  // Matches in the readable text of an HTML page.
  int CountPageMatches(std::string_view html) const;

private:
  struct Compiled;
  std::unique_ptr<Compiled> compiled_;
  std::string error_;
};

struct FulltextFileHits {
  std::string file;
  int matches = 0;
};

// What a background search is told and asked while it runs.
struct FulltextSearchHooks {
  // Before each file; it may block (a pause); false ends the search there.
  std::function<bool(const std::string& file)> beforeFile;
  // Each file with matches, as soon as it is counted.
  std::function<void(const FulltextFileHits& hits)> fileHits;
};

// The ".htm" and ".html" files directly in each folder (sorted by name), with
// their matches; files without matches are left out.
std::vector<FulltextFileHits> SearchFolders(const std::vector<std::string>& folders, const FulltextMatcher& matcher,
                                            const FulltextSearchHooks& hooks);
// As above; stop is checked per file.
std::vector<FulltextFileHits> SearchFolders(const std::vector<std::string>& folders, const FulltextMatcher& matcher,
                                            const std::atomic<bool>* stop = nullptr);

}  // namespace stylewick
