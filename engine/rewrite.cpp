/*
 * Lists and rewrites the addresses, colours, comments and wrapper tokens of a parsed document. The
 * list functions walk its property nodes and append one separator-joined line per find. A rewrite
 * first collects TPosRec records whose offsets are tree positions (a Source index plus
 * PositionOffset). ReplacedSource then applies them in start order, skipping overlaps, and Reparse
 * parses the result. FindUrls skips comments, strings and escapes, so a "url(" inside them is
 * never read as an address.
 */
#include "rewrite.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/css_root.h"
#include "engine/quoted_string.h"
#include "engine/value_check.h"
#include "engine/writer.h"
#include "services/color/color_notation.h"
#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace {

constexpr size_t npos = std::string_view::npos;

// Just past the comment that opens at s[i]; the end of s when it never closes.
size_t CommentEnd(std::string_view s, size_t i) {
  size_t close = s.find("*/", i + 2);
  return close == npos ? s.size() : close + 2;
}

bool IsCommentStart(std::string_view s, size_t i) { return s[i] == '/' && i + 1 < s.size() && s[i + 1] == '*'; }

size_t SkipBlanks(std::string_view s, size_t i) {
  while (i < s.size() && IsBlank(s[i])) ++i;
  return i;
}

// Reads the url( ... ) whose "url(" starts at i.
bool ReadUrl(std::string_view s, size_t i, UrlToken& t) {
  size_t j = SkipBlanks(s, i + 4);
  if (j >= s.size()) return false;
  size_t close;
  if (s[j] == '"' || s[j] == '\'') {
    size_t end = QuotedStringEnd(s, j);
    // An unclosed string makes the whole token unreadable; FindUrls then moves past "url(" only.
    if (end == npos) return false;
    close = SkipBlanks(s, end);
    // Only blanks may stand between the closing quote and ")", so url("a" b) is rejected.
    if (close >= s.size() || s[close] != ')') return false;
    t.Quote = s[j];
    t.AddressStart = j;
    t.AddressEnd = end;
    // The length leaves out both quotes: for url("a.png") j is 4 and end is 11, so substr(5, 5)
    // gives a.png.
    t.Address = std::string(s.substr(j + 1, end - j - 2));
  } else {
    close = j;
    while (close < s.size() && s[close] != ')') close += s[close] == '\\' ? 2 : 1;
    if (close >= s.size()) return false;
    size_t end = close;
    while (end > j && IsBlank(s[end - 1])) --end;
    t.Quote = 0;
    t.AddressStart = j;
    t.AddressEnd = end;
    t.Address = std::string(s.substr(j, end - j));
  }
  t.Start = i;
  t.End = close + 1;
  return true;
}

// The part of Source a node's offsets cover, and where it starts in Source.
struct Slice {
  std::string_view text;
  size_t start = 0;
  bool valid = false;
};

Slice SourceOf(const TCustomCssRoot& document, const TCSSNode& n) {
  // Tree offsets minus PositionOffset give Source indexes: StartPos 120 with PositionOffset 100
  // starts at Source[20]. Any range outside Source returns an invalid Slice, which every caller
  // skips.
  int64_t start = int64_t(n.StartPos) - document.PositionOffset;
  int64_t end = int64_t(n.EndPos) - document.PositionOffset;
  if (start < 0 || end < start || end > int64_t(document.Source.size())) return {};
  return {std::string_view(document.Source).substr(size_t(start), size_t(end - start)), size_t(start), true};
}

// Where the value of a declaration begins in its source: after the first ":"
// and the blanks and comments that follow it; npos when there is no ":".
size_t ValueStart(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && s[i] != ':') i = IsCommentStart(s, i) ? CommentEnd(s, i) : i + 1;
  if (i >= s.size()) return npos;
  ++i;
  for (;;) {
    i = SkipBlanks(s, i);
    if (i < s.size() && IsCommentStart(s, i)) {
      i = CommentEnd(s, i);
    } else {
      return i;
    }
  }
}

template <typename Visit>
void ForEachDeclaration(const TCustomCssRoot& document, Visit visit) {
  for (const TCSSNode* n : document.Nodes)
    if (IsProperty(n)) visit(static_cast<const TCssPropertyNode&>(*n));
}

std::string ParentText(const TCSSNode& n) { return n.Parent ? n.Parent->Text : ""; }

std::string ListLine(std::initializer_list<std::string_view> fields) {
  std::string line;
  for (const std::string_view* f = fields.begin(); f != fields.end(); ++f) {
    if (f != fields.begin()) line += kListFieldSeparator;
    line += *f;
  }
  return line;
}

bool IsPictureAddress(std::string_view address) {
  static const std::array<std::string_view, 5> kExtensions = {".JPEG", ".JPG", ".GIF", ".PNG", ".BMP"};
  // The query and fragment are cut before the extension is taken, and the extension is compared
  // upper-cased, so its case does not matter.
  std::string extension = ToUpper(UrlExtension(address.substr(0, address.find_first_of("?#"))));
  return std::find(kExtensions.begin(), kExtensions.end(), extension) != kExtensions.end();
}

// Lines for every address of every declaration.
template <typename MakeLine>
int AddressLines(const TCustomCssRoot& document, std::vector<std::string>& list, MakeLine makeLine) {
  size_t before = list.size();
  ForEachDeclaration(document, [&](const TCssPropertyNode& p) {
    for (const UrlToken& t : FindUrls(p.Value)) {
      if (t.Address.empty()) continue;
      std::string line = makeLine(p, t, std::string_view(p.Value).substr(t.Start, t.End - t.Start));
      // An empty line from makeLine means the address was filtered out, as ImageUrlList does for
      // addresses that are not pictures.
      if (!line.empty()) list.push_back(std::move(line));
    }
  });
  return static_cast<int>(list.size() - before);
}

// A path: no scheme, not "//host/..." and not "#fragment".
bool IsPathAddress(std::string_view address) {
  return !address.empty() && UrlScheme(address).empty() && !StartsWith(address, "//") && address[0] != '#';
}

// An address with "scheme://", such as http, https or file addresses.
bool IsHierarchicalAddress(std::string_view address) {
  std::string scheme = UrlScheme(address);
  return !scheme.empty() && address.substr(scheme.size(), 3) == "://";
}

bool NeedsQuotes(std::string_view address) {
  return std::any_of(address.begin(), address.end(), [](char c) {
    return IsBlank(c) || std::string_view("(),:;[]{}'\"\\").find(c) != npos;
  });
}

bool IsDigits(std::string_view s) { return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit); }

// A channel of rgb(): an integer 0-255, or a percentage 0-100 with an optional fraction.
bool IsRgbChannel(std::string_view item, bool percent) {
  // Integers allow at most three digits, which also keeps std::stoi within int range; "256" fails
  // the 255 limit.
  if (!percent) return IsDigits(item) && item.size() <= 3 && std::stoi(std::string(item)) <= 255;
  if (item.size() < 2 || item.back() != '%') return false;
  std::string_view number = item.substr(0, item.size() - 1);
  size_t dot = number.find('.');
  std::string_view whole = number.substr(0, dot);
  if (!IsDigits(whole) || whole.size() > 3) return false;
  if (dot != npos && !IsDigits(number.substr(dot + 1))) return false;
  int integer = std::stoi(std::string(whole));
  // 100 passes only with an all-zero fraction: "100.0%" is accepted and "100.5%" is not; an empty
  // fraction such as "5.%" has already failed above.
  return integer < 100 || (integer == 100 && (dot == npos || number.find_first_not_of('0', dot + 1) == npos));
}

bool IsRgbColour(std::string_view v) {
  if (!StartsWith(v, "rgb(") || !EndsWith(v, ")")) return false;
  std::string_view inner = v.substr(4, v.size() - 5);
  // Comma-separated channels are split at the commas, and the space-separated form is split into
  // value tokens.
  std::vector<std::string> items = inner.find(',') != npos ? Split(inner, ',') : SplitValueTokens(inner);
  if (items.size() != 3) return false;
  // The first channel decides the form for all three, so a mix of integers and percentages is
  // rejected.
  const bool percent = Contains(items[0], "%");
  for (std::string& item : items)
    if (!IsRgbChannel(TrimView(item), percent)) return false;
  return true;
}

bool WouldJoin(char before, char after) {
  if (IsBlank(before) || IsBlank(after)) return false;
  // Two characters join unless either is blank or one stands at a boundary: "a" then "b" joins,
  // while "a" then ";" does not.
  return std::string_view("{};,:(").find(before) == npos && std::string_view("{};,:)").find(after) == npos;
}

// Replaces Source and parses it again; returns count.
int Reparse(TCustomCssRoot& document, const TPosArr& replacements, bool keepTokensApart) {
  std::string text = ReplacedSource(document, replacements, keepTokensApart);
  document.Parse(text);
  // The count is the number of records passed in, including any that ReplacedSource skips.
  return static_cast<int>(replacements.size());
}

template <typename Pick>
TPosArr Cuts(const TCustomCssRoot& document, Pick pick) {
  TPosArr cuts;
  for (const TCSSNode* n : document.Nodes) {
    if (!pick(n)) continue;
    Slice s = SourceOf(document, *n);
    // A cut keeps the node's text as OldText and has an empty NewText; nodes whose offsets fall
    // outside Source are left out.
    if (s.valid) cuts.push_back({std::string(s.text), "", n->StartPos, n->EndPos, ""});
  }
  return cuts;
}

TPosArr CommentCuts(const TCustomCssRoot& document) {
  return Cuts(document, [](const TCSSNode* n) { return IsCommentNode(n); });
}

}  // namespace

std::vector<UrlToken> FindUrls(std::string_view s) {
  std::vector<UrlToken> tokens;
  size_t i = 0;
  while (i < s.size()) {
    char c = s[i];
    if (IsCommentStart(s, i)) {
      i = CommentEnd(s, i);
    } else if (c == '"' || c == '\'') {
      size_t end = QuotedStringEnd(s, i);
      // An unclosed string ends the scan, so no address after it is found.
      if (end == npos) break;
      i = end;
    } else if (c == '\\') {
      i += 2;
    } else if ((c == 'u' || c == 'U') && StartsWithNoCase(s.substr(i), "url(") && (i == 0 || !IsCssNameChar(s[i - 1]))) {
      UrlToken t;
      if (ReadUrl(s, i, t)) {
        i = t.End;
        tokens.push_back(std::move(t));
      } else {
        // A failed read only steps past "url(", so later tokens are still found.
        i += 4;
      }
    } else {
      ++i;
    }
  }
  return tokens;
}

int FontFamilyList(const TCustomCssRoot& document, std::vector<std::string>& list) {
  size_t before = list.size();
  ForEachDeclaration(document, [&](const TCssPropertyNode& p) {
    if (EqualsNoCase(TrimView(p.Name), "font-family")) list.push_back(ListLine({p.Value, ParentText(p)}));
  });
  return static_cast<int>(list.size() - before);
}

int ImageUrlList(const TCustomCssRoot& document, std::vector<std::string>& list) {
  return AddressLines(document, list, [](const TCssPropertyNode& p, const UrlToken& t, std::string_view written) {
    return IsPictureAddress(t.Address) ? ListLine({written, ParentText(p), p.Name}) : std::string();
  });
}

int UrlList(const TCustomCssRoot& document, std::vector<std::string>& list) {
  return AddressLines(document, list, [](const TCssPropertyNode& p, const UrlToken&, std::string_view written) {
    return ListLine({written, ParentText(p), p.Name});
  });
}

int UrlValues(const TCustomCssRoot& document, std::vector<std::string>& list) {
  return AddressLines(document, list,
                      [](const TCssPropertyNode&, const UrlToken& t, std::string_view) { return t.Address; });
}

int ColourList(const TCustomCssRoot& document, std::vector<std::string>& list) {
  size_t before = list.size();
  ForEachDeclaration(document, [&](const TCssPropertyNode& p) {
    if (IsColourProperty(p.Name)) list.push_back(ListLine({p.Value, ParentText(p), p.Name}));
  });
  return static_cast<int>(list.size() - before);
}

std::string QuotedUrl(std::string_view address, char quote) {
  if (quote == 0 && !NeedsQuotes(address)) return std::string(address);
  const bool doubles = Contains(address, "\""), singles = Contains(address, "'");
  char q = quote ? quote : '"';
  // The other quote is chosen when the address holds only the chosen one: a"b with no quote
  // becomes 'a"b'. When it holds both, the chosen quote stays and each one inside is escaped:
  // a"b'c in double quotes gives "a\"b'c".
  if (q == '"' && doubles && !singles) q = '\'';
  if (q == '\'' && singles && !doubles) q = '"';
  std::string out(1, q);
  for (char c : address) {
    if (c == q) out += '\\';
    out += c;
  }
  out += q;
  return out;
}

TPosArr UrlReplacements(const TCustomCssRoot& document, bool absolute) {
  TPosArr out;
  const std::string& base = document.BaseURL;
  // A blank BaseURL yields no replacements.
  if (TrimView(base).empty()) return out;
  ForEachDeclaration(document, [&](const TCssPropertyNode& p) {
    Slice s = SourceOf(document, p);
    if (!s.valid) return;
    // Scanning the node's source rather than Value makes AddressStart a distance from the node's
    // start, so adding it to StartPos gives a tree offset.
    for (const UrlToken& t : FindUrls(s.text)) {
      bool rewritable = IsPathAddress(t.Address) || (!absolute && IsHierarchicalAddress(t.Address));
      if (!rewritable) continue;
      std::string address = absolute ? ResolveUrl(base, t.Address) : MakeRelativeUrl(base, t.Address);
      if (address == t.Address) continue;
      int32_t at = p.StartPos + static_cast<int32_t>(t.AddressStart);
      // The range includes the quotes as written, and QuotedUrl writes the new address in the same
      // quote.
      out.push_back({std::string(s.text.substr(t.AddressStart, t.AddressEnd - t.AddressStart)),
                     QuotedUrl(address, t.Quote), at, at + static_cast<int32_t>(t.AddressEnd - t.AddressStart),
                     p.Name});
    }
  });
  return out;
}

bool IsSingleColour(std::string_view value) {
  std::string v = ToLower(TrimView(value));
  if (v.empty()) return false;
  // Anything starting with "rgb(" is decided by IsRgbColour alone, never by TryParseColor.
  if (StartsWith(v, "rgb(")) return IsRgbColour(v);
  if (v[0] == '#')
    return (v.size() == 4 || v.size() == 7) &&
           std::all_of(v.begin() + 1, v.end(), [](char c) { return std::isxdigit(static_cast<unsigned char>(c)); });
  ColorValue color = NoColor;
  return TryParseColor(v, color) && color != NoColor;
}

TPosArr ColourReplacements(const TCustomCssRoot& document, ColorTarget target, bool webSafe) {
  TPosArr out;
  ForEachDeclaration(document, [&](const TCssPropertyNode& p) {
    if (!IsColourProperty(p.Name) || !IsSingleColour(p.Value)) return;
    std::string converted = ConvertColorValue(p.Value, target, webSafe);
    if (converted == p.Value) return;
    Slice s = SourceOf(document, p);
    // The value is located in the source after the colon, so the range is exact even when blanks
    // or comments precede it.
    size_t at = s.valid ? ValueStart(s.text) : npos;
    // A value broken by a comment is not where Value says; it is left alone.
    if (at == npos || s.text.substr(at, p.Value.size()) != p.Value) return;
    int32_t start = p.StartPos + static_cast<int32_t>(at);
    // The range spans exactly Value's length, so whatever follows the value in the declaration
    // stays.
    out.push_back({p.Value, converted, start, start + static_cast<int32_t>(p.Value.size()), p.Name});
  });
  return out;
}

std::string ReplacedSource(const TCustomCssRoot& document, TPosArr replacements, bool keepTokensApart) {
  // Sorting by start lets the loop skip any record that starts before the end of the last one
  // applied.
  std::sort(replacements.begin(), replacements.end(),
            [](const TPosRec& a, const TPosRec& b) { return a.StartPos < b.StartPos; });
  const std::string& source = document.Source;
  std::string out;
  out.reserve(source.size());
  bool cut = false;  // text was cut since the last piece copied
  auto copy = [&](std::string_view piece) {
    if (piece.empty()) return;
    if (cut && keepTokensApart && !out.empty() && WouldJoin(out.back(), piece.front())) out += ' ';
    out += piece;
    cut = false;
  };
  size_t at = 0;
  for (const TPosRec& r : replacements) {
    int64_t start = int64_t(r.StartPos) - document.PositionOffset;
    int64_t end = int64_t(r.EndPos) - document.PositionOffset;
    if (start < int64_t(at) || end < start || end > int64_t(source.size())) continue;
    copy(std::string_view(source).substr(at, size_t(start) - at));
    if (r.NewText.empty()) {
      // A cut only sets the flag; the next non-empty piece decides whether a blank is needed.
      cut = true;
    } else {
      copy(r.NewText);
    }
    at = size_t(end);
  }
  copy(std::string_view(source).substr(at));
  return out;
}

int MakeUrlsAbsolute(TCustomCssRoot& document) { return Reparse(document, UrlReplacements(document, true), false); }

int MakeUrlsRelative(TCustomCssRoot& document) { return Reparse(document, UrlReplacements(document, false), false); }

int ConvertColours(TCustomCssRoot& document, ColorTarget target, bool webSafe) {
  return Reparse(document, ColourReplacements(document, target, webSafe), false);
}

// Cuts pass keepTokensApart so that removed text cannot fuse neighbouring tokens; the address and
// colour rewrites replace text and do not pass it.
int RemoveComments(TCustomCssRoot& document) { return Reparse(document, CommentCuts(document), true); }

int RemoveWrappers(TCustomCssRoot& document) {
  return Reparse(document, Cuts(document, [](const TCSSNode* n) { return IsWrapperToken(n); }), true);
}

std::string PreviewText(const TCustomCssRoot& document) { return PreviewText(document, false); }

std::string PreviewText(const TCustomCssRoot& document, bool removePositioning) {
  TPosArr cuts = CommentCuts(document);
  if (removePositioning) {
    ForEachDeclaration(document, [&](const TCssPropertyNode& p) {
      if (ToLower(TrimView(p.Name)) != "position") return;
      Slice s = SourceOf(document, p);
      if (!s.valid) return;
      size_t end = s.start + s.text.size();
      // Only a ";" immediately after the declaration, with no blank between them, is cut with it.
      const bool semicolon = end < document.Source.size() && document.Source[end] == ';';
      cuts.push_back({std::string(s.text), "", p.StartPos, p.EndPos + (semicolon ? 1 : 0), p.Name});
    });
  }
  return cuts.empty() ? document.Source : ReplacedSource(document, std::move(cuts), true);
}

}  // namespace stylewick
