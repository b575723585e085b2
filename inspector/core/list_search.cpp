/*
 * Adds typed characters to a search text and returns the first entry that begins with it, ignoring
 * case; the text restarts after a pause longer than kRestartAfterMs.
 */
#include "inspector/core/list_search.h"

#include "services/text_encoding.h"
#include "services/text_util.h"

namespace stylewick {

ListSearch::ListSearch(Clock clock) : clock_(std::move(clock)) {}

void ListSearch::Clear() { text_.clear(); }

int ListSearch::Type(std::string_view character, const std::vector<std::string>& entries) {
  // Without a clock the time stays 0, so the text never restarts on its own.
  const int64_t now = clock_ ? clock_() : 0;
  if (!text_.empty() && now - last_ > kRestartAfterMs) text_.clear();
  last_ = now;
  size_t count = Utf8Length(text_);
  // Code points are appended one by one only while fewer than kMaxCharacters are held; any beyond
  // are dropped, but the search still runs.
  for (size_t pos = 0; pos < character.size() && count < kMaxCharacters; ++count) {
    const size_t start = pos;
    NextCodePoint(character, pos);
    text_.append(character.substr(start, pos - start));
  }
  for (size_t i = 0; i < entries.size(); ++i)
    if (StartsWithNoCase(entries[i], text_)) return int(i);
  return -1;
}

}  // namespace stylewick
