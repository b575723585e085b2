/*
 * Checks a parsed stylesheet tree against the rules listed in tree_invariants.h and renders a
 * selector list as a comparable line per group. Checker::Run first checks Nodes by index, then
 * walks the tree from the root over the whole source span, counting the nodes it reaches, and
 * finally compares that count with Nodes and NodeCount. Every check records only the first failure
 * in problem_, and later steps stop once it is set, so the returned line always names the first
 * broken node.
 */
#include "tree_invariants.h"

#include <unordered_set>

#include "engine/css_root.h"
#include "engine/parser.h"
#include "engine/selector_parser.h"
#include "services/text_util.h"

namespace stylewick {

namespace {

class Checker {
public:
  // The root's span runs from PositionOffset over Source, so node offsets are absolute and Source
  // index is offset minus begin_.
  explicit Checker(const TCustomCssRoot& root)
      : root_(root), begin_(root.PositionOffset), end_(root.PositionOffset + static_cast<int32_t>(root.Source.size())) {}

  std::string Run() {
    for (size_t i = 0; i < root_.Nodes.size(); ++i)
      if (root_.Nodes[i]->Id != static_cast<int32_t>(i)) return Fail(root_.Nodes[i], "Id is not its index in Nodes");
    Visit(root_, begin_, end_, 0);
    // Runs only if the walk found nothing wrong; a count mismatch means some node of Nodes is
    // unreachable from the root, since each reached node was already matched to its slot by Id.
    if (problem_.empty() && seen_ != root_.Nodes.size()) problem_ = "Nodes and the tree hold different nodes";
    if (problem_.empty() && root_.NodeCount != static_cast<int32_t>(root_.Nodes.size()))
      problem_ = "NodeCount differs from the number of nodes";
    return problem_;
  }

private:
  std::string Fail(const TCSSNode* n, const std::string& what) {
    // The node's Text is cut to 40 bytes to keep the line short.
    return "node " + std::to_string(n->Id) + " \"" + n->Text.substr(0, 40) + "\": " + what;
  }

  void Visit(const TCssSelectorNode& parent, int32_t from, int32_t to, size_t depth) {
    // Comments are left out of previousEnd so that a comment may begin inside the preceding
    // declaration, while previousStart still forbids any sibling from starting before the last one
    // did.
    int32_t previousEnd = from;    // of the last sibling that is not a comment
    int32_t previousStart = from;
    for (const auto& child : parent.Children) {
      if (!problem_.empty()) return;
      const TCSSNode* n = child.get();
      ++seen_;
      if (n->Parent != &parent) return void(problem_ = Fail(n, "Parent is wrong"));
      if (n->Id < 0 || n->Id >= static_cast<int32_t>(root_.Nodes.size()) || root_.Nodes[n->Id] != n)
        return void(problem_ = Fail(n, "not in Nodes at its Id"));
      // A comment may stand inside the declaration before it; nothing else overlaps.
      if (n->StartPos < previousStart || (!IsCommentNode(n) && n->StartPos < previousEnd))
        return void(problem_ = Fail(n, "starts before its previous sibling ends"));
      if (!(n->StartPos <= n->EndPos && n->EndPos <= n->StopPos)) return void(problem_ = Fail(n, "offsets out of order"));
      if (n->StartPos < from || n->StopPos > to) return void(problem_ = Fail(n, "lies outside its parent"));
      previousStart = n->StartPos;
      if (!IsCommentNode(n)) previousEnd = n->StopPos;
      CheckText(n);
      if (IsSelectorNode(n)) {
        auto* rule = static_cast<const TCssSelectorNode*>(n);
        // A rule is descended into only when it has children or a recorded block end; its block
        // must open after the selector text ends.
        if (!rule->Children.empty() || rule->BlockEnd > 0) {
          if (rule->BlockStart <= rule->EndPos || rule->BlockEnd < rule->BlockStart)
            return void(problem_ = Fail(n, "block offsets out of order"));
          // Stops before recursing past kMaxBlockNesting, which also bounds this recursion on deep
          // input.
          if (depth >= kMaxBlockNesting) return void(problem_ = Fail(n, "nested deeper than the parser follows"));
          Visit(*rule, rule->BlockStart, rule->BlockEnd, depth + 1);
        }
      }
    }
  }

  void CheckText(const TCSSNode* n) {
    std::string_view source(root_.Source);
    if (n->Kind() == NodeKind::DeepBlock && source.substr(n->StartPos - begin_, n->StopPos - n->StartPos) != n->Text)
      return void(problem_ = Fail(n, "a deep block's Text is not its source"));
    if (!(IsSelectorNode(n) || IsProperty(n)) || !problem_.empty()) return;
    std::string_view span = source.substr(n->StartPos - begin_, n->EndPos - n->StartPos);
    if (span.find("/*") != std::string_view::npos) return;
    if (TrimView(span) != n->Text) problem_ = Fail(n, "Text differs from its source \"" + std::string(span.substr(0, 40)) + "\"");
  }

  const TCustomCssRoot& root_;
  const int32_t begin_, end_;
  size_t seen_ = 0;
  std::string problem_;
};

}  // namespace

std::string CheckTreeInvariants(const TCustomCssRoot& root) { return Checker(root).Run(); }

std::string SelectorMeaning(const TSelectorParser& parser) {
  std::string out;
  for (const auto& group : parser.Groups) {
    out += "{";
    for (const auto& s : group->Selectors) {
      // For a group with one simple selector of combinator 0, element part "a", no attributes and
      // an empty pseudo part, the line is "{0<a>()}".
      out += std::to_string(s->Combinator) + "<" + s->ElementPart() + ">";
      for (const auto& a : s->Attributes)
        out += "[" + a->Name + "|" + std::to_string(a->Operator) + "|" + a->Value + "|" + a->Modifier + "]";
      out += "(" + s->PseudoPart() + ")";
    }
    out += "}\n";
  }
  return out;
}

}  // namespace stylewick
