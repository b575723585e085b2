/*
 * Regenerates stylesheet text from the node tree: a Writer walks the blocks recursively and
 * appends one string per output line, and Joined links those lines with kWriterLineBreak. Its
 * Purpose fixes the behaviour at construction. Format uses the document's layout and may convert
 * colour names, storing them back into the tree; Rule writes one node; Sweep always uses the
 * compact layout and judges declarations and at-rules against the dictionary. Each block goes to
 * the expanded writer, the compact group writer or the one-line rule writer, and Finished appends
 * any source kept behind a >>EOF line.
 */
#include "writer.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <iterator>
#include <vector>

#include "engine/css_root.h"
#include "engine/declaration_check.h"
#include "engine/dictionary.h"
#include "engine/selector_parser.h"
#include "engine/value_check.h"
#include "services/color/color_conversion.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

// A negative count gives an empty string instead of a huge size_t length.
std::string Spaces(int count) { return std::string(static_cast<size_t>(std::max(count, 0)), ' '); }

bool IsBlock(const TCSSNode& n) { return n.Kind() == NodeKind::Rule || n.Kind() == NodeKind::Media; }

// At-rules ended by ";" that the tree keeps as block-capable nodes.
bool IsStatementAtRule(const TCSSNode& n) {
  return n.Kind() == NodeKind::Import || n.Kind() == NodeKind::Charset || n.Kind() == NodeKind::AtSemicolon;
}

bool HasBlockChild(const TCssSelectorNode& b) {
  return std::any_of(b.Children.begin(), b.Children.end(), [](const auto& c) { return IsBlock(*c); });
}

// A block whose children are written on lines of their own in the compact
// layout: a media block, or any block holding blocks.
bool IsGroup(const TCssSelectorNode& b) { return b.Kind() == NodeKind::Media || HasBlockChild(b); }

std::string CommentedByParser(const std::string& text) {
  return "/* Commented by parser: " + GuardCommentText(text) + " */";
}

// "! important" in any spacing and case.
bool IsImportantMark(std::string_view text) {
  // Blanks are dropped and letters lower-cased before the comparison, so "! IMPORTANT" squeezes to
  // "!important".
  std::string squeezed;
  for (char c : text)
    if (!IsBlank(c)) squeezed += LowerAscii(c);
  return squeezed == "!important";
}

// What follows the value in the declaration's text: "!important", a hack
// such as "!ie" as it was written, or nothing. Worked out from Text, so a
// value converted in the tree keeps its tail.
std::string ValueTail(const TCssPropertyNode& p) {
  // A scratch node re-splits the untouched Text, so its value is the one originally written even
  // after p.Value was converted. Whatever follows that value is the tail: for "color: red !IE"
  // split to red, the rest "!IE" is kept as written. An important mark in any spacing becomes
  // "!important" only when the node's flag is set.
  TCssPropertyNode original(nullptr);
  original.Text = p.Text;
  original.SplitDeclaration();
  size_t colon = p.Text.find(':');
  std::string_view raw;
  if (colon != std::string::npos) raw = TrimView(std::string_view(p.Text).substr(colon + 1));
  std::string_view rest;
  if (StartsWith(raw, original.Value)) rest = TrimView(raw.substr(original.Value.size()));
  if (rest.empty() || IsImportantMark(rest)) return p.Important ? "!important" : "";
  return std::string(rest);
}

// A declaration without a name, or with one that holds brackets, quotes or
// slashes (text that was never meant as a declaration), is written as its
// text: a blank put after its colon could change how it reads.
bool KeepsItsText(const TCssPropertyNode& p) {
  return p.Name.empty() || p.Name.find_first_of("()[]{}\"'\\/;") != std::string::npos;
}

// The value ends inside an unquoted url( that never closes: the parser reads
// on until a blank, so a terminator written straight after it would join the address.
bool EndsInOpenUrl(std::string_view value) {
  // The last url( decides: in "url(x) url(y" the rest after the second one is "y", unquoted and
  // without ')', so the value counts as open.
  size_t open = FindNoCase(value, "url(");
  if (open == std::string_view::npos) return false;
  for (size_t next; (next = FindNoCase(value, "url(", open + 4)) != std::string_view::npos;) open = next;
  std::string_view rest = TrimView(value.substr(open + 4));
  return !rest.empty() && rest[0] != '"' && rest[0] != '\'' && rest.find(')') == std::string_view::npos;
}

// An odd run of backslashes at the end would escape the terminator.
bool EndsInEscape(std::string_view value) {
  // Counts the backslashes at the very end: one escapes the terminator, while two escape each
  // other.
  size_t run = 0;
  while (run < value.size() && value[value.size() - 1 - run] == '\\') ++run;
  return run % 2 == 1;
}


// A static empty dictionary gives dict_ something to refer to when a root has no Attributes, and
// it outlives every Writer.
const TAttributesList& EmptyDictionary() {
  static const TAttributesList empty;
  return empty;
}

enum class Purpose { Format, Rule, Sweep };

enum class Verdict { Valid, UnknownProperty, InvalidValue };

class Writer {
public:
  // Sweep is never expanded, colour conversion happens only for Format with a Modify option set,
  // and judging happens only in Sweep with a dictionary that has definitions or at-keywords. s_
  // and dict_ are references, so a Writer must not outlive its root.
  Writer(TCustomCssRoot& root, Purpose purpose)
      : s_(root.Formatter),
        purpose_(purpose),
        expanded_(purpose != Purpose::Sweep && root.Formatter.FormatType != 1),
        convert_(purpose == Purpose::Format && (s_.ModifyCommonColors != 0 || s_.ModifySystemColors != 0 ||
                                                s_.ModifyNamedColors != 0)),
        dict_(root.Attributes ? *root.Attributes : EmptyDictionary()),
        judgeDeclarations_(purpose == Purpose::Sweep && !dict_.Definitions().empty()),
        judgeAtRules_(purpose == Purpose::Sweep && !dict_.AtKeywords().empty()) {}

  // Until this is called every mode is Unchanged, so Format and Rule writers never sweep.
  void SetSweepModes(uint8_t property, uint8_t value, uint8_t atRule) {
    propertyMode_ = property;
    valueMode_ = value;
    atRuleMode_ = atRule;
  }

  void TopLevel(TCssSelectorNode& root);
  void Lone(TCSSNode& n);
  std::string Joined() const;

private:
  void Line(std::string s) { lines_.push_back(std::move(s)); }
  void EmptyLine() {
    if (s_.AddEmptyLines) lines_.emplace_back();
  }
  void Block(TCssSelectorNode& b, int indent);
  void ExpandedBlock(TCssSelectorNode& b, int indent);
  void CompactGroup(TCssSelectorNode& b, int prefix);
  std::string CompactRuleLine(TCssSelectorNode& b, int prefix);
  // A child of a block that is neither a block nor a declaration.
  std::string InnerText(const TCSSNode& n, bool tightComments) const;
  std::string Header(TCssSelectorNode& b, int indent) const;
  std::string Name(const TCssPropertyNode& p) const;
  std::string Value(TCssPropertyNode& p) const;
  std::string ExpandedDeclaration(TCssPropertyNode& p, int width, bool last);
  std::string CompactDeclaration(TCssPropertyNode& p, bool last);
  Verdict Judge(const TCssPropertyNode& p) const;
  // last means the last child of the block, not the last declaration, so a declaration followed by
  // a comment still gets its ';'. Only the last child in the compact layout or in Rule output goes
  // without one, as in "a { x:1; y:2}".
  bool Terminated(bool last) const { return !last || (expanded_ && purpose_ != Purpose::Rule); }
  // The sweeper's choice for an at-rule whose keyword the dictionary does not know.
  bool UnknownAtRule(const TCSSNode& n) const;
  bool SweptAway(const TCSSNode& n) const;
  // The comment that stands for an at-rule the sweeper comments out; empty for any other node.
  std::string SweptComment(TCSSNode& n) const;
  // False when the sweeper removed n or wrote it as a comment line.
  bool KeepAfterSweep(TCSSNode& n, int indent);
  int InnerIndent(int indent) const { return purpose_ == Purpose::Sweep ? indent : indent + s_.Indent; }

  const FormatterSettings& s_;
  const Purpose purpose_;
  const bool expanded_;
  const bool convert_;
  const TAttributesList& dict_;
  const bool judgeDeclarations_;
  const bool judgeAtRules_;
  uint8_t propertyMode_ = sweepmode::Unchanged;
  uint8_t valueMode_ = sweepmode::Unchanged;
  uint8_t atRuleMode_ = sweepmode::Unchanged;
  std::vector<std::string> lines_;
};

std::string Writer::Joined() const {
  std::string out;
  for (size_t i = 0; i < lines_.size(); ++i) {
    if (i > 0) out += kWriterLineBreak;
    out += lines_[i];
  }
  return out;
}

// Writes each top-level child in order, then drops trailing empty lines so that the last block's
// EmptyLine does not end the output.
void Writer::TopLevel(TCssSelectorNode& root) {
  for (auto& child : root.Children) {
    TCSSNode& n = *child;
    // A removed or commented at-rule skips everything below and so gets no EmptyLine here.
    if (!KeepAfterSweep(n, 0)) continue;
    if (IsBlock(n)) {
      Block(static_cast<TCssSelectorNode&>(n), 0);
      EmptyLine();
    } else if (IsStatementAtRule(n)) {
      Line(n.Text + ";");
      EmptyLine();
    } else if (n.Kind() == NodeKind::Comment) {
      Line("/* " + n.Text + " */");
    } else if (!IsProperty(&n)) {
      Line(InnerText(n, false));
    }
  }
  while (!lines_.empty() && lines_.back().empty()) lines_.pop_back();
}

// Writes one node whatever its kind; used by RuleText and by the nested writer of SweptComment. A
// lone declaration counts as the last of its block.
void Writer::Lone(TCSSNode& n) {
  if (n.Kind() == NodeKind::Root) {
    TopLevel(static_cast<TCssSelectorNode&>(n));
  } else if (IsBlock(n)) {
    Block(static_cast<TCssSelectorNode&>(n), 0);
  } else if (IsProperty(&n)) {
    Line(expanded_ ? ExpandedDeclaration(static_cast<TCssPropertyNode&>(n), 0, true)
                   : CompactDeclaration(static_cast<TCssPropertyNode&>(n), true));
  } else if (n.Kind() == NodeKind::Comment) {
    Line("/* " + n.Text + " */");
  } else {
    Line(InnerText(n, false));
  }
}

void Writer::Block(TCssSelectorNode& b, int indent) {
  if (expanded_) {
    ExpandedBlock(b, indent);
  } else if (IsGroup(b)) {
    CompactGroup(b, indent);
  } else {
    Line(CompactRuleLine(b, indent));
  }
}

// There are no sweep checks here because the sweeper never uses the expanded layout.
void Writer::ExpandedBlock(TCssSelectorNode& b, int indent) {
  Line(Header(b, indent) + " {");
  const int inner = InnerIndent(indent);
  // The width covers the whole block; ExpandedDeclaration uses it to align values when AlignValues
  // is set.
  const int width = b.MaxNameLength();
  // Comments inside media blocks lose their inner blanks, as they do in the compact layout.
  const bool tightComments = b.Kind() == NodeKind::Media;
  for (size_t i = 0; i < b.Children.size(); ++i) {
    TCSSNode& n = *b.Children[i];
    const bool last = i + 1 == b.Children.size();
    if (IsBlock(n)) {
      Block(static_cast<TCssSelectorNode&>(n), inner);
      EmptyLine();
    } else if (IsProperty(&n)) {
      Line(Spaces(inner) + ExpandedDeclaration(static_cast<TCssPropertyNode&>(n), width, last));
    } else {
      Line(Spaces(inner) + InnerText(n, tightComments));
    }
  }
  Line(Spaces(indent) + "}");
}

void Writer::CompactGroup(TCssSelectorNode& b, int prefix) {
  // The header may already start with the selector writer's indent; trimming it and adding prefix
  // leaves exactly one indent.
  Line(Spaces(prefix) + Trim(Header(b, prefix)) + " {");
  const int inner = InnerIndent(prefix);
  for (size_t i = 0; i < b.Children.size(); ++i) {
    TCSSNode& n = *b.Children[i];
    const bool last = i + 1 == b.Children.size();
    if (!KeepAfterSweep(n, inner)) continue;
    if (IsBlock(n)) {
      Block(static_cast<TCssSelectorNode&>(n), inner);
      EmptyLine();
    } else if (IsProperty(&n)) {
      std::string piece = CompactDeclaration(static_cast<TCssPropertyNode&>(n), last);
      // An empty piece is a declaration the sweeper removed, so no line is left for it.
      if (!piece.empty()) Line(Spaces(inner) + piece);
    } else {
      Line(Spaces(inner) + InnerText(n, true));
    }
  }
  Line(Spaces(prefix) + "}");
}

std::string Writer::CompactRuleLine(TCssSelectorNode& b, int prefix) {
  std::string line = Header(b, prefix) + " {";
  for (size_t i = 0; i < b.Children.size(); ++i) {
    TCSSNode& n = *b.Children[i];
    // Removed at-rules vanish, and commented ones stand inside the line as their comment rather
    // than as a line of their own as KeepAfterSweep would write.
    if (SweptAway(n)) continue;
    std::string piece = SweptComment(n);
    if (piece.empty())
      piece = IsProperty(&n) ? CompactDeclaration(static_cast<TCssPropertyNode&>(n), i + 1 == b.Children.size())
                             : InnerText(n, true);
    if (!piece.empty()) line += " " + piece;
  }
  line += "}";
  // The header's own leading blanks are replaced by prefix: a prefix of 2 gives "  a { x:1; y:2}".
  return Spaces(prefix) + TrimLeft(line);
}

std::string Writer::InnerText(const TCSSNode& n, bool tightComments) const {
  switch (n.Kind()) {
    case NodeKind::Comment: return tightComments ? "/*" + n.Text + "*/" : "/* " + n.Text + " */";
    case NodeKind::Unknown: return CommentedByParser(n.Text);
    case NodeKind::DeepBlock: return n.Text;  // never parsed, so written as it came
    default: break;
  }
  // Wrapper tokens stay the tokens they are, so a page's stylesheet keeps its wrappers.
  if (IsWrapperToken(&n)) return n.Text;
  return n.Text + ";";
}

std::string Writer::Header(TCssSelectorNode& b, int indent) const {
  // Only selectors go through the selector writer; at-rule texts such as
  // media queries are kept as written.
  if (s_.SelectorFormatterEnabled && b.Kind() == NodeKind::Rule && !StartsWith(b.Text, "@")) {
    TSelectorParser& selector = b.Selector();
    // The parsed selector is cached on the node and parsed again only when its text has changed.
    if (selector.Text != b.Text) selector.Parse(b.Text);
    selector.NamenCase = s_.NamenCase;
    selector.AttributesCase = s_.AttributesCase;
    selector.WrapAt = s_.WrapAt;
    selector.Indent = static_cast<uint16_t>(std::max(indent, 0));
    std::string written = selector.WriteSelector();
    // A result that is only blanks falls back to the text as written.
    if (!TrimView(written).empty()) return written;
  }
  return Spaces(indent) + b.Text;
}

std::string Writer::Name(const TCssPropertyNode& p) const {
  // Custom property names are case-sensitive: they are never recased.
  if (StartsWith(p.Name, "--")) return p.Name;
  switch (s_.PropertyCase) {
    case namecase::Lower: return ToLower(p.Name);
    case namecase::Upper: return ToUpper(p.Name);
    default: return p.Name;
  }
}

std::string Writer::Value(TCssPropertyNode& p) const {
  std::string tail = ValueTail(p);
  // Conversion writes the new value into the node, so the tree keeps the converted colour; the
  // tail comes from Text and is not affected.
  if (convert_) p.Value = FormatterColourValue(p.Name, p.Value, s_);
  std::string value = tail.empty() ? p.Value : p.Value.empty() ? tail : p.Value + " " + tail;
  // A trailing blank keeps the following ';' out of the url or the escape: "url(a.png" is written
  // as "url(a.png ".
  return EndsInOpenUrl(value) || EndsInEscape(value) ? value + " " : value;
}

std::string Writer::ExpandedDeclaration(TCssPropertyNode& p, int width, bool last) {
  std::string terminator = Terminated(last) ? ";" : "";
  if (KeepsItsText(p)) return p.Text + terminator;
  // With AlignValues, width 12 and the name color (5 characters) give 7 blanks after the colon;
  // otherwise, and never fewer than this, there is one blank.
  int padding = s_.AlignValues ? width - static_cast<int>(p.Name.size()) : 1;
  return Name(p) + ":" + Spaces(std::max(padding, 1)) + Value(p) + terminator;
}

std::string Writer::CompactDeclaration(TCssPropertyNode& p, bool last) {
  std::string body = (KeepsItsText(p) ? p.Text : Name(p) + ":" + Value(p)) + (Terminated(last) ? ";" : "");
  // Outside the sweep the body is final. In it, a verdict may turn the body into a comment or into
  // an empty string, which callers skip.
  if (purpose_ != Purpose::Sweep) return body;
  switch (Judge(p)) {
    case Verdict::Valid: return body;
    case Verdict::UnknownProperty:
      if (propertyMode_ == sweepmode::Comment) return "/* Bad property: " + GuardCommentText(body) + "*/";
      return propertyMode_ == sweepmode::Remove ? "" : body;
    case Verdict::InvalidValue:
      if (valueMode_ == sweepmode::Comment) return "/* Bad value: " + GuardCommentText(body) + "*/";
      return valueMode_ == sweepmode::Remove ? "" : body;
  }
  return body;
}

Verdict Writer::Judge(const TCssPropertyNode& p) const {
  if (!judgeDeclarations_) return Verdict::Valid;
  if (p.Name.empty()) return Verdict::UnknownProperty;
  // The name is recased as it would be written before the dictionary check, and the parent block's
  // text is passed with it, or an empty view when there is no parent.
  std::string name = Name(p);
  std::string_view blockText = p.Parent ? std::string_view(p.Parent->Text) : std::string_view();
  switch (CheckDeclaration(dict_, blockText, name, p.Value).Problem) {
    case DeclarationProblem::UnknownName: return Verdict::UnknownProperty;
    case DeclarationProblem::InvalidValue:
    case DeclarationProblem::InvalidShorthand: return Verdict::InvalidValue;
    case DeclarationProblem::None:
    case DeclarationProblem::Advice: return Verdict::Valid;  // advice is not a bad value
  }
  return Verdict::Valid;
}

bool Writer::UnknownAtRule(const TCSSNode& n) const {
  if (!judgeAtRules_ || atRuleMode_ == sweepmode::Unchanged) return false;
  // A node the parser could not read counts as an unknown at-rule once at-rule judging is on.
  if (n.Kind() == NodeKind::Unknown) return true;
  // Only blocks and ';' at-rules are judged by their keyword, and a keyword that comes out empty
  // never counts as unknown.
  if (!IsBlock(n) && !IsStatementAtRule(n)) return false;
  std::string word = AtKeywordWord(n.Text);
  return !word.empty() && dict_.AtKeywordKind(word) == atkind::Unknown;
}

bool Writer::SweptAway(const TCSSNode& n) const { return atRuleMode_ == sweepmode::Remove && UnknownAtRule(n); }

std::string Writer::SweptComment(TCSSNode& n) const {
  if (atRuleMode_ != sweepmode::Comment || !UnknownAtRule(n)) return "";
  if (n.Kind() == NodeKind::Unknown) return CommentedByParser(n.Text);
  Writer inner(*n.Root, Purpose::Sweep);
  inner.SetSweepModes(propertyMode_, valueMode_, sweepmode::Unchanged);
  inner.Lone(n);
  return "/* Unknown at-rule: " + GuardCommentText(inner.Joined()) + " */";
}

bool Writer::KeepAfterSweep(TCSSNode& n, int indent) {
  if (SweptAway(n)) return false;
  std::string comment = SweptComment(n);
  if (comment.empty()) return true;
  Line(Spaces(indent) + comment);
  // A commented statement at-rule gets the same empty line that TopLevel gives statements.
  if (IsStatementAtRule(n)) EmptyLine();
  return false;
}

// The text from a ">>EOF" line after the last node on: the parse stopped
// there, and the writer keeps it as it was.
std::string UnreadTail(const TCustomCssRoot& root) {
  // The furthest StopPos of the top-level children is shifted by PositionOffset to an index into
  // Source: a StopPos of 120 with offset 20 starts the search at 100. An index outside Source
  // gives no tail.
  int64_t end = 0;
  for (const auto& child : root.Children) end = std::max<int64_t>(end, child->StopPos);
  end -= root.PositionOffset;
  if (end < 0 || end >= static_cast<int64_t>(root.Source.size())) return "";
  std::string_view rest = std::string_view(root.Source).substr(static_cast<size_t>(end));
  size_t lineStart = 0;
  while (lineStart < rest.size()) {
    size_t lineEnd = rest.find('\n', lineStart);
    std::string_view line = rest.substr(lineStart, lineEnd - lineStart);
    // Only a line whose trimmed text is exactly >>EOF starts the tail, which runs from that line
    // to the end and is trimmed at both ends.
    if (TrimView(line) == ">>EOF") return TrimRight(TrimLeft(rest.substr(lineStart)));
    if (lineEnd == std::string_view::npos) break;
    lineStart = lineEnd + 1;
  }
  return "";
}

// The trimmed name is one of names, ignoring case.
template <size_t N>
bool NameIn(std::string_view name, const std::string_view (&names)[N]) {
  std::string_view wanted = TrimView(name);
  return std::any_of(std::begin(names), std::end(names), [&](std::string_view n) { return EqualsNoCase(n, wanted); });
}

// The written lines as the document's text, ending with a line break, with
// what the parse never read kept behind them.
std::string Finished(const Writer& writer, const TCustomCssRoot& document) {
  std::string out = writer.Joined();
  // The break is added only to output that is not empty, so an empty tree with no tail gives an
  // empty string.
  if (!out.empty()) out += kWriterLineBreak;
  std::string tail = UnreadTail(document);
  if (!tail.empty()) out += tail + std::string(kWriterLineBreak);
  return out;
}

}  // namespace

std::string GuardCommentText(std::string_view text) { return ReplaceAll(text, "*/", "* /"); }

std::string_view LineBreakOf(std::string_view text) {
  size_t lf = text.find('\n');
  if (lf != std::string_view::npos && lf > 0 && text[lf - 1] == '\r') return "\r\n";
  return "\n";
}

std::string WithLineBreaksOf(std::string_view original, std::string written) {
  // The writer always joins lines with "\r\n". For any other original, including one without line
  // breaks, each "\r\n" becomes "\n".
  if (LineBreakOf(original) == kWriterLineBreak) return written;
  return ReplaceAll(written, "\r\n", "\n");
}

bool IsColourProperty(std::string_view name) {
  static constexpr std::string_view kNames[] = {"background-color", "border-bottom-color", "border-left-color",
                                                "border-right-color", "border-top-color", "color",
                                                "outline-color", "text-shadow"};
  return NameIn(name, kNames);
}

bool IsColourShorthand(std::string_view name) {
  static constexpr std::string_view kNames[] = {"background",  "border",       "border-bottom", "border-color",
                                                "border-left", "border-right", "border-top"};
  return NameIn(name, kNames);
}

std::string FormatterColourValue(std::string_view name, const std::string& value, const FormatterSettings& settings) {
  const std::array<std::pair<ColorNameList, uint8_t>, 3> lists = {
      {{ColorNameList::Basic, settings.ModifyCommonColors},
       {ColorNameList::System, settings.ModifySystemColors},
       {ColorNameList::Extended, settings.ModifyNamedColors}}};
  if (IsColourProperty(name)) {
    // A whole-value property is converted by the first list whose name test matches, with that
    // list's option as the conversion.
    for (const auto& [list, option] : lists)
      if (IsColorName(value, list)) return ConvertColorName(value, list, static_cast<ColorNameConversion>(option));
    return value;
  }
  if (!IsColourShorthand(name)) return value;
  std::string converted = value;
  // Not a structured binding: clang before 16 cannot capture one in the lambda below.
  for (const auto& entry : lists) {
    const ColorNameList list = entry.first;
    const uint8_t option = entry.second;
    if (option == 0) continue;
    // Tokens come from the value as converted so far, so each list sees what the earlier lists
    // made of it.
    std::vector<std::string> tokens = SplitValueTokens(converted);
    // Only a value that holds a name of the list is rejoined.
    if (std::any_of(tokens.begin(), tokens.end(), [&](const std::string& t) { return IsColorName(t, list); }))
      converted = ConvertColorNames(converted, list, static_cast<ColorNameConversion>(option));
  }
  return converted;
}

std::string FormatSource(TCustomCssRoot& document) {
  Writer writer(document, Purpose::Format);
  writer.TopLevel(document);
  document.LastFormattedText = Finished(writer, document);
  return document.LastFormattedText;
}

std::string RuleText(TCSSNode& node) {
  Writer writer(*node.Root, Purpose::Rule);
  writer.Lone(node);
  return TrimRight(writer.Joined());
}

std::string SweepSource(TCustomCssRoot& document, uint8_t propertyMode, uint8_t valueMode, uint8_t atRuleMode) {
  Writer writer(document, Purpose::Sweep);
  writer.SetSweepModes(propertyMode, valueMode, atRuleMode);
  writer.TopLevel(document);
  return Finished(writer, document);
}

}  // namespace stylewick
