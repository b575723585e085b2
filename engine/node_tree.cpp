/*
 * Implements the node tree: kind tests, blocks that own their children, and at-rule and
 * declaration nodes whose accessors read and rewrite their own Text. Blocks free their children
 * without recursion, both when destroyed and in ResetForReuse. A rule's selector is parsed lazily
 * by Selector, or with checks by ParseSelector, which keeps the findings per selector text in the
 * root's memo and replays them on later parses. Media lists are split at top-level commas,
 * toggled, and turned into a bit set of the ten media types. @import texts are read for their
 * address and media and rebuilt in one written form.
 */
#include "node_tree.h"

#include <algorithm>
#include <cctype>

#include "engine/css_root.h"
#include "engine/quoted_string.h"
#include "engine/selector_check_memo.h"
#include "engine/selector_parser.h"
#include "services/text_util.h"

namespace stylewick {

// The kinds listed are exactly those whose classes derive from TCssSelectorNode, which is what
// lets FreeNodes and the recycler cast to it and reach Children.
bool IsSelectorNode(const TCSSNode* n) {
  if (!n) return false;
  switch (n->Kind()) {
    case NodeKind::Rule:
    case NodeKind::Import:
    case NodeKind::Charset:
    case NodeKind::AtSemicolon:
    case NodeKind::Media:
    case NodeKind::Root: return true;
    default: return false;
  }
}

bool IsCommentNode(const TCSSNode* n) { return n && (n->Kind() == NodeKind::Comment || IsWrapperToken(n)); }

bool IsWrapperToken(const TCSSNode* n) {
  if (!n) return false;
  switch (n->Kind()) {
    case NodeKind::HtmlCommentStart:
    case NodeKind::HtmlCommentEnd:
    case NodeKind::CDataStart:
    case NodeKind::CDataEnd: return true;
    default: return false;
  }
}

bool IsImportCharsetOrMedia(const TCSSNode* n) {
  return n && (n->Kind() == NodeKind::Import || n->Kind() == NodeKind::Charset || n->Kind() == NodeKind::Media);
}

// At most 23 name characters are read, the same cap the parser's AtKeyword uses, so both see the
// same word. Example: for "@font-face {" the loop stops at the blank (j = 10) and substr(1, 9)
// gives "font-face".
std::string AtKeywordWord(std::string_view text) {
  if (text.empty() || text[0] != '@') return "";
  size_t j = 1;
  while (j < text.size() && j <= 23) {
    if (!IsCssNameChar(text[j])) break;
    ++j;
  }
  return std::string(text.substr(1, j - 1));
}

bool IsLineAtRule(const TCSSNode* n) {
  return n && (n->Kind() == NodeKind::AtSemicolon || n->Kind() == NodeKind::Unknown);
}

// ---------------------------------------------------------------------------
// Rules

TCssSelectorNode::TCssSelectorNode(TCustomCssRoot* root, NodeKind kind) : TCSSNode(root, kind) {}

namespace {

// Frees the nodes and everything below them without recursion: a block that
// holds children waits in a list of its own until they are taken out, so no
// destructor ever meets a child.
void FreeNodes(std::vector<std::unique_ptr<TCSSNode>>& nodes) {
  // Only blocks that still hold children wait in this list. Example: for A holding B holding C, A
  // waits, then B is taken from A, A is destroyed empty, then C is taken from B. The list grows
  // with the tree, not the call stack.
  std::vector<std::unique_ptr<TCSSNode>> blocks;
  auto take = [&blocks](std::vector<std::unique_ptr<TCSSNode>>& children) {
    for (auto& child : children)
      if (IsSelectorNode(child.get()) && !static_cast<TCssSelectorNode&>(*child).Children.empty())
        blocks.push_back(std::move(child));
    // This destroys leaves and empty blocks, whose destructors meet no children. The slots moved
    // into blocks are null by now.
    children.clear();  // the leaves and the empty blocks
  };
  take(nodes);
  while (!blocks.empty()) {
    // The popped block is destroyed at the end of this iteration, after take has emptied its
    // Children.
    std::unique_ptr<TCSSNode> block = std::move(blocks.back());
    blocks.pop_back();
    take(static_cast<TCssSelectorNode&>(*block).Children);
  }
}

}  // namespace

TCssSelectorNode::~TCssSelectorNode() { FreeNodes(Children); }

// Root and the kind stay as they are; Take sets Root when the node is handed out again.
void TCSSNode::ResetForReuse() {
  Parent = nullptr;
  StartPos = EndPos = StopPos = 0;
  Text.clear();
  Id = 0;
}

void TCssSelectorNode::ResetForReuse() {
  TCSSNode::ResetForReuse();
  // FreeNodes runs before the node is reused, so a block is never handed out with children;
  // resetting selector_ makes Selector parse the new Text rather than the old one.
  FreeNodes(Children);
  BlockStart = BlockEnd = 0;
  Folded = false;
  HiddenText.clear();
  selector_.reset();
}

void TCssPropertyNode::ResetForReuse() {
  TCSSNode::ResetForReuse();
  Name.clear();
  Value.clear();
  Important = false;
}

void TCssSelectorNode::Clear() { FreeNodes(Children); }

std::string TCssSelectorNode::BlockText() const {
  if (Folded && !HiddenText.empty()) return HiddenText;
  const std::string& source = Root->Source;
  // Positions are absolute (offset by PositionOffset), so they are shifted back to index Source.
  // Example with offset 0 and Source "a{b}": BlockStart 2, BlockEnd 4, length 4 - 2 - 1 = 1,
  // giving "b".
  int64_t start = int64_t(BlockStart) - Root->PositionOffset;
  int64_t length = BlockLength();
  // An empty block such as "a{}" has length 0. A span that no longer fits Source also yields "".
  if (start < 0 || length <= 0 || start + length > int64_t(source.size())) return "";
  return source.substr(static_cast<size_t>(start), static_cast<size_t>(length));
}

TSelectorParser& TCssSelectorNode::Selector() {
  if (!selector_) {
    selector_ = std::make_unique<TSelectorParser>(Root);
    // Reporting is turned off, so this lazy parse reports nothing.
    selector_->Reporting = false;
    selector_->Parse(Text);
  }
  return *selector_;
}

// Findings are reported at the root's CurrentPosition, which the parser sets to the rule's start
// before the call. That is why a replayed finding lands on the current rule, not on the one first
// checked.
void TCssSelectorNode::ParseSelector() {
  SelectorCheckMemo& memo = Root->SelectorMemo();
  auto replay = [&](const std::vector<SelectorFinding>& findings) {
    for (const SelectorFinding& f : findings) Root->Report(Root->CurrentPosition, f.Source, f.Text, f.Type);
  };
  if (const std::vector<SelectorFinding>* known = memo.Find(Text)) {
    replay(*known);  // the selector itself is parsed again only when asked for
    return;
  }
  // The checks report through the root; collect what they say to remember it.
  std::vector<SelectorFinding> findings;
  // The real handler is moved aside and restored on both paths, including a rethrown exception, so
  // a throwing check never leaves the collector installed.
  auto handler = std::move(Root->OnParserError);
  Root->OnParserError = [&](TCustomCssRoot&, int32_t, MessageSource source, const std::string& text,
                            MessageType type) { findings.push_back({source, type, text}); };
  try {
    // A parser that Selector already made is reused and parsed again with checks on.
    if (!selector_) selector_ = std::make_unique<TSelectorParser>(Root);
    selector_->Reporting = true;
    selector_->Parse(Text);
    selector_->Reporting = false;
  } catch (...) {
    Root->OnParserError = std::move(handler);
    throw;
  }
  Root->OnParserError = std::move(handler);
  // The findings are replayed after the handler is restored, so the first parse of a selector
  // reports exactly what a memo hit replays later.
  replay(findings);
  memo.Store(Text, std::move(findings));
}

TCSSNode* TCssSelectorNode::AddChild(std::unique_ptr<TCSSNode> child) {
  // Parent is set here, so every child added this way can find its siblings through the free
  // PreviousSibling and NextSibling.
  child->Parent = this;
  // Most blocks hold a few children: one allocation instead of a doubling series.
  if (Children.capacity() == 0) Children.reserve(8);
  Children.push_back(std::move(child));
  return Children.back().get();
}

TCssPropertyNode* TCssSelectorNode::FindProperty(const std::string& name) const {
  std::string_view wanted = TrimView(name);
  for (const auto& c : Children) {
    if (IsProperty(c.get())) {
      auto* p = static_cast<TCssPropertyNode*>(c.get());
      if (EqualsNoCase(TrimView(p->Name), wanted)) return p;
    }
  }
  return nullptr;
}

// Value is used, not ValueText, so "!important" is left out of each line.
std::vector<std::string> TCssSelectorNode::DeclarationLines(const std::string& separator) const {
  std::vector<std::string> lines;
  for (const auto& c : Children) {
    if (IsProperty(c.get())) {
      auto* p = static_cast<TCssPropertyNode*>(c.get());
      lines.push_back(p->Name + separator + p->Value);
    }
  }
  return lines;
}

// Example: names "color" and "margin-top" give 10 + 1 = 11.
int TCssSelectorNode::MaxNameLength() const {
  size_t longest = 0;
  for (const auto& c : Children)
    if (IsProperty(c.get())) longest = std::max(longest, static_cast<TCssPropertyNode*>(c.get())->Name.size());
  return static_cast<int>(longest) + 1;
}

// This is a linear search by address. A node that is not a child gets null, just like the first
// one.
TCSSNode* TCssSelectorNode::PreviousSibling(const TCSSNode* node) const {
  for (size_t i = 0; i < Children.size(); ++i)
    if (Children[i].get() == node) return i > 0 ? Children[i - 1].get() : nullptr;
  return nullptr;
}

TCSSNode* TCssSelectorNode::NextSibling(const TCSSNode* node) const {
  for (size_t i = 0; i < Children.size(); ++i)
    if (Children[i].get() == node) return i + 1 < Children.size() ? Children[i + 1].get() : nullptr;
  return nullptr;
}

// Scans from the end, skipping comments and nested blocks, so a trailing comment does not hide the
// last declaration.
TCssPropertyNode* LastDeclaration(const TCssSelectorNode* rule) {
  if (!rule) return nullptr;
  for (auto it = rule->Children.rbegin(); it != rule->Children.rend(); ++it)
    if (IsProperty(it->get())) return static_cast<TCssPropertyNode*>(it->get());
  return nullptr;
}

TCSSNode* PreviousSibling(const TCSSNode* node) {
  return node && node->Parent ? node->Parent->PreviousSibling(node) : nullptr;
}

TCSSNode* NextSibling(const TCSSNode* node) {
  return node && node->Parent ? node->Parent->NextSibling(node) : nullptr;
}

// ---------------------------------------------------------------------------
// Media lists

const char* const kMediaTypes[10] = {"all",        "aural",  "braille", "embossed", "handheld",
                                     "print",      "projection", "screen", "tty",      "tv"};

// An item counts only when it equals one of the ten names exactly. Example: "Screen,print" sets
// bits 7 and 5, giving 160; "screen and (color)" sets nothing.
MediaSet MediaSetFromList(const std::string& list) {
  MediaSet set = 0;
  for (const std::string& item : SplitCommaList(ToLower(list)))
    for (int bit = 0; bit < 10; ++bit)
      if (item == kMediaTypes[bit]) set |= MediaSet(1u << bit);
  return set;
}

namespace {

// Calls visit(i) for every character of s outside quotes and parentheses.
template <typename Visit>
void ForEachTopLevel(std::string_view s, Visit visit) {
  int depth = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (c == '"' || c == '\'') {
      // After the loop's ++i, i lands on the offset SkipQuotedString returns, so no character
      // inside the quotes is visited.
      i = SkipQuotedString(s, i) - 1;
    } else if (c == '\\') {
      // The escaped character is skipped along with the backslash, so "\," is never taken as a
      // separator.
      ++i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')') {
      // A ")" with nothing open is ignored and never visited.
      if (depth > 0) --depth;
    } else if (depth == 0) {
      if (!visit(i)) return;
    }
  }
}

// Example: "screen, all" toggled with "print" drops "all" and adds "print", giving "screen,
// print". Toggling "screen" off a list holding only "screen" leaves nothing, so the result falls
// back to "all".
std::string ToggleInList(const std::string& list, const std::string& medium) {
  std::vector<std::string> items = SplitMediaList(list);
  std::string wanted = Trim(medium);
  if (EqualsNoCase(wanted, "all")) {
    items = {"all"};
  } else {
    std::erase_if(items, [](const std::string& item) { return EqualsNoCase(item, "all"); });
    auto found = std::find_if(items.begin(), items.end(),
                              [&](const std::string& item) { return EqualsNoCase(item, wanted); });
    if (found != items.end()) {
      items.erase(found);
    } else if (!wanted.empty()) {
      items.push_back(wanted);
    }
  }
  std::string joined = Join(items, ", ");
  return joined.empty() ? "all" : joined;
}

// The text after an at-keyword such as "@media" at the start of text.
std::string_view AfterAtKeyword(std::string_view text) {
  // The scan starts at 1 because text[0] is taken to be the "@". Example: "@media screen" gives "
  // screen", which callers trim.
  size_t i = 1;
  while (i < text.size() && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '-' || text[i] == '_'))
    ++i;
  return text.substr(i);
}

// The address that leads an @import rule: url(...) or a string.
struct ImportTarget {
  bool found = false;
  bool urlForm = false;
  std::string address;  // unquoted
  size_t end = 0;       // offset just past the token
};

ImportTarget LeadingImportTarget(std::string_view text) {
  ImportTarget t;
  size_t i = 0;
  // Text without the keyword is scanned from its start, so a bare address also matches.
  if (StartsWithNoCase(text, "@import")) i = 7;
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i >= text.size()) return t;
  if (StartsWithNoCase(text.substr(i), "url(")) {
    size_t j = i + 4;
    while (j < text.size() && text[j] != ')') {
      if (text[j] == '"' || text[j] == '\'') {
        j = SkipQuotedString(text, j);
      } else {
        ++j;
      }
    }
    if (j >= text.size()) return t;  // unclosed: let the plain rule decide
    t.found = true;
    t.urlForm = true;
    // Example: in @import url("a.css") print the ")" is at 19, so the inner text runs from 12 for
    // 7 characters and end is 20.
    t.address = Unquote(text.substr(i + 4, j - i - 4));
    t.end = j + 1;
  } else if (text[i] == '"' || text[i] == '\'') {
    size_t j = QuotedStringEnd(text, i);
    if (j == std::string_view::npos) return t;
    t.found = true;
    // QuotedStringEnd returns the offset past the closing quote, hence the minus 2. Example:
    // "a.css" opening at 8 gives j = 15 and the address "a.css".
    t.address = std::string(text.substr(i + 1, j - i - 2));
    t.end = j;
  }
  return t;
}

}  // namespace

std::vector<std::string> SplitMediaList(const std::string& list) {
  std::vector<std::string> items;
  size_t start = 0;
  ForEachTopLevel(list, [&](size_t i) {
    if (list[i] == ',') {
      items.push_back(Trim(std::string_view(list).substr(start, i - start)));
      start = i + 1;
    }
    return true;
  });
  // The last item has no comma after it, so it is pushed here. Empty items are dropped, so ""
  // yields no items and "a(b,c), d" yields "a(b,c)" and "d".
  items.push_back(Trim(std::string_view(list).substr(start)));
  std::erase_if(items, [](const std::string& s) { return s.empty(); });
  return items;
}

// ---------------------------------------------------------------------------
// At-rules

std::string TCssImportNode::ImportMedia() const {
  ImportTarget t = LeadingImportTarget(Text);
  if (t.found) return Trim(std::string_view(Text).substr(t.end));
  // Without a recognised address, the media start after the first ")" or else after the last
  // quote.
  size_t p = Text.find(')');
  if (p == std::string::npos) p = Text.rfind('"');
  if (p == std::string::npos) p = Text.rfind('\'');
  if (p != std::string::npos) return Trim(std::string_view(Text).substr(p + 1));
  // For a bare address such as "@import a.css print", the media are the words after the first
  // blank following "@import": "print".
  std::string rest = Trim(Text.size() > 7 ? std::string_view(Text).substr(7) : std::string_view());
  size_t blank = rest.find(' ');
  return blank == std::string::npos ? rest : Trim(std::string_view(rest).substr(blank + 1));
}

// UrlForm is set as a side effect, which is why this is not const; QuotedURL depends on it.
std::string TCssImportNode::ImportURL() {
  ImportTarget t = LeadingImportTarget(Text);
  if (t.found) {
    UrlForm = t.urlForm;
    return t.address;
  }
  size_t open = Text.find('(');
  if (open != std::string::npos) {
    UrlForm = true;
    std::string_view rest = std::string_view(Text).substr(open + 1);
    size_t close = rest.find(')');
    // An unclosed "(" ends the address at the first blank after it.
    if (close == std::string_view::npos) close = rest.find(' ');
    return Unquote(close == std::string_view::npos ? rest : rest.substr(0, close));
  }
  UrlForm = false;
  for (char q : {'"', '\''}) {
    size_t a = Text.find(q);
    if (a == std::string::npos) continue;
    size_t b = Text.find(q, a + 1);
    if (b != std::string::npos) return Text.substr(a + 1, b - a - 1);
  }
  return "";
}

std::string TCssImportNode::QuotedURL() {
  // ImportURL runs in this statement, so UrlForm is set before the next line reads it.
  std::string quoted = "\"" + ImportURL() + "\"";
  return UrlForm ? "url(" + quoted + ")" : quoted;
}

void TCssImportNode::SetImportURL(const std::string& url) {
  ImportTarget t = LeadingImportTarget(Text);
  UrlForm = t.found ? t.urlForm : Text.find('(') != std::string::npos;
  // The media are read before Text is overwritten. Example: @import url(a.css) print set to
  // "b.css" becomes @import url("b.css") print.
  std::string media = ImportMedia();
  std::string quoted = "\"" + url + "\"";
  if (UrlForm) quoted = "url(" + quoted + ")";
  Text = "@import " + quoted + (media.empty() ? "" : " " + media);
}

void TCssImportNode::ToggleImportMedium(const std::string& medium) {
  // The address and media are both read before Text is rebuilt. Example: @import "a.css" screen
  // toggled with "print" becomes @import "a.css" screen, print, and Media gets bits 7 and 5.
  std::string quoted = QuotedURL();
  std::string list = ToggleInList(ImportMedia(), medium);
  Text = "@import " + quoted + " " + list;
  Media = MediaSetFromList(list);
}

std::string TCssCharsetNode::CharsetName() const {
  // Only double quotes are looked for, so a single-quoted name gives "".
  size_t a = Text.find('"');
  if (a == std::string::npos) return "";
  size_t b = Text.find('"', a + 1);
  return b == std::string::npos ? "" : Text.substr(a + 1, b - a - 1);
}

void TCssCharsetNode::SetCharsetName(const std::string& name) { Text = "@charset \"" + name + "\""; }

std::string TCssMediaNode::MediaList() const {
  if (!Text.empty() && Text[0] == '@') return Trim(AfterAtKeyword(Text));
  size_t blank = Text.find(' ');
  return blank == std::string::npos ? "" : Trim(std::string_view(Text).substr(blank + 1));
}

void TCssMediaNode::ToggleMedium(const std::string& medium) {
  std::string list = ToggleInList(MediaList(), medium);
  Text = "@media " + list;
  Media = MediaSetFromList(list);
}

// ---------------------------------------------------------------------------
// Declarations

bool TCssPropertyNode::SplitDeclaration() {
  std::string_view s = Text;
  // Only a "!" outside strings and parentheses marks importance: content: "Hi!" is a plain value.
  size_t bang = s.find('!') == std::string_view::npos ? std::string_view::npos : s.size();
  if (bang != std::string_view::npos) {
    bang = std::string_view::npos;
    ForEachTopLevel(s, [&](size_t i) {
      if (s[i] == '!') {
        bang = i;
        return false;
      }
      return true;
    });
  }
  Important = false;
  if (bang != std::string_view::npos) {
    // "important" may stand anywhere after the "!" in any case. Example: "color: red !IMPORTANT"
    // gives Important, Name "color" and Value "red".
    Important = FindNoCase(s, "important", bang) != std::string_view::npos;
    s = TrimView(s.substr(0, bang));
  }
  size_t colon = s.find(':');
  // Without a colon the whole text becomes Value and Name is empty, which the parser takes as "no
  // name to look up".
  if (colon == std::string_view::npos) {
    Name.clear();
    Value = TrimView(s);
  } else {
    Name = TrimView(s.substr(0, colon));
    Value = TrimView(s.substr(colon + 1));
  }
  return Important;
}

int TCssPropertyNode::DeclarationErrorType() const {
  size_t colon = Text.find(':');
  if (colon == std::string::npos) return 11;
  // Only the first colon counts: "a:b:" gives 0 even though it ends with ":".
  if (colon + 1 == Text.size()) return 12;
  return 0;
}

// The marker is rebuilt in one form, so "red!IMPORTANT" comes back as "red !important".
std::string TCssPropertyNode::ValueText() const { return Important ? Value + " !important" : Value; }

}  // namespace stylewick
