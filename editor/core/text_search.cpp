#include "editor/core/text_search.h"

#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cstdint>

namespace stylewick {

namespace {
// Per start position: far beyond what a sensible expression needs on a long
// line, small enough that a runaway backtrack gives up in well under a second.
constexpr uint32_t kMatchLimit = 5'000'000;
// Nested repeats over a long line (a minified stylesheet) go deep; the heap
// limit bounds the memory the interpreter takes for them.
constexpr uint32_t kDepthLimit = 200'000;
constexpr uint32_t kHeapLimitKibibytes = 64 * 1024;
// The limits above hold per start position, so an expression that costs just
// under them everywhere would still crawl through a large text: each search
// call also has a budget of steps of the expression, generous enough for any
// sensible expression over a large stylesheet (a few steps a byte).
constexpr uint64_t kStepBudgetBase = 16'000'000;
constexpr uint64_t kStepBudgetPerByte = 8;
// The machine code keeps its backtracking points on a stack of its own; a
// repeated group over a long line needs some megabytes, taken only when used.
constexpr size_t kMachineStackStart = 32 * 1024;
constexpr size_t kMachineStackMax = 16 * 1024 * 1024;

// A byte that belongs to a word: ASCII letters, digits, the underscore and
// every byte of a non-ASCII character, so "é" is part of "café".
bool IsWordByte(unsigned char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c >= 0x80;
}

// The offset just after the character at pos, taking a CR LF pair and a whole
// UTF-8 sequence as one character so that a search never resumes inside one.
size_t NextCharacter(std::string_view text, size_t pos) {
  if (pos >= text.size()) return pos + 1;
  const auto lead = static_cast<unsigned char>(text[pos]);
  if (lead == '\r' && pos + 1 < text.size() && text[pos + 1] == '\n') return pos + 2;
  size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
  size_t next = pos + 1;
  const size_t last = std::min(text.size(), pos + length);
  while (next < last && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  return next;
}

// The number of characters of pattern before offset, counting from 1, so that
// the error names the character the user sees.
size_t CharacterNumber(std::string_view pattern, size_t offset) {
  offset = std::min(offset, pattern.size());
  size_t count = 1;
  for (size_t i = 0; i < offset; ++i) {
    if ((static_cast<unsigned char>(pattern[i]) & 0xC0) != 0x80) ++count;
  }
  return count;
}
}  // namespace

struct TextSearch::Impl {
  pcre2_code* code = nullptr;
  pcre2_match_data* data = nullptr;
  pcre2_match_context* context = nullptr;
  pcre2_jit_stack* stack = nullptr;
  std::string error;
  bool regularExpression = false;
  bool wholeWords = false;
  uint32_t groups = 0;
  uint64_t steps = 0;
  uint64_t budget = 0;

  ~Impl() {
    pcre2_jit_stack_free(stack);
    pcre2_match_context_free(context);
    pcre2_match_data_free(data);
    pcre2_code_free(code);
  }

  // Called before each step of a regular expression; a negative answer ends
  // the match with that error.
  static int CountStep(pcre2_callout_block*, void* data) {
    auto& impl = *static_cast<Impl*>(data);
    return ++impl.steps > impl.budget ? PCRE2_ERROR_CALLOUT : 0;
  }

  // Starts the budget of a search call over end - start bytes.
  void Begin(size_t start, size_t end) {
    steps = 0;
    budget = kStepBudgetBase + kStepBudgetPerByte * (end > start ? end - start : 0);
  }

  bool IsWhole(std::string_view text, const TextMatch& match, size_t start, size_t end) const {
    const bool wordBefore = match.Start > start && IsWordByte(static_cast<unsigned char>(text[match.Start - 1]));
    const bool wordAfter = match.End < end && IsWordByte(static_cast<unsigned char>(text[match.End]));
    return !wordBefore && !wordAfter;
  }

  // The first acceptable match that starts at or after from and lies within
  // start to end. The subject ends at end, so "$" matches there, while
  // lookbehinds still see the text before from. Nothing when there is no
  // match or a limit was hit: either way the search is over. The match's
  // groups stay in data until the next call.
  std::optional<TextMatch> Next(std::string_view text, size_t from, size_t start, size_t end) const {
    const auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
    while (from <= end) {
      if (pcre2_match(code, subject, end, from, 0, data, context) < 0) return std::nullopt;
      const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
      // \K can move a match's start; one that is not ahead of from could repeat forever.
      if (ovector[1] < ovector[0] || ovector[0] < from || ovector[1] > end) return std::nullopt;
      const TextMatch match{ovector[0], ovector[1]};
      if (!wholeWords || IsWhole(text, match, start, end)) return match;
      // A candidate that is part of a longer word does not hide a word that
      // begins inside it.
      from = NextCharacter(text, match.Start);
    }
    return std::nullopt;
  }

  // Calls visit with each match in range, left to right and not overlapping,
  // until it returns false.
  template <typename Visit>
  void Each(std::string_view text, TextRange range, Visit visit) {
    if (!code) return;
    const size_t end = std::min(range.End, text.size());
    Begin(range.Start, end);
    size_t from = range.Start;
    while (from <= end) {
      const std::optional<TextMatch> match = Next(text, from, range.Start, end);
      if (!match || !visit(*match)) return;
      from = match->End > match->Start ? match->End : NextCharacter(text, match->End);
    }
  }

  // The replacement for the match last found, its "$n" and "$$" expanded.
  std::string Expand(std::string_view text, std::string_view replacement) const {
    if (!regularExpression) return std::string(replacement);
    const PCRE2_SIZE* ovector = pcre2_get_ovector_pointer(data);
    const uint32_t pairs = pcre2_get_ovector_count(data);
    std::string out;
    out.reserve(replacement.size());
    for (size_t i = 0; i < replacement.size(); ++i) {
      const char c = replacement[i];
      if (c == '$' && i + 1 < replacement.size()) {
        const char next = replacement[i + 1];
        if (next == '$') {
          out += '$';
          ++i;
          continue;
        }
        const uint32_t group = static_cast<uint32_t>(next - '0');
        if (next >= '0' && next <= '9' && group <= groups && group < pairs) {
          const PCRE2_SIZE groupStart = ovector[2 * group];
          const PCRE2_SIZE groupEnd = ovector[2 * group + 1];
          if (groupStart != PCRE2_UNSET && groupStart <= groupEnd && groupEnd <= text.size()) {
            out.append(text.substr(groupStart, groupEnd - groupStart));
          }
          ++i;
          continue;
        }
      }
      out += c;
    }
    return out;
  }
};

TextSearch::TextSearch(std::string_view pattern, const SearchOptions& options) : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.regularExpression = options.RegularExpression;
  impl.wholeWords = options.WholeWords;
  if (pattern.empty()) return;

  // Broken UTF-8 in the text never matches but never fails the search either.
  uint32_t flags = PCRE2_UTF | PCRE2_MATCH_INVALID_UTF;
  // "^" and "$" are line starts and ends, as a user of an editor expects;
  // PCRE2_UCP makes \w, \b and \d know non-ASCII letters and digits; the
  // callouts count steps against the budget. A plain search needs none of
  // them (it takes linear time), and folds non-ASCII case through UTF mode.
  if (impl.regularExpression) {
    flags |= PCRE2_MULTILINE | PCRE2_UCP | PCRE2_AUTO_CALLOUT;
  } else {
    flags |= PCRE2_LITERAL;
  }
  if (!options.CaseSensitive) flags |= PCRE2_CASELESS;

  pcre2_compile_context* compileContext = pcre2_compile_context_create(nullptr);
  // Documents may end lines with LF, CR LF or CR.
  pcre2_set_newline(compileContext, PCRE2_NEWLINE_ANYCRLF);
  int errorCode = 0;
  PCRE2_SIZE errorOffset = 0;
  impl.code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(), flags, &errorCode,
                            &errorOffset, compileContext);
  pcre2_compile_context_free(compileContext);
  if (!impl.code) {
    PCRE2_UCHAR message[256];
    if (pcre2_get_error_message(errorCode, message, sizeof message) < 0) {
      impl.error = "invalid expression";
    } else {
      impl.error = reinterpret_cast<const char*>(message);
    }
    impl.error += " at character " + std::to_string(CharacterNumber(pattern, errorOffset));
    return;
  }
  pcre2_pattern_info(impl.code, PCRE2_INFO_CAPTURECOUNT, &impl.groups);
  pcre2_jit_compile(impl.code, PCRE2_JIT_COMPLETE);  // the interpreter runs where machine code is missing
  impl.data = pcre2_match_data_create_from_pattern(impl.code, nullptr);
  impl.context = pcre2_match_context_create(nullptr);
  impl.stack = pcre2_jit_stack_create(kMachineStackStart, kMachineStackMax, nullptr);
  if (!impl.data || !impl.context) {
    pcre2_code_free(impl.code);
    impl.code = nullptr;
    impl.error = "out of memory";
    return;
  }
  pcre2_set_match_limit(impl.context, kMatchLimit);
  pcre2_set_depth_limit(impl.context, kDepthLimit);
  pcre2_set_heap_limit(impl.context, kHeapLimitKibibytes);
  pcre2_set_callout(impl.context, &Impl::CountStep, &impl);
  if (impl.stack) pcre2_jit_stack_assign(impl.context, nullptr, impl.stack);
}

TextSearch::~TextSearch() = default;

bool TextSearch::Valid() const { return impl_->code != nullptr; }

const std::string& TextSearch::Error() const { return impl_->error; }

std::optional<TextMatch> TextSearch::FindForward(std::string_view text, size_t from, TextRange range) const {
  if (!Valid()) return std::nullopt;
  const size_t end = std::min(range.End, text.size());
  const size_t start = std::max(from, range.Start);
  if (start > end) return std::nullopt;
  impl_->Begin(start, end);
  return impl_->Next(text, start, range.Start, end);
}

std::optional<TextMatch> TextSearch::FindBackward(std::string_view text, size_t from, TextRange range) const {
  // Walking forward keeps every match the one a forward search or a replace
  // would see, and costs one search per match on the way.
  std::optional<TextMatch> last;
  impl_->Each(text, range, [&](const TextMatch& match) {
    if (match.End > from) return false;
    last = match;
    return true;
  });
  return last;
}

std::vector<TextMatch> TextSearch::FindAll(std::string_view text, TextRange range) const {
  std::vector<TextMatch> matches;
  impl_->Each(text, range, [&](const TextMatch& match) {
    matches.push_back(match);
    return true;
  });
  return matches;
}

std::vector<TextEdit> TextSearch::ReplaceAll(std::string_view text, std::string_view replacement,
                                             TextRange range) const {
  std::vector<TextEdit> edits;
  impl_->Each(text, range, [&](const TextMatch& match) {
    edits.push_back({int32_t(match.Start), int32_t(match.End), impl_->Expand(text, replacement)});
    return true;
  });
  return edits;
}

}  // namespace stylewick
