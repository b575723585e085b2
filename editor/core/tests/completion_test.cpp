/*
 * Tests CSS completion. CompletionContextAt reads the text before the caret to choose Property
 * mode, Value mode for a named property, or None, and TypedWordAt finds the partly typed word.
 * CompletionModel::Prepare combines that context with a TCssRoot holding a loaded dictionary and
 * with CompletionSettings to give the rows, the title, the accepting characters and the suffix;
 * Filter then narrows the rows by prefix. ReadSpecialEntry parses "@" dialog entries, and
 * ParseRowMarkup and PlainRowText read the backslash markup in a row's Display. The model tests
 * share one document loaded per suite.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "editor/core/completion_markup.h"
#include "editor/core/completion_model.h"
#include "engine/document.h"
#include "engine/spec_file.h"

namespace stylewick {
namespace {

// text with one "|" marking the caret: the text without it and the caret.
std::pair<std::string, int32_t> WithCaret(std::string_view marked) {
  // Only the first '|' is removed. With no '|' at all, find gives npos and erase throws
  // std::out_of_range.
  const size_t bar = marked.find('|');
  std::string text(marked);
  text.erase(bar, 1);
  return {text, int32_t(bar)};
}

// property is the property expected in Value mode and empty otherwise.
struct ContextCase {
  const char* marked;
  CompletionMode mode;
  const char* property;
};

class CompletionContextTest : public ::testing::TestWithParam<ContextCase> {};

TEST_P(CompletionContextTest, ModeAndPropertyAtTheCaret) {
  const ContextCase& c = GetParam();
  const auto [text, caret] = WithCaret(c.marked);
  const CompletionContext expected{c.mode, c.property};
  EXPECT_EQ(CompletionContextAt(text, caret), expected) << c.marked;
}

// The caret looks only backwards. After "{" or ";" it is Property mode, even mid-word. After
// "name:" it is Value mode, where a blank before the colon and earlier words of the value are
// allowed. Outside a block, in a selector or inside an open comment it is None, but a closed
// comment before the caret does not matter.
INSTANTIATE_TEST_SUITE_P(
    Carets, CompletionContextTest,
    ::testing::Values(ContextCase{"a {|", CompletionMode::Property, ""},
                      ContextCase{"a { color: red;|", CompletionMode::Property, ""},
                      ContextCase{"a { color: red; back|", CompletionMode::Property, ""},
                      ContextCase{"a { color:|", CompletionMode::Value, "color"},
                      ContextCase{"a { color: re|", CompletionMode::Value, "color"},
                      ContextCase{"a {\n  margin : 0 au|to }", CompletionMode::Value, "margin"},
                      ContextCase{"a { color: red }\n|", CompletionMode::None, ""},          // after the block
                      ContextCase{"a:ho|ver { }", CompletionMode::None, ""},                 // a selector, not a value
                      ContextCase{"a { /* color: re| */ }", CompletionMode::None, ""},       // in a comment
                      ContextCase{"a { /* x */ color: |", CompletionMode::Value, "color"},  // after a closed one
                      ContextCase{"|a { color: red }", CompletionMode::None, ""},
                      ContextCase{"|", CompletionMode::None, ""}));

// 1000 clamps to the end of the text, giving Value mode for color. -5 and an empty text both give
// the default context, which is None with no property.
TEST(CompletionContextEdges, ACaretOutsideTheTextIsClamped) {
  const std::string text = "a { color: ";
  EXPECT_EQ(CompletionContextAt(text, 1000), (CompletionContext{CompletionMode::Value, "color"}));
  EXPECT_EQ(CompletionContextAt(text, -5), CompletionContext{});
  EXPECT_EQ(CompletionContextAt("", 3), CompletionContext{});
}

TEST(CompletionStatus, NamesTheMode) {
  EXPECT_EQ(CompletionStatusText({CompletionMode::Property, ""}), "Property mode");
  EXPECT_EQ(CompletionStatusText({CompletionMode::Value, "color"}), "Value mode for: color");
  EXPECT_EQ(CompletionStatusText({}), "");
}

// The word runs back from the caret to a blank, a tab or a punctuator. In "a { color: re" with the
// caret at 13 it starts at 11, and "a{b:c;bac" stops at ";". A caret right after a blank gives an
// empty word starting at the caret, and 99 clamps to the end of "abc".
TEST(CompletionTypedWord, RunsBackToABlankOrAPunctuator) {
  EXPECT_EQ(TypedWordAt("a { color: re", 13).Text, "re");
  EXPECT_EQ(TypedWordAt("a { color: re", 13).Start, 11);
  EXPECT_EQ(TypedWordAt("a{b:c;bac", 9).Text, "bac");
  EXPECT_EQ(TypedWordAt("a{\tcol", 6).Text, "col");
  EXPECT_EQ(TypedWordAt("a { color: ", 11).Text, "");
  EXPECT_EQ(TypedWordAt("a { color: ", 11).Start, 11);
  EXPECT_EQ(TypedWordAt("abc", 0).Start, 0);
  EXPECT_EQ(TypedWordAt("abc", 99).Text, "abc");  // clamped
}

// A document with the shipped CSS Level 3 dictionary, loaded once.
class CompletionModelTest : public ::testing::Test {
protected:
  // Loads the dictionary once for the suite. The path climbs from STYLEWICK_TEST_DATA to data/css,
  // and lexically_normal folds the ".." parts.
  static void SetUpTestSuite() {
    document_ = std::make_unique<TCssRoot>();
    const auto level =
        (std::filesystem::path(STYLEWICK_TEST_DATA) / "../../../../data/css/CSS Level 3.lex").lexically_normal();
    LoadDictionary(*document_, level.string());
  }
  static void TearDownTestSuite() { document_.reset(); }

  // Each call builds a fresh model; settings default to a value-initialised CompletionSettings.
  CompletionModel Prepared(std::string_view marked, const CompletionSettings& settings = {}) {
    const auto [text, caret] = WithCaret(marked);
    CompletionModel model;
    model.Prepare(*document_, text, caret, settings);
    return model;
  }
  static bool HasInsert(const CompletionModel& model, std::string_view insert) {
    return std::any_of(model.Rows().begin(), model.Rows().end(),
                       [&](const CompletionRow& row) { return row.Insert == insert; });
  }
  // Gives the first row whose Insert matches, or nullptr so callers can ASSERT_NE before
  // dereferencing.
  static const CompletionRow* Row(const CompletionModel& model, std::string_view insert) {
    for (const CompletionRow& row : model.Rows())
      if (row.Insert == insert) return &row;
    return nullptr;
  }

  // Shared by every test in the suite, so a test that changes the document, like
  // ShowColorsInCompletion below, must set it back.
  static std::unique_ptr<TCssRoot> document_;
};
std::unique_ptr<TCssRoot> CompletionModelTest::document_;

// With default settings, Property mode both accepts and appends ": ". The default submit-by-space
// setting is what puts the blank into the accepting characters.
TEST_F(CompletionModelTest, PropertyModeOffersThePropertiesOfTheDictionary) {
  const CompletionModel model = Prepared("a { |");
  ASSERT_EQ(model.Context().Mode, CompletionMode::Property);
  EXPECT_GT(model.Rows().size(), 200u);
  const CompletionRow* row = Row(model, "color");
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(PlainRowText(row->Display), "Property color - Foreground colour of an element's text");
  EXPECT_EQ(model.Title(), "CSS");
  EXPECT_EQ(model.Accepting(), ": ");
  EXPECT_EQ(model.Suffix(), ": ");
}

// Value mode lists the property's values and its "@" dialog entries but no property names. For
// width, the units dialog opens with 0px.
TEST_F(CompletionModelTest, ValueModeOffersTheValuesAndDialogsOfTheProperty) {
  const CompletionModel model = Prepared("a { color: |");
  ASSERT_EQ(model.Context(), (CompletionContext{CompletionMode::Value, "color"}));
  EXPECT_TRUE(HasInsert(model, "red"));
  EXPECT_TRUE(HasInsert(model, "currentcolor"));
  ASSERT_TRUE(HasInsert(model, "@color"));
  SpecialEntry special;
  EXPECT_TRUE(ReadSpecialEntry("@color", special));
  EXPECT_EQ(model.Title(), "CSS: color");
  EXPECT_FALSE(HasInsert(model, "margin"));

  const CompletionModel width = Prepared("a { width: |");
  const auto units = std::find_if(width.Rows().begin(), width.Rows().end(),
                                  [](const CompletionRow& row) { return row.Insert.rfind("@units", 0) == 0; });
  ASSERT_NE(units, width.Rows().end());
  ASSERT_TRUE(ReadSpecialEntry(units->Insert, special));
  EXPECT_EQ(special.StartValue, "0px");
}

// Turning off DisplayTitle empties the title in both modes, and turning off submit-by-space leaves
// ":" as the only accepting character.
TEST_F(CompletionModelTest, SettingsDecideTitleAcceptingCharactersAndSwatches) {
  CompletionSettings settings;
  settings.DisplayTitle = false;
  settings.SubmitPropertyBySpace = false;
  settings.SubmitValueBySpace = false;
  settings.DisplayColours = false;
  const CompletionModel property = Prepared("a { |", settings);
  EXPECT_EQ(property.Title(), "");
  EXPECT_EQ(property.Accepting(), ":");
  const CompletionModel value = Prepared("a { color: |", settings);
  EXPECT_EQ(value.Title(), "");
  EXPECT_EQ(value.Accepting(), ":");

  // Swatches need both the document flag and DisplayColours. The flag is restored before the
  // asserts below, so a failing ASSERT cannot return early and leave the shared document changed.
  document_->ShowColorsInCompletion = true;
  const CompletionModel coloured = Prepared("a { color: |");
  const CompletionModel plain = Prepared("a { color: |", settings);
  document_->ShowColorsInCompletion = false;
  ASSERT_NE(Row(coloured, "red"), nullptr);
  // With swatches, red's row starts with a colour run; without them it starts with image 3. Either
  // way its plain text is the same.
  EXPECT_EQ(ParseRowMarkup(Row(coloured, "red")->Display).front(),
            (MarkupRun{MarkupRun::Kind::Swatch, "", -1, 0xFF0000}));
  ASSERT_NE(Row(plain, "red"), nullptr);
  EXPECT_EQ(Row(plain, "red")->Display.find("customcolor"), std::string::npos);
  EXPECT_EQ(ParseRowMarkup(Row(plain, "red")->Display).front(), (MarkupRun{MarkupRun::Kind::Image, "", 3}));
  EXPECT_EQ(PlainRowText(Row(plain, "red")->Display), PlainRowText(Row(coloured, "red")->Display));
}

// closeWithSemicolon is a three-way setting, tried as 0, 1 and 2.
struct SuffixCase {
  const char* marked;
  int closeWithSemicolon;
  const char* suffix;
};

class CompletionSuffixTest : public CompletionModelTest, public ::testing::WithParamInterface<SuffixCase> {};

TEST_P(CompletionSuffixTest, CloseWithSemicolon) {
  const SuffixCase& c = GetParam();
  CompletionSettings settings;
  settings.CloseWithSemicolon = c.closeWithSemicolon;
  EXPECT_EQ(Prepared(c.marked, settings).Suffix(), c.suffix) << c.marked << " " << c.closeWithSemicolon;
}

// 1 always appends ";" and 2 never does. 0 appends it unless a ";" follows the caret on the
// caret's line, so a ";" on a later line or one before the caret still gives ";". Property mode
// keeps ": " whatever the setting.
INSTANTIATE_TEST_SUITE_P(
    Settings, CompletionSuffixTest,
    ::testing::Values(SuffixCase{"a { color: |", 1, ";"}, SuffixCase{"a { color: |;", 1, ";"},
                      SuffixCase{"a { color: |", 2, ""}, SuffixCase{"a { color: |", 0, ";"},
                      SuffixCase{"a { color: | }", 0, ";"},
                      SuffixCase{"a { color: |red;", 0, ""},              // a ";" already after the caret
                      SuffixCase{"a { color: red|;", 0, ""},              // right at the caret
                      SuffixCase{"a { color: |\n margin: 0; }", 0, ";"},  // a ";" on a later line only
                      SuffixCase{"a { width: 0; color: |", 0, ";"},       // one before the caret only
                      SuffixCase{"a { |", 2, ": "}));                      // property mode ignores it

// Preparing the same model again replaces its earlier state: a caret after "}" gives None, and
// with it no rows, no title, no suffix and an empty filter.
TEST_F(CompletionModelTest, NoModeGivesNothing) {
  CompletionModel model = Prepared("a { color: |");
  model.Prepare(*document_, "a { }", 5, {});
  EXPECT_TRUE(model.Empty());
  EXPECT_EQ(model.Context().Mode, CompletionMode::None);
  EXPECT_EQ(model.Title(), "");
  EXPECT_EQ(model.Suffix(), "");
  EXPECT_TRUE(model.Filter("").empty());
}

// Filter returns row indices in row order, matching a case-insensitive prefix of Insert. It gives
// exactly as many indices as there are rows starting with "backg", and an empty filter gives every
// row.
TEST_F(CompletionModelTest, FilterKeepsRowOrderAndIgnoresCase) {
  const CompletionModel model = Prepared("a { |");
  EXPECT_EQ(model.Filter("").size(), model.Rows().size());
  const std::vector<int> lower = model.Filter("backg");
  ASSERT_FALSE(lower.empty());
  EXPECT_EQ(model.Filter("BackG"), lower);
  EXPECT_TRUE(std::is_sorted(lower.begin(), lower.end()));
  for (int i : lower) EXPECT_EQ(model.Rows()[size_t(i)].Insert.rfind("background", 0), 0u);
  const auto all = model.Filter("");
  const size_t starting = size_t(std::count_if(all.begin(), all.end(), [&](int i) {
    return model.Rows()[size_t(i)].Insert.rfind("backg", 0) == 0;
  }));
  EXPECT_EQ(lower.size(), starting);
  EXPECT_TRUE(model.Filter("zzzz").empty());
}

struct SpecialCase {
  const char* entry;
  bool special;
  const char* dialog;
  const char* argument;
  const char* startValue;
};

class CompletionSpecialEntryTest : public ::testing::TestWithParam<SpecialCase> {};

TEST_P(CompletionSpecialEntryTest, ReadsTheDialogAndItsArgument) {
  const SpecialCase& c = GetParam();
  SpecialEntry special;
  ASSERT_EQ(ReadSpecialEntry(c.entry, special), c.special) << c.entry;
  if (!c.special) return;
  EXPECT_EQ(special.Dialog, c.dialog);
  EXPECT_EQ(special.Argument, c.argument);
  EXPECT_EQ(special.StartValue, c.startValue);
}

// "@name|arg" splits at "|" into a dialog and an argument. The units entry uses its whole name as
// the argument and starts at 0px. "@media", "@colour", a value and an empty string are not
// dialogs, so only listed names count.
INSTANTIATE_TEST_SUITE_P(
    Entries, CompletionSpecialEntryTest,
    ::testing::Values(SpecialCase{"@css-color", true, "css-color", "", ""},
                      SpecialCase{"@color", true, "color", "", ""},
                      SpecialCase{"@url", true, "url", "", ""}, SpecialCase{"@font-face", true, "font-face", "", ""},
                      SpecialCase{"@css-cursor-ie", true, "css-cursor-ie", "", ""},
                      SpecialCase{"@quoted-string", true, "quoted-string", "", ""},
                      SpecialCase{"@outline-all", true, "outline-all", "", ""},
                      SpecialCase{"@border-style|border-top-style", true, "border-style", "border-top-style", ""},
                      SpecialCase{"@border-all|border", true, "border-all", "border", ""},
                      SpecialCase{"@units-allowall-denynegative", true, "units-allowall-denynegative",
                                  "units-allowall-denynegative", "0px"},
                      SpecialCase{"@media", false, "", "", ""}, SpecialCase{"red", false, "", "", ""},
                      SpecialCase{"@colour", false, "", "", ""}, SpecialCase{"color", false, "", "", ""},
                      SpecialCase{"", false, "", "", ""}));

struct MarkupCase {
  const char* row;
  std::vector<MarkupRun> runs;
};

// The fields run in this order: kind, text, image number (-1 for none), colour, bold, italic.
MarkupRun Text(const char* text, bool bold = false, bool italic = false) {
  return {MarkupRun::Kind::Text, text, -1, 0, bold, italic};
}
MarkupRun Image(int n) { return {MarkupRun::Kind::Image, "", n}; }
MarkupRun Swatch(uint32_t colour) { return {MarkupRun::Kind::Swatch, "", -1, colour}; }
MarkupRun Column() { return {MarkupRun::Kind::Column, "", -1}; }

class CompletionMarkupTest : public ::testing::TestWithParam<MarkupCase> {};

TEST_P(CompletionMarkupTest, SplitsARowIntoRuns) {
  const MarkupCase& c = GetParam();
  EXPECT_EQ(ParseRowMarkup(c.row), c.runs) << c.row;
}

// \style{+B} and \style{+I} switch bold and italic on and off separately for the text that
// follows, and hex colours may be lower case. A command with a missing brace, a bad number, a
// five-digit or named colour, an unknown style or an unknown name stays literal text. For
// "\\\\image{2}", the first backslash is kept as text and the second starts \image{2}.
INSTANTIATE_TEST_SUITE_P(
    Rows, CompletionMarkupTest,
    ::testing::Values(
        MarkupCase{"\\image{1} Property \\column{}\\style{+B}color\\style{-B} - \\style{+I}Text colour\\style{-I}",
                   {Image(1), Text(" Property "), Column(), Text("color", true), Text(" - "),
                    Text("Text colour", false, true)}},
        MarkupCase{"\\customcolor{#FF8000} Value \\column{}\\style{+B}orange\\style{-B}",
                   {Swatch(0xFF8000), Text(" Value "), Column(), Text("orange", true)}},
        MarkupCase{"\\customcolor{#00ff0a}", {Swatch(0x00FF0A)}},
        MarkupCase{"\\style{+B}\\style{+I}both\\style{-B}italic",
                   {Text("both", true, true), Text("italic", false, true)}},
        MarkupCase{"", {}},
        MarkupCase{"plain", {Text("plain")}},
        // broken or unknown commands stay text
        MarkupCase{"\\image{1", {Text("\\image{1")}},
        MarkupCase{"\\image{x}a", {Text("\\image{x}a")}},
        MarkupCase{"\\image{}", {Text("\\image{}")}},
        MarkupCase{"\\customcolor{#12345}", {Text("\\customcolor{#12345}")}},
        MarkupCase{"\\customcolor{red}", {Text("\\customcolor{red}")}},
        MarkupCase{"\\style{+U}x", {Text("\\style{+U}x")}},
        MarkupCase{"\\bold{x}", {Text("\\bold{x}")}},
        MarkupCase{"a\\b", {Text("a\\b")}},
        MarkupCase{"end\\", {Text("end\\")}},
        MarkupCase{"\\\\image{2}", {Text("\\"), Image(2)}}));

// Images vanish, and a column counts as a blank. Runs of blanks and line ends collapse to one
// space, with none kept at the ends, so "Value\column{}red" reads "Value red". A broken command
// keeps its literal text.
TEST(CompletionMarkupPlainText, JoinsTheTextCollapsingBlanks) {
  EXPECT_EQ(
      PlainRowText("\\image{1} Property \\column{}\\style{+B}color\\style{-B} - \\style{+I}Text colour\\style{-I}"),
      "Property color - Text colour");
  EXPECT_EQ(PlainRowText("\\image{3}  Value\\column{}\\style{+B}red\\style{-B}\n"), "Value red");
  EXPECT_EQ(PlainRowText("\\image{4}"), "");
  EXPECT_EQ(PlainRowText("\\image{x} a"), "\\image{x} a");
}

}  // namespace
}  // namespace stylewick
