/*
 * Tests three things: the property rows shown for @media, @import and @charset rules, the edits
 * that toggle a medium or set an import URL or a charset, and the list of charset names read from
 * a registry text or from stored lists. Edits are checked by applying them to the text and parsing
 * the result again. The rule text each edit reports must then name a node of the new document. The
 * file tests use a temporary folder split into a user config part and a shared data part.
 */
#include "editor/core/at_rule_rows.h"

#include <gtest/gtest.h>

#include "config_test_fixture.h"
#include "editor/core/config/config_paths.h"
#include "view_fixture.h"

namespace stylewick {
namespace {

using Lines = std::vector<std::string>;
using testing::AnalysedDocument;

// "caption=value" of every row, children indented.
void Flatten(const AtRuleRow& row, const std::string& indent, Lines& out) {
  // Each row becomes one "caption=value" line and each level of children gets two more blanks, so
  // a whole row tree can be compared as a flat list.
  out.push_back(indent + row.Caption + "=" + row.Value);
  for (const AtRuleRow& child : row.Children) Flatten(child, indent + "  ", out);
}

Lines RowsOf(const std::string& text, const std::string& nodeText) {
  AnalysedDocument document(text);
  // A missing node, or a node that is none of these at-rules, gives no target; RowsOf shows that
  // as "(none)".
  std::optional<AtRuleTarget> target = AtRuleTargetOf(document.NodeWithText(nodeText));
  if (!target) return {"(none)"};
  Lines out;
  Flatten(AtRuleRows(*target), "", out);
  return out;
}

// One "medium=Yes/No" line for each entry of kMediaTypes, in that order, with Yes for the media
// named in yes. This is the expected shape of the Medias row's children.
Lines MediumRows(const std::string& indent, std::initializer_list<const char*> yes) {
  Lines out;
  for (const char* medium : kMediaTypes) {
    bool on = std::find_if(yes.begin(), yes.end(), [&](const char* y) { return std::string(y) == medium; }) !=
              yes.end();
    out.push_back(indent + medium + "=" + (on ? "Yes" : "No"));
  }
  return out;
}

Lines Concat(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(AtRuleRows, RowsByKind) {
  // @media lists every medium under Medias, and @import adds a URL row with the bare address taken
  // from url(...). @charset is captioned "Node text" instead of "Full text" and has only a Charset
  // row. Ordinary rules and declarations give no rows.
  EXPECT_EQ(RowsOf("@media screen, print { a { } }", "@media screen, print"),
            Concat({"Full text=@media screen, print", "  Medias="}, MediumRows("    ", {"print", "screen"})));
  EXPECT_EQ(RowsOf("@import url(a.css) print;", "@import url(a.css) print"),
            Concat({"Full text=@import url(a.css) print", "  URL=a.css", "  Medias="}, MediumRows("    ", {"print"})));
  EXPECT_EQ(RowsOf("@charset \"utf-8\";", "@charset \"utf-8\""),
            (Lines{"Node text=@charset \"utf-8\"", "  Charset=utf-8"}));
  EXPECT_EQ(RowsOf("a { color: red }", "a"), Lines{"(none)"});
  EXPECT_EQ(RowsOf("a { color: red }", "color: red"), Lines{"(none)"});
}

// The text after the edit is applied, and the rule's text in it once parsed again.
struct Applied {
  std::string text;
  std::string nodeText;
};

// The span of the original text from StartPos to EndPos is replaced by the edit's text. A missing
// edit becomes "(no edit)", which no expected result equals.
Applied Apply(const std::string& text, const std::optional<AtRuleEdit>& edit) {
  if (!edit) return {"(no edit)", ""};
  std::string result = text;
  result.replace(size_t(edit->StartPos), size_t(edit->EndPos - edit->StartPos), edit->Text);
  return {result, edit->NodeText};
}

struct EditCase {
  const char* text;
  const char* node;
  int medium;  // -1: set the url or charset below instead
  const char* value;
  const char* result;
};

class AtRuleEditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(AtRuleEditTest, TheNewRuleTextReplacesExactlyTheOldOne) {
  const EditCase& c = GetParam();
  AnalysedDocument document(c.text);
  std::optional<AtRuleTarget> target = AtRuleTargetOf(document.NodeWithText(c.node));
  ASSERT_TRUE(target);
  // A medium of -1 means the value is the new URL when the target is an @import rule, and the new
  // charset otherwise.
  std::optional<AtRuleEdit> edit = c.medium >= 0                        ? ToggleMedium(*target, c.medium)
                                   : target->Kind == NodeKind::Import ? SetImportUrl(*target, c.value)
                                                                      : SetCharset(*target, c.value);
  Applied applied = Apply(c.text, edit);
  EXPECT_EQ(applied.text, c.result);
  // Parsed again, the rule reads as the text the edit reported for it.
  AnalysedDocument after(applied.text);
  EXPECT_NE(after.NodeWithText(applied.nodeText), nullptr) << applied.nodeText;
}

// The medium indices the cases pass to ToggleMedium.
constexpr int kAll = 0, kPrint = 5, kScreen = 7;

// Adding a medium appends ", " and its name, and removing the last one leaves "all". Toggling all
// replaces the whole list with "all". Odd spacing and a line break before "{" are rewritten to one
// blank. An @import gains a quoted url(...) when a medium is added. A new URL is trimmed and keeps
// the rule's url() form. A typed quote becomes %22, a line break is dropped, and a quote in a
// charset name is removed.
INSTANTIATE_TEST_SUITE_P(
    Cases, AtRuleEditTest,
    ::testing::Values(
        EditCase{"@media screen {a{}}", "@media screen", kPrint, "", "@media screen, print {a{}}"},
        EditCase{"x{}\n@media  screen ,print\n{a{}}", "@media  screen ,print", kScreen, "", "x{}\n@media print {a{}}"},
        EditCase{"@media print{a{}}", "@media print", kPrint, "", "@media all {a{}}"},
        EditCase{"@media print, tv {a{}}", "@media print, tv", kAll, "", "@media all {a{}}"},
        EditCase{"@import url(a.css);\np{}", "@import url(a.css)", kPrint, "", "@import url(\"a.css\") print;\np{}"},
        EditCase{"@import \"a.css\" print;", "@import \"a.css\" print", kPrint, "", "@import \"a.css\" all;"},
        EditCase{"@import \"a.css\" screen;", "@import \"a.css\" screen", -1, "b.css", "@import \"b.css\" screen;"},
        EditCase{"@import url(a.css);", "@import url(a.css)", -1, " b c.css ", "@import url(\"b c.css\");"},
        // Typed quotes and line breaks cannot end the string early.
        EditCase{"@import 'a.css';", "@import 'a.css'", -1, "x\"y\n.css", "@import \"x%22y.css\";"},
        EditCase{"@charset \"utf-8\";\na{}", "@charset \"utf-8\"", -1, "iso-8859-1", "@charset \"iso-8859-1\";\na{}"},
        EditCase{"@charset \"utf-8\";", "@charset \"utf-8\"", -1, "bad\"name", "@charset \"badname\";"}));

// Toggling is refused on a @charset rule and for the indices -1 and 10, and the URL and charset
// edits fit only their own kind of rule. The target still keeps the node's id.
TEST(AtRuleEdit, ChangesThatDoNotFitTheRuleGiveNothing) {
  AnalysedDocument document("@charset \"a\";\n@media print { }\n");
  std::optional<AtRuleTarget> charset = AtRuleTargetOf(document.NodeWithText("@charset \"a\""));
  std::optional<AtRuleTarget> media = AtRuleTargetOf(document.NodeWithText("@media print"));
  ASSERT_TRUE(charset && media);
  EXPECT_FALSE(ToggleMedium(*charset, kPrint));
  EXPECT_FALSE(ToggleMedium(*media, -1));
  EXPECT_FALSE(ToggleMedium(*media, 10));
  EXPECT_FALSE(SetImportUrl(*media, "a.css"));
  EXPECT_FALSE(SetCharset(*media, "utf-8"));
  EXPECT_EQ(media->NodeId, document.IdOf("@media print"));
}

TEST(CharsetNames, SecondWordOfEveryNameLine) {
  // Only lines whose first word, after leading blanks, is exactly "Name:" count, and their second
  // word is taken, so anything after it is dropped. A bare "Name:" line gives nothing, and a name
  // that comes twice is listed once.
  const char* registry =
      "Name: US-ASCII                                             [RFC2046]\r\n"
      "Alias: iso-ir-6\n"
      "   Name:   ISO-8859-1\t(preferred)\n"
      "Name: US-ASCII\n"
      "Name:\n"
      "Names: not-this-one\n"
      "Description: Name: nor-this\n";
  EXPECT_EQ(CharsetNamesFromRegistry(registry), (Lines{"US-ASCII", "ISO-8859-1"}));
  // The current name is appended only when the list lacks it, and an empty name is not added.
  EXPECT_EQ(CharsetChoices({"a", "b"}, "c"), (Lines{"a", "b", "c"}));
  EXPECT_EQ(CharsetChoices({"a", "b"}, "b"), (Lines{"a", "b"}));
  EXPECT_EQ(CharsetChoices({}, ""), Lines{});
}

class CharsetFilesTest : public ::testing::Test {
protected:
  void Write(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    WriteFileAtomically(path, text);
  }
  TemporaryFolder temp;
  // User settings go under config and the shipped data under share, so the tests can see which
  // side a list was written to.
  ConfigPaths paths{temp.Path("config"), temp.Path("share")};
  std::string own = temp.Path("config/charsets.txt");
  std::string shipped = temp.Path("share/data/charsets.txt");
  std::string registry = temp.Path("share/data/character-sets.txt");
};

TEST_F(CharsetFilesTest, TheListIsBuiltOnceIntoTheUsersFolderNeverIntoTheData) {
  // With no user list, no shipped list and no registry, the list is empty.
  EXPECT_TRUE(LoadCharsetNames(paths).empty());
  Write(registry, "Name: UTF-8\nName: windows-1252 [x]\n");
  EXPECT_EQ(LoadCharsetNames(paths), (Lines{"UTF-8", "windows-1252"}));
  // The names built from the registry are stored in the user's file, one per line with "\n", and
  // the data folder gets no copy.
  EXPECT_EQ(ReadFileBytes(own), "UTF-8\nwindows-1252\n");
  EXPECT_FALSE(FileExists(shipped));

  // The user's file is read with blanks, CR and empty lines dropped.
  Write(own, "KOI8-R\r\n\r\n UTF-8 \n");  // the user's copy wins from now on
  EXPECT_EQ(LoadCharsetNames(paths), (Lines{"KOI8-R", "UTF-8"}));
}

TEST_F(CharsetFilesTest, AShippedListIsReadWithoutCopying) {
  // A shipped list is preferred over the registry and is read from the data folder without being
  // copied into the user's folder.
  Write(shipped, "ISO-8859-2\n");
  Write(registry, "Name: UTF-8\n");
  EXPECT_EQ(LoadCharsetNames(paths), Lines{"ISO-8859-2"});
  EXPECT_FALSE(FileExists(own));
}

}  // namespace
}  // namespace stylewick
