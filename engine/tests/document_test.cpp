/*
 * Tests how TCssRoot loads and saves style sheets. DetectTextFormat picks the encoding and mark of
 * a file, the document takes them into Format, CodePage and NoByteOrderMark before LoadFromFile,
 * and SaveToFile must write back the same bytes. Other tests cover refused encodings, file errors,
 * the load, save and modified events, change detection by checksum, the Crc32 sum, the detection
 * rules case by case, and how TStylewick owns its documents.
 */
#include "engine/document.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "engine/crc32.h"
#include "services/file_io.h"
#include "services/text_encoding.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

class DocumentFiles : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id keeps the folder apart from other test processes; TearDown deletes it.
    dir_ = fs::temp_directory_path() / ("stylewick-doc-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  // Writes the bytes atomically and returns the full path for loading.
  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = (dir_ / name).string();
    WriteFileAtomically(path, bytes);
    return path;
  }
  fs::path dir_;
};

// Holds multibyte text, a CRLF line end and an LF line end, and the round trip must keep all of
// them as they are.
const std::string kSheet = "/* \xD0\x97\xD0\xB0\xD0\xB3\xD0\xBE\xD0\xBB\xD0\xBE\xD0\xB2\xD0\xBE\xD0\xBA */\r\n"
                           "h1 { color: red; content: \"\xD0\x96\"; }\n";

struct RoundTripCase {
  const char* name;
  FileFormat format;
  int codePage;
  bool withMark;
};

class RoundTrip : public DocumentFiles, public ::testing::WithParamInterface<RoundTripCase> {};

TEST_P(RoundTrip, LoadAndSaveGiveBackTheSameBytes) {
  const RoundTripCase& c = GetParam();
  // The last argument means "no mark", so it is the negation of withMark.
  std::string bytes = EncodeFileText(kSheet, c.format, c.codePage, !c.withMark);
  std::string path = Write("in.css", bytes);

  TextFormat detected = DetectTextFormat(path);
  TCssRoot doc;
  doc.Format = detected.Format;
  // Detection does not tell which 8-bit code page was used, so the 8-bit case supplies its own;
  // the others take the detected one.
  doc.CodePage = c.format == FileFormat::EightBit ? c.codePage : detected.CodePage;
  doc.NoByteOrderMark = detected.NoByteOrderMark;
  EXPECT_EQ(detected.Format, c.format);
  // LoadFromFile records the file's checksum, compared below with FileCRC of the same file.
  doc.LoadFromFile(path);
  EXPECT_EQ(doc.Source, kSheet);
  EXPECT_EQ(doc.FileChecksum, FileCRC(path));

  std::string out = (dir_ / "out.css").string();
  // Saving adopts the new path as FileName and takes the checksum of the written file.
  doc.SaveToFile(out);
  EXPECT_EQ(ReadFileBytes(out), bytes);
  EXPECT_EQ(doc.FileName, out);
  EXPECT_EQ(doc.FileChecksum, FileCRC(out));
}

INSTANTIATE_TEST_SUITE_P(AllFormats, RoundTrip,
                         ::testing::Values(RoundTripCase{"Utf8Mark", FileFormat::Utf8, 65001, true},
                                           RoundTripCase{"Utf8", FileFormat::Utf8, 65001, false},
                                           RoundTripCase{"Utf16LEMark", FileFormat::Utf16LE, 1200, true},
                                           RoundTripCase{"Utf16BEMark", FileFormat::Utf16BE, 1201, true},
                                           RoundTripCase{"Utf16LE", FileFormat::Utf16LE, 1200, false},
                                           RoundTripCase{"Utf16BE", FileFormat::Utf16BE, 1201, false},
                                           RoundTripCase{"Cp1251", FileFormat::EightBit, 1251, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// Without a mark the format is set by hand; loading then records NoByteOrderMark, so saving writes
// no mark either.
TEST_F(DocumentFiles, Utf16WithoutMarkRoundTripsWhenTheFormatIsGiven) {
  for (FileFormat f : {FileFormat::Utf16LE, FileFormat::Utf16BE}) {
    std::string bytes = EncodeFileText(kSheet, f, 0, true);
    std::string path = Write("nomark.css", bytes);
    TCssRoot doc;
    doc.Format = f;
    doc.LoadFromFile(path);
    EXPECT_TRUE(doc.NoByteOrderMark);
    doc.SaveToFile(path);
    EXPECT_EQ(ReadFileBytes(path), bytes);
  }
}

// Bytes that are not valid UTF-8 must come back unchanged after a load and a save.
TEST_F(DocumentFiles, InvalidUtf8IsKeptByteForByte) {
  std::string bytes = "a { content: \"\xFF\xC3\x28\"; }";
  std::string path = Write("bad.css", bytes);
  TCssRoot doc;
  doc.Format = FileFormat::Utf8;
  doc.LoadFromFile(path);
  doc.SaveToFile(path);
  EXPECT_EQ(ReadFileBytes(path), bytes);
}

TEST_F(DocumentFiles, TextTheCodePageCannotHoldIsRefusedAndTheOldFileKept) {
  std::string path = Write("latin.css", "p{}");
  TCssRoot doc;
  doc.CodePage = 1252;
  doc.LoadFromFile(path);
  doc.Parse("p { content: \"\xD0\x96\"; }");
  // Code page 1252 cannot encode the character, so SaveToFile throws EncodingError and the file
  // keeps its old bytes.
  EXPECT_THROW(doc.SaveToFile(path), EncodingError);
  EXPECT_EQ(ReadFileBytes(path), "p{}");
  doc.Parse("p { color: red }");
  // A folder that does not exist gives FileError.
  EXPECT_THROW(doc.SaveToFile((dir_ / "missing" / "x.css").string()), FileError);
  EXPECT_EQ(doc.FileName, path);  // a failed save does not rename the document
}

TEST_F(DocumentFiles, EventsAndChangeDetection) {
  std::string path = Write("a.css", "p{}");
  TCssRoot doc;
  int loads = 0, saves = 0, modified = 0;
  doc.OnLoad = [&](TCssRoot&) { ++loads; };
  doc.OnSave = [&](TCssRoot&) { ++saves; };
  doc.OnModified = [&](TCssRoot&) { ++modified; };
  bool deleted = true;
  // Before any load there is nothing to compare, so the answer is no change, and deleted is reset
  // to false.
  EXPECT_FALSE(doc.HasFileChanged(deleted));  // never loaded
  EXPECT_FALSE(deleted);
  doc.LoadFromFile(path);
  EXPECT_FALSE(doc.HasFileChanged(deleted));
  Write("a.css", "p{color:red}");
  // New bytes give a new checksum, which differs from the one taken at load.
  EXPECT_TRUE(doc.HasFileChanged(deleted));
  EXPECT_FALSE(deleted);
  fs::remove(path);
  // A removed file counts as changed and sets deleted.
  EXPECT_TRUE(doc.HasFileChanged(deleted));
  EXPECT_TRUE(deleted);
  // Saving takes a fresh checksum, so the file is unchanged again.
  doc.SaveToFile(path);
  EXPECT_FALSE(doc.HasFileChanged(deleted));
  // OnModified fires only when the state actually changes: true, true again, then false make two
  // calls.
  doc.SetModified(true);
  doc.SetModified(true);
  doc.SetModified(false);
  EXPECT_EQ(loads, 1);
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(modified, 2);
  EXPECT_THROW(doc.LoadFromFile((dir_ / "none.css").string()), FileError);
}

TEST(Crc32, KnownValue) {
  EXPECT_EQ(Crc32("123456789"), 0xCBF43926u);
  // A previous sum passed as the second argument is continued, so summing "12345" and then "6789"
  // equals summing all nine digits.
  EXPECT_EQ(Crc32("6789", Crc32("12345")), 0xCBF43926u);
  EXPECT_EQ(Crc32("The quick brown fox jumps over the lazy dog"), 0x414FA339u);
  // Eight bytes at a time or one: any split of a text gives the same sum.
  std::string text;
  // The char conversion wraps i * 7 + 3, giving 1000 bytes of varied values.
  for (int i = 0; i < 1000; ++i) text += static_cast<char>(i * 7 + 3);
  uint32_t whole = Crc32(text);
  // The cuts fall just before, on and just after an eight-byte boundary, and near both ends.
  for (size_t cut : {1u, 3u, 7u, 8u, 9u, 500u, 999u})
    EXPECT_EQ(Crc32(std::string_view(text).substr(cut), Crc32(std::string_view(text).substr(0, cut))), whole) << cut;
  // FileCRC returns -1 for a file that cannot be read.
  EXPECT_EQ(FileCRC("/no/such/file"), -1);
}

// UTF-16 bytes built by hand, without a mark, so the detection is not tested against the encoder.
std::string Utf16Bytes(std::u16string_view text, bool bigEndian) {
  std::string out;
  for (char16_t unit : text) {
    // Splits each code unit into its low and high byte: 'p' (0x70) gives "p\0" little-endian and
    // "\0p" big-endian.
    char low = char(unit & 0xFF), high = char(unit >> 8);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  }
  return out;
}

// One detection case: the bytes, and the format, code page, charset and mark flag expected from
// them.
struct DetectCase {
  const char* name;
  std::string bytes;
  FileFormat format;
  int codePage;
  int charset;
  bool noMark;
};

class Detect : public DocumentFiles, public ::testing::WithParamInterface<DetectCase> {};

TEST_P(Detect, FormatAndScript) {
  const DetectCase& c = GetParam();
  TextFormat f = DetectTextFormat(Write("d.css", c.bytes));
  EXPECT_EQ(f.Format, c.format);
  EXPECT_EQ(f.CodePage, c.codePage);
  EXPECT_EQ(f.Charset, c.charset);
  EXPECT_EQ(f.NoByteOrderMark, c.noMark);
}

// Detects from bytes in memory; decoding in the detected format and encoding again must give the
// input bytes back, mark included or left out.
TEST_P(Detect, DecodingAndEncodingInTheDetectedFormatGiveTheSameBytes) {
  const DetectCase& c = GetParam();
  TextFormat f = DetectTextFormatOfBytes(c.bytes);
  EXPECT_EQ(f.Format, c.format);
  std::string text = DecodeFileText(c.bytes, f.Format, f.CodePage);
  EXPECT_EQ(EncodeFileText(text, f.Format, f.CodePage, f.NoByteOrderMark), c.bytes);
}

// UTF-8 with a mark reports NoByteOrderMark false and without one true, and the code page and
// charset follow the non-Latin text. UTF-16 without a mark is recognized from where the zero bytes
// fall, even for a single character. An odd length, one stray zero in 8-bit text and UTF-32 all
// stay EightBit.
INSTANTIATE_TEST_SUITE_P(
    Cases, Detect,
    ::testing::Values(
        DetectCase{"Ascii", "p { color: red }", FileFormat::EightBit, 1252, 0, false},
        DetectCase{"Empty", "", FileFormat::EightBit, 1252, 0, false},
        DetectCase{"Latin1Bytes", "caf\xE9 na\xEFve", FileFormat::EightBit, 1252, 0, false},
        DetectCase{"Utf8Mark", "\xEF\xBB\xBFp{}", FileFormat::Utf8, 1252, 0, false},
        DetectCase{"Utf8Cyrillic", "/* \xD0\x96\xD0\x96 */", FileFormat::Utf8, 1251, 204, true},
        DetectCase{"Utf8Greek", "a\xCE\xB1\xCE\xB2", FileFormat::Utf8, 1253, 161, true},
        DetectCase{"Utf8Japanese", "/*\xE3\x81\x82*/", FileFormat::Utf8, 932, 128, true},
        DetectCase{"Utf8EnclosedCjk", "/*\xE3\x88\x80*/", FileFormat::Utf8, 1252, 134, true},
        DetectCase{"Utf8LatinOnly", "/* caf\xC3\xA9 */", FileFormat::Utf8, 1252, 0, true},
        DetectCase{"Utf16LE", std::string("\xFF\xFE" "a\0\x16\x04", 6), FileFormat::Utf16LE, 1251, 204, false},
        DetectCase{"Utf16BEHebrew", std::string("\xFE\xFF\0a\x05\xD0", 6), FileFormat::Utf16BE, 1255, 177, false},
        DetectCase{"ShortText", std::string("\xFF\xFE\x16\x04", 4), FileFormat::Utf16LE, 1252, 0, false},
        DetectCase{"OneByte", "p", FileFormat::EightBit, 1252, 0, false},
        DetectCase{"Utf16LEWithoutMark", Utf16Bytes(u"p { color: red }", false), FileFormat::Utf16LE, 1252, 0, true},
        DetectCase{"Utf16BEWithoutMark", Utf16Bytes(u"p { color: red }", true), FileFormat::Utf16BE, 1252, 0, true},
        DetectCase{"Utf16LECyrillicWithoutMark", Utf16Bytes(u"/* \u0416\u0416 */ p {}", false), FileFormat::Utf16LE,
                   1251, 204, true},
        DetectCase{"Utf16BEHebrewWithoutMark", Utf16Bytes(u"a\u05D0 { }", true), FileFormat::Utf16BE, 1255, 177, true},
        // U+4E00 has its zero byte in the other position; a few of those must not tip the balance.
        DetectCase{"Utf16LECjkWithoutMark", Utf16Bytes(u"/* \u4E00\u4E8C */ a { b: c }", false), FileFormat::Utf16LE,
                   950, 136, true},
        DetectCase{"Utf16LEOneCharacter", std::string("a\0", 2), FileFormat::Utf16LE, 1252, 0, true},
        // Not UTF-16: a torn code unit, one stray zero in 8-bit text, UTF-32.
        DetectCase{"OddLength", std::string("a\0b\0c", 5), FileFormat::EightBit, 1252, 0, false},
        DetectCase{"StrayZeroByte", std::string("p { color: red; }\0", 18), FileFormat::EightBit, 1252, 0, false},
        DetectCase{"Utf32LE", std::string("a\0\0\0b\0\0\0", 8), FileFormat::EightBit, 1252, 0, false},
        DetectCase{"Cp1252Bytes", "a { content: \"\x80 \xE9\xE8\" }", FileFormat::EightBit, 1252, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Add creates and returns a document that the list keeps. Remove ignores a document the list does
// not hold, and removing the first moves the second to index 0.
TEST(Stylewick, OwnsItsDocuments) {
  TStylewick list;
  TCssRoot& a = list.Add();
  TCssRoot& b = list.Add();
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(&list.Items(1), &b);
  TCssRoot stranger;
  list.Remove(&stranger);
  EXPECT_EQ(list.Count(), 2);
  list.Remove(&a);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_EQ(list.IndexOf(&b), 0);
}

}  // namespace
}  // namespace stylewick
