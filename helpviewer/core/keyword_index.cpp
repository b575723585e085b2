/*
 * Keeps two sorted lists: the keywords, each once without regard to case, and index lines of the
 * form address="k1","k2", one line per address. IndexPageText turns a page's text into an entry.
 * KeywordIndex::Add merges that entry into both lists, and BuildKeywordIndex does this for each
 * readable page, reporting whether anything changed.
 */
#include "helpviewer/core/keyword_index.h"

#include <algorithm>

#include "helpviewer/core/help_address.h"
#include "helpviewer/core/help_page_file.h"
#include "helpviewer/core/keyword_entities.h"
#include "helpviewer/core/page_title.h"
#include "services/file_io.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr std::string_view kKeywordsMeta = "<meta name=\"keywords\" content=\"";

// Orders without regard to case, with byte order breaking ties; e.g. "Apple" before "apple", and
// both before "banana".
bool KeywordLess(const std::string& a, const std::string& b) {
  int order = ToLower(a).compare(ToLower(b));
  return order != 0 ? order < 0 : a < b;
}

// Keywords are quoted and comma-separated with no escaping; e.g. {"a b", "c"} gives "a b","c" with
// each keyword in double quotes.
std::string Quoted(const std::vector<std::string>& keywords) {
  std::string text;
  for (const std::string& keyword : keywords) {
    if (!text.empty()) text += ',';
    text += '"' + keyword + '"';
  }
  return text;
}

auto FindLineOf(std::vector<std::string>& lines, std::string_view address) {
  return std::find_if(lines.begin(), lines.end(),
                      [&](const std::string& line) { return KeywordIndex::LineAddress(line) == address; });
}

}  // namespace

std::optional<PageIndexEntry> IndexPageText(const std::string& address, std::string_view html) {
  PageIndexEntry entry;
  entry.address = address;
  if (size_t meta = html.find(kKeywordsMeta); meta != std::string_view::npos) {
    size_t start = meta + kKeywordsMeta.size();
    size_t end = html.find("\">", start);
    // A keywords tag without a closing "\">" gives no entry, and the title is not used instead.
    if (end == std::string_view::npos) return std::nullopt;
    // Each part is trimmed, decoded and dropped if empty; e.g. content " a, ,&lt;b " gives {"a",
    // "<b"}.
    for (const std::string& part : Split(html.substr(start, end - start), ',')) {
      std::string keyword = DecodeKeywordEntities(Trim(part));
      if (!keyword.empty()) entry.keywords.push_back(std::move(keyword));
    }
  } else if (auto title = FindPageTitle(html)) {
    entry.keywords.push_back(DecodeKeywordEntities(*title));
  }
  if (entry.keywords.empty()) return std::nullopt;
  entry.line = address + "=" + Quoted(entry.keywords);
  return entry;
}

void KeywordIndex::Assign(std::vector<std::string> keywords, std::vector<std::string> lines) {
  keywords_.clear();
  lines_.clear();
  for (std::string& keyword : keywords) AddKeyword(keyword);
  for (std::string& line : lines) SetLine(line);
}

bool KeywordIndex::AddKeyword(std::string_view keyword) {
  std::string key(keyword);
  auto at = std::lower_bound(keywords_.begin(), keywords_.end(), key, KeywordLess);
  auto same = [&](const std::string& other) { return EqualsNoCase(other, key); };
  // lower_bound on the case-blind order lands beside any case variant, so only at and at - 1 need
  // checking; e.g. adding "apple" next to "Apple" lands after it, and at - 1 matches.
  if ((at != keywords_.end() && same(*at)) || (at != keywords_.begin() && same(*(at - 1)))) return false;
  keywords_.insert(at, std::move(key));
  return true;
}

bool KeywordIndex::SetLine(std::string_view line) {
  // Lines are matched by address, so a page's new line replaces its old one; an identical line
  // changes nothing and returns false.
  auto old = FindLineOf(lines_, LineAddress(line));
  if (old != lines_.end()) {
    if (*old == line) return false;
    lines_.erase(old);
  }
  // Lines sort by the plain bytes of the whole line, unlike the case-blind keyword list.
  lines_.insert(std::lower_bound(lines_.begin(), lines_.end(), line), std::string(line));
  return true;
}

bool KeywordIndex::Add(const PageIndexEntry& entry) {
  bool changed = SetLine(entry.line);
  // AddKeyword is called before ||, so every keyword is added even after changed is already true.
  for (const std::string& keyword : entry.keywords) changed = AddKeyword(keyword) || changed;
  return changed;
}

// A linear scan, so the result is the first match in the list's case-blind sorted order.
size_t KeywordIndex::FirstKeywordStartingWith(std::string_view text) const {
  for (size_t i = 0; i < keywords_.size(); ++i)
    if (StartsWithNoCase(keywords_[i], text)) return i;
  return std::string::npos;
}

// Without '=', find gives npos and the whole line is the address.
std::string_view KeywordIndex::LineAddress(std::string_view line) { return line.substr(0, line.find('=')); }

std::string_view KeywordIndex::LineKeywords(std::string_view line) {
  size_t equals = line.find('=');
  return equals == std::string_view::npos ? std::string_view() : TrimView(line.substr(equals + 1));
}

bool BuildKeywordIndex(KeywordIndex& index, const std::string& helpRoot, const std::vector<std::string>& pages) {
  bool changed = false;
  for (const std::string& page : pages) {
    std::string text;
    try {
      text = ReadFileBytes(page, kLargestIndexedPage);
    } catch (const FileError&) {
      continue;  // a missing page is skipped
    }
    // The address is made relative to helpRoot before indexing, so a page's line replaces the line
    // it got from an earlier build.
    if (auto entry = IndexPageText(RelativeHelpAddress(helpRoot, page), text)) changed = index.Add(*entry) || changed;
  }
  return changed;
}

}  // namespace stylewick
