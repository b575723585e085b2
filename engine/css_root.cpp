/*
 * Implements the root of a parsed text. Parsing itself is handed to ParseInto. The root lazily
 * creates and owns the node recycler and the two check memos, which outlive single parses. Queries
 * read either Nodes, the flat list that a node id indexes, or Children, the top-level tree.
 * RuleList flattens one level of media blocks into rule lines, which UniqueSelectorName builds on.
 */
#include "css_root.h"

#include "engine/declaration_check.h"
#include "engine/dictionary.h"
#include "engine/node_recycler.h"
#include "engine/parser.h"
#include "engine/selector_check_memo.h"
#include "engine/selector_parser.h"
#include "services/text_util.h"

namespace stylewick {

// The root is its own owner and gets id -1, which lies outside the range NodeById accepts, so the
// root never resolves through Nodes.
TCustomCssRoot::TCustomCssRoot() : TCssSelectorNode(this, NodeKind::Root) { Id = -1; }

TCustomCssRoot::~TCustomCssRoot() = default;

NodeRecycler& TCustomCssRoot::Recycler() {
  if (!recycler_) recycler_ = std::make_unique<NodeRecycler>();
  return *recycler_;
}

// The pointers are reset rather than the memos cleared, so the next SelectorMemo or CheckMemo call
// creates a new empty memo; references obtained before this call must not be used after it.
void TCustomCssRoot::ForgetCheckResults() {
  checkMemo_.reset();
  selectorMemo_.reset();
}

SelectorCheckMemo& TCustomCssRoot::SelectorMemo() {
  if (!selectorMemo_) selectorMemo_ = std::make_unique<SelectorCheckMemo>();
  return *selectorMemo_;
}

DeclarationCheckMemo& TCustomCssRoot::CheckMemo() {
  if (!checkMemo_) checkMemo_ = std::make_unique<DeclarationCheckMemo>();
  return *checkMemo_;
}

void TCustomCssRoot::Parse(const std::string& text) { ParseInto(*this, text); }

// Nodes holds raw pointers into the tree, so it is emptied before the base Clear frees the nodes
// it points to.
void TCustomCssRoot::Clear() {
  Nodes.clear();
  NodeCount = 0;
  TCssSelectorNode::Clear();
}

// Ids index Nodes directly; -1 (the root's own id) and any id past the end give null.
TCSSNode* TCustomCssRoot::NodeById(int32_t id) const {
  return id >= 0 && id < static_cast<int32_t>(Nodes.size()) ? Nodes[id] : nullptr;
}

bool TCustomCssRoot::HasCharsetRule() const {
  for (const TCSSNode* n : Nodes)
    if (n->Kind() == NodeKind::Charset) return true;
  return false;
}

// Import, charset and comment nodes are skipped at the top level. A media node contributes its
// inner children instead of itself, one level deep, skipping imports and comments inside it. For
// example, a media block holding two rules yields those two lines and none for the media rule.
std::vector<RuleLine> TCustomCssRoot::RuleList() const {
  std::vector<RuleLine> lines;
  for (const auto& child : Children) {
    TCSSNode* n = child.get();
    if (n->Kind() == NodeKind::Import || n->Kind() == NodeKind::Charset || IsCommentNode(n)) continue;
    if (n->Kind() == NodeKind::Media) {
      for (const auto& inner : static_cast<TCssSelectorNode*>(n)->Children) {
        if (inner->Kind() == NodeKind::Import || IsCommentNode(inner.get())) continue;
        lines.push_back({Trim(inner->Text), inner.get()});
      }
    } else {
      lines.push_back({Trim(n->Text), n});
    }
  }
  return lines;
}

// Tries base+"new1", "new2" and so on against every rule line. The loop ends because at most as
// many candidates can be taken as there are lines. For example, with rules "xnew1" and "XNEW2",
// base "x" yields "xnew3".
std::string TCustomCssRoot::UniqueSelectorName(const std::string& base) const {
  std::vector<RuleLine> lines = RuleList();
  for (int n = 1;; ++n) {
    std::string candidate = base + "new" + std::to_string(n);
    bool taken = false;
    for (const RuleLine& line : lines)
      if (EqualsNoCase(line.Text, candidate)) {
        taken = true;
        break;
      }
    if (!taken) return candidate;
  }
}

// Only direct children are examined, and the first one whose selector list contains selector is
// returned.
TCssSelectorNode* TCustomCssRoot::FindRule(const std::string& selector) {
  for (const auto& child : Children)
    if (IsSelectorNode(child.get())) {
      auto* rule = static_cast<TCssSelectorNode*>(child.get());
      if (rule->Selector().ContainsSelector(selector, false)) return rule;
    }
  return nullptr;
}

// The name comparison is exact and case-sensitive, unlike the case-ignoring lookups elsewhere; a
// null rule gives "".
std::string TCustomCssRoot::PropertyValue(const TCssSelectorNode* rule, const std::string& name) {
  if (!rule) return "";
  for (const auto& c : rule->Children)
    if (IsProperty(c.get())) {
      auto* p = static_cast<const TCssPropertyNode*>(c.get());
      if (p->Name == name) return p->Value;
    }
  return "";
}

void TCustomCssRoot::Report(int32_t position, MessageSource source, const std::string& text, MessageType type) {
  if (OnParserError) OnParserError(*this, position, source, text, type);
}

// Attributes points at the owned dictionary, so this root's parse works against the dictionary it
// owns; the pointer stays valid as long as the TLexParser does.
TLexParser::TLexParser() : dictionary_(std::make_unique<TAttributesList>()) {
  Attributes = dictionary_.get();
}

TLexParser::~TLexParser() = default;

}  // namespace stylewick
