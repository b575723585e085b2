// Compiles the search phrase once into a PCRE2 pattern and counts its non-empty matches in page
// text. A plain phrase is escaped first, and whole-word search wraps it in lookarounds. Each
// pattern gets a match context carrying the match and depth limits. SearchFolders lists the help
// pages of each folder, runs each one through the matcher in name order, and reports files with at
// least one match through the hooks; the stop-flag overload only builds a beforeFile hook from the
// flag. A matcher whose compile failed keeps its error message and counts zero in every text.
#define PCRE2_CODE_UNIT_WIDTH 8
#include "helpviewer/core/fulltext_matcher.h"

#include <pcre2.h>

#include <algorithm>
#include <filesystem>

#include "helpviewer/core/help_page_file.h"
#include "services/file_io.h"
#include "services/html/html_dom.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// Caps given to the match context; when either is hit, pcre2_match returns an error code, which
// ends the count for that text.
constexpr uint32_t kMatchLimit = 100000;
constexpr uint32_t kDepthLimit = 1000;
// Size cap passed to ReadFileBytes for each page.
constexpr size_t kLargestPage = 32 * 1024 * 1024;

// Puts a backslash before each regex metacharacter so the phrase matches literally, e.g. "a+b"
// becomes "a\+b".
std::string Literal(std::string_view phrase) {
  std::string out;
  for (char c : phrase) {
    if (std::string_view("\\^$.|?*+()[]{}").find(c) != std::string_view::npos) out += '\\';
    out += c;
  }
  return out;
}

}  // namespace

// Owns the pattern and its match context and frees both together. pcre2's free functions do
// nothing on null, so a Compiled dropped after a failed compile frees nothing.
struct FulltextMatcher::Compiled {
  pcre2_code* code = nullptr;
  pcre2_match_context* context = nullptr;
  ~Compiled() {
    pcre2_match_context_free(context);
    pcre2_code_free(code);
  }
};

FulltextMatcher::FulltextMatcher(std::string_view phrase, const FulltextOptions& options) {
  if (phrase.empty()) {
    error_ = "The search phrase is empty.";
    return;
  }
  std::string pattern = options.regularExpression ? std::string(phrase) : Literal(phrase);
  // Lookbehind and lookahead on \w rather than \b, so a phrase that starts or ends with a non-word
  // character still needs non-word neighbours; the group keeps an expression's alternatives
  // together.
  if (options.wholeWords) pattern = "(?<![\\w])(?:" + pattern + ")(?![\\w])";
  // UCP makes \w and caseless matching follow Unicode; MATCH_INVALID_UTF lets text with bad UTF-8
  // be searched without an error.
  uint32_t flags = PCRE2_UTF | PCRE2_UCP | PCRE2_MATCH_INVALID_UTF;
  if (!options.caseSensitive) flags |= PCRE2_CASELESS;
  int code = 0;
  PCRE2_SIZE offset = 0;
  auto compiled = std::make_unique<Compiled>();
  compiled->code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &code,
                                 &offset, nullptr);
  if (!compiled->code) {
    PCRE2_UCHAR message[256];
    pcre2_get_error_message(code, message, sizeof message);
    error_ = "The regular expression is not valid: " + std::string(reinterpret_cast<char*>(message)) +
             " (at " + std::to_string(offset) + ").";
    return;
  }
  // The result is not checked: when JIT compiling fails, pcre2_match still runs the pattern with
  // the interpreter.
  pcre2_jit_compile(compiled->code, PCRE2_JIT_COMPLETE);
  compiled->context = pcre2_match_context_create(nullptr);
  pcre2_set_match_limit(compiled->context, kMatchLimit);
  pcre2_set_depth_limit(compiled->context, kDepthLimit);
  // On every error path compiled_ stays null, which is what CountMatches tests.
  compiled_ = std::move(compiled);
}

FulltextMatcher::~FulltextMatcher() = default;

int FulltextMatcher::CountMatches(std::string_view text) const {
  if (!compiled_) return 0;
  pcre2_match_data* data = pcre2_match_data_create_from_pattern(compiled_->code, nullptr);
  int count = 0;
  PCRE2_SIZE from = 0;
  // The test is <= rather than <, so an empty-capable pattern is still tried at the very end of
  // the text.
  while (from <= text.size()) {
    int rc = pcre2_match(compiled_->code, reinterpret_cast<PCRE2_SPTR>(text.data()), text.size(), from, 0, data,
                         compiled_->context);
    if (rc < 0) break;  // no more matches, or a limit was hit
    PCRE2_SIZE* range = pcre2_get_ovector_pointer(data);
    if (range[1] > range[0]) ++count;  // an empty match finds no text
    // An empty match moves on by one byte (to the next character start).
    from = range[1] > range[0] ? range[1] : range[1] + 1;
    while (from < text.size() && (static_cast<unsigned char>(text[from]) & 0xC0) == 0x80) ++from;
  }
  pcre2_match_data_free(data);
  return count;
}

int FulltextMatcher::CountPageMatches(std::string_view html) const { return CountMatches(HtmlToText(html)); }

std::vector<FulltextFileHits> SearchFolders(const std::vector<std::string>& folders, const FulltextMatcher& matcher,
                                            const FulltextSearchHooks& hooks) {
  namespace fs = std::filesystem;
  std::vector<FulltextFileHits> hits;
  for (const std::string& folder : folders) {
    std::vector<std::string> files;
    std::error_code ec;
    // A folder that cannot be listed contributes no files. Only direct entries are taken, then
    // sorted so results come in name order.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      if (IsHelpPageFile(*it)) files.push_back(it->path().string());
    }
    std::sort(files.begin(), files.end());
    for (const std::string& file : files) {
      // A false answer ends the whole search, returning the hits found so far.
      if (hooks.beforeFile && !hooks.beforeFile(file)) return hits;
      try {
        if (int n = matcher.CountPageMatches(ReadFileBytes(file, kLargestPage)); n > 0) {
          hits.push_back({file, n});
          if (hooks.fileHits) hooks.fileHits(hits.back());
        }
      } catch (const FileError&) {
        // an unreadable page has no hits
      }
    }
  }
  return hits;
}

std::vector<FulltextFileHits> SearchFolders(const std::vector<std::string>& folders, const FulltextMatcher& matcher,
                                            const std::atomic<bool>* stop) {
  FulltextSearchHooks hooks;
  // Without a flag no hook is set, so every file is searched.
  if (stop) hooks.beforeFile = [stop](const std::string&) { return !stop->load(); };
  return SearchFolders(folders, matcher, hooks);
}

}  // namespace stylewick
