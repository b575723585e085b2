/*
 * Folding keeps the full text in Source and copies each folded top-level rule's block text into
 * its HiddenText. DisplayedText cuts those block ranges out, and ParseDisplayedText puts the
 * hidden texts back before parsing. The offset helpers translate between full and displayed
 * positions using each rule's BlockStart, BlockEnd and BlockLength. TextInserted and TextDeleted
 * move those offsets after edits made between parses. TFoldingSaver carries the flags across a
 * re-parse: SaveFolding runs on the old tree, and FoldedFor is asked for each new rule's text.
 */
#include "folding.h"

#include "engine/document.h"
#include "services/text_util.h"

namespace stylewick {

void TFoldingSaver::SaveFolding(const TCustomCssRoot& root) {
  states_.clear();
  // Nothing folded: every lookup answers false anyway, so keep no records.
  bool anyFolded = false;
  // The first pass only finds out whether anything is folded.
  for (const auto& child : root.Children)
    if (IsSelectorNode(child.get()) && static_cast<const TCssSelectorNode*>(child.get())->Folded) anyFolded = true;
  if (!anyFolded) return;
  // Every selector node is recorded, unfolded ones too, so each lookup finds its rule's own flag
  // rather than a later duplicate's.
  for (const auto& child : root.Children)
    if (IsSelectorNode(child.get()))
      states_.push_back({child->Text, static_cast<const TCssSelectorNode*>(child.get())->Folded});
}

bool TFoldingSaver::FoldedFor(const std::string& text) const {
  // The first record with the text wins: if two rules share the text "a" and the first was
  // unfolded, both answer false.
  for (const TFoldingState& s : states_)
    if (s.Text == text) return s.Folded;
  return false;
}

bool IsFoldableRule(const TCSSNode* node) {
  // Only exact rules hanging directly off the root fold; nested rules and other node kinds never
  // do.
  return IsExactRule(node) && node->Parent && node->Parent->Kind() == NodeKind::Root;
}

namespace {

template <typename Visit>
void ForEachFoldable(const TCssRoot& document, Visit visit) {
  for (const auto& child : document.Children)
    if (IsFoldableRule(child.get())) visit(static_cast<TCssSelectorNode&>(*child));
}

}  // namespace

void SetFolded(TCssRoot& document, TCssSelectorNode& rule, bool folded) {
  // Also returns early when the flag already matches, so the hook is not asked about a change that
  // would do nothing.
  if (!document.FoldingEnabled || rule.Folded == folded || rule.Parent != &document || !IsExactRule(&rule)) return;
  bool allow = true;
  // allow starts true, so without a handler the change goes through; the handler is asked when
  // folding and when unfolding.
  if (document.OnBeforeCloseNode) document.OnBeforeCloseNode(document, rule, allow);
  if (!allow) return;
  // The block text is captured at fold time; ParseDisplayedText reinserts exactly this text.
  if (folded) rule.HiddenText = rule.BlockText();
  rule.Folded = folded;
  if (!folded) rule.HiddenText.clear();
}

std::string DisplayedText(const TCssRoot& document) {
  if (!document.FoldingEnabled) return document.Source;
  // A Source of only whitespace shows as empty.
  if (TrimView(document.Source).empty()) return "";
  std::string text = document.Source;
  std::vector<const TCssSelectorNode*> folded;
  ForEachFoldable(document, [&](TCssSelectorNode& rule) {
    if (rule.Folded) folded.push_back(&rule);
  });
  // Erasing back to front means each erase shifts only the text after it, so the BlockStart values
  // of earlier blocks still point at the right place.
  for (auto it = folded.rbegin(); it != folded.rend(); ++it) {
    const TCssSelectorNode* rule = *it;
    // A block whose range does not fit the text is left in place instead of cutting the wrong
    // characters.
    if (rule->BlockStart >= 0 && rule->BlockLength() > 0 &&
        static_cast<size_t>(rule->BlockStart) + rule->BlockLength() <= text.size())
      text.erase(rule->BlockStart, rule->BlockLength());
  }
  return text;
}

void ParseDisplayedText(TCssRoot& document, const std::string& text) {
  if (!document.FoldingEnabled) {
    document.Parse(text);
    return;
  }
  std::string full = text;
  // Inserting front to back restores the earlier blocks first, so each later BlockStart, a
  // full-text offset, lands in the right place.
  ForEachFoldable(document, [&](TCssSelectorNode& rule) {
    if (rule.Folded && rule.BlockStart >= 0 && static_cast<size_t>(rule.BlockStart) <= full.size())
      full.insert(rule.BlockStart, rule.HiddenText);
  });
  document.Parse(full);
}

int32_t FullToDisplayed(const TCssRoot& document, int32_t offset) {
  if (!document.FoldingEnabled) return offset;
  int32_t result = offset;
  ForEachFoldable(document, [&](TCssSelectorNode& rule) {
    // Only blocks that end before offset are taken out; with BlockEnd 20, length 10 and offset 30
    // the displayed offset is 20.
    if (rule.Folded && rule.BlockEnd < offset) result -= rule.BlockLength();
  });
  return result;
}

int32_t DisplayedToFull(const TCssRoot& document, int32_t offset) {
  if (!document.FoldingEnabled) return offset;
  int32_t result = offset;
  ForEachFoldable(document, [&](TCssSelectorNode& rule) {
    // result grows as earlier blocks are added back, so a later block is compared against the
    // already-shifted position; an offset equal to BlockStart is not moved.
    if (rule.Folded && rule.BlockStart < result) result += rule.BlockLength();
  });
  return result;
}

int32_t FoldedRuleAt(const TCssRoot& document, int32_t offset) {
  if (!document.FoldingEnabled) return -1;
  int32_t id = -1;
  ForEachFoldable(document, [&](TCssSelectorNode& rule) {
    // Both bounds are strict, and only the first matching rule's id is kept.
    if (id < 0 && rule.Folded && rule.BlockStart < offset && offset < rule.BlockEnd) id = rule.Id;
  });
  return id;
}

namespace {

void MoveBlocks(TCssRoot& document, int32_t offset, int32_t delta) {
  if (!document.FoldingEnabled) return;
  ForEachFoldable(document, [&](TCssSelectorNode& rule) {
    // An edit at or after the block's end leaves the block alone.
    if (offset >= rule.BlockEnd) return;
    // For a block spanning 10 to 20, inserting 3 at 15 gives 10 to 23, while inserting 3 at 5
    // gives 13 to 23.
    if (rule.BlockStart < offset) {
      rule.BlockEnd += delta;  // the edit is inside the block
    } else {
      rule.BlockStart += delta;
      rule.BlockEnd += delta;
    }
  });
}

}  // namespace

void TextInserted(TCssRoot& document, int32_t offset, int32_t count) { MoveBlocks(document, offset, count); }
// A deletion is an insertion with a negative count, so the same shifting rules apply.
void TextDeleted(TCssRoot& document, int32_t offset, int32_t count) { MoveBlocks(document, offset, -count); }

}  // namespace stylewick
