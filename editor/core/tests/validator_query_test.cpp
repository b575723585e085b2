/*
 * Checks how a validator request is built from the stylesheet text and the stored options: the
 * percent-encoding of the text, whether a text is worth sending at all, the address made from the
 * service path and four query keys, and how stored option strings map to entries in the dialog
 * lists. A stored value that a list does not hold is replaced by that list's fallback before it
 * reaches the query, so no stored string can add a key of its own.
 */
#include "editor/core/validator_query.h"

#include <gtest/gtest.h>

#include "editor/core/validator_options.h"

namespace stylewick {
namespace {

struct EncodingCase {
  const char* name;
  std::string text;
  const char* encoded;
};

// Every byte other than an ASCII letter or digit becomes %XX with upper-case hex, even marks that
// are usually left alone, so the text can never break the query. Multibyte characters are encoded
// byte by byte.
const EncodingCase kEncodings[] = {
    {"Rule", "a{color:red}", "a%7Bcolor%3Ared%7D"},
    {"BlankAndLineBreaks", "a b\r\n\tc", "a%20b%0D%0A%09c"},
    {"UnreservedMarksToo", "-._~", "%2D%2E%5F%7E"},
    {"Utf8BytesOneByOne", "\xC3\xA9\xE2\x82\xAC", "%C3%A9%E2%82%AC"},
    {"QueryCharacters", "&=?#%+", "%26%3D%3F%23%25%2B"},
    {"NulAndHighByte", std::string("\0\xFF", 2), "%00%FF"},
    {"Empty", "", ""},
};

class ValidatorQueryEncoding : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(ValidatorQueryEncoding, KeepsOnlyAsciiLettersAndDigits) {
  EXPECT_EQ(ValidatorQuery::EncodeText(GetParam().text), GetParam().encoded);
}

INSTANTIATE_TEST_SUITE_P(Texts, ValidatorQueryEncoding, ::testing::ValuesIn(kEncodings),
                         [](const auto& info) { return std::string(info.param.name); });

// Only ASCII whitespace counts as blank, form feed and vertical tab included. Any other byte, a
// non-ASCII sequence among them, makes the text worth sending.
TEST(ValidatorQuery, BlanksAndLineBreaksAreNotWorthSending) {
  for (const char* text : {"", " ", "\r\n\t \n", "\f\v"}) EXPECT_FALSE(ValidatorQuery::IsWorthSending(text)) << text;
  for (const char* text : {"a", " \n}", "\xC2\xA0"}) EXPECT_TRUE(ValidatorQuery::IsWorthSending(text)) << text;
}

// Default settings give the public service address and the default keys. A custom address loses
// its trailing slashes before the fixed validator path is added.
TEST(ValidatorQuery, TheAddressIsTheServicePathAndTheFourKeys) {
  ValidatorSettings options;
  EXPECT_EQ(ValidatorQuery(options).UrlFor("a{}"),
            "https://jigsaw.w3.org/css-validator/validator?text=a%7B%7D&warning=2&profile=css2&usermedium=all");
  options.ServiceAddress = "http://127.0.0.1:8765/mirror//";
  options.Warnings = "no";
  options.Profile = "css3";
  options.Media = "print";
  EXPECT_EQ(ValidatorQuery(options).UrlFor("b"),
            "http://127.0.0.1:8765/mirror/css-validator/validator?text=b&warning=no&profile=css3&usermedium=print");
}

// Values missing from the dialog lists are sent as the lists' fallbacks (warning 1, profile css2,
// medium all), so an embedded & or = never reaches the query.
TEST(ValidatorQuery, AnUnknownStoredOptionIsSentAsTheDialogShowsIt) {
  ValidatorSettings options;
  options.Warnings = "3&x=1";
  options.Profile = "css9";
  options.Media = "all&profile=none";
  EXPECT_EQ(ValidatorQuery(options).UrlFor("a"),
            "https://jigsaw.w3.org/css-validator/validator?text=a&warning=1&profile=css2&usermedium=all");
}

struct ShownCase {
  const char* stored;
  const char* warnings;  // the entry each list shows for it
  const char* profile;
  const char* medium;
};

// Each stored string is looked up in all three lists. Matches are exact and case-sensitive, so
// CSS3 falls back, and tv is found in both the profile list and the medium list.
TEST(ValidatorOptions, AStoredValueShowsItsEntryAndAnUnknownOneTheFallback) {
  const ShownCase cases[] = {
      {"2", "All", "css2", "all"},
      {"1", "Normal report", "css2", "all"},
      {"0", "Most important", "css2", "all"},
      {"no", "No warnings", "css2", "all"},
      {"x", "Normal report", "css2", "all"},
      {"", "Normal report", "css2", "all"},
      {"css21", "Normal report", "css21", "all"},
      {"tv", "Normal report", "tv", "tv"},
      {"presentation", "Normal report", "css2", "presentation"},
      {"CSS3", "Normal report", "css2", "all"},
  };
  for (const ShownCase& c : cases) {
    EXPECT_EQ(ValidatorOptions::WarningChoices()[ValidatorOptions::WarningIndex(c.stored)].Caption, c.warnings)
        << c.stored;
    EXPECT_EQ(ValidatorOptions::ProfileChoices()[ValidatorOptions::ProfileIndex(c.stored)], c.profile) << c.stored;
    EXPECT_EQ(ValidatorOptions::MediumChoices()[ValidatorOptions::MediumIndex(c.stored)], c.medium) << c.stored;
  }
}

// The warning list pairs each caption with its stored value in dialog order. The other two lists
// have eleven entries each, and default settings select All, css2 and all.
TEST(ValidatorOptions, TheTablesHoldTheServicesValuesInTheDialogsOrder) {
  std::string warnings;
  for (const ValidatorChoice& c : ValidatorOptions::WarningChoices()) warnings += c.Caption + "=" + c.Stored + ";";
  EXPECT_EQ(warnings, "All=2;Normal report=1;Most important=0;No warnings=no;");
  EXPECT_EQ(ValidatorOptions::ProfileChoices().size(), 11u);
  EXPECT_EQ(ValidatorOptions::MediumChoices().size(), 11u);
  ValidatorSettings stored;
  EXPECT_EQ(ValidatorOptions::ProfileChoices()[ValidatorOptions::ProfileIndex(stored.Profile)], "css2");
  EXPECT_EQ(ValidatorOptions::MediumChoices()[ValidatorOptions::MediumIndex(stored.Media)], "all");
  EXPECT_EQ(ValidatorOptions::WarningChoices()[ValidatorOptions::WarningIndex(stored.Warnings)].Caption, "All");
}

}  // namespace
}  // namespace stylewick
