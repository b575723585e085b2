#include "services/text_encoding.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

TEST(Utf16, DecodesAndEncodesBothByteOrders) {
  std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80";  // a é € 😀
  for (bool big : {false, true}) {
    std::string bytes = EncodeUtf16(text, big);
    EXPECT_EQ(bytes.size(), 2u * 5);  // the emoji takes a surrogate pair
    EXPECT_EQ(DecodeUtf16(bytes, big), text);
  }
  EXPECT_EQ(EncodeUtf16("A", true), std::string("\x00\x41", 2));
  EXPECT_EQ(EncodeUtf16("A", false), std::string("\x41\x00", 2));
}

TEST(Utf16, LoneSurrogatesSurviveARoundTrip) {
  std::string bytes("\x00\xD8\x41\x00\x00\xDC", 6);  // high surrogate, 'A', low surrogate
  EXPECT_EQ(EncodeUtf16(DecodeUtf16(bytes, false), false), bytes);
}

TEST(Utf16, RefusesBytesThatAreNotUtf8) {
  EXPECT_THROW(EncodeUtf16("ab\xFF", false), EncodingError);
}

TEST(CodePage, RoundTripsEveryByteOfWindows1251) {
  std::string all;
  for (int b = 0; b < 256; ++b) all += static_cast<char>(b);
  std::string text = DecodeCodePage(all, 1251);
  EXPECT_EQ(EncodeCodePage(text, 1251), all);
  EXPECT_EQ(DecodeCodePage("\xCF\xF0\xE8", 1251), "\xD0\x9F\xD1\x80\xD0\xB8");  // При
}

TEST(CodePage, UndefinedBytesAreKeptAndWrittenBack) {
  // 0x81 and 0x98 are not defined in Windows-1251 and 1252; 0xFF in 1253.
  for (auto [cp, bytes] : std::vector<std::pair<int, std::string>>{{1252, "a\x81z"}, {1251, "\x98"}, {1253, "\xFF"}}) {
    EXPECT_EQ(EncodeCodePage(DecodeCodePage(bytes, cp), cp), bytes) << cp;
  }
}

// Code page 932 has two byte pairs for some characters (NEC's 0xEE74 and
// IBM's 0xFB91 are one ideograph); code page 950 has its own duplicates. Bytes
// read are still written back as they were (found by fuzz/text_format.cpp).
TEST(CodePage, CharactersWithTwoEncodingsAreWrittenBackAsRead) {
  for (auto [cp, bytes] : std::vector<std::pair<int, std::string>>{
           {932, "\xEE\x74" "ent: \"\x82\xA0\x81\" }"}, {932, "\xFB\x91"}, {950, "p { \xE8\x94\x90" "nTen\" }\n\xCF"}}) {
    std::string text = DecodeCodePage(bytes, cp);
    EXPECT_EQ(EncodeCodePage(text, cp), bytes) << cp;
  }
  EXPECT_EQ(DecodeCodePage("\x82\xA0", 932), "\xE3\x81\x82");  // あ: characters with one encoding read as usual
}

TEST(CodePage, RefusesCharactersTheCodePageCannotHold) {
  try {
    EncodeCodePage("ok \xE2\x82\xAC \xD0\x96", 1252);  // € is in 1252, Ж is not
    FAIL();
  } catch (const EncodingError& e) {
    EXPECT_NE(std::string(e.what()).find("U+0416"), std::string::npos) << e.what();
  }
}

TEST(CodePage, NamesAndSupport) {
  EXPECT_EQ(CodePageName(1251), "WINDOWS-1251");
  EXPECT_EQ(CodePageName(28595), "ISO-8859-5");
  EXPECT_TRUE(IsSupportedCodePage(932));
  EXPECT_FALSE(IsSupportedCodePage(4242));
  EXPECT_THROW(DecodeCodePage("x", 4242), EncodingError);
}

TEST(Utf8, PrefixNeverSplitsACharacter) {
  std::string text = "ab\xE2\x82\xAC";
  EXPECT_EQ(Utf8PrefixLength(text, 3), 2u);
  EXPECT_EQ(Utf8PrefixLength(text, 5), 5u);
  EXPECT_EQ(Utf8Length(text), 3u);
  EXPECT_TRUE(IsValidUtf8(text));
  EXPECT_FALSE(IsValidUtf8("\xC3"));
  EXPECT_FALSE(IsValidUtf8("\xC0\x80"));  // overlong
}

}  // namespace
}  // namespace stylewick
