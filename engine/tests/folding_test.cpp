/*
 * Tests folding of top-level rule blocks. Folding shows a block's body as "{}" in the displayed
 * text, and FullToDisplayed, DisplayedToFull and FoldedRuleAt map offsets between the full source
 * and that shorter text. ParseDisplayedText rebuilds the full source from edited displayed text.
 * Each edit must first be reported with TextInserted so that hidden bodies move with the text. The
 * fixture parses two plain rules and a media block that holds one rule.
 */
#include "engine/folding.h"

#include <gtest/gtest.h>

#include "parse_fixture.h"

namespace stylewick {
namespace {

class Folding : public ::testing::Test {
protected:
  void SetUp() override {
    doc_.FoldingEnabled = true;
    doc_.Parse(kText);
  }
  // Children[i] is the i-th top-level node, read through a selector node reference; this includes
  // the media block at index 2.
  TCssSelectorNode& Rule(size_t i) { return static_cast<TCssSelectorNode&>(*doc_.Children[i]); }
  static constexpr const char* kText = "p { margin: 0 }\nh1 { padding: 1px; }\n@media print { a { width: 0 } }";
  testing::RecordingDocument doc_;
};

TEST_F(Folding, FoldAndUnfoldGiveBackTheText) {
  SetFolded(doc_, Rule(0), true);
  std::string shown = DisplayedText(doc_);
  EXPECT_EQ(shown, "p {}\nh1 { padding: 1px; }\n@media print { a { width: 0 } }");
  ParseDisplayedText(doc_, shown);
  EXPECT_EQ(doc_.Source, kText);
  EXPECT_TRUE(Rule(0).Folded);  // kept across the parse by its selector
  SetFolded(doc_, Rule(0), false);
  EXPECT_EQ(DisplayedText(doc_), kText);
}

TEST_F(Folding, EditsBeforeAFoldedBlockKeepItsHiddenText) {
  SetFolded(doc_, Rule(1), true);
  std::string shown = DisplayedText(doc_);
  shown.insert(0, "/* new */ ");
  TextInserted(doc_, 0, 10);
  ParseDisplayedText(doc_, shown);
  EXPECT_EQ(doc_.Source, std::string("/* new */ ") + kText);
  // A changed selector brings the text back unfolded.
  shown = DisplayedText(doc_);
  size_t at = shown.find("h1");
  shown.insert(at + 2, "2");
  TextInserted(doc_, static_cast<int32_t>(at + 2), 1);
  ParseDisplayedText(doc_, shown);
  EXPECT_NE(doc_.Source.find("h12 { padding: 1px; }"), std::string::npos);
  // The inserted comment is now a top-level node before the rules, so the renamed rule sits at
  // Children[2]. Its selector no longer matches the folded one.
  EXPECT_FALSE(static_cast<TCssSelectorNode&>(*doc_.Children[2]).Folded);
}

TEST_F(Folding, OffsetsMapBetweenFullAndDisplayedText) {
  SetFolded(doc_, Rule(0), true);
  // The displayed text is shorter by the block's length. Offsets after the closing brace shift
  // back by that amount, and offsets before the block do not move.
  int32_t length = Rule(0).BlockLength();
  int32_t afterBrace = Rule(0).BlockEnd + 1;
  EXPECT_EQ(FullToDisplayed(doc_, afterBrace), afterBrace - length);
  EXPECT_EQ(FullToDisplayed(doc_, 1), 1);  // inside the selector
  EXPECT_EQ(DisplayedToFull(doc_, afterBrace - length), afterBrace);
  // FoldedRuleAt gives the id of the folded rule whose block covers the offset, and -1 inside a
  // block that is not folded.
  EXPECT_EQ(FoldedRuleAt(doc_, Rule(0).BlockStart + 2), Rule(0).Id);
  EXPECT_EQ(FoldedRuleAt(doc_, Rule(1).BlockStart + 2), -1);
}

TEST_F(Folding, OnlyTopLevelRulesFoldAndOnlyWhenAllowed) {
  auto& inner = static_cast<TCssSelectorNode&>(*Rule(2).Children[0]);
  SetFolded(doc_, inner, true);
  EXPECT_FALSE(inner.Folded);
  SetFolded(doc_, Rule(2), true);  // a media block
  EXPECT_FALSE(Rule(2).Folded);
  // A handler that clears allow vetoes the fold, even for a top-level plain rule.
  doc_.OnBeforeCloseNode = [](TCssRoot&, TCssSelectorNode&, bool& allow) { allow = false; };
  SetFolded(doc_, Rule(0), true);
  EXPECT_FALSE(Rule(0).Folded);
}

TEST_F(Folding, DisabledFoldingIsTheIdentity) {
  SetFolded(doc_, Rule(0), true);
  // Turning folding off after a fold makes the displayed text the full source and makes every
  // mapping the identity.
  doc_.FoldingEnabled = false;
  EXPECT_EQ(DisplayedText(doc_), kText);
  EXPECT_EQ(FullToDisplayed(doc_, 40), 40);
  EXPECT_EQ(DisplayedToFull(doc_, 40), 40);
  EXPECT_EQ(FoldedRuleAt(doc_, Rule(0).BlockStart + 1), -1);
}

}  // namespace
}  // namespace stylewick
