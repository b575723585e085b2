// Whatever the input, a parse never throws, and its tree keeps every offset
// rule: checked over real stylesheets, their mutations and generated garbage.

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <sstream>

#include "engine/tree_invariants.h"
#include "parse_fixture.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// Collects the bytes of every .css file directly inside the test data folder and its "real"
// subfolder. A folder that cannot be opened only sets ec and yields no entries, so the result may
// be empty, which RealStylesheetsAreSound rejects.
std::vector<std::string> RealStylesheets() {
  std::vector<std::string> sheets;
  for (const char* folder : {STYLEWICK_TEST_DATA, STYLEWICK_TEST_DATA "/real"}) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(folder, ec))
      if (entry.path().extension() == ".css") sheets.push_back(ReadFileBytes(entry.path().string()));
  }
  return sheets;
}

// Shared check for every property test. The parse must not throw, and CheckTreeInvariants must
// return an empty string. Each report must lie between PositionOffset and PositionOffset plus the
// text length, with the end of the text itself allowed. The text is printed with the label on a
// tree failure, so a bad input can be read straight from the log.
void ExpectSound(testing::RecordingDocument& doc, const std::string& text, const std::string& label) {
  ASSERT_NO_THROW(doc.ParseText(text)) << label;
  std::string problem = CheckTreeInvariants(doc);
  ASSERT_EQ(problem, "") << label << "\n" << text;
  for (const testing::Reported& r : doc.reports) {
    ASSERT_GE(r.position, doc.PositionOffset) << label;
    ASSERT_LE(r.position, doc.PositionOffset + static_cast<int32_t>(text.size())) << label;
  }
}

TEST(ParserProperty, RealStylesheetsAreSound) {
  std::vector<std::string> sheets = RealStylesheets();
  ASSERT_FALSE(sheets.empty());
  for (size_t i = 0; i < sheets.size(); ++i) {
    testing::RecordingDocument doc;
    ExpectSound(doc, sheets[i], "sheet " + std::to_string(i));
    // Parsing again with PositionOffset 1000 checks that reports move with the offset: a report at
    // 5 must then lie between 1000 and 1000 plus the sheet length. ParseText clears the earlier
    // reports first.
    doc.PositionOffset = 1000;
    ExpectSound(doc, sheets[i], "sheet with offset " + std::to_string(i));
  }
}

TEST(ParserProperty, RealStylesheetReportsOnlyWhatIsWrong) {
  testing::RecordingDocument doc;
  doc.ParseText(ReadFileBytes(STYLEWICK_TEST_DATA "/realistic.css"));
  for (const testing::Reported& r : doc.reports) {
    // Only the last rule is wrong on purpose; the test dictionary knows few properties.
    bool known = r.type == msg::UnknownProperty || r.type == msg::InvalidValue || r.type == msg::ColonMissing ||
                 r.type == msg::InvalidTokenInProperty || r.type == msg::NoBackgroundColor ||
                 r.type == msg::NoColor || r.type == msg::MultipleDefinition || r.type == msg::ShorthandRedefined ||
                 r.type == msg::InvalidShorthandFormat ||
                 r.type == msg::UnknownPseudo;
    // Any report type outside the list fails, printing its numeric type, position and text.
    EXPECT_TRUE(known) << int(r.type) << " at " << r.position << ": " << r.text;
  }
}

TEST(ParserProperty, MutatedStylesheetsStaySound) {
  std::string base = ReadFileBytes(STYLEWICK_TEST_DATA "/realistic.css");
  // A fixed seed makes each round repeatable, so a failure can be found again from its round
  // number alone.
  std::mt19937 random(20261211);
  const std::string alphabet = "{}[]();:\"'\\/*@!<>-]],  \n\t\r#.%&a1\xC3\xA9";
  for (int round = 0; round < 400; ++round) {
    std::string text = base;
    // Each round makes 1 to 8 edits: deleting 1 to 20 characters, inserting one character from the
    // alphabet, or copying up to 40 characters from elsewhere. The empty check stops a modulo by
    // zero once deletions have emptied the text.
    int edits = 1 + static_cast<int>(random() % 8);
    for (int e = 0; e < edits && !text.empty(); ++e) {
      size_t at = random() % text.size();
      switch (random() % 3) {
        case 0: text.erase(at, 1 + random() % 20); break;
        case 1: text.insert(at, 1, alphabet[random() % alphabet.size()]); break;
        default: text.insert(at, text.substr(random() % text.size(), random() % 40)); break;
      }
    }
    testing::RecordingDocument doc;
    ExpectSound(doc, text, "mutation round " + std::to_string(round));
  }
}

TEST(ParserProperty, GeneratedGarbageIsSound) {
  const std::vector<std::string> pieces = {
      "a",  "{",     "}",      ";",     ":",    "\"",       "'",       "\\",      "/*",      "*/", "(",
      ")",  "[",     "]",      "@media", "@import", "@charset", "@foo",  "<!--",    "-->",     "<![CDATA[",
      "]]>", "url(", "color",  "red",   " ",    "\n",       "\r\n",    "!important", ">>EOF", "&",  "%",
      "1",  "-",     "@layer", "@keyframes", "from", "50%", "\xFF",   "\xC3",    "url(\"", "\t", "/"};
  std::mt19937 random(7);
  for (int round = 0; round < 2000; ++round) {
    std::string text;
    // From 0 to 59 pieces, so the empty text is parsed too.
    int count = static_cast<int>(random() % 60);
    for (int k = 0; k < count; ++k) text += pieces[random() % pieces.size()];
    testing::RecordingDocument doc;
    ExpectSound(doc, text, "garbage \"" + text + "\"");
    // A second parse with no handler checks that the path without reporting keeps the tree sound
    // as well. Parse is called directly because nothing is recorded then.
    doc.OnParserError = nullptr;
    ASSERT_NO_THROW(doc.Parse(text));
    ASSERT_EQ(CheckTreeInvariants(doc), "") << text;
  }
}

}  // namespace
}  // namespace stylewick
