/*
 * Checks the caret queries used while editing. Each CaretCase marks the caret with "|", and the
 * test removes that marker before asking InsideBlock and PropertyBeforeCaret. WordAt is checked at
 * fixed offsets, including the end of the text and a negative offset.
 */
#include "engine/editing_context.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

struct CaretCase {
  const char* text;  // "|" marks the caret
  bool insideBlock;
  const char* property;  // "" for none
};

class CaretContext : public ::testing::TestWithParam<CaretCase> {};

TEST_P(CaretContext, BlockAndProperty) {
  std::string text = GetParam().text;
  // Every case here contains one "|". The caret is the marker's offset, which is also its position
  // in the text once the marker is erased.
  int32_t caret = static_cast<int32_t>(text.find('|'));
  text.erase(caret, 1);
  EXPECT_EQ(InsideBlock(text, caret), GetParam().insideBlock) << GetParam().text;
  std::string name;
  // PropertyBeforeCaret must return true exactly when a property name is expected. When it returns
  // false, name must stay empty, because the next check compares it with "".
  EXPECT_EQ(PropertyBeforeCaret(text, caret, name), *GetParam().property != 0) << GetParam().text;
  EXPECT_EQ(name, GetParam().property) << GetParam().text;
}

// The comment cases show that a "}" inside a comment does not close the block, and that a caret
// inside an unclosed comment counts as outside any block.
INSTANTIATE_TEST_SUITE_P(Cases, CaretContext,
                         ::testing::Values(CaretCase{"a { color: re|", true, "color"},
                                           CaretCase{"a {\n  margin : 1px |", true, "margin"},
                                           CaretCase{"a { col|", true, ""},
                                           CaretCase{"a { x: 1; } b|", false, ""},
                                           CaretCase{"a { /* } */ col|", true, ""},
                                           CaretCase{"a { /* col|", false, ""},
                                           CaretCase{"|", false, ""},
                                           CaretCase{"a { color: red;\n  |", true, ""}));

TEST(WordAt, RunOfNameCharacters) {
  EXPECT_EQ(WordAt("a { font-size: 12px }", 6), "font-size");
  EXPECT_EQ(WordAt("a { font-size: 12px }", 0), "a");
  // Offset 3 is the space after "{", so the result is empty. Offset 3 in "abc" is the end of the
  // text, so only a run at the offset counts, not one ending just before it.
  EXPECT_EQ(WordAt("a { font-size: 12px }", 3), "");
  EXPECT_EQ(WordAt("abc", 3), "");
  EXPECT_EQ(WordAt("abc", -1), "");
}

}  // namespace
}  // namespace stylewick
