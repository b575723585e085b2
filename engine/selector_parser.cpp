#include "engine/selector_parser.h"

#include <array>
#include <unordered_set>

#include "engine/css_root.h"
#include "engine/dictionary.h"
#include "engine/quoted_string.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

constexpr size_t npos = std::string_view::npos;

const std::string kEmpty;

const std::array<std::string, kCombinatorCount> kCombinatorNames = {"Single", "Child",  "First",
                                                                     "Second", "Next", "Sibling"};
const std::array<const char*, kCombinatorCount> kCombinatorWritten = {"", " ", " * ", " > ", " + ", " ~ "};

const std::array<std::string, kOperatorCount> kOperatorNames = {
    "Empty attribut", "Exact match",  "Has value",      "First value",
    "Prefix match",   "Suffix match", "Substring match"};
const std::array<const char*, kOperatorCount> kOperatorWritten = {"", "=", "~=", "|=", "^=", "$=", "*="};

const std::array<std::string, 4> kKindNames = {"Unknown selector", "Universal selector", "Type selector",
                                               "ID selector"};

template <size_t N>
const std::string& Lookup(const std::array<std::string, N>& table, int index) {
  return index >= 0 && index < static_cast<int>(N) ? table[index] : kEmpty;
}

// ---------------------------------------------------------------------------
// Scanning. Selector text is read in units: a character, an escape, a string,
// a bracketed condition or a parenthesised argument. Only single characters
// at the top level are structure; everything inside the others is content.

bool IsHexDigit(char c) { return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
bool IsNewline(char c) { return c == '\n' || c == '\r' || c == '\f'; }
bool IsCssWhitespace(char c) { return c == ' ' || c == '\t' || IsNewline(c); }
bool IsCombinatorChar(char c) { return c == '>' || c == '+' || c == '~'; }

// Offset past the escape that starts at s[i] (a backslash): up to six hex
// digits and the one blank that may end them, or the character after it. A
// backslash at the end or before a line break escapes nothing.
size_t EscapeEnd(std::string_view s, size_t i) {
  size_t j = i + 1;
  if (j >= s.size() || IsNewline(s[j])) return j;
  if (!IsHexDigit(s[j])) {
    ++j;
    while (j < s.size() && (static_cast<unsigned char>(s[j]) & 0xC0) == 0x80) ++j;  // rest of a UTF-8 sequence
    return j;
  }
  size_t hexEnd = j;
  while (hexEnd < s.size() && hexEnd - j < 6 && IsHexDigit(s[hexEnd])) ++hexEnd;
  if (hexEnd < s.size() && IsCssWhitespace(s[hexEnd])) {
    bool crlf = s[hexEnd] == '\r' && hexEnd + 1 < s.size() && s[hexEnd + 1] == '\n';
    hexEnd += crlf ? 2 : 1;
  }
  return hexEnd;
}

// Offset past the ")" or "]" that closes the block opened at s[i], or the
// end of s when nothing closes it. Parentheses nest; a condition ends at its
// first "]".
size_t BlockEnd(std::string_view s, size_t i, bool* closed = nullptr) {
  if (closed) *closed = false;
  bool parens = s[i] == '(';
  char close = parens ? ')' : ']';
  int depth = 0;
  for (size_t j = i; j < s.size();) {
    char c = s[j];
    if (c == '\\') {
      j = EscapeEnd(s, j);
    } else if (c == '"' || c == '\'') {
      j = SkipQuotedString(s, j);
    } else {
      if (j == i || (parens && c == '(')) ++depth;
      if (c == close && --depth == 0) {
        if (closed) *closed = true;
        return j + 1;
      }
      ++j;
    }
  }
  return s.size();
}

enum class Unit : uint8_t { Char, Escape, String, Brackets, Parens };

size_t UnitEnd(std::string_view s, size_t i, Unit& kind) {
  switch (s[i]) {
    case '\\': kind = Unit::Escape; return EscapeEnd(s, i);
    case '"':
    case '\'': kind = Unit::String; return SkipQuotedString(s, i);
    case '[': kind = Unit::Brackets; return BlockEnd(s, i);
    case '(': kind = Unit::Parens; return BlockEnd(s, i);
    default: kind = Unit::Char; return i + 1;
  }
}

// Offset of the first top-level ":" (the start of the pseudo part), or npos.
size_t PseudoStart(std::string_view s) {
  Unit kind;
  for (size_t i = 0; i < s.size();) {
    size_t end = UnitEnd(s, i, kind);
    if (kind == Unit::Char && s[i] == ':') return i;
    i = end;
  }
  return npos;
}

// Calls visit(begin, end) for every bracketed condition before the pseudo part.
template <typename Visit>
void ForEachCondition(std::string_view s, Visit visit) {
  Unit kind;
  for (size_t i = 0; i < s.size();) {
    size_t end = UnitEnd(s, i, kind);
    if (kind == Unit::Char && s[i] == ':') return;
    if (kind == Unit::Brackets) visit(i, end);
    i = end;
  }
}

// Offset of the first top-level c outside escapes, or npos.
size_t FindTopLevel(std::string_view s, char c) {
  Unit kind;
  for (size_t i = 0; i < s.size();) {
    size_t end = UnitEnd(s, i, kind);
    if (kind == Unit::Char && s[i] == c) return i;
    i = end;
  }
  return npos;
}

// s[i] is escaped by the backslashes before it (an odd number of them).
bool EscapedAt(std::string_view s, size_t i) {
  size_t backslashes = 0;
  while (i > backslashes && s[i - backslashes - 1] == '\\') ++backslashes;
  return backslashes % 2 == 1;
}

// Trims blanks, keeping a trailing blank that a backslash escapes.
std::string_view TrimSelectorView(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsBlank(s[b])) ++b;
  while (e > b && IsBlank(s[e - 1]) && !EscapedAt(s, e - 1)) --e;
  return s.substr(b, e - b);
}

std::string TrimSelector(std::string_view s) { return std::string(TrimSelectorView(s)); }

std::string TrimSelectorRight(std::string_view s) {
  size_t e = s.size();
  while (e > 0 && IsBlank(s[e - 1]) && !EscapedAt(s, e - 1)) --e;
  return std::string(s.substr(0, e));
}

// s ends with a hex escape without the blank that may close it, so a blank
// written after it would be taken as part of the escape.
bool EndsWithOpenHexEscape(std::string_view s) {
  if (s.find('\\') == npos) return false;  // no escape anywhere: no need to walk the units
  Unit kind = Unit::Char;
  for (size_t i = 0; i < s.size();) i = UnitEnd(s, i, kind);
  return kind == Unit::Escape && IsHexDigit(s.back());
}

bool EndsWithLoneBackslash(std::string_view s) { return !s.empty() && s.back() == '\\' && !EscapedAt(s, s.size() - 1); }

// A backslash that escapes nothing would escape the character written after
// it; a blank after it keeps it apart.
void KeepLoneBackslash(std::string& s) {
  if (EndsWithLoneBackslash(s)) s += ' ';
}

// The quote of a string that s leaves open, or 0.
char OpenQuote(std::string_view s) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == '"' || s[i] == '\'') {
      size_t end = SkipQuotedString(s, i);
      if (end == i + 1 || s[end - 1] != s[i] || EscapedAt(s, end - 1)) return s[i];
      i = end - 1;
    }
  }
  return 0;
}

bool HasUnescaped(std::string_view s, char c) {
  for (size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '\\') {
      ++i;
    } else if (s[i] == c) {
      return true;
    }
  }
  return false;
}

std::string InCase(std::string_view s, uint8_t nameCase) {
  if (nameCase == namecase::Lower) return ToLower(s);
  if (nameCase == namecase::Upper) return ToUpper(s);
  return std::string(s);
}

// ---------------------------------------------------------------------------
// Checks

bool IsInvalidSelectorChar(char c) {
  auto u = static_cast<unsigned char>(c);
  if (u <= ' ' || u == 0x7F) return true;
  switch (c) {
    case '!': case '"': case '$': case '%': case '\'': case '+': case ',': case '/': case ';': case '<':
    case '=': case '>': case '?': case '@': case '[': case ']': case '^': case '`': case '{': case '}':
    case '~': return true;
    default: return false;
  }
}

// A character that selectors do not allow outside brackets, parentheses and
// escapes; a string standing there counts too.
bool HasInvalidChars(std::string_view s, bool atKeyword) {
  Unit kind;
  for (size_t i = atKeyword ? 1 : 0; i < s.size();) {
    size_t end = UnitEnd(s, i, kind);
    if (kind == Unit::String) return true;
    if (kind == Unit::Escape && end == i + 1) return true;  // a backslash escaping nothing
    if (kind == Unit::Char && IsInvalidSelectorChar(s[i])) return true;
    i = end;
  }
  return false;
}

// Type 25, 26 or 27 for an element part that starts a name with a digit or
// ends with a bare "." or "#"; 0 when it does neither.
uint8_t NameStartFinding(std::string_view element) {
  if (element.empty()) return 0;
  if (IsDigit(element[0])) return msg::SelectorStartsWithNumber;
  Unit kind;
  for (size_t i = 0; i < element.size();) {
    size_t end = UnitEnd(element, i, kind);
    if (kind == Unit::Char && (element[i] == '.' || element[i] == '#')) {
      if (end == element.size()) return element[i] == '.' ? msg::ClassWithoutName : msg::IdWithoutName;
      if (IsDigit(element[end])) return msg::SelectorStartsWithNumber;
    }
    i = end;
  }
  return 0;
}

// The pseudo names of a dictionary as lower-cased sets. Every rule of every
// keystroke asks, so the sets are kept until the dictionary's lists change.
struct PseudoNameSets {
  const TAttributesList* dictionary = nullptr;
  std::string classesSource, elementsSource;
  std::unordered_set<std::string> classes, elements;
};

void FillNameSet(std::unordered_set<std::string>& set, const std::string& list) {
  set.clear();
  for (const std::string& name : SplitCommaList(list)) set.insert(ToLower(name));
}

const PseudoNameSets& PseudoNamesOf(const TAttributesList& dictionary) {
  thread_local PseudoNameSets sets;
  if (sets.dictionary != &dictionary || sets.classesSource != dictionary.PseudoClasses ||
      sets.elementsSource != dictionary.PseudoElements) {
    sets.dictionary = &dictionary;
    sets.classesSource = dictionary.PseudoClasses;
    sets.elementsSource = dictionary.PseudoElements;
    FillNameSet(sets.classes, sets.classesSource);
    FillNameSet(sets.elements, sets.elementsSource);
  }
  return sets;
}

bool ListHoldsName(const std::string& list, std::string_view name) {
  for (const std::string& item : SplitCommaList(list))
    if (EqualsNoCase(item, name)) return true;
  return false;
}

// ---------------------------------------------------------------------------
// Attribute values

bool ValueNeedsQuotes(std::string_view value) {
  for (char c : value) {
    if (IsBlank(c)) return true;
    switch (c) {
      case ',': case ':': case ';': case '=': case '[': case ']': case '{': case '|': case '}': case '~':
      case '"': case '\'': return true;
      default: break;
    }
  }
  return false;
}

std::string QuotedValue(const std::string& value, char quote) {
  if (!quote && ValueNeedsQuotes(value)) quote = HasUnescaped(value, '"') ? '\'' : '"';
  if (!quote) return value;
  if (HasUnescaped(value, quote)) {
    char other = quote == '"' ? '\'' : '"';
    if (!HasUnescaped(value, other)) quote = other;
  }
  std::string out(1, quote);
  for (size_t i = 0; i < value.size(); ++i) {
    if (value[i] == '\\' && i + 1 < value.size()) {
      out += value[i++];
    } else if (value[i] == '\\' || value[i] == quote) {  // a last backslash would escape the closing quote
      out += '\\';
    }
    out += value[i];
  }
  out += quote;
  return out;
}

std::string Spaces(uint16_t count) { return std::string(count, ' '); }

}  // namespace

const std::string& CombinatorDisplayName(int combinator) { return Lookup(kCombinatorNames, combinator); }
const std::string& OperatorDisplayName(int op) { return Lookup(kOperatorNames, op); }
const std::string& SelectorKindName(int kind) { return Lookup(kKindNames, kind); }

// ---------------------------------------------------------------------------
// Splitting the list

namespace {

// A character that splitting outside strings only copies: it changes no state
// and takes no blank away.
bool CopiedAsIs(char c) {
  switch (c) {
    case '\\': case '"': case '\'': case ',': case '=': case ':': case '[': case ']': case '(': case ')':
      return false;
    default: return !IsBlank(c);
  }
}

}  // namespace

std::vector<std::string> SplitSelectorList(std::string_view text) {
  std::vector<std::string> groups;
  std::string current;
  bool blankPending = false;  // a blank is written only when the next character wants it
  char quote = 0;
  int parens = 0;
  bool inBrackets = false;

  auto flush = [&] {
    if (!current.empty()) groups.push_back(std::move(current));
    current.clear();
    blankPending = false;
  };
  auto put = [&](char c, bool dropsBlank) {
    // After a backslash that escapes nothing the blank stays, or it would escape c.
    if (blankPending && (!dropsBlank || EndsWithLoneBackslash(current))) current += ' ';
    blankPending = false;
    current += c;
  };

  for (size_t i = 0; i < text.size(); ++i) {
    char c = text[i];
    if (quote) {
      if (c == '\\' && i + 1 < text.size() && IsNewline(text[i + 1])) {
        // A line continued inside a string: the backslash and the line break vanish.
        ++i;
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        continue;
      }
      if (c == '\\' && i + 1 < text.size()) {
        current += c;
        c = text[++i];
      } else if (c == quote) {
        quote = 0;
      }
      if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
      current += IsCssWhitespace(c) ? ' ' : c;
      continue;
    }
    if (CopiedAsIs(c)) {
      size_t end = i + 1;
      while (end < text.size() && CopiedAsIs(text[end])) ++end;
      put(c, false);
      current.append(text.substr(i + 1, end - i - 1));  // the rest of the run in one piece
      i = end - 1;
      continue;
    }
    if (c == '\\') {
      size_t end = EscapeEnd(text, i);
      put('\\', false);
      for (size_t j = i + 1; j < end; ++j) {
        if (text[j] == '\r' && j + 1 < end) continue;  // the CR of a CRLF that ends the escape
        current += IsCssWhitespace(text[j]) ? ' ' : text[j];
      }
      i = end - 1;
      continue;
    }
    if (IsBlank(c)) {
      if (!current.empty()) blankPending = true;
      continue;
    }
    if (c == ',' && parens == 0 && !inBrackets) {
      // After a backslash that escapes nothing the blank stays here too, as
      // the writer writes it before the comma.
      if (blankPending && EndsWithLoneBackslash(current)) current += ' ';
      flush();
      continue;
    }
    // A blank before ":" or "[" separates two simple selectors; inside a
    // condition it is only layout.
    bool dropsBlank = c == '"' || c == '\'' || c == ',' || c == '=' || c == ']' ||
                      (inBrackets && (c == ':' || c == '['));
    if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '[') {
      inBrackets = true;
    } else if (c == ']') {
      inBrackets = false;
    } else if (c == '(' && !inBrackets) {
      ++parens;
    } else if (c == ')' && parens > 0 && !inBrackets) {
      --parens;
    }
    put(c, dropsBlank);
  }
  flush();
  return groups;
}

// ---------------------------------------------------------------------------
// TSelectorAttribut

void TSelectorAttribut::SetText(std::string_view text) {
  Text = std::string(text);
  // A string left open (it swallowed the "]") or a backslash that escapes
  // nothing is read as Written will write it, closed or followed by a blank,
  // so that a written condition reads back the same.
  std::string closed(text);
  if (char quote = OpenQuote(closed)) {
    if (EndsWithLoneBackslash(closed)) closed += '\\';
    closed += quote;
  } else {
    KeepLoneBackslash(closed);
  }
  std::string_view raw = closed;
  Name.clear();
  Value.clear();
  Modifier.clear();
  Quote = 0;
  Operator = attrop::Present;
  writtenValue_.clear();
  parsedValue_.clear();
  parsedModifier_.clear();
  parsedQuote_ = 0;
  size_t eq = npos;
  for (size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] == '\\') {
      ++i;
    } else if (raw[i] == '"' || raw[i] == '\'') {
      i = SkipQuotedString(raw, i) - 1;
    } else if (raw[i] == '=') {
      eq = i;
      break;
    }
  }
  if (eq == npos) {
    Name = TrimSelector(raw);
    return;
  }
  size_t nameEnd = eq;
  Operator = attrop::Exact;
  if (eq > 0) {
    switch (raw[eq - 1]) {
      case '~': Operator = attrop::HasValue; break;
      case '|': Operator = attrop::FirstValue; break;
      case '^': Operator = attrop::Prefix; break;
      case '$': Operator = attrop::Suffix; break;
      case '*': Operator = attrop::Substring; break;
      default: break;
    }
    if (Operator != attrop::Exact) --nameEnd;
  }
  Name = TrimSelector(raw.substr(0, nameEnd));
  std::string_view v = TrimSelectorView(raw.substr(eq + 1));
  size_t valueEnd = 0;
  if (!v.empty() && (v[0] == '"' || v[0] == '\'')) {
    Quote = v[0];
    valueEnd = SkipQuotedString(v, 0);
    bool closed = valueEnd >= 2 && v[valueEnd - 1] == Quote && !EscapedAt(v, valueEnd - 1);
    Value = std::string(v.substr(1, valueEnd - 1 - (closed ? 1 : 0)));
  } else {
    while (valueEnd < v.size() && !IsBlank(v[valueEnd]))
      valueEnd = v[valueEnd] == '\\' ? EscapeEnd(v, valueEnd) : valueEnd + 1;
    Value = std::string(v.substr(0, valueEnd));
  }
  Modifier = TrimSelector(v.substr(valueEnd));
  writtenValue_ = std::string(v);
  parsedValue_ = Value;
  parsedModifier_ = Modifier;
  parsedQuote_ = Quote;
}

std::string TSelectorAttribut::Written(uint8_t nameCase) const {
  std::string out = "[" + InCase(Name, nameCase);
  if (Operator != attrop::Present) {
    out += Operator < kOperatorCount ? kOperatorWritten[Operator] : "=";
    if (Value == parsedValue_ && Quote == parsedQuote_ && Modifier == parsedModifier_) {
      out += writtenValue_;  // unchanged: exactly as it was written
    } else {
      out += QuotedValue(Value, Quote);
      if (!Modifier.empty()) out += " " + Modifier;
    }
  }
  if (char quote = OpenQuote(out)) {  // closed, or the string would swallow the "]"
    if (EndsWithLoneBackslash(out)) out += '\\';
    out += quote;
  } else {
    KeepLoneBackslash(out);
  }
  return out + "]";
}

// ---------------------------------------------------------------------------
// TSingleSelector

TCustomCssRoot* TSingleSelector::Root() const { return Group ? Group->Root() : nullptr; }

void TSingleSelector::SetText(std::string text) {
  Text = std::move(text);
  // A hex escape at the end takes the blank that may close it, as Written
  // writes it, so that a written selector reads back the same.
  if (EndsWithOpenHexEscape(Text)) Text += ' ';
  if (Group && Group->Parser && Group->Parser->ChecksReport()) Check();
}

std::string TSingleSelector::ElementPart() const {
  std::string out;
  std::string_view s = Text;
  size_t runStart = 0;  // the text since the last condition, copied in one piece
  size_t i = 0;
  Unit kind;
  while (i < s.size()) {
    size_t end = UnitEnd(s, i, kind);
    if (kind == Unit::Char && s[i] == ':') break;
    if (kind == Unit::Brackets) {
      out.append(s.substr(runStart, i - runStart));
      runStart = end;
    }
    i = end;
  }
  out.append(s.substr(runStart, i - runStart));
  return out;
}

std::string TSingleSelector::PseudoPart() const {
  size_t colon = PseudoStart(Text);
  return colon == npos ? std::string() : Text.substr(colon + 1);
}

void TSingleSelector::SetElementPart(const std::string& element) {
  std::string_view s = Text;
  std::string text = element;
  ForEachCondition(s, [&](size_t begin, size_t end) { text.append(s.substr(begin, end - begin)); });
  size_t colon = PseudoStart(s);
  if (colon != npos) text.append(s.substr(colon));
  SetText(text);
}

void TSingleSelector::SetPseudoPart(const std::string& pseudo) {
  size_t colon = PseudoStart(Text);
  if (colon != npos) {
    SetText(pseudo.empty() ? Text.substr(0, colon) : Text.substr(0, colon + 1) + pseudo);
  } else if (!pseudo.empty()) {
    SetText(Text + ":" + pseudo);
  }
}

void TSingleSelector::Rebuild() {
  uint8_t attributesCase = Group && Group->Parser ? Group->Parser->AttributesCase : namecase::AsWritten;
  SetText(Composed(namecase::AsWritten, attributesCase));
}

std::string TSingleSelector::Composed(uint8_t namenCase, uint8_t attributesCase) const {
  // The conditions take the places of the brackets they were parsed from, so
  // nothing moves; conditions added since follow the last one.
  std::string out;
  std::string_view s = Text;
  size_t next = 0;  // the next condition to write
  bool inTypeName = true;  // before any "." or "#": the only part that takes namenCase
  Unit kind;
  size_t i = 0;
  while (i < s.size()) {
    size_t end = UnitEnd(s, i, kind);
    if (kind == Unit::Char && s[i] == ':') break;
    if (kind == Unit::Brackets) {
      if (next < Attributes.size()) out += Attributes[next++]->Written(attributesCase);
    } else if (kind == Unit::Char) {
      if (s[i] == '.' || s[i] == '#') inTypeName = false;
      char c = s[i];
      if (inTypeName && namenCase == namecase::Lower) c = LowerAscii(c);
      if (inTypeName && namenCase == namecase::Upper) c = UpperAscii(c);
      out += c;
    } else {
      out.append(s.substr(i, end - i));
    }
    i = end;
  }
  for (; next < Attributes.size(); ++next) out += Attributes[next]->Written(attributesCase);
  out.append(s.substr(i));
  return out;
}

uint8_t TSingleSelector::SelectorKind() const {
  std::string base = Trim(ElementPart());
  if (base.empty()) return selectorkind::Unknown;
  std::string_view rest = base;
  if (rest[0] == '*') rest.remove_prefix(1);
  if (rest.empty()) return selectorkind::Universal;
  if (FindTopLevel(rest, '#') != npos) return selectorkind::Id;
  if (rest[0] == '.') return selectorkind::Universal;
  return selectorkind::Type;
}

TSelectorSplit TSingleSelector::SplitSelector() const {
  TSelectorSplit split;
  if (SelectorKind() == selectorkind::Unknown) {
    split.Rest = Text;
    return split;
  }
  std::string head = ElementPart();
  for (auto [mark, kind] : {std::pair{'.', selectorkind::Universal}, std::pair{'#', selectorkind::Id}}) {
    size_t p = FindTopLevel(head, mark);
    if (p != npos) {
      split.Element = head.substr(0, p);
      split.Rest = head.substr(p + 1);
      split.Kind = kind;
      return split;
    }
  }
  split.Element = head;
  split.Kind = selectorkind::Type;
  return split;
}

std::string TSingleSelector::Written(bool first, uint8_t namenCase, uint8_t attributesCase) const {
  uint8_t c = Combinator < kCombinatorCount ? Combinator : combinator::Descendant;
  std::string out;
  if (!first) {
    out = kCombinatorWritten[c == combinator::None ? combinator::Descendant : c];
  } else if (c >= combinator::Universal) {
    out = kCombinatorWritten[c] + 1;  // a relative selector leads with its combinator: "> li"
  }
  if (Text.empty() && Attributes.empty()) return TrimRight(out);  // a combinator with nothing after it
  std::string text = Composed(namenCase, attributesCase);
  if (EndsWithOpenHexEscape(text)) text += ' ';  // keeps a following blank from joining the escape
  return out + text;
}

void TSingleSelector::Report(uint8_t type, const std::string& text) const {
  TCustomCssRoot* root = Root();
  if (root) root->Report(root->CurrentPosition, source::SelectorParser, text, type);
}

void TSingleSelector::Check() const {
  if (Text.empty()) return;
  bool atKeyword = Text[0] == '@';
  if (Group && Group->InAtRule() && !atKeyword) {
    // The rest of an at-rule's text is no selector; only page selectors
    // such as ":first" are checked.
    if (Text[0] == ':') CheckPseudos();
    return;
  }
  if (HasInvalidChars(Text, atKeyword)) Report(msg::InvalidSelectorChars, Text);
  if (uint8_t type = NameStartFinding(ElementPart())) Report(type, Text);
  CheckPseudos();
}

void TSingleSelector::CheckPseudos() const {
  std::string_view s = Text;
  Unit kind;
  for (size_t i = 0; i < s.size();) {
    size_t end = UnitEnd(s, i, kind);
    if (kind == Unit::Char && s[i] == ':') {
      bool element = end < s.size() && s[end] == ':';
      size_t nameStart = element ? end + 1 : end;
      size_t nameEnd = nameStart;
      while (nameEnd < s.size() && (IsCssNameChar(s[nameEnd]) || s[nameEnd] == '\\'))
        nameEnd = s[nameEnd] == '\\' ? EscapeEnd(s, nameEnd) : nameEnd + 1;
      std::string_view name = s.substr(nameStart, nameEnd - nameStart);
      if (!KnownPseudo(name, element)) {
        Report(msg::UnknownPseudo, (element ? "::" : ":") + std::string(name));
        return;
      }
      end = nameEnd;
    }
    i = end;
  }
}

bool TSingleSelector::KnownPseudo(std::string_view name, bool element) const {
  if (name.empty()) return false;
  TCustomCssRoot* root = Root();
  const TAttributesList* dictionary = root ? root->Attributes : nullptr;
  if (!dictionary) return false;
  const PseudoNameSets& sets = PseudoNamesOf(*dictionary);
  std::string lower = ToLower(name);
  if (sets.elements.count(lower)) return true;
  if (element) return false;  // "::" names only pseudo-elements
  if (sets.classes.count(lower)) return true;
  const TSpecialRule* special = dictionary->SpecialRuleFor(Group ? Group->Text : Text);
  return special && ListHoldsName(special->PseudoClasses, name);
}

// ---------------------------------------------------------------------------
// TSelectorGroup

TCustomCssRoot* TSelectorGroup::Root() const { return Parser ? Parser->Root : nullptr; }

bool TSelectorGroup::InAtRule() const {
  if (StartsWith(Text, "@")) return true;
  return Parser && StartsWith(TrimView(Parser->Text), "@");
}

void TSelectorGroup::SetText(std::string text) {
  // Trimmed in place: the text handed over becomes Text without another copy.
  std::string_view trimmed = TrimSelectorView(text);
  size_t from = static_cast<size_t>(trimmed.data() - text.data());
  text.erase(from + trimmed.size());
  text.erase(0, from);
  Text = std::move(text);
  Selectors.clear();
  std::string_view t = Text;
  int pending = -1;           // a combinator written before the next simple selector
  bool strayCombinator = false;  // one with no simple selector after it
  size_t start = npos;
  std::vector<std::pair<size_t, size_t>> conditions;  // inner ranges of the brackets before the pseudo part
  bool inPseudo = false;

  auto add = [&](size_t end) {
    auto single = std::make_unique<TSingleSelector>(this);
    single->Combinator = pending >= 0        ? static_cast<uint8_t>(pending)
                         : Selectors.empty() ? combinator::None
                                             : combinator::Descendant;
    for (auto [b, e] : conditions) {
      auto condition = std::make_unique<TSelectorAttribut>(single.get());
      condition->SetText(t.substr(b, e - b));
      single->Attributes.push_back(std::move(condition));
    }
    TSingleSelector* added = single.get();
    Selectors.push_back(std::move(single));
    added->SetText(start == npos ? std::string() : std::string(t.substr(start, end - start)));
    pending = -1;
    start = npos;
    conditions.clear();
    inPseudo = false;
  };

  for (size_t i = 0; i < t.size();) {
    char c = t[i];
    if (IsBlank(c) || IsCombinatorChar(c)) {
      if (start != npos) add(i);
      if (IsCombinatorChar(c)) {
        if (pending >= 0) {  // two combinators in a row
          strayCombinator = true;
          add(i);
        }
        pending = c == '>' ? combinator::Child : c == '+' ? combinator::Next : combinator::Sibling;
      }
      ++i;
      continue;
    }
    if (start == npos) start = i;
    Unit kind;
    size_t end = UnitEnd(t, i, kind);
    if (kind == Unit::Char && c == ':') inPseudo = true;
    if (kind == Unit::Brackets && !inPseudo) {
      bool closed = false;
      BlockEnd(t, i, &closed);
      conditions.emplace_back(i + 1, closed ? end - 1 : end);
    }
    i = end;
  }
  if (start != npos) add(t.size());
  if (pending >= 0) {
    strayCombinator = true;
    add(t.size());
  }
  if (strayCombinator && !InAtRule() && Parser && Parser->ChecksReport() && Root())
    Root()->Report(Root()->CurrentPosition, source::SelectorParser, Text, msg::InvalidSelectorChars);
}

std::string TSelectorGroup::Written() const {
  if (!Parser) return Written(namecase::AsWritten, namecase::AsWritten);
  return Written(Parser->NamenCase, Parser->AttributesCase);
}

std::string TSelectorGroup::Written(uint8_t namenCase, uint8_t attributesCase) const {
  // An at-rule's words keep their case: keyframe and layer names are case-sensitive.
  if (InAtRule()) namenCase = namecase::AsWritten;
  std::string out;
  for (size_t i = 0; i < Selectors.size(); ++i) out += Selectors[i]->Written(i == 0, namenCase, attributesCase);
  return TrimSelectorRight(out);
}

// ---------------------------------------------------------------------------
// TSelectorParser

bool TSelectorParser::ChecksReport() const { return Reporting && Root && Root->Reporting(); }

void TSelectorParser::Parse(const std::string& text) {
  Text = text;
  Groups.clear();
  std::vector<std::string> groupTexts = SplitSelectorList(text);
  Groups.reserve(groupTexts.size());
  for (std::string& groupText : groupTexts) {
    auto group = std::make_unique<TSelectorGroup>(this);
    TSelectorGroup* added = group.get();
    Groups.push_back(std::move(group));
    added->SetText(std::move(groupText));
  }
}

std::string TSelectorParser::WriteSelector() const {
  std::string joined;
  std::vector<size_t> commas;  // where the groups were joined
  for (const auto& group : Groups) {
    std::string written = group->Written();
    if (written.empty()) continue;
    if (!joined.empty()) {
      // A backslash that escapes nothing is kept from the comma by a blank;
      // at the very end it stays as it is, so that the list reads back the same.
      KeepLoneBackslash(joined);
      commas.push_back(joined.size());
      joined += ", ";
    }
    joined += written;
  }
  std::string indent = Spaces(Indent);
  if (WrapAt <= 20) return indent + joined;

  // Each line ends after the last comma that keeps it within WrapAt columns;
  // a line without such a comma ends at its first one.
  std::string out;
  size_t start = 0;
  size_t next = 0;  // the first comma at or after start
  for (;;) {
    size_t cut = npos;
    if (joined.size() - start > WrapAt) {
      for (size_t k = next; k < commas.size() && commas[k] + 1 - start <= WrapAt; ++k) cut = k;
      if (cut == npos && next < commas.size()) cut = next;
    }
    if (cut == npos) {
      out += indent + TrimSelector(std::string_view(joined).substr(start));
      break;
    }
    out += indent + TrimSelector(std::string_view(joined).substr(start, commas[cut] + 1 - start)) + "\r\n";
    start = commas[cut] + 1;
    next = cut + 1;
  }
  return TrimSelectorRight(out);
}

bool TSelectorParser::ContainsSelector(const std::string& text, bool caseSensitive) const {
  // Compared as written, so that "ul>li" finds "ul > li".
  TSelectorParser wanted(nullptr);
  wanted.Parse(text);
  if (wanted.Groups.size() != 1) return false;
  std::string target = wanted.Groups[0]->Written(namecase::AsWritten, namecase::AsWritten);
  for (const auto& group : Groups) {
    std::string written = group->Written(namecase::AsWritten, namecase::AsWritten);
    if (caseSensitive ? written == target : EqualsNoCase(written, target)) return true;
  }
  return false;
}

}  // namespace stylewick
