/*
 * Styles CSS text with a state machine and hands each styled run, and the state at each line end,
 * to a sink. StyleText unpacks an int state into the context, what the scan is inside of (comment
 * or string) and the block depth. Run then steps through the text, each step styling a token with
 * the table's styles for the current context. Adjacent bytes of one style merge into a single run.
 * The run is flushed at each line end just before the sink gets the packed state, so styling can
 * later resume at any line start.
 */
#include "editor/core/hgl_styler.h"

#include <algorithm>

#include "services/text_util.h"

namespace stylewick {

namespace {

// How far the styler looks ahead to tell a nested rule from a declaration.
constexpr size_t kLookAhead = 8192;

// A state is the context, what the context is inside of (comment, string)
// and the depth of open blocks.
enum Inside { kNothing, kComment, kDoubleQuoted, kSingleQuoted };
// Depth is stored from bit 8 up; capping it at 22 bits keeps the packed state below 2^30, so it
// fits a non-negative int.
constexpr uint32_t kMaxDepth = (1u << 22) - 1;

bool IsAsciiLetter(unsigned char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsLineEnd(char c) { return c == '\n' || c == '\r'; }
bool IsIdentChar(unsigned char c) { return IsAsciiLetter(c) || IsDigit(char(c)) || c == '_' || c == '-' || c >= 0x80; }
bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\f'; }

// One pass of the state machine over the text.
class HglScan {
public:
  HglScan(const HglStyleTable& table, std::string_view text, size_t pos, int state, HglStyler::Sink& sink)
      : table_(table), text_(text), pos_(pos), sink_(sink) {
    // Bits 0 to 2 hold the context, bits 3 and 4 what it is inside of, bits 8 and up the depth.
    // For example, 266 unpacks to context 2 (kAttribute), inside 1 (kComment) and depth 1.
    // Contexts above kValue restart as kItemStart.
    context_ = state & 7;
    if (context_ > S::kValue) context_ = S::kItemStart;
    inside_ = (state >> 3) & 3;
    depth_ = uint32_t(state) >> 8;
  }

  void Run(size_t to) {
    to = std::min(to, text_.size());
    while (pos_ < to) Step();
    // Flushing here sends the last run even when the text ends without a line break.
    Flush();
  }

private:
  using S = HglStyleTable;

  int State() const { return int(context_ | inside_ << 3 | std::min(depth_, kMaxDepth) << 8); }
  char At(size_t pos) const { return pos < text_.size() ? text_[pos] : '\0'; }

  const S::ContextStyles& Styles() const {
    // At an item start the item's kind is still unknown, so blanks and comments there take the
    // block's styles inside a block and the root's at top level.
    if (context_ == S::kItemStart) return table_.In(depth_ > 0 ? S::kBlock : S::kRoot);
    return table_.In(S::Context(context_));
  }
  int BlockStyle() const { return table_.In(S::kBlock).text; }
  // Blanks between the tokens of the context.
  int BlankStyle() const { return context_ == S::kProperty ? BlockStyle() : Styles().text; }

  void Emit(size_t length, int style) {
    // A run goes to the sink only when the style changes or Flush is called.
    if (style != runStyle_ && runLength_ > 0) Flush();
    runStyle_ = style;
    runLength_ += length;
    pos_ += length;
  }
  void Flush() {
    if (runLength_ > 0) sink_.Run(runLength_, runStyle_);
    runLength_ = 0;
  }

  bool IsIdentStart(size_t pos) const {
    unsigned char c = static_cast<unsigned char>(At(pos));
    if (IsAsciiLetter(c) || c == '_' || c >= 0x80) return true;
    // A backslash starts an escape unless a line break follows it.
    if (c == '\\') return pos + 1 < text_.size() && !IsLineEnd(text_[pos + 1]);
    if (c == '-') {
      unsigned char d = static_cast<unsigned char>(At(pos + 1));
      // "--x" and "-foo" are identifiers, but "-1" is not, which leaves it to the number code.
      return IsAsciiLetter(d) || d == '_' || d == '-' || d >= 0x80 || (d == '\\' && !IsLineEnd(At(pos + 2)));
    }
    return false;
  }
  size_t IdentEnd(size_t pos) const {
    while (pos < text_.size()) {
      if (IsIdentChar(static_cast<unsigned char>(text_[pos]))) ++pos;
      else if (text_[pos] == '\\' && pos + 1 < text_.size() && !IsLineEnd(text_[pos + 1])) pos += 2;
      else break;
    }
    return std::min(pos, text_.size());
  }
  bool IsNumberStart(size_t pos) const {
    char c = At(pos);
    if (IsDigit(c)) return true;
    if (c == '.') return IsDigit(At(pos + 1));
    // A sign counts only before a digit or a "." and a digit: "+.5" starts a number, "-." does
    // not.
    if (c == '+' || c == '-') return IsDigit(At(pos + 1)) || (At(pos + 1) == '.' && IsDigit(At(pos + 2)));
    return false;
  }
  // A number with its unit ("-1.5em", "50%", "1e3").
  size_t NumberEnd(size_t pos) const {
    if (At(pos) == '+' || At(pos) == '-') ++pos;
    while (IsDigit(At(pos))) ++pos;
    if (At(pos) == '.' && IsDigit(At(pos + 1))) {
      ++pos;
      while (IsDigit(At(pos))) ++pos;
    }
    // An "e" is an exponent only when a digit, or a sign and a digit, follows, so in "1em" the
    // "em" stays the unit.
    if ((At(pos) == 'e' || At(pos) == 'E') &&
        (IsDigit(At(pos + 1)) || ((At(pos + 1) == '+' || At(pos + 1) == '-') && IsDigit(At(pos + 2))))) {
      pos += 2;
      while (IsDigit(At(pos))) ++pos;
    }
    if (At(pos) == '%') return pos + 1;
    // For example, "-1.5em" takes the sign, "1", ".5" and then the identifier "em" as its unit.
    return IsIdentStart(pos) ? IdentEnd(pos) : pos;
  }

  void EmitWord(size_t end) {
    std::string_view word = text_.substr(pos_, end - pos_);
    const S::KeywordMap& keywords = *Styles().keywords;
    int style = Styles().text;
    // An empty map skips the lower-case copy; the lookup is case-insensitive because the keys are
    // lower-cased.
    if (!keywords.empty()) {
      LowerCopy lower(word);
      if (auto found = keywords.find(lower.view()); found != keywords.end()) style = found->second;
    }
    Emit(end - pos_, style);
  }

  void EmitNumber() { Emit(NumberEnd(pos_) - pos_, Styles().number); }

  void OpenBlock() {
    Emit(1, BlockStyle());
    // The cap keeps the depth packable, and closing never goes below 0, so a stray "}" at top
    // level leaves the depth at 0.
    if (depth_ < kMaxDepth) ++depth_;
    context_ = S::kItemStart;
  }
  void CloseBlock() {
    Emit(1, BlockStyle());
    if (depth_ > 0) --depth_;
    context_ = S::kItemStart;
  }
  void EndItem() {
    Emit(1, BlockStyle());
    context_ = S::kItemStart;
  }

  void StartString() {
    // Which quote opened the string decides which quote closes it.
    inside_ = text_[pos_] == '"' ? kDoubleQuoted : kSingleQuoted;
    Emit(1, Styles().string);
  }
  // The rest of a string on this line; a line break ends it unless escaped.
  void ContinueString() {
    const char quote = inside_ == kDoubleQuoted ? '"' : '\'';
    size_t p = pos_;
    while (p < text_.size()) {
      char c = text_[p];
      if (c == quote) {
        ++p;
        inside_ = kNothing;
        break;
      }
      if (IsLineEnd(c)) {
        inside_ = kNothing;
        break;
      }
      if (c == '\\') {
        if (p + 1 < text_.size() && IsLineEnd(text_[p + 1])) {
          // inside_ stays set, so the line break is styled as string and the string state goes out
          // with this line's LineEnd.
          ++p;  // the string goes on after the line break
          break;
        }
        // An escaped character is skipped; when the backslash is the last byte, p passes the end
        // by one, hence the min in Emit.
        p += 2;
        continue;
      }
      ++p;
    }
    Emit(std::min(p, text_.size()) - pos_, Styles().string);
  }
  // The rest of a comment on this line.
  void ContinueComment() {
    size_t p = pos_;
    // An unclosed comment stops at the line end with inside_ still kComment, so the next line
    // resumes inside it.
    while (p < text_.size() && !IsLineEnd(text_[p])) {
      if (text_[p] == '*' && At(p + 1) == '/') {
        p += 2;
        inside_ = kNothing;
        break;
      }
      ++p;
    }
    Emit(p - pos_, Styles().comment);
  }

  // "url(" up to its ")" or the end of the line.
  bool AtUrl() const {
    return text_.size() - pos_ >= 4 && EqualsNoCase(text_.substr(pos_, 4), "url(");
  }
  void EmitUrl() {
    size_t p = pos_ + 4;
    char quote = 0;
    while (p < text_.size() && !IsLineEnd(text_[p])) {
      char c = text_[p++];
      if (quote) {
        // Inside quotes a backslash skips the next byte, and ")" does not end the url; with no ")"
        // the url runs to the line end.
        if (c == '\\') ++p;
        else if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == ')') {
        break;
      }
    }
    Emit(std::min(p, text_.size()) - pos_, Styles().url);
  }

  // "!" and "important", blanks allowed between them.
  size_t ImportantEnd() const {
    size_t p = pos_ + 1;
    while (IsSpace(At(p))) ++p;
    // "!importantly" does not match. 0 means no match, because a match always ends after pos_, and
    // the "!" then falls through to plain text.
    if (text_.size() - p >= 9 && EqualsNoCase(text_.substr(p, 9), "important") &&
        !IsIdentChar(static_cast<unsigned char>(At(p + 9))))
      return p + 9;
    return 0;
  }

  // Whether the item at pos inside a block is a nested rule (its "{" comes
  // before any ";" or "}") rather than a declaration.
  bool LooksLikeRule(size_t pos) const {
    // Comments and strings are skipped, so a "{" inside them does not count. An unclosed comment,
    // the end of the text or the look-ahead limit all make the item a declaration.
    const size_t limit = std::min(text_.size(), pos + kLookAhead);
    for (size_t p = pos; p < limit;) {
      char c = text_[p];
      if (c == '{') return true;
      if (c == ';' || c == '}') return false;
      if (c == '/' && At(p + 1) == '*') {
        size_t close = text_.find("*/", p + 2);
        if (close == std::string_view::npos) return false;
        p = close + 2;
      } else if (c == '"' || c == '\'') {
        ++p;
        while (p < limit && text_[p] != c && !IsLineEnd(text_[p])) p += text_[p] == '\\' ? 2 : 1;
        ++p;
      } else {
        ++p;
      }
    }
    return false;
  }

  void Step() {
    const char c = text_[pos_];
    if (IsLineEnd(c)) {
      int style = inside_ == kComment ? Styles().comment : inside_ != kNothing ? Styles().string : BlankStyle();
      // A CR LF pair is one line end.
      Emit(c == '\r' && At(pos_ + 1) == '\n' ? 2 : 1, style);
      // Flushing first means the sink has every run of the line before it gets the line's state.
      Flush();
      sink_.LineEnd(State());
      return;
    }
    // A comment or string carried over from the line before is continued before anything else.
    if (inside_ == kComment) return ContinueComment();
    if (inside_ != kNothing) return ContinueString();
    if (IsSpace(c)) return Emit(1, BlankStyle());
    // A comment can open in any context and does not change it.
    if (c == '/' && At(pos_ + 1) == '*') {
      inside_ = kComment;
      return Emit(2, Styles().comment);
    }
    switch (context_) {
      case S::kItemStart: return StepItemStart(c);
      case S::kSelector: return StepSelector(c);
      case S::kAttribute: return StepAttribute(c);
      case S::kAtRule: return StepAtRule(c);
      case S::kProperty: return StepProperty(c);
      default: return StepValue(c);
    }
  }

  void StepItemStart(char c) {
    if (c == '}') return CloseBlock();
    if (c == ';') return Emit(1, BlockStyle());
    // At top level only, "<!--" and "-->" are styled as comments.
    if (depth_ == 0 && (text_.substr(pos_, 4) == "<!--" || text_.substr(pos_, 3) == "-->"))
      return Emit(text_[pos_] == '<' ? 4 : 3, Styles().comment);
    // No byte is emitted here: only the context changes, and the next Step styles the same byte in
    // the new context.
    if (c == '@') context_ = S::kAtRule;
    else if (depth_ == 0 || LooksLikeRule(pos_)) context_ = S::kSelector;
    else context_ = S::kProperty;
  }

  void StepSelector(char c) {
    if (c == '{') return OpenBlock();
    if (c == '}') return CloseBlock();
    if (c == ';') return EndItem();
    if (c == '"' || c == '\'') return StartString();
    if (c == '[') {
      context_ = S::kAttribute;
      return Emit(1, Styles().text);
    }
    // The word includes its "." or "#", so a keyword must be listed as ".name" or "#name" to
    // match.
    if ((c == '.' || c == '#') && IsIdentStart(pos_ + 1)) return EmitWord(IdentEnd(pos_ + 1));
    if (c == ':') {
      // Both ":hover" and "::before" are looked up with their colons.
      size_t name = pos_ + (At(pos_ + 1) == ':' ? 2 : 1);
      if (IsIdentStart(name)) return EmitWord(IdentEnd(name));
    }
    if (IsIdentStart(pos_)) return EmitWord(IdentEnd(pos_));
    if (IsDigit(c)) return EmitNumber();
    Emit(1, Styles().text);
  }

  void StepAttribute(char c) {
    if (c == '{' || c == '}' || c == ';') {
      // An attribute selector left open ends at "{", "}" or ";" without consuming it, so the
      // selector step handles that byte next.
      context_ = S::kSelector;
      return;
    }
    if (c == ']') {
      Emit(1, Styles().text);
      context_ = S::kSelector;
      return;
    }
    if (c == '"' || c == '\'') return StartString();
    if (IsIdentStart(pos_)) return EmitWord(IdentEnd(pos_));
    Emit(1, Styles().text);
  }

  void StepAtRule(char c) {
    if (c == '{') return OpenBlock();
    if (c == '}') return CloseBlock();
    if (c == ';') return EndItem();
    if (c == '"' || c == '\'') return StartString();
    if (c == '@' && IsIdentStart(pos_ + 1)) return EmitWord(IdentEnd(pos_ + 1));
    if (AtUrl()) return EmitUrl();
    if (IsNumberStart(pos_)) return EmitNumber();
    if (IsIdentStart(pos_)) return EmitWord(IdentEnd(pos_));
    Emit(1, Styles().text);
  }

  void StepProperty(char c) {
    if (c == ':') {
      // The colon takes the block style and starts the value.
      Emit(1, BlockStyle());
      context_ = S::kValue;
      return;
    }
    if (c == '{') return OpenBlock();
    if (c == '}') return CloseBlock();
    if (c == ';') return EndItem();
    if (IsIdentStart(pos_)) return EmitWord(IdentEnd(pos_));
    Emit(1, Styles().text);
  }

  void StepValue(char c) {
    if (c == ';') return EndItem();
    if (c == '}') return CloseBlock();
    if (c == '{') return OpenBlock();
    if (c == '"' || c == '\'') return StartString();
    if (c == '!') {
      if (size_t end = ImportantEnd()) return Emit(end - pos_, Styles().important);
    }
    if (c == '#' && IsIdentChar(static_cast<unsigned char>(At(pos_ + 1)))) {
      size_t end = IdentEnd(pos_ + 1);
      std::string_view digits = text_.substr(pos_ + 1, end - pos_ - 1);
      // "#fff", "#ffff", "#ffffff" and "#ffffffff" are colours; "#12345" or "#ffg" get the plain
      // text style.
      bool hex = std::all_of(digits.begin(), digits.end(), IsHexDigit);
      size_t n = digits.size();
      return Emit(end - pos_, hex && (n == 3 || n == 4 || n == 6 || n == 8) ? Styles().color : Styles().text);
    }
    if (AtUrl()) return EmitUrl();
    if (IsNumberStart(pos_)) return EmitNumber();
    if (IsIdentStart(pos_)) return EmitWord(IdentEnd(pos_));
    Emit(1, Styles().text);
  }

  const HglStyleTable& table_;
  std::string_view text_;
  size_t pos_;
  HglStyler::Sink& sink_;
  int context_ = S::kItemStart;
  int inside_ = kNothing;
  uint32_t depth_ = 0;
  int runStyle_ = 0;
  size_t runLength_ = 0;
};

}  // namespace

void HglStyler::StyleText(std::string_view text, size_t from, size_t to, int state, Sink& sink) const {
  HglScan scan(table_, text, from, state, sink);
  scan.Run(to);
}

std::vector<uint8_t> HglStyler::StyleAll(std::string_view text) const {
  class Collect : public Sink {
  public:
    explicit Collect(std::vector<uint8_t>& out) : out_(out) {}
    // Each run expands into one style byte per text byte.
    void Run(size_t length, int style) override { out_.insert(out_.end(), length, uint8_t(style)); }
    void LineEnd(int) override {}

  private:
    std::vector<uint8_t>& out_;
  };
  std::vector<uint8_t> styles;
  styles.reserve(text.size());
  Collect collect(styles);
  // The text is scanned to its end, so the result holds one style for each byte of text.
  StyleText(text, 0, text.size(), kStartState, collect);
  return styles;
}

}  // namespace stylewick
