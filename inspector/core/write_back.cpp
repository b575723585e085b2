/*
 * Plans the text edits that write an inspector change back into the CSS source: a declaration
 * replaced, inserted or deleted, a selector rewritten, or a declaration's !important mark
 * switched. Each plan is one WriteBackPlan holding a single source range with its new text and the
 * declaration name and occurrence to select afterwards, or a Problem explaining why the text was
 * refused. Refusals come from a scan that follows the parser's rules, so an edited value or
 * selector cannot end its declaration or rule early or swallow what follows. Node offsets are
 * always read through SourceText, which removes the root's PositionOffset and clamps. Callers get
 * a DocumentLayout from LayoutFor, pass it to PlanWriteBack, and after a reparse can find a rule
 * again from its RuleSnapshot with FindRuleAgain.
 */
#include "inspector/core/write_back.h"

#include <algorithm>
#include <vector>

#include "engine/css_root.h"
#include "engine/node_tree.h"
#include "engine/selector_parser.h"
#include "inspector/core/inspector_rows.h"
#include "inspector/core/rule_snapshot.h"
#include "services/text_util.h"

namespace stylewick {
namespace {

// ---------------------------------------------------------------------------
// Reading the document's text at the offsets the nodes record.

// The parsed text seen through node offsets: a parse shifts every offset by
// the root's PositionOffset, and a stale offset must never read out of range.
class SourceText {
public:
  // A null root gives an empty text with offset 0, so every At then returns '\0' and every Range
  // is empty.
  explicit SourceText(const TCustomCssRoot* root)
      : text_(root ? std::string_view(root->Source) : std::string_view()), offset_(root ? root->PositionOffset : 0) {}

  char At(int32_t pos) const {
    // Computed in 64 bits so pos minus offset cannot overflow; with offset 100, pos 105 reads
    // text_[5] and pos 99 gives '\0'.
    const int64_t local = int64_t(pos) - offset_;
    return local >= 0 && local < int64_t(text_.size()) ? text_[size_t(local)] : '\0';
  }
  std::string_view Range(int32_t start, int32_t end) const {
    const int64_t size = int64_t(text_.size());
    // Start is clamped into [0, size] and end into [from, size], so a reversed or stale range
    // yields an empty or shortened view instead of reading past the text; for size 10, start 8 and
    // end 20 give [8, 10).
    const int64_t from = std::clamp<int64_t>(int64_t(start) - offset_, 0, size);
    const int64_t to = std::clamp<int64_t>(int64_t(end) - offset_, from, size);
    return text_.substr(size_t(from), size_t(to - from));
  }
  std::string_view Whole() const { return text_; }

private:
  std::string_view text_;
  int32_t offset_;
};

bool IsLineBreak(char c) { return c == '\n' || c == '\r'; }

bool HoldsLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Just past the block's text: on its "}", or at BlockEnd when the rule was
// never closed.
int32_t BlockTextEnd(const TCssSelectorNode& rule, const SourceText& source) {
  // A closed block has its "}" just before BlockEnd, and that position is returned so new text
  // lands inside the braces.
  if (rule.BlockEnd > rule.BlockStart && source.At(rule.BlockEnd - 1) == '}') return rule.BlockEnd - 1;
  // The larger of the two keeps the result from ever falling before BlockStart when BlockEnd is
  // smaller.
  return std::max(rule.BlockStart, rule.BlockEnd);
}

// How many blocks hold rule (0 for a top-level rule).
int NestingDepth(const TCssSelectorNode& rule) {
  int depth = 0;
  // The walk stops at a null parent or at the root node, which is never counted.
  for (const TCssSelectorNode* p = rule.Parent; p && p->Kind() != NodeKind::Root; p = p->Parent) ++depth;
  return depth;
}

// The comments among parent's children that lie within [start, end), source
// text joined by blanks: a rewritten range keeps them.
std::string CommentsWithin(const TCssSelectorNode& parent, int32_t start, int32_t end, const SourceText& source) {
  std::string comments;
  for (const auto& child : parent.Children) {
    // Only comments lying wholly inside the range are taken; one that starts before start or stops
    // past end is left out.
    if (!IsCommentNode(child.get()) || child->StartPos < start || child->StopPos > end) continue;
    if (!comments.empty()) comments += ' ';
    comments += source.Range(child->StartPos, child->StopPos);
  }
  return comments;
}

// ---------------------------------------------------------------------------
// What the parser would make of an edited text.

// Mirrors the parser's scan of a block or a selector: escapes, strings,
// comments and unquoted url( ) addresses protect what they hold; brackets and
// other parentheses protect nothing.
struct ScanFinding {
  // Only one finding is reported: the first terminator or wrapper token met, or else the first
  // open construct found at the end.
  enum Kind { Nothing, Terminator, OpenQuote, OpenComment, OpenUrl, TrailingEscape, WrapperToken };
  Kind What = Nothing;
  char Char = 0;  // the terminator or the open quote
};

// Checked only while scanning a selector.
constexpr std::string_view kWrapperTokens[] = {"<!--", "-->", "<![CDATA[", "<[CDATA[", "]]>"};

bool OpensUnquotedUrl(std::string_view text, size_t paren) {
  // "url" must stand right before the parenthesis, in any case.
  if (paren < 3 || !EqualsNoCase(text.substr(paren - 3, 3), "url")) return false;
  // A name character before it, as in "myurl(", makes it part of a longer name rather than url(.
  if (paren > 3 && IsCssNameChar(text[paren - 4])) return false;
  size_t j = paren + 1;
  while (j < text.size() && IsBlank(text[j])) ++j;
  // At the end of the text what follows in the document (";", "}" or a blank)
  // is no quote either: the address would run on.
  return j == text.size() || (text[j] != '"' && text[j] != '\'');
}

ScanFinding ScanLikeTheParser(std::string_view text, bool selector) {
  bool inString = false, inComment = false, inUrl = false, urlStarted = false;
  char quote = 0;
  // Length of the current run of backslashes; an odd run means the next character is escaped.
  int backslashes = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inComment) {
      if (c == '*' && i + 1 < text.size() && text[i + 1] == '/') {
        inComment = false;
        ++i;
      }
      continue;
    }
    // Taken from the run before c, then the run is updated with c: in "\\;" the ";" follows two
    // backslashes, is not escaped, and ends the text.
    const bool escaped = backslashes % 2 == 1;
    backslashes = c == '\\' ? backslashes + 1 : 0;
    // An unquoted address ends at an unescaped ")" or at the first blank after it started; blanks
    // before it are skipped.
    if (inUrl) {
      if (c == ')' && !escaped) inUrl = false;
      else if (IsBlank(c) && urlStarted) inUrl = false;
      else if (!IsBlank(c)) urlStarted = true;
      continue;
    }
    // An escaped character is literal here, and inside a string an escaped quote does not close
    // it.
    if (escaped) continue;
    if (inString) {
      if (c == quote) inString = false;
      continue;
    }
    // Wrapper tokens are looked for only outside strings, comments and url( ), so a quoted "-->"
    // is allowed.
    if (selector) {
      for (std::string_view token : kWrapperTokens)
        if (StartsWith(text.substr(i), token)) return {ScanFinding::WrapperToken, c};
    }
    // Tested before quotes, so url( followed by a quote is left to the quote branch as a string.
    if (c == '(' && OpensUnquotedUrl(text, i)) {
      inUrl = true;
      urlStarted = false;
    } else if (c == '"' || c == '\'') {
      inString = true;
      quote = c;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
      inComment = true;
      ++i;
    } else if (c == ';' || c == '{' || c == '}') {
      return {ScanFinding::Terminator, c};
    }
  }
  // The end states are checked in this order, so an open comment is reported before an open quote,
  // url( or trailing escape.
  if (inComment) return {ScanFinding::OpenComment};
  if (inString) return {ScanFinding::OpenQuote, quote};
  if (inUrl) return {ScanFinding::OpenUrl};
  if (backslashes % 2 == 1) return {ScanFinding::TrailingEscape};
  return {};
}

std::string Quoted(char c) { return std::string("\"") + c + "\""; }

// what names the subject of the message and ends names what a ";" would end.
std::string DescribeFinding(const ScanFinding& finding, std::string_view what, std::string_view ends) {
  const std::string subject = "The " + std::string(what);
  switch (finding.What) {
    case ScanFinding::Terminator:
      if (finding.Char == '{')
        return subject + " cannot hold \"{\" outside quotes: it would open a block.";
      if (finding.Char == '}')
        return subject + " cannot hold \"}\" outside quotes: it would end the rule.";
      return subject + " cannot hold \";\" outside quotes: it would end the " + std::string(ends) + ".";
    case ScanFinding::OpenQuote:
      return subject + " leaves the quote " + Quoted(finding.Char) + " open: it would take in the rest of the rule.";
    case ScanFinding::OpenComment:
      return subject + " leaves a comment \"/*\" open: it would hide the rest of the rule.";
    case ScanFinding::OpenUrl:
      return subject + " leaves \"url(\" open: it would take in the rest of the rule.";
    case ScanFinding::TrailingEscape:
      return subject + " cannot end with \"\\\": it would escape the character after it.";
    case ScanFinding::WrapperToken:
      return subject + " cannot hold \"<!--\", \"-->\", \"<![CDATA[\" or \"]]>\": the text would be cut there.";
    // Nothing yields an empty string, which callers read as no problem.
    case ScanFinding::Nothing: break;
  }
  return "";
}

// Blanks at either end mean nothing, except one that a backslash escapes.
std::string TrimValue(std::string_view value) {
  const std::string_view kept = TrimView(value);
  // TrimView must return a view into value, since its start offset is taken from the pointer
  // difference.
  const size_t start = size_t(kept.data() - value.data());
  size_t end = start + kept.size();
  size_t slashes = 0;
  while (slashes < kept.size() && kept[kept.size() - 1 - slashes] == '\\') ++slashes;
  if (slashes % 2 == 1 && end < value.size()) ++end;
  return std::string(value.substr(start, end - start));
}

// A name the declaration can be written with.
std::string NameProblem(std::string_view name) {
  if (name.empty()) return "A declaration needs a property name.";
  for (char c : name) {
    // Blanks and any of these characters would split or end "name: value" when it is parsed again.
    if (IsBlank(c) || std::string_view(":;{}\"'!").find(c) != std::string_view::npos)
      return "The property name cannot hold " + (IsBlank(c) ? std::string("a blank") : Quoted(c)) + ".";
  }
  if (Contains(name, "/*")) return "The property name cannot hold \"/*\".";
  return "";
}

// ---------------------------------------------------------------------------
// The declaration edits.

bool NameIs(const TCssPropertyNode& declaration, std::string_view wanted) {
  // The stored name is trimmed and compared ignoring ASCII case.
  return EqualsNoCase(TrimView(declaration.Name), wanted);
}

int CountDeclarations(const TCssSelectorNode& rule, std::string_view name) {
  int count = 0;
  for (const auto& child : rule.Children)
    if (IsProperty(child.get()) && NameIs(static_cast<const TCssPropertyNode&>(*child), name)) ++count;
  return count;
}

// The value already carries its own important mark, as the parser reads one.
bool MarkedImportant(const TCssPropertyNode& declaration, const std::string& name, const std::string& value) {
  // A throwaway node on the same root parses "name: value", and SplitDeclaration's result is taken
  // as whether the value already carries the mark, so it is not written twice.
  TCssPropertyNode probe(declaration.Root);
  probe.Text = name + ": " + value;
  return probe.SplitDeclaration();
}

WriteBackPlan Refused(std::string problem) {
  WriteBackPlan plan;
  plan.Problem = std::move(problem);
  return plan;
}

WriteBackPlan Planned(int32_t start, int32_t end, std::string text, std::string selectName, int selectOccurrence) {
  WriteBackPlan plan;
  plan.Ok = true;
  plan.Edit = {start, end, std::move(text)};
  plan.SelectName = std::move(selectName);
  plan.SelectOccurrence = selectOccurrence;
  return plan;
}

WriteBackPlan Replace(const TCssPropertyNode& declaration, const std::string& name, const std::string& value,
                      int occurrence, const SourceText& source) {
  std::string text = name + ": " + value;
  // The declaration keeps the importance it had.
  if (declaration.Important && !MarkedImportant(declaration, name, value)) text += " !important";
  // The parser counts comments written inside a declaration to its range.
  if (declaration.Parent) {
    // The replaced range runs from StartPos to EndPos, so the terminator after EndPos stays in
    // place and comments inside the range are written back after the text.
    const std::string comments = CommentsWithin(*declaration.Parent, declaration.StartPos, declaration.EndPos, source);
    if (!comments.empty()) text += " " + comments;
  }
  // The edited declaration keeps its occurrence, so the same one is selected after the reparse.
  return Planned(declaration.StartPos, declaration.EndPos, std::move(text), name, occurrence);
}

// After the rule's last declaration, with that declaration's terminator
// habit; into an empty block, tidily for one line or for several.
WriteBackPlan Insert(const TCssSelectorNode& rule, const std::string& name, const std::string& value,
                     const DocumentLayout& layout, const SourceText& source) {
  const std::string declaration = name + ": " + value;
  // One-line blocks separate declarations by a blank, others by a line break and the rule's
  // indent.
  const std::string sep = layout.OneLine ? std::string(" ") : layout.LineBreak + layout.Indent;
  // Counted before the insertion, this is the new declaration's occurrence: with two "color"
  // declarations already present, the new one is occurrence 2.
  const int occurrence = CountDeclarations(rule, name);

  if (const TCssPropertyNode* last = LastDeclaration(&rule)) {
    bool followed = false;  // a nested rule or comment must not run into the new text
    for (const auto& child : rule.Children)
      if (child.get() != last && child->StartPos >= last->StopPos) followed = true;
    // When the last declaration ends with ";", the new text goes after it and brings its own ";".
    if (last->StopPos > last->EndPos && source.At(last->StopPos - 1) == ';')
      return Planned(last->StopPos, last->StopPos, sep + declaration + ";", name, occurrence);
    // Otherwise a ";" is added after the last value, and the new one gets a ";" only if another
    // node follows: "{ a: 1 }" on one line becomes "{ a: 1; b: 2 }".
    return Planned(last->EndPos, last->EndPos, ";" + sep + declaration + (followed ? ";" : ""), name, occurrence);
  }

  const int32_t textEnd = BlockTextEnd(rule, source);
  const std::string_view blockText = source.Range(rule.BlockStart, textEnd);
  // A blank one-line block has its whole inside replaced: "{}" becomes "{ color: red }".
  if (layout.OneLine && TrimView(blockText).empty())
    return Planned(rule.BlockStart, textEnd, " " + declaration + " ", name, occurrence);

  // Without declarations the text goes right after "{"; a ";" is added only when other nodes such
  // as comments or nested rules follow it.
  std::string text = sep + declaration + (rule.Children.empty() ? "" : ";");
  const size_t firstText = blockText.find_first_not_of(" \t");
  // Whether the block's text, after spaces and tabs, begins with a line break.
  const bool breakFollows = firstText != std::string_view::npos && IsLineBreak(blockText[firstText]);
  // A multi-line block without that break gets one, so whatever followed the "{" moves to its own
  // line after the new declaration.
  if (!layout.OneLine && !breakFollows) text += layout.LineBreak;
  else if (layout.OneLine && !blockText.empty() && !IsBlank(blockText.front())) text += " ";
  return Planned(rule.BlockStart, rule.BlockStart, std::move(text), name, occurrence);
}

// From the end of what stands before the declaration to its terminator, or,
// for the first, from its start to what follows it: the blanks before the
// next node go, the other nodes and their blanks stay.
WriteBackPlan Delete(const TCssSelectorNode& rule, const TCssPropertyNode& declaration, const SourceText& source) {
  // before is the latest end of a node that stops at or before the declaration; after is the
  // earliest start of a node that starts at or after its stop.
  int32_t before = -1, after = -1;
  for (const auto& child : rule.Children) {
    if (child.get() == &declaration) continue;
    if (child->StopPos <= declaration.StartPos) before = std::max(before, child->StopPos);
    else if (child->StartPos >= declaration.StopPos) after = after < 0 ? child->StartPos : std::min(after, child->StartPos);
  }
  const std::string comments = CommentsWithin(rule, declaration.StartPos, declaration.StopPos, source);
  // From the previous node's end through the terminator, so the blanks before the declaration go
  // and those after it stay; its comments remain, behind a blank.
  if (before >= 0)
    return Planned(before, declaration.StopPos, comments.empty() ? "" : " " + comments, "", 0);
  // The first node is cut from its start to the next node's start, or only its own range when it
  // stands alone.
  const int32_t end = after >= 0 ? after : declaration.StopPos;
  // Kept comments get a trailing blank only when a node follows them.
  return Planned(declaration.StartPos, end, comments.empty() || after < 0 ? comments : comments + " ", "", 0);
}

WriteBackPlan PlanDeclaration(const TCssSelectorNode& rule, const PropertyChange& change,
                              const DocumentLayout& layout) {
  const std::string name = Trim(change.Name);
  const std::string value = TrimValue(change.Value);
  const SourceText source(rule.Root);
  const TCssPropertyNode* declaration = FindDeclaration(rule, name, change.Occurrence);
  // An empty value deletes the declaration; when there is none, the empty plan means nothing to
  // do.
  if (value.empty()) {
    if (!declaration) return {};
    return Delete(rule, *declaration, source);
  }
  // The value is checked before the name, and only the first problem is reported.
  if (std::string problem = ValueProblem(value); !problem.empty()) return Refused(std::move(problem));
  if (std::string problem = NameProblem(name); !problem.empty()) return Refused(std::move(problem));
  // Replacing keeps the change's occurrence; Insert counts its own.
  if (declaration) return Replace(*declaration, name, value, change.Occurrence, source);
  return Insert(rule, name, value, layout, source);
}

// The selector as the formatter writes one (at-rule texts as typed), in the
// document's line breaks; the "{" keeps one blank before it.
WriteBackPlan PlanSelector(const TCssSelectorNode& rule, const std::string& value, const DocumentLayout& layout) {
  if (std::string problem = SelectorProblem(value); !problem.empty()) return Refused(std::move(problem));
  std::string written = Trim(value);
  TCustomCssRoot* root = rule.Root;
  // Only plain rules are reformatted; at-rules and texts starting with "@" are written as typed.
  if (root && root->Formatter.SelectorFormatterEnabled && rule.Kind() == NodeKind::Rule &&
      !StartsWith(written, "@")) {
    TSelectorParser selector(root);
    selector.Reporting = false;
    selector.NamenCase = root->Formatter.NamenCase;
    selector.AttributesCase = root->Formatter.AttributesCase;
    selector.WrapAt = root->Formatter.WrapAt;
    // The selector is indented by one formatter step per enclosing block.
    selector.Indent = static_cast<uint16_t>(NestingDepth(rule) * root->Formatter.Indent);
    selector.Parse(written);
    // The rule's first line keeps the indent it has; the writer breaks lines with CR LF.
    std::string formatted = ReplaceAll(TrimLeft(selector.WriteSelector()), "\r\n", layout.LineBreak);
    // An empty formatter result leaves the trimmed text as typed.
    if (!TrimView(formatted).empty()) written = std::move(formatted);
  }
  const SourceText source(root);
  // A rule without a parent is searched for comments among the root's children.
  const TCssSelectorNode* parent = rule.Parent ? rule.Parent : root;
  if (parent) {
    const std::string comments = CommentsWithin(*parent, rule.StartPos, rule.EndPos, source);
    if (!comments.empty()) written += " " + comments;
  }
  // A "{" right at the rule's end gets a blank before it, so "a{" is written "a {".
  if (source.At(rule.EndPos) == '{') written += ' ';
  return Planned(rule.StartPos, rule.EndPos, std::move(written), "", 0);
}

}  // namespace

// ---------------------------------------------------------------------------

std::string ValueProblem(std::string_view value) {
  return DescribeFinding(ScanLikeTheParser(value, false), "value", "declaration");
}

std::string SelectorProblem(std::string_view selector) {
  if (TrimView(selector).empty()) return "A rule needs a selector.";
  return DescribeFinding(ScanLikeTheParser(selector, true), "selector", "selector");
}

DocumentLayout LayoutFor(const TCustomCssRoot& document, const TCssSelectorNode& rule) {
  DocumentLayout layout;
  const SourceText source(&document);
  const std::string_view text = source.Whole();
  if (const size_t at = text.find_first_of("\r\n"); at != std::string_view::npos)
    layout.LineBreak = text[at] == '\n' ? "\n" : (at + 1 < text.size() && text[at + 1] == '\n' ? "\r\n" : "\r");

  // The first declaration shows the rule's indent; without one, its first node.
  const TCSSNode* first = rule.Children.empty() ? nullptr : rule.Children.front().get();
  const auto declaration =
      std::find_if(rule.Children.begin(), rule.Children.end(), [](const auto& child) { return IsProperty(child.get()); });
  if (declaration != rule.Children.end()) first = declaration->get();
  bool ownLine = false;
  if (first) {
    int32_t lineStart = first->StartPos;
    while (source.At(lineStart - 1) == ' ' || source.At(lineStart - 1) == '\t') --lineStart;
    if (IsLineBreak(source.At(lineStart - 1))) {
      ownLine = true;
      layout.Indent = std::string(source.Range(lineStart, first->StartPos));
    }
  }
  // Otherwise the indent is one formatter step per nesting level plus one: two spaces for a
  // top-level rule when the step is 2.
  if (!ownLine) layout.Indent = std::string(size_t((NestingDepth(rule) + 1) * document.Formatter.Indent), ' ');

  // FormatType 1 forces one line; otherwise the block counts as one line when its text holds no
  // line break.
  layout.OneLine = document.Formatter.FormatType == 1 ||
                   !HoldsLineBreak(source.Range(rule.BlockStart, std::max(rule.BlockStart, rule.BlockEnd)));
  return layout;
}

WriteBackPlan PlanWriteBack(const TCssSelectorNode& rule, const PropertyChange& change,
                            const DocumentLayout& layout) {
  if (change.Selector) return PlanSelector(rule, change.Value, layout);
  return PlanDeclaration(rule, change, layout);
}

const TCssPropertyNode* FindDeclaration(const TCssSelectorNode& rule, std::string_view name, int occurrence) {
  // A negative occurrence never matches a declaration, so it always means a new one.
  if (occurrence < 0) return nullptr;
  const std::string_view wanted = TrimView(name);
  for (const auto& child : rule.Children) {
    if (!IsProperty(child.get())) continue;
    const auto& declaration = static_cast<const TCssPropertyNode&>(*child);
    // The count is decreased at each matching name, so the declaration found is the one preceded
    // by exactly occurrence same-named declarations.
    if (NameIs(declaration, wanted) && occurrence-- == 0) return &declaration;
  }
  return nullptr;
}

// The count of same-named declarations before this one, the index FindDeclaration takes back; 0
// when there is no parent.
int DeclarationOccurrence(const TCssPropertyNode& declaration) {
  if (!declaration.Parent) return 0;
  const std::string_view name = TrimView(declaration.Name);
  int occurrence = 0;
  for (const auto& child : declaration.Parent->Children) {
    if (child.get() == &declaration) break;
    if (IsProperty(child.get()) && NameIs(static_cast<const TCssPropertyNode&>(*child), name)) ++occurrence;
  }
  return occurrence;
}

WriteBackPlan PlanImportantSwitch(const TCssPropertyNode& declaration) {
  const TCssSelectorNode* rule = declaration.Parent;
  if (!rule) return {};
  const std::string name = Trim(declaration.Name);
  const int occurrence = DeclarationOccurrence(declaration);
  // The text is rebuilt from the trimmed name and value, with the mark only when the declaration
  // currently lacks it, and comments inside the range are kept.
  std::string text = name + ": " + TrimValue(declaration.Value);
  if (!declaration.Important) text += " !important";
  const std::string comments =
      CommentsWithin(*rule, declaration.StartPos, declaration.EndPos, SourceText(rule->Root));
  if (!comments.empty()) text += " " + comments;
  return Planned(declaration.StartPos, declaration.EndPos, std::move(text), name, occurrence);
}

TCssSelectorNode* FindRuleAgain(const TCustomCssRoot& document, const RuleSnapshot& rule) {
  auto sameRule = [&](TCSSNode* node) {
    return node && IsSelectorNode(node) && node->Kind() != NodeKind::Root && TrimView(node->Text) == rule.Selector;
  };
  // The rule is taken by its id only while its trimmed text still equals the snapshot's selector;
  // otherwise the first such rule in Nodes is used.
  if (TCSSNode* byId = document.NodeById(rule.RuleId); sameRule(byId)) return static_cast<TCssSelectorNode*>(byId);
  for (TCSSNode* node : document.Nodes)
    if (sameRule(node)) return static_cast<TCssSelectorNode*>(node);
  return nullptr;
}

}  // namespace stylewick
