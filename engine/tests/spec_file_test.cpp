/*
 * Tests the loading of a specification file from the test data spec folder. The fixture loads
 * main.lex into a new TCssRoot before each test, and each test reads the result back through the
 * root's parsed specification and its dictionary. The tests cover property keys, sections,
 * descriptors of at-rules, include expansion, value lists read from files, and completion rows. A
 * failed load must throw and leave the previous dictionary and callback untouched. Screen fonts
 * come from a process-wide font provider, which a test swaps in and restores.
 */
#include "engine/spec_file.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "engine/dictionary.h"
#include "engine/document.h"
#include "engine/value_list.h"
#include "services/file_io.h"

namespace stylewick {
namespace {

namespace fs = std::filesystem;
// Folder holding main.lex and the inc, lists and groups folders that it refers to.
const std::string kSpec = STYLEWICK_TEST_DATA "/spec";

class SpecFile : public ::testing::Test {
protected:
  void SetUp() override { LoadDictionary(doc_, kSpec + "/main.lex"); }
  // The dictionary is reached through the parsed specification held by the root, so it reflects
  // the most recent successful LoadDictionary.
  const TAttributesList& Dict() const { return doc_.Dictionary().Dictionary(); }
  TCssRoot doc_;
};

TEST_F(SpecFile, DefinitionsGetEveryKey) {
  // Lookup ignores case, and any of the definition's three names finds it.
  const TAttribut* margin = Dict().FindDefinition("MARGIN-TOP");
  ASSERT_NE(margin, nullptr);
  EXPECT_EQ(margin->Names, (std::vector<std::string>{"margin", "margin-right", "margin-top"}));
  // Each type is kept as written and followed by one space, including the last one.
  EXPECT_EQ(margin->Types, "^-?[0-9.]+(px|em)$ decimal-all ^#[0-9a-f]\\x7b3\\x7d$ ");
  EXPECT_EQ(margin->Enum, "auto,none,dotted,solid,inherit,\"small caps\",\"x y\"");
  EXPECT_EQ(margin->EnumAutocomplete, "serif,sans-serif,monospace");
  EXPECT_TRUE(margin->Multiple);
  EXPECT_EQ(margin->MaxValues, 4);
  EXPECT_EQ(margin->MinValues, 0);
  EXPECT_EQ(margin->Update, 2);
  EXPECT_EQ(margin->SortValues, 2);
  EXPECT_EQ(margin->Revertable, 1);
  EXPECT_TRUE(margin->ReadOnly);
  EXPECT_TRUE(margin->Hidden);
  EXPECT_EQ(margin->About, "\"Space outside the border\"");
  // AboutText is empty for a hidden definition even though its About is set.
  EXPECT_EQ(Dict().AboutText("margin"), "");  // hidden
  EXPECT_EQ(Dict().HelpURL("margin"), "https://help.example/margin.html");
  EXPECT_EQ(Dict().HelpFilePath("margin"), "props/margin.html");
  ASSERT_NE(Dict().FindDefinition("color"), nullptr);  // from the include
  EXPECT_EQ(Dict().AboutText("color"), "The text colour");
}

TEST_F(SpecFile, SectionsFillTheDictionary) {
  const TAttributesList& d = Dict();
  // Units lines keep their "name=types" form and the order of the file.
  EXPECT_EQ(doc_.Dictionary().Units,
            (std::vector<std::string>{"length=^-?[0-9.]+(px|em)$", "integer=decimal-all", "colour=^#[0-9a-f]\\x7b3\\x7d$"}));
  EXPECT_EQ(d.GenericFonts, "serif sans-serif monospace");
  EXPECT_EQ(d.PseudoElements, "before after first-line");
  EXPECT_EQ(d.AtKeywordKind("import"), atkind::AllowLine);
  EXPECT_EQ(d.AtKeywordKind("namespace"), atkind::DenyLine);
  EXPECT_EQ(d.AtKeywordKind("page"), atkind::IgnoreBlock);
  EXPECT_EQ(d.UnknownKeywordMode, unknownmode::NoReset);
  EXPECT_EQ(d.ShorthandParts("margin"), "margin-top, margin-right");
  ASSERT_NE(d.FindShorthand("font"), nullptr);
  // A shorthand can be listed with empty parts, as font and border are here.
  EXPECT_EQ(d.FindShorthand("font")->Parts, "");
  EXPECT_EQ(d.FindShorthand("border")->Parts, "");
  ASSERT_NE(d.SpecialRuleFor("@page :first"), nullptr);
  EXPECT_EQ(d.SpecialRuleFor("@page :first")->LimitedBy, "margin, size");
  EXPECT_EQ(d.SpecialRuleFor("@page")->PseudoClasses, "first left right");
  EXPECT_TRUE(d.SpecialRuleFor("@page")->AcceptsProperties);
  // Only one special rule is stored, yet both the plain "@page" and "@page :first" find a rule.
  EXPECT_EQ(d.SpecialRules().size(), 1u);
  EXPECT_TRUE(d.HasDynamicProperties("margin"));
  // The group file path is compared in its lexically normalised form.
  EXPECT_EQ(d.GroupFilePath(), fs::path(kSpec + "/groups/levels.group").lexically_normal().string());
  EXPECT_EQ(doc_.DictionaryFileName, kSpec + "/main.lex");
}

TEST_F(SpecFile, DescriptorRulesDefineDescriptorsOfTheirAtRuleOnly) {
  const TAttributesList& d = Dict();
  // Descriptor lookup ignores the case of the at-rule name. Descriptors are not found as
  // properties, and a descriptor of one at-rule is not found under another.
  const TAttribut* src = d.FindDescriptor("@FONT-FACE", "font-display");
  ASSERT_NE(src, nullptr);
  EXPECT_EQ(src->Names, (std::vector<std::string>{"font-display", "src"}));
  EXPECT_EQ(src->Types, "^-?[0-9.]+(px|em)$ ");
  EXPECT_EQ(src->Enum, "swap");
  EXPECT_EQ(d.FindDefinition("font-display"), nullptr);
  EXPECT_EQ(d.FindDescriptor("@font-face", "color"), nullptr);
  EXPECT_EQ(d.FindDescriptor("@page", "src"), nullptr);
  EXPECT_TRUE(d.HasDescriptors("@swash"));
  EXPECT_FALSE(d.HasDescriptors("@page"));
  ASSERT_NE(d.FindDescriptor("@swash", "any-name"), nullptr);  // a lone "*" names everything here
  EXPECT_EQ(d.FindDescriptor("@swash", "any-name")->Types, "decimal-all ");
  // Two descriptor definitions: the one with two names under @font-face and the "*" definition
  // under @swash.
  EXPECT_EQ(d.DescriptorDefinitions().size(), 2u);
}

TEST_F(SpecFile, IncludeLinesAreExpandedOnce) {
  // Source is the text after include expansion. Included content is inlined, a missing include
  // becomes a comment naming its normalised path, and "never/expanded.lex" stays as written.
  std::string parsed = doc_.Dictionary().Source;
  EXPECT_NE(parsed.find("color { enum: red, blue;"), std::string::npos);
  EXPECT_NE(parsed.find("/* @include directive ignored while file \"" +
                        fs::path(kSpec + "/inc/missing.lex").lexically_normal().string() + "\" was not found */"),
            std::string::npos);
  EXPECT_NE(parsed.find("@include \"never/expanded.lex\";"), std::string::npos);
}

TEST_F(SpecFile, ValueListsFromFiles) {
  // A list read from a file is joined with commas after it is split, so "courier new" becomes two
  // entries; &dynamic leaves the screen list empty.
  EXPECT_EQ(Dict().FindDefinition("font-family")->Enum, "arial,courier,new,times:,x!y");
  EXPECT_EQ(Dict().FindDefinition("font-size")->Enum, "X");
  EXPECT_EQ(Dict().FindDefinition("screen")->Enum, "");  // &dynamic only means something for the font lists
}

// Each row reads lists/fonts.txt below kSpec under different options. Option names ignore case, a
// missing file gives "", and last-char cuts the text at its character, so nothing after "#"
// remains in the last row.
TEST(ValueList, OptionsTable) {
  struct Case {
    const char* value;
    const char* result;
  } cases[] = {
      {"url(lists/fonts.txt) no-parse", "Arial ;  courier new;\r\n# comment; Wingdings ;times: x!y\n"},
      {"url(lists/fonts.txt) relpace-returns-only", "Arial ;  courier new; # comment; Wingdings ;times: x!y "},
      {"url(lists/fonts.txt) delimited-by(\";\") trim-left", "Arial  courier new # comment Wingdings  times: x!y "},
      {"URL(lists/fonts.txt) DELIMITED-BY(\";\") TRIM CAPITALIZE", "Arial Courier New # Comment Wingdings Times: X!y"},
      {"url(lists/fonts.txt) delimited-by() trim", "Arial ;  courier new; # comment; Wingdings ;times: x!y"},
      {"url(lists/missing.txt) no-parse", ""},
      {"url(lists/fonts.txt) last-char(\"#\") delimited-by(';') trim;", "Arial courier new"},
  };
  TURLParser parser(kSpec);
  for (const Case& c : cases) {
    EXPECT_EQ(parser.ReadValueList(c.value), c.result) << c.value;
  }
}

TEST(ValueList, BlankDelimiterAndIgnoredValues) {
  TURLParser parser(kSpec);
  // A blank delimiter splits at spaces. ignore-values drops whole tokens, and ignore-chars removes
  // single characters from the ones that remain.
  EXPECT_EQ(parser.ReadValueList("url(lists/fonts.txt) delimited-by(\" \") ignore-values(arial,new;) ignore-chars(#,;)"),
            "courier comment; Wingdings x!y");
}

// After a failed load the old dictionary still answers and OnDictionaryLoaded has not run. A
// successful load runs it once and starts from an empty dictionary, so margin from main.lex is
// gone.
TEST(SpecFileErrors, AMissingFileRaisesAndChangesNothing) {
  TCssRoot doc;
  LoadDictionary(doc, kSpec + "/main.lex");
  int loaded = 0;
  doc.OnDictionaryLoaded = [&](TCssRoot&) { ++loaded; };
  EXPECT_THROW(LoadDictionary(doc, kSpec + "/nope.lex"), FileError);
  EXPECT_NE(doc.Dictionary().Dictionary().FindDefinition("color"), nullptr);
  EXPECT_EQ(loaded, 0);
  LoadDictionary(doc, kSpec + "/inc/common.lex");
  EXPECT_EQ(loaded, 1);
  EXPECT_EQ(doc.Dictionary().Dictionary().FindDefinition("margin"), nullptr);  // each load starts empty
}

// A fixed provider: two screen fonts and no printer fonts.
struct FakeFonts : FontProvider {
  std::vector<std::string> ScreenFonts() const override { return {"Arial", "Times New Roman"}; }
  std::vector<std::string> PrinterFonts() const override { return {}; }
};

TEST(SpecFileFonts, DynamicListsComeFromTheFontProvider) {
  FakeFonts fonts;
  // SetFontProvider returns the provider it replaced, which is put back right after the load so
  // later tests see the usual one.
  const FontProvider* previous = SetFontProvider(&fonts);
  TCssRoot doc;
  LoadDictionary(doc, kSpec + "/main.lex");
  SetFontProvider(previous);
  // A font name holding a space is quoted in the Enum text.
  EXPECT_EQ(doc.Dictionary().Dictionary().FindDefinition("font-name")->Enum, "Arial,\"Times New Roman\"");
}

TEST_F(SpecFile, CompletionRows) {
  std::vector<std::string> insert, display;
  // insert and display are parallel: row i of display is how insert[i] is shown. The hidden margin
  // has no row.
  PropertyCompletionRows(doc_, insert, display);
  ASSERT_FALSE(insert.empty());
  EXPECT_EQ(insert[0], "color");
  EXPECT_EQ(display[0], "\\image{1} Property \\column{}\\style{+B}color\\style{-B} - \\style{+I}The text colour\\style{-I}");
  EXPECT_EQ(std::count(insert.begin(), insert.end(), "margin"), 0);  // hidden

  ValueCompletionRows(doc_, "color", insert, display);
  // Value rows begin with a dialog row, "@" plus the property name, followed by the enum keywords
  // in order.
  EXPECT_EQ(insert, (std::vector<std::string>{"@color", "red", "blue"}));
  EXPECT_EQ(display[0], "\\image{4} Dialog \\column{}\\style{+B}color\\style{-B}");
  EXPECT_EQ(display[1], "\\image{3} Value \\column{}\\style{+B}red\\style{-B}");
  doc_.ShowColorsInCompletion = true;
  ValueCompletionRows(doc_, "color", insert, display);
  // With ShowColorsInCompletion set, a colour keyword's icon becomes a colour swatch.
  EXPECT_EQ(display[1], "\\customcolor{#FF0000} Value \\column{}\\style{+B}red\\style{-B}");

  ValueCompletionRows(doc_, "margin", insert, display);
  // The dialog row for margin comes first, then a row for the length units group.
  EXPECT_EQ(insert[0], "@border-style|margin");
  EXPECT_EQ(insert[1], "@units-length");
  EXPECT_EQ(display[1], "\\image{4} Dialog \\column{}\\style{+B}units\\style{-B}");
  EXPECT_EQ(insert[2], "serif");  // enum-autocomplete wins over enum
  insert.assign({"keep"});
  // For a property that is not defined, the output vectors are left exactly as they were.
  ValueCompletionRows(doc_, "unknown-property", insert, display);
  EXPECT_EQ(insert, std::vector<std::string>{"keep"});
}

}  // namespace
}  // namespace stylewick
