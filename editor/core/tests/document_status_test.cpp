/*
 * Checks the two status-bar labels: the name of a file's encoding and the line and column text for
 * the caret.
 */
#include "editor/core/document_status.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

struct EncodingCase {
  TextFormat Format;
  const char* Label;
};

class EncodingLabelTest : public ::testing::TestWithParam<EncodingCase> {};

TEST_P(EncodingLabelTest, NamesTheFileEncoding) { EXPECT_EQ(EncodingLabel(GetParam().Format), GetParam().Label); }

// TextFormat is filled positionally. A false last field adds "with BOM", and the eight-bit case is
// named from the number 1251.
INSTANTIATE_TEST_SUITE_P(Formats, EncodingLabelTest,
                         ::testing::Values(EncodingCase{{FileFormat::Utf8, 1252, 0, true}, "UTF-8"},
                                           EncodingCase{{FileFormat::Utf8, 1252, 0, false}, "UTF-8 with BOM"},
                                           EncodingCase{{FileFormat::Utf16LE, 1252, 0, false}, "UTF-16 LE with BOM"},
                                           EncodingCase{{FileFormat::Utf16BE, 1252, 0, true}, "UTF-16 BE"},
                                           EncodingCase{{FileFormat::EightBit, 1251, 204, false}, "WINDOWS-1251"}));

TEST(CaretLabel, CountsCharactersNotBytesFromOne) {
  const std::string text = "a{}\n\xC3\xA4\xC3\xA4x";  // "ää" is four bytes
  EXPECT_EQ(CaretLabel(text, 0, 0, 0), "Ln 1, Col 1");
  EXPECT_EQ(CaretLabel(text, 4, 8, 1), "Ln 2, Col 3");
  EXPECT_EQ(CaretLabel(text, 4, 99, 1), "Ln 2, Col 4");  // kept inside the text
}

}  // namespace
}  // namespace stylewick
