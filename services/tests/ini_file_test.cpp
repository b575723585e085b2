/*
 * Tests IniFile, a settings file kept as its own lines so that loading then writing gives back the
 * same bytes. Reads ignore the case of section and key names, typed reads fall back on a default,
 * and writes change one line in place or add lines where a section ends. Names or values that
 * could not be read back as written are refused. The last two tests run on disk in a folder made
 * for each process.
 */
#include "services/ini_file.h"

#include <climits>
#include <filesystem>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <unistd.h>

#include "services/file_io.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// Loading and writing back a well-formed file gives the same bytes.
class IniRoundTrip : public ::testing::TestWithParam<std::string> {};

// ReadString's default of "" is never used here, since every key comes from ReadSection; the
// rewrite must keep blanks around "=", quotes and line breaks as the file had them.
TEST_P(IniRoundTrip, KeepsEveryByte) {
  IniFile ini;
  ini.LoadFromText(GetParam());
  EXPECT_EQ(ini.ToText(), GetParam());
  // Writing a value a key already has changes nothing either.
  for (const std::string& section : ini.Sections())
    for (const std::string& key : ini.ReadSection(section))
      ini.WriteString(section, key, ini.ReadString(section, key, ""));
  EXPECT_EQ(ini.ToText(), GetParam());
}

// The cases cover empty text, a BOM, CRLF and mixed breaks, no break at the end, lines without
// "=", an empty key or section name, values holding "=", and an unclosed quote.
INSTANTIATE_TEST_SUITE_P(
    Files, IniRoundTrip,
    ::testing::Values("", "\n", "[Formatter]\nFormatType=0\nIndent=4\n",
                      "; written by Stylewick\n\n[Lexer]\r\nGlobalLexer=CSS Level 3.lex\r\n\r\n[Parser]\r\nOutputSorting=1\r\n",
                      "\xEF\xBB\xBF[Style]\nTheme=Default", "top=before any section\n[ Spaced ]  \n  Key  =  value  \n",
                      "[Shortcuts]\nactNew=78,4\nno equals sign here\n=no key\n# hash comment\n[]\nempty=name\n",
                      "[W3C]\nProfile=a=b=c\nQuoted=\"kept\"\nHalf=\"open\n[x\n", "[CSS_Attr]\nmixed=1\r\nlf=2\nlast=3\r\n",
                      // A repeated section (found by fuzz/ini_file.cpp): its header and lines stay in place.
                      "; comment\n[Section]\nkey=value\n\n[other]\r\nx=1\r\n[section]\nmore=2"));

// "INDENT" finds "Indent", and the line keeps its spelling "Indent=2"; the new key keeps the
// spelling it was given and goes after the section's last key; Sections gives the spelling from
// the file.
TEST(IniFile, NamesIgnoreCaseAndKeepTheirSpelling) {
  IniFile ini;
  ini.LoadFromText("[Formatter]\nIndent=4\n");
  EXPECT_EQ(ini.ReadInteger("FORMATTER", "indent", 0), 4);
  EXPECT_TRUE(ini.SectionExists("formatter"));
  EXPECT_TRUE(ini.ValueExists("formatter", "INDENT"));
  ini.WriteInteger("formatter", "INDENT", 2);
  ini.WriteBool("fORMATTER", "AlignValues", true);
  EXPECT_EQ(ini.ToText(), "[Formatter]\nIndent=2\nAlignValues=1\n");
  EXPECT_EQ(ini.Sections(), Lines{"Formatter"});
}

// "Big" is written last yet lands under Gutter, before Print: a key for an existing section goes
// at that section's end, and new sections follow in the order of their first write.
TEST(IniFile, WritesTypedValuesLocaleFree) {
  IniFile ini;
  ini.WriteInteger("Gutter", "GutterColor", -2147483633);
  ini.WriteBool("Print", "pUseColor", false);
  ini.WriteBool("Print", "pSyntaxPrint", true);
  ini.WriteString("Lexer", "GlobalLexer", "CSS Level 3.lex");
  ini.WriteInteger("Gutter", "Big", 1234567);
  EXPECT_EQ(ini.ToText(),
            "[Gutter]\nGutterColor=-2147483633\nBig=1234567\n[Print]\npUseColor=0\npSyntaxPrint=1\n"
            "[Lexer]\nGlobalLexer=CSS Level 3.lex\n");
  EXPECT_EQ(ini.ReadInteger("Gutter", "GutterColor", 0), -2147483633);
  EXPECT_EQ(ini.ReadString("Lexer", "Missing", "CSS Level 2.lex"), "CSS Level 2.lex");
}

// Expected results of reading one value text three ways.
struct NumberCase {
  const char* value;
  int asInteger;  // read with default 42
  int inRange;    // read with default 42 in 0..3
  int asBool;     // 1 true, 0 false, -1 the default
};

class IniNumbers : public ::testing::TestWithParam<NumberCase> {};

// Where a result is expected, the bool read is given the opposite default, so a fallback on the
// default would fail; where the default is expected, both defaults are tried.
TEST_P(IniNumbers, MalformedOrOutOfRangeGivesTheDefault) {
  const NumberCase& c = GetParam();
  IniFile ini;
  ini.LoadFromText(std::string("[S]\nk=") + c.value + "\n");
  EXPECT_EQ(ini.ReadInteger("S", "k", 42), c.asInteger);
  EXPECT_EQ(ini.ReadInteger("S", "k", 42, 0, 3), c.inRange);
  if (c.asBool < 0) {
    EXPECT_TRUE(ini.ReadBool("S", "k", true));
    EXPECT_FALSE(ini.ReadBool("S", "k", false));
  } else {
    EXPECT_EQ(ini.ReadBool("S", "k", !c.asBool), c.asBool == 1);
  }
}

// For example "4" is a valid integer but outside 0..3, so the range read gives 42 while the bool
// read gives true; "  2  " shows blanks are trimmed and "\"1\"" shows quotes are removed before
// parsing; the twenty-digit value falls back even for the bool read.
INSTANTIATE_TEST_SUITE_P(Values, IniNumbers,
                         ::testing::Values(NumberCase{"0", 0, 0, 0}, NumberCase{"3", 3, 3, 1},
                                           NumberCase{"  2  ", 2, 2, 1}, NumberCase{"+1", 1, 1, 1},
                                           NumberCase{"4", 4, 42, 1}, NumberCase{"-1", -1, 42, 1},
                                           NumberCase{"-2147483648", INT_MIN, 42, 1},
                                           NumberCase{"2147483648", 42, 42, 1},  // beyond int, still non-zero
                                           NumberCase{"99999999999999999999", 42, 42, -1}, NumberCase{"", 42, 42, -1},
                                           NumberCase{"abc", 42, 42, -1}, NumberCase{"12abc", 42, 42, -1},
                                           NumberCase{"1.5", 42, 42, -1}, NumberCase{"1,5", 42, 42, -1},
                                           NumberCase{"0x10", 42, 42, -1}, NumberCase{"-", 42, 42, -1},
                                           NumberCase{"+-1", 42, 42, -1}, NumberCase{"1 2", 42, 42, -1},
                                           NumberCase{"true", 42, 42, -1}, NumberCase{"\"1\"", 1, 1, 1}));

// Any value without a line break reads back as written, in a file that is
// saved and loaded again.
TEST(IniFile, EveryValueSurvivesARoundTrip) {
  // Loading trims blanks and strips quotes, so values such as " lead" or "\"quoted\"" come back
  // only if the writer encodes them in a way the loader undoes.
  for (std::string value : {"", " lead", "trail ", "\t", "\"quoted\"", "\"", "\"\"", "\"open", "a=b", "; not a comment",
                            "[not a section]", "x\"y\""}) {
    IniFile ini;
    ini.WriteString("S", "k", value);
    IniFile again;
    again.LoadFromText(ini.ToText());
    EXPECT_EQ(again.ReadString("S", "k", "missing"), value) << ini.ToText();
  }
  // A value that needs no protection is written bare.
  IniFile ini;
  ini.WriteString("S", "k", "plain value");
  EXPECT_EQ(ini.ToText(), "[S]\nk=plain value\n");  // written as it is
}

// Each refused key, section or value throws std::invalid_argument before anything changes, which
// the final check on the text confirms.
TEST(IniFile, RefusesNamesAndValuesItCouldNotGiveBack) {
  IniFile ini;
  ini.LoadFromText("[S]\nk=v\n");
  for (const char* key : {"", "a=b", " a", "a ", "[a", ";a", "#a", "a\nb", "a\rb"})
    EXPECT_THROW(ini.WriteString("S", key, "x"), std::invalid_argument) << key;
  for (const char* section : {"a]b", "a\nb", " a"}) EXPECT_THROW(ini.WriteInteger(section, "k", 1), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", "k", "one\ntwo"), std::invalid_argument);
  EXPECT_THROW(ini.WriteString("S", "k", "one\r"), std::invalid_argument);
  EXPECT_EQ(ini.ToText(), "[S]\nk=v\n");
}

// WrapAt changes in place after its comment line, rewriting Indent with its own value changes
// nothing, the unknown section and its "odd line" stay, and a new section goes at the end of the
// file.
TEST(IniFile, KeepsUnknownSectionsAndCommentsWhenWriting) {
  IniFile ini;
  ini.LoadFromText(
      "; settings\n[Formatter]\nIndent=4\n; the wrap column\nWrapAt=60\n\n"
      "[ToolBars_Main]\nDockPos=3\nodd line\n\n[Lexer]\nOutputLevel=0\n");
  ini.WriteInteger("Formatter", "WrapAt", 80);
  ini.WriteInteger("Formatter", "Indent", 4);
  ini.WriteBool("Formatter", "AddEmptyLines", false);  // after the last key, before the blank line
  ini.WriteString("Internal", "LivetimeEntry", "30");
  EXPECT_EQ(ini.ToText(),
            "; settings\n[Formatter]\nIndent=4\n; the wrap column\nWrapAt=80\nAddEmptyLines=0\n\n"
            "[ToolBars_Main]\nDockPos=3\nodd line\n\n[Lexer]\nOutputLevel=0\n[Internal]\nLivetimeEntry=30\n");
}

// When the last line has no break, the file's own break is added to it before the new lines, which
// all use that break too.
TEST(IniFile, AddedLinesFollowTheFilesLineBreaks) {
  IniFile crlf;
  crlf.LoadFromText("[A]\r\na=1");  // no break after the last line
  crlf.WriteString("A", "b", "2");
  crlf.WriteString("B", "c", "3");
  EXPECT_EQ(crlf.ToText(), "[A]\r\na=1\r\nb=2\r\n[B]\r\nc=3\r\n");
  IniFile lf;
  lf.LoadFromText("[A]\na=1");
  lf.WriteString("B", "c", "3");
  EXPECT_EQ(lf.ToText(), "[A]\na=1\n[B]\nc=3\n");
}

// ReadSection lists the keys of every part in file order, duplicates included, while ReadString
// and WriteString use the first entry only.
TEST(IniFile, RepeatedSectionsMergeIntoTheFirstAndTheFirstKeyCounts) {
  IniFile ini;
  ini.LoadFromText("[A]\nk=1\n[B]\nb=1\n[a]\nk=2\nc=3\n");
  EXPECT_EQ(ini.Sections(), (Lines{"A", "B"}));
  EXPECT_EQ(ini.ReadString("A", "k", ""), "1");
  EXPECT_EQ(ini.ReadString("A", "c", ""), "3");
  EXPECT_EQ(ini.ReadSection("a"), (Lines{"k", "k", "c"}));
  ini.WriteString("A", "k", "9");  // sets the first only
  EXPECT_EQ(ini.ReadSectionValues("A"), (Lines{"k=9", "k=2", "c=3"}));
  ini.DeleteKey("A", "K");  // every entry of the key
  EXPECT_FALSE(ini.ValueExists("A", "k"));
  // Each part stays where it was; a new key goes after the section's last part.
  ini.WriteString("a", "n", "4");
  EXPECT_EQ(ini.ReadSectionValues("A"), (Lines{"c=3", "n=4"}));
  EXPECT_EQ(ini.ToText(), "[A]\n[B]\nb=1\n[a]\nc=3\nn=4\n");
  ini.EraseSection("A");  // every part
  EXPECT_EQ(ini.ToText(), "[B]\nb=1\n");
}

// Stray text and the "= no key" line stay in the text but are never listed as keys; the case of
// names is ignored for ASCII letters while other bytes must match; erasing a missing section does
// nothing.
TEST(IniFile, SectionOperations) {
  IniFile ini;
  ini.LoadFromText(
      "before=first\n[Bookmarks]\nBookmark0=1,2\n; note\nBookmark1=-1,-1\nstray text\n= no key\n"
      "[/home/u/a\xB4" "1\xB5.css]\nCreated=45000\n[Last]\nx=1\n");
  EXPECT_EQ(ini.Sections(), (Lines{"Bookmarks", "/home/u/a\xB4" "1\xB5.css", "Last"}));
  EXPECT_EQ(ini.ReadSection("Bookmarks"), (Lines{"Bookmark0", "Bookmark1"}));
  EXPECT_EQ(ini.ReadSectionValues("bookmarks"), (Lines{"Bookmark0=1,2", "Bookmark1=-1,-1"}));
  EXPECT_FALSE(ini.ValueExists("", "before"));  // lines before any section are kept, not read
  EXPECT_TRUE(ini.ReadSection("Missing").empty());
  ini.EraseSection("/HOME/U/A\xB4" "1\xB5.CSS");
  ini.EraseSection("Missing");
  EXPECT_FALSE(ini.SectionExists("/home/u/a\xB4" "1\xB5.css"));
  ini.WriteString("/home/u/a\xB4" "1\xB5.css", "Created", "45001");  // comes back at the end
  EXPECT_EQ(ini.ToText(),
            "before=first\n[Bookmarks]\nBookmark0=1,2\n; note\nBookmark1=-1,-1\nstray text\n= no key\n"
            "[Last]\nx=1\n[/home/u/a\xB4" "1\xB5.css]\nCreated=45001\n");
}

// The fixed seed makes a failing round repeatable; sizeof minus one drops the array's closing NUL
// but keeps the one inside it; only the second round trip must be exact, and range reads on every
// key must not crash.
TEST(IniFile, ArbitraryBytesNeverCrashAndASecondRoundTripIsStable) {
  static const char kBytes[] = "[]=;#\" \t\r\nab\xEF\xBB\xBF\xB4\xFF\0";
  const std::string alphabet(kBytes, sizeof kBytes - 1);
  std::mt19937 random(20240601);
  for (int round = 0; round < 2000; ++round) {
    std::string text(random() % 200, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    IniFile ini;
    ini.LoadFromText(text);
    std::string once = ini.ToText();
    for (const std::string& section : ini.Sections())
      for (const std::string& key : ini.ReadSection(section)) (void)ini.ReadInteger(section, key, 0, -5, 5);
    IniFile again;
    again.LoadFromText(once);
    ASSERT_EQ(again.ToText(), once) << testing::PrintToString(text);
  }
}

// A 1 MiB value and a 1 MiB line of "[" characters load and write back unchanged.
TEST(IniFile, VeryLongLines) {
  std::string value(1 << 20, 'v');
  std::string text = "[S]\nk=" + value + "\n" + std::string(1 << 20, '[') + "\n";
  IniFile ini;
  ini.LoadFromText(text);
  EXPECT_EQ(ini.ReadString("S", "k", ""), value);
  EXPECT_EQ(ini.ToText(), text);
}

class IniFileOnDisk : public ::testing::Test {
protected:
  void SetUp() override {
    // The process id in the folder name keeps test runs at the same time apart; TearDown removes
    // the folder with all it holds.
    dir_ = fs::temp_directory_path() / ("stylewick-ini-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }
  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  fs::path dir_;
};

// The BOM and the CRLF breaks survive LoadFromFile and SaveToFile, and "heigth" finds "Heigth"
// while ignoring case.
TEST_F(IniFileOnDisk, SavesAndLoadsTheSameBytes) {
  const std::string text = "\xEF\xBB\xBF[Style]\r\nTheme=Default\r\nHeigth=580\r\n";
  WriteFileAtomically(Path("config.cfg"), text);
  IniFile ini;
  ini.LoadFromFile(Path("config.cfg"));
  EXPECT_EQ(ini.ReadInteger("style", "heigth", 0), 580);
  ini.SaveToFile(Path("copy.cfg"));
  EXPECT_EQ(ReadFileBytes(Path("copy.cfg")), text);
}

// A missing file loads as empty and replaces what was loaded before, while a failing load throws
// FileError and keeps the earlier contents.
TEST_F(IniFileOnDisk, MissingFileIsEmptyAndFailuresAreFileErrors) {
  IniFile ini;
  ini.LoadFromText("[Kept]\nk=1\n");
  ini.LoadFromFile(Path("missing.cfg"));
  EXPECT_TRUE(ini.Sections().empty());

  ini.LoadFromText("[Kept]\nk=1\n");
  EXPECT_THROW(ini.LoadFromFile(dir_.string()), FileError);  // a folder
  EXPECT_EQ(ini.ReadInteger("Kept", "k", 0), 1);             // contents unchanged
  EXPECT_THROW(ini.SaveToFile(Path("no/such/folder/config.cfg")), FileError);
}

}  // namespace
}  // namespace stylewick
