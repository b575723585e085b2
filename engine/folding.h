#pragma once
// Folded rule blocks: the editor hides the text between a top-level rule's
// braces while Source keeps the full text. The folded flags survive a
// re-parse by selector text, and block offsets follow edits between parses.

#include <cstdint>
#include <string>
#include <vector>

namespace stylewick {

class TCSSNode;
class TCssRoot;
class TCssSelectorNode;
class TCustomCssRoot;

struct TFoldingState {
  std::string Text;
  bool Folded = false;
};

class TFoldingSaver {
public:
  // Records (Text, Folded) of every top-level block node of root.
  void SaveFolding(const TCustomCssRoot& root);
  // The flag of the first record with exactly this text; false when none.
  bool FoldedFor(const std::string& text) const;

private:
  std::vector<TFoldingState> states_;
};

// A direct child of a document root that is exactly a rule.
bool IsFoldableRule(const TCSSNode* node);

// Changes the flag when folding is enabled, the rule is foldable and the
// document's OnBeforeCloseNode allows it.
void SetFolded(TCssRoot& document, TCssSelectorNode& rule, bool folded);

// Source without the contents of folded blocks.
std::string DisplayedText(const TCssRoot& document);
// Puts the hidden block texts back into text and parses the result.
void ParseDisplayedText(TCssRoot& document, const std::string& text);

int32_t FullToDisplayed(const TCssRoot& document, int32_t offset);
int32_t DisplayedToFull(const TCssRoot& document, int32_t offset);
// Id of the folded rule whose block holds offset; -1 when none.
int32_t FoldedRuleAt(const TCssRoot& document, int32_t offset);

// Block offsets follow an edit of the full text made between two parses.
void TextInserted(TCssRoot& document, int32_t offset, int32_t count);
void TextDeleted(TCssRoot& document, int32_t offset, int32_t count);

}  // namespace stylewick
