/*
 * Tests the instance message codec. EncodeInstanceMessage joins the folder, the token and the
 * arguments into one NUL-separated payload, and returns nullopt when any item holds a NUL.
 * DecodeInstanceMessage must rebuild an equal message, or refuse a payload that is too short.
 */
#include "services/instance_message.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace stylewick {
namespace {

using namespace std::string_literals;

TEST(InstanceMessage, RoundTripKeepsEveryItemWhole) {
  // Spaces, commas, quotes, empty items, multibyte bytes and non-UTF-8 bytes must all come back
  // unchanged after a round trip.
  const std::vector<InstanceMessage> cases = {
      {"/home/u", "", {"/usr/bin/stylewick"}},
      {"/home/u", "token-1", {"/usr/bin/stylewick", "a b.css", "c,d.css", "\"quoted\".css"}},
      {"/home/my folder", "", {"stylewick", "", "x.css", ""}},
      {"", "", {""}},
      {"/home/\xC3\xBC" "ber", "id\xE2\x82\xAC", {"stylewick", "\xE6\x97\xA5\xE6\x9C\xAC.css", "-g", "two words"}},
      {"/tmp", "", {"stylewick", "not UTF-8 \xFF\xFE"}},
  };
  for (const InstanceMessage& message : cases) {
    const auto payload = EncodeInstanceMessage(message);
    ASSERT_TRUE(payload.has_value()) << message.folder;
    EXPECT_EQ(DecodeInstanceMessage(*payload), message) << message.folder;
  }
}

TEST(InstanceMessage, PayloadIsNulSeparatedItems) {
  // Items are joined rather than terminated: five items give four NULs, and the last empty
  // argument shows only as the final NUL.
  EXPECT_EQ(EncodeInstanceMessage({"/f", "t", {"p", "a b", ""}}), "/f\0t\0p\0a b\0"s);
}

TEST(InstanceMessage, ItemHoldingNulIsNotSent) {
  EXPECT_EQ(EncodeInstanceMessage({"/f", "", {"p", "a\0b"s}}), std::nullopt);
  EXPECT_EQ(EncodeInstanceMessage({"/f\0"s, "", {"p"}}), std::nullopt);
}

// Three items (folder, token and program path) are the fewest a payload may hold; "/f\0t" has only
// two.
TEST(InstanceMessage, PayloadWithoutProgramPathIsRefused) {
  for (const std::string& payload : {""s, "/f"s, "/f\0t"s})
    EXPECT_EQ(DecodeInstanceMessage(payload), std::nullopt) << payload.size();
}

}  // namespace
}  // namespace stylewick
