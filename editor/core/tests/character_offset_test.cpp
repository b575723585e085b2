/*
 * ClampToCharacter first limits a byte offset to [0, size]. It then moves the offset back to the
 * lead byte of the UTF-8 character it falls inside, so the result never points into the middle of
 * a multi-byte sequence.
 */
#include "editor/core/character_offset.h"

#include <gtest/gtest.h>

#include <string>

namespace stylewick {
namespace {

struct OffsetCase {
  int offset;
  int expected;
};

class ClampToCharacterTest : public ::testing::TestWithParam<OffsetCase> {};

TEST_P(ClampToCharacterTest, StaysInTheTextAtTheStartOfACharacter) {
  // "a", e-acute (2 bytes), the euro sign (3), a face (4), "z".
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80z";
  // The bytes are: "a" at 0, e-acute at 1–2, the euro sign at 3–5, the face at 6–9 and "z" at 10,
  // for a size of 11. So 9 goes back to 6 and 100 clamps to 11.
  EXPECT_EQ(ClampToCharacter(text, GetParam().offset), GetParam().expected) << GetParam().offset;
}

INSTANTIATE_TEST_SUITE_P(Offsets, ClampToCharacterTest,
                         ::testing::Values(OffsetCase{-5, 0}, OffsetCase{0, 0}, OffsetCase{1, 1}, OffsetCase{2, 1},
                                           OffsetCase{3, 3}, OffsetCase{4, 3}, OffsetCase{5, 3}, OffsetCase{6, 6},
                                           OffsetCase{9, 6}, OffsetCase{10, 10}, OffsetCase{11, 11},
                                           OffsetCase{100, 11}));

// With five continuation bytes, offset 4 goes back three bytes to 1 and stops there instead of
// reaching 0. Empty text clamps 3 to 0.
TEST(ClampToCharacter, StepsBackAtMostThreeBytes) {
  EXPECT_EQ(ClampToCharacter("\x80\x80\x80\x80\x80", 4), 1);
  EXPECT_EQ(ClampToCharacter("", 3), 0);
}

}  // namespace
}  // namespace stylewick
