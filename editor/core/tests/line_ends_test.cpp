/*
 * Checks DominantLineEnd, which counts LF, CR LF pairs and lone CR in a text and returns the most
 * common, with a tie going to the kind met first and LF for a text with none. Also checks that
 * LineEndName names each kind.
 */
#include "editor/core/line_ends.h"

#include <gtest/gtest.h>
#include <string>

namespace stylewick {
namespace {

struct LineEndCase {
  const char* name;
  std::string text;
  LineEnd expected;
};

class DominantLineEndTest : public ::testing::TestWithParam<LineEndCase> {};

TEST_P(DominantLineEndTest, IsTheMostCommonOrTheFirstOfATie) {
  // Compares names rather than enum values, so a failure prints readable words.
  EXPECT_STREQ(LineEndName(DominantLineEnd(GetParam().text)), LineEndName(GetParam().expected));
}

// Trace of TieGoesToTheFirstLf: LF, CR, CR LF, CR LF, LF gives two LF, two CR LF and one CR. LF
// and CR LF tie, and LF came first.
INSTANTIATE_TEST_SUITE_P(
    Texts, DominantLineEndTest,
    ::testing::Values(LineEndCase{"Empty", "", LineEnd::Lf},
                      LineEndCase{"NoLineEnd", "a { color: red }", LineEnd::Lf},
                      LineEndCase{"OnlyLf", "a\nb\n", LineEnd::Lf},
                      LineEndCase{"OnlyCrLf", "a\r\nb\r\n", LineEnd::CrLf},
                      LineEndCase{"OnlyCr", "a\rb\r", LineEnd::Cr},
                      // A CR LF pair is one line end: two of them outnumber one LF and one CR.
                      LineEndCase{"CrLfIsOnePair", "a\r\nb\r\nc\nd\r", LineEnd::CrLf},
                      LineEndCase{"CrLfAtTheVeryStart", "\r\n", LineEnd::CrLf},
                      LineEndCase{"LfAtTheVeryStart", "\n", LineEnd::Lf},
                      LineEndCase{"CrAtTheVeryEnd", "a\r", LineEnd::Cr},
                      LineEndCase{"CrBeforeCrLf", "a\r\r\n", LineEnd::Cr},  // CR, then CR LF: a tie, CR first
                      LineEndCase{"LfThenCr", "a\n\r", LineEnd::Lf},        // LF CR is two line ends, not a pair
                      LineEndCase{"MostCommonWins", "a\nb\rc\rd\n\re\r", LineEnd::Cr},
                      LineEndCase{"TieGoesToTheFirstCrLf", "a\r\nb\nc\rd", LineEnd::CrLf},
                      LineEndCase{"TieGoesToTheFirstCr", "a\rb\r\nc\n", LineEnd::Cr},
                      LineEndCase{"TieGoesToTheFirstLf", "a\nb\r\r\nc\r\n\n", LineEnd::Lf}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineEndName, NamesEveryLineEnd) {
  EXPECT_STREQ(LineEndName(LineEnd::Lf), "LF");
  EXPECT_STREQ(LineEndName(LineEnd::CrLf), "CRLF");
  EXPECT_STREQ(LineEndName(LineEnd::Cr), "CR");
}

TEST(DominantLineEnd, CountsEveryLineOfALargeText) {
  std::string text;
  // Index 0 and every third after it get LF, the rest CR LF, so CR LF outnumbers LF about two to
  // one.
  for (int i = 0; i < 200000; ++i) text += i % 3 ? "  color: red;\r\n" : "  margin: 0;\n";  // about 3 MB
  EXPECT_EQ(DominantLineEnd(text), LineEnd::CrLf);
}

}  // namespace
}  // namespace stylewick
