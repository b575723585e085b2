/*
 * Checks how highlighter definitions are read from INI-like text, written back, and loaded from
 * and saved to files. ReadHighlightDefinition fills Info from the [Highlighter] keys. It builds
 * the Root tree from [Range] sections linked by Parent keys, and hangs each [Keywords] group on
 * the range its Range key names. Problems it can step past go to an optional warnings list; fatal
 * ones go to error and leave the target as it was. HighlightDefinitionText writes a definition
 * back, and Load/SaveHighlightDefinition add file access, prefixing errors with the file name.
 */
#include "editor/core/highlight_definition.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "config_test_fixture.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;

// The shipped definitions, found from this file's place in the source tree.
std::string ShippedFile(const std::string& name) {
  // __FILE__ is the path of this source, so three levels up from its folder reach the top of the
  // tree, where data/css holds the definitions; lexically_normal folds the ".." steps without
  // touching the disk.
  return (fs::path(__FILE__).parent_path() / "../../../data/css" / name).lexically_normal().string();
}

// Depth-first search, parent before children, in file order; returns the first range whose name
// matches exactly, case included, or nullptr when none does.
const HighlightRange* FindRange(const HighlightRange& range, const std::string& name) {
  if (range.Name == name) return &range;
  for (const HighlightRange& child : range.Ranges)
    if (const HighlightRange* found = FindRange(child, name)) return found;
  return nullptr;
}

// Visits every range through ForEachRange and overwrites result on each match, so when two ranges
// hold a group of that name the one visited last wins; nullptr when no group matches. The pointer
// is valid only while definition lives.
const HighlightKeywordGroup* FindGroup(const HighlightDefinition& definition, const std::string& name) {
  const HighlightKeywordGroup* result = nullptr;
  ForEachRange(definition.Root, [&](const HighlightRange& range) {
    for (const HighlightKeywordGroup& group : range.KeywordGroups)
      if (group.Name == name) result = &group;
  });
  return result;
}

// Every section and key, with CRLF line ends, a byte-order mark, comments,
// keys in any case, sections in an order that refers forward and things
// the reader does not know.
const char* const kFullDefinition =
    "\xEF\xBB\xBF; a comment\r\n"
    "stray=before any section\r\n"
    "[Highlighter]\r\n"
    "Name = Sample \r\n"
    "Description=A test definition\r\n"
    "FileExtensions=css;scss\r\n"
    "VersionMajor=2\r\n"
    "versionminor=7\r\n"
    "Date=2024-05-06 07:08:09\r\n"
    "Author=An Author\r\nEmail=a@example.org\r\nWeb=https://example.org\r\n"
    "Copyright=none\r\nCompany=Co\r\nRemark=Just a test\r\n"
    "Future=ignored\r\n"
    "\r\n"
    "[Keywords Properties]\r\n"
    "Range=Names\r\n"
    "Foreground=navy\r\n"
    "Style=bold, underline\r\n"
    "Words=color background\r\n"
    "WORDS=margin\r\n"
    "[Range Names]\r\n"
    "Parent=Blocks\r\n"
    "Kind=property\r\n"
    "[Range Root]\r\n"
    "Kind=root\r\n"
    "Foreground=#000000\r\n"
    "Background=#fff\r\n"
    "NumberForeground=#FF0000\r\n"
    "NumberStyle=3\r\n"
    "# another comment\r\n"
    "[Range Blocks]\r\n"
    "Parent=root\r\n"
    "Kind=Block\r\n"
    "Background=buttonface\r\n"
    "Style=italic strike-out\r\n"
    "[Range Colours]\r\n"
    "Parent=Blocks\r\n"
    "Kind=colour\r\n"
    "Foreground=default\r\n"
    "[Unknown section]\r\n"
    "anything=goes\r\n";

// Each expectation below follows from one part of kFullDefinition. The stray key, the unknown key
// and the unknown section must be passed over quietly, since the warnings list has to stay empty.
TEST(HighlightDefinition, ReadsEverySection) {
  HighlightDefinition d;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(ReadHighlightDefinition(kFullDefinition, d, error, &warnings)) << error;
  EXPECT_TRUE(warnings.empty()) << warnings.front();

  const HighlightInfo& info = d.Info;
  // The spaces around the value of Name are trimmed.
  EXPECT_EQ(info.Name, "Sample");
  EXPECT_EQ(info.Description, "A test definition");
  EXPECT_EQ(info.FileExtensions, "css;scss");
  EXPECT_EQ(info.VersionMajor, 2);
  // The lower-case key versionminor still fills VersionMinor, so keys match without regard to
  // case.
  EXPECT_EQ(info.VersionMinor, 7);
  EXPECT_EQ(info.Date, "2024-05-06 07:08:09");
  EXPECT_EQ(info.Author, "An Author");
  EXPECT_EQ(info.Email, "a@example.org");
  EXPECT_EQ(info.Web, "https://example.org");
  EXPECT_EQ(info.Copyright, "none");
  EXPECT_EQ(info.Company, "Co");
  EXPECT_EQ(info.Remark, "Just a test");

  const HighlightRange& root = d.Root;
  EXPECT_EQ(root.Name, "Root");
  EXPECT_EQ(root.Kind, HighlightRangeKind::Root);
  // #fff is the short form with each digit doubled, so it equals #ffffff; Style was not given and
  // stays 0.
  EXPECT_EQ(root.Text, (HighlightAttributes{0x000000, 0xFFFFFF, 0}));
  // Colours are stored with red in the low byte: #FF0000 becomes 0x0000FF. NumberStyle takes the
  // style as a number, and 3 reads as Bold plus Italic; no number background was given, so it is
  // NoColor.
  EXPECT_EQ(root.Numbers, (HighlightAttributes{0x0000FF, NoColor, hglstyle::Bold | hglstyle::Italic}));
  // Root is the one range without a Parent key, though it is not first in the file; Blocks names
  // it as root, so Parent values match range names without regard to case.
  ASSERT_EQ(root.Ranges.size(), 1u);

  const HighlightRange& blocks = root.Ranges[0];
  EXPECT_EQ(blocks.Kind, HighlightRangeKind::Block);
  // A named system colour is kept as a reference, not turned into a fixed value.
  EXPECT_EQ(blocks.Text.Background, SystemColorReference(syscolor::ButtonFace));
  // Style words may be split by spaces, as here, or by a comma, as in the keyword group.
  EXPECT_EQ(blocks.Text.Style, hglstyle::Italic | hglstyle::StrikeOut);
  ASSERT_EQ(blocks.Ranges.size(), 2u);  // in file order
  // Names comes first although its section appears before the Blocks section it names as parent.
  EXPECT_EQ(blocks.Ranges[0].Name, "Names");
  // Kind=colour is read as Color.
  EXPECT_EQ(blocks.Ranges[1].Kind, HighlightRangeKind::Color);
  // Foreground=default reads as NoColor.
  EXPECT_EQ(blocks.Ranges[1].Text.Foreground, NoColor);

  const HighlightRange& names = blocks.Ranges[0];
  EXPECT_EQ(names.Kind, HighlightRangeKind::Property);
  ASSERT_EQ(names.KeywordGroups.size(), 1u);
  const HighlightKeywordGroup& group = names.KeywordGroups[0];
  EXPECT_EQ(group.Name, "Properties");
  // The named colour navy lands as 0x800000, in the same red-low order as the hex colours.
  EXPECT_EQ(group.Attributes, (HighlightAttributes{0x800000, NoColor, hglstyle::Bold | hglstyle::Underline}));
  // Words and WORDS both add to one list, each value split at spaces, kept in file order.
  EXPECT_EQ(group.Keywords, (std::vector<std::string>{"color", "background", "margin"}));
}

// Round trip on the parsed form: read, write with HighlightDefinitionText, read again and compare.
// The written text may drop comments, the byte-order mark or CR LF line ends, but no parsed value
// may change. The shipped level 3 file is checked alongside the sample.
TEST(HighlightDefinition, WritesWhatItReads) {
  for (const std::string& text : {std::string(kFullDefinition), ReadFileBytes(ShippedFile("CSS Level 3.hgl"))}) {
    HighlightDefinition read;
    std::string error;
    ASSERT_TRUE(ReadHighlightDefinition(text, read, error)) << error;
    HighlightDefinition again;
    ASSERT_TRUE(ReadHighlightDefinition(HighlightDefinitionText(read), again, error)) << error;
    EXPECT_EQ(again, read);
  }
}

// Kind=nesting is no known kind: the range gets None and one warning, yet the word is kept so
// writing puts it back. R has no Kind key and raises no warning.
TEST(HighlightDefinition, KeepsAnUnknownKindForWritingBack) {
  HighlightDefinition d;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(ReadHighlightDefinition("[Range R]\n[Range N]\nParent=R\nKind=nesting\n", d, error, &warnings));
  EXPECT_EQ(d.Root.Ranges[0].Kind, HighlightRangeKind::None);
  EXPECT_NE(HighlightDefinitionText(d).find("Kind=nesting"), std::string::npos);
  EXPECT_EQ(warnings.size(), 1u);
}

// Five bad values, one warning each: VersionMajor=one, #12345G, the word heavy, NumberStyle=16 and
// a second Kind=root. Each leaves its default in place, while the good parts, such as bold, still
// apply.
TEST(HighlightDefinition, ValuesItCannotReadKeepTheirDefaultsWithAWarning) {
  HighlightDefinition d;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(ReadHighlightDefinition("[Highlighter]\nVersionMajor=one\n"
                                      "[Range R]\nForeground=#12345G\nStyle=bold heavy\nNumberStyle=16\n"
                                      "[Range Inner]\nParent=R\nKind=root\n",
                                      d, error, &warnings))
      << error;
  EXPECT_EQ(d.Info.VersionMajor, 0);
  EXPECT_EQ(d.Root.Text.Foreground, NoColor);
  EXPECT_EQ(d.Root.Text.Style, hglstyle::Bold);
  EXPECT_EQ(d.Root.Numbers.Style, 0);
  EXPECT_EQ(d.Root.Ranges[0].Kind, HighlightRangeKind::None);  // only one root
  ASSERT_EQ(warnings.size(), 5u);
  // Warnings begin with the line of the input they come from; VersionMajor sits on the second
  // line.
  EXPECT_EQ(warnings[0].rfind("line 2:", 0), 0u) << warnings[0];
}

// One input that must be refused, with a piece of the error text it must produce.
struct MalformedCase {
  const char* text;
  const char* error;  // a part of the error text
};

class MalformedDefinition : public ::testing::TestWithParam<MalformedCase> {};

TEST_P(MalformedDefinition, IsRefusedWithAClearErrorAndNoChange) {
  HighlightDefinition d;
  d.Info.Name = "before";
  std::string error;
  EXPECT_FALSE(ReadHighlightDefinition(GetParam().text, d, error));
  EXPECT_NE(error.find(GetParam().error), std::string::npos) << error;
  EXPECT_EQ(d.Info.Name, "before");
}

// Cases: no range at all, bytes that are not UTF-8, and a header without its closing bracket. Then
// a line without '=' or with an empty key, and sections without a name. Then range names, or
// keyword group names, that differ only in case, and two ranges without Parent. Last, Parent keys
// that loop, with or without a root, and a Parent or Range that names no range.
INSTANTIATE_TEST_SUITE_P(
    Cases, MalformedDefinition,
    ::testing::Values(MalformedCase{"", "defines no range"},
                      MalformedCase{"[Highlighter]\nName=x\n", "defines no range"},
                      MalformedCase{"[Range R]\nName=\xC3(\n", "not UTF-8"},
                      MalformedCase{"[Range R\n", "line 1: a section header without"},
                      MalformedCase{"[Range R]\njust words\n", "line 2:"},
                      MalformedCase{"[Range R]\n=value\n", "line 2:"},
                      MalformedCase{"[Range]\n", "without a name"},
                      MalformedCase{"[Keywords ]\n", "without a name"},
                      MalformedCase{"[Range R]\n[Range r]\n", "line 2: a second range"},
                      MalformedCase{"[Range A]\n[Range B]\n", "is the root already"},
                      MalformedCase{"[Range A]\nParent=B\n[Range B]\nParent=A\n", "none is the root"},
                      MalformedCase{"[Range R]\n[Range A]\nParent=B\n[Range B]\nParent=A\n", "loop of Parent keys"},
                      MalformedCase{"[Range R]\n[Range A]\nParent=Missing\n", "names a Parent that is not a range"},
                      MalformedCase{"[Range R]\n[Keywords K]\nWords=a\n", "names no Range"},
                      MalformedCase{"[Range R]\n[Keywords K]\nRange=Other\n", "names no Range"},
                      MalformedCase{"[Range R]\n[Keywords K]\nRange=R\n[Keywords k]\nRange=R\n", "a second keyword group"}));

// Builds a chain R0 to R40, each range's parent the one before, 41 levels in all; the reader
// refuses it as too deep rather than walking it.
TEST(HighlightDefinition, RefusesNestingTooDeepToWalk) {
  std::string text = "[Range R0]\n";
  for (int i = 1; i <= 40; ++i)
    text += "[Range R" + std::to_string(i) + "]\nParent=R" + std::to_string(i - 1) + "\n";
  HighlightDefinition d;
  std::string error;
  EXPECT_FALSE(ReadHighlightDefinition(text, d, error));
  EXPECT_NE(error.find("deeper than"), std::string::npos) << error;
}

// Load names the file in its errors and names a nameless definition after its file; Save and Load
// together round trip a definition.
TEST(HighlightDefinition, LoadsAndSavesFiles) {
  TemporaryFolder folder;
  HighlightDefinition d;
  std::string error;
  EXPECT_FALSE(LoadHighlightDefinition(folder.Path("missing.hgl"), d, error));
  // A missing file fails, and the error names it.
  EXPECT_NE(error.find("missing.hgl"), std::string::npos) << error;

  WriteFileAtomically(folder.Path("broken.hgl"), "[Range R]\nnonsense\n");
  EXPECT_FALSE(LoadHighlightDefinition(folder.Path("broken.hgl"), d, error));
  // Parse errors carry the file name before the line of the input.
  EXPECT_NE(error.find("broken.hgl: line 2:"), std::string::npos) << error;

  // A definition without a name is named after its file.
  WriteFileAtomically(folder.Path("My colours.hgl"), "[Range R]\n");
  ASSERT_TRUE(LoadHighlightDefinition(folder.Path("My colours.hgl"), d, error)) << error;
  // The name is the file name without its .hgl extension.
  EXPECT_EQ(d.Info.Name, "My colours");

  d.Info.Remark = "two\nlines";  // written on one line
  d.Root.KeywordGroups.push_back({"Words", {0x102030, NoColor, hglstyle::Italic}, {"a", "b"}});
  // Saves the definition with a keyword group added on Root and the name taken from the file
  // above.
  SaveHighlightDefinition(folder.Path("saved.hgl"), d);
  HighlightDefinition loaded;
  ASSERT_TRUE(LoadHighlightDefinition(folder.Path("saved.hgl"), loaded, error)) << error;
  // The newline inside Remark comes back as a space.
  EXPECT_EQ(loaded.Info.Remark, "two lines");
  // With Remark restored, everything else must match, the added group included.
  loaded.Info.Remark = d.Info.Remark;
  EXPECT_EQ(loaded, d);
}

class ShippedDefinition : public ::testing::TestWithParam<int> {};

// Each shipped level must load with no warnings, carry its own name and a description, hold every
// range kind the highlighter styles and each named keyword group, and list properties by level.
TEST_P(ShippedDefinition, LoadsCleanlyWithTheKeywordsOfItsLevel) {
  const std::string name = "CSS Level " + std::to_string(GetParam());
  HighlightDefinition d;
  std::string error;
  std::vector<std::string> warnings;
  ASSERT_TRUE(LoadHighlightDefinition(ShippedFile(name + ".hgl"), d, error, &warnings)) << error;
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  EXPECT_EQ(d.Info.Name, name);
  EXPECT_FALSE(d.Info.Description.empty());

  // The ranges the highlighter styles are all there.
  using K = HighlightRangeKind;
  for (K kind : {K::Comment, K::String, K::Selector, K::Attribute, K::AtRule, K::Block, K::Property, K::Value,
                 K::Url, K::Color, K::Important}) {
    int count = 0;
    // The comparison yields false or true, adding 0 or 1.
    ForEachRange(d.Root, [&](const HighlightRange& r) { count += r.Kind == kind; });
    EXPECT_GE(count, 1) << RangeKindName(kind);
  }
  for (const char* group : {"Properties", "Keyword values", "Colour names", "At-keywords", "Pseudo-classes",
                            "Pseudo-elements", "Elements"}) {
    const HighlightKeywordGroup* found = FindGroup(d, group);
    ASSERT_NE(found, nullptr) << group;
    EXPECT_FALSE(found->Keywords.empty()) << group;
  }
  const auto& properties = FindGroup(d, "Properties")->Keywords;
  auto has = [&](const char* word) { return std::find(properties.begin(), properties.end(), word) != properties.end(); };
  EXPECT_TRUE(has("color"));
  // position must be listed only from level 2 on, and grid-template-columns only at level 3.
  EXPECT_EQ(has("position"), GetParam() >= 2);
  EXPECT_EQ(has("grid-template-columns"), GetParam() >= 3);
  // FindRange matches with case, so the range must carry exactly this name.
  EXPECT_NE(FindRange(d.Root, "Property names"), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Levels, ShippedDefinition, ::testing::Values(1, 2, 3));

}  // namespace
}  // namespace stylewick
