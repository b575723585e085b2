/*
 * Exercises TAttributesList, the property dictionary. SetUp fills one with definitions, wildcard
 * names, at-keywords, a shorthand, dynamic properties and a special @page rule, and each test
 * queries it through lookups that ignore case in some places and not in others. Standalone tests
 * cover an empty and a cleared dictionary, and how TAttribut keeps its names and enum.
 */
#include "engine/dictionary.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

std::unique_ptr<TAttribut> Definition(std::initializer_list<const char*> names) {
  auto def = std::make_unique<TAttribut>();
  for (const char* n : names) def->AddName(n);
  return def;
}

class DictionaryTest : public ::testing::Test {
protected:
  void SetUp() override {
    auto color = Definition({"color"});
    color->About = "\"The text colour\"";
    color->Help = "props/color.html";
    // AddDefinition returns the stored definition, so the pointers kept here are what later
    // lookups must return.
    colorDef_ = &dict_.AddDefinition(std::move(color));
    auto hidden = Definition({"zoom", "-ms-zoom"});
    hidden->Hidden = true;
    hidden->About = "secret";
    dict_.AddDefinition(std::move(hidden));
    // Names ending in "*" act as prefixes; the two overlapping ones test which prefix wins.
    custom_ = &dict_.AddDefinition(Definition({"--*"}));
    webkit_ = &dict_.AddDefinition(Definition({"--webkit-*"}));
    dict_.AddDefinition(Definition({"COLOR"}));  // a second definition of a name never wins
    dict_.AddAtKeyword({"@import", atkind::AllowLine});
    dict_.AddAtKeyword({"@media", atkind::AllowSubset});
    dict_.AddShorthand({"margin", "margin-top, margin-right, margin-bottom, margin-left"});
    dict_.AddDynamicProperty("margin-2", "margin-top-bottom, margin-left-right");
    // Per the tests below, these two are stored but never reported as dynamic, because one number
    // is too large and the other is no number.
    dict_.AddDynamicProperty("padding-300", "x");
    dict_.AddDynamicProperty("border-x", "y");
    dict_.SpecialRuleNamed("@page").PseudoClasses = "first left right";
    dict_.HelpBaseURL = "https://help.example/";
    dict_.HelpBaseLocal = "/usr/share/stylewick/help_system/";
  }
  TAttributesList dict_;
  const TAttribut* colorDef_ = nullptr;
  const TAttribut* custom_ = nullptr;
  const TAttribut* webkit_ = nullptr;
};

// An exact name is found whatever its case. Otherwise the longest matching prefix pattern wins, so
// "--webkit-thing" gets the --webkit-* definition rather than --*, and a bare "-" matches no
// pattern.
TEST_F(DictionaryTest, FindDefinitionIgnoresCaseAndFallsBackToTheLongestPrefix) {
  EXPECT_EQ(dict_.FindDefinition("COLOR"), colorDef_);
  EXPECT_EQ(dict_.FindDefinition("colour"), nullptr);
  EXPECT_EQ(dict_.FindDefinition("--brand"), custom_);
  EXPECT_EQ(dict_.FindDefinition("--webkit-thing"), webkit_);
  EXPECT_EQ(dict_.FindDefinition("-"), nullptr);
}

TEST_F(DictionaryTest, NamesTextsAndPaths) {
  std::vector<std::string> names;
  dict_.VisiblePropertyNames(names);
  // Names come in the order they were added, hidden definitions are left out, and the duplicate
  // COLOR is still listed though lookups never return it.
  EXPECT_EQ(names, (std::vector<std::string>{"color", "--*", "--webkit-*", "COLOR"}));
  // AboutText drops the surrounding quotes.
  EXPECT_EQ(dict_.AboutText("color"), "The text colour");
  EXPECT_EQ(dict_.AboutText("zoom"), "");  // hidden
  // HelpURL and HelpFilePath put the matching base in front of the definition's Help path, and the
  // name lookup ignores case.
  EXPECT_EQ(dict_.HelpURL("Color"), "https://help.example/props/color.html");
  EXPECT_EQ(dict_.HelpFilePath("color"), "/usr/share/stylewick/help_system/props/color.html");
  EXPECT_EQ(dict_.ShorthandParts("MARGIN"), "margin-top, margin-right, margin-bottom, margin-left");
  EXPECT_EQ(dict_.ShorthandParts("padding"), "");
  EXPECT_EQ(dict_.ShorthandLines().size(), 1u);
}

// A fragment of a keyword's name ("port") and a name followed by more text ("media:print") both
// match. Upper case, an empty string and a name known only as a special rule do not.
TEST_F(DictionaryTest, AtKeywordKindIsASubstringTest) {
  EXPECT_EQ(dict_.AtKeywordKind("import"), atkind::AllowLine);
  EXPECT_EQ(dict_.AtKeywordKind("port"), atkind::AllowLine);
  EXPECT_EQ(dict_.AtKeywordKind("media:print"), atkind::AllowSubset);
  EXPECT_EQ(dict_.AtKeywordKind("MEDIA"), atkind::Unknown);
  EXPECT_EQ(dict_.AtKeywordKind("page"), atkind::Unknown);
  EXPECT_EQ(dict_.AtKeywordKind(""), atkind::Unknown);
}

TEST_F(DictionaryTest, DynamicPropertiesAndSpecialRules) {
  // Blanks around the name and its case are ignored.
  EXPECT_TRUE(dict_.HasDynamicProperties(" Margin "));
  EXPECT_FALSE(dict_.HasDynamicProperties("padding"));  // 300 is too large
  EXPECT_FALSE(dict_.HasDynamicProperties("border"));   // x is no number
  EXPECT_EQ(dict_.DynamicProperties("margin", 2),
            (std::vector<std::string>{"margin-top-bottom", "margin-left-right"}));
  EXPECT_TRUE(dict_.DynamicProperties("margin", 3).empty());
  ASSERT_NE(dict_.SpecialRuleFor("@page :first"), nullptr);
  EXPECT_EQ(dict_.SpecialRuleFor("@PAGE :first"), nullptr);
  // SpecialRuleNamed ignores case and returns the existing @page rule, while SpecialRuleFor
  // matches case, accepting "@page :first" but not "@PAGE :first".
  EXPECT_EQ(&dict_.SpecialRuleNamed("@PAGE"), dict_.SpecialRuleFor("@page"));
}

TEST(Dictionary, AnEmptyDictionaryKnowsNothing) {
  TAttributesList dict;
  std::vector<std::string> names;
  dict.VisiblePropertyNames(names);
  EXPECT_TRUE(names.empty());
  EXPECT_EQ(dict.FindDefinition("color"), nullptr);
  EXPECT_EQ(dict.AtKeywordKind("media"), atkind::Unknown);
  EXPECT_EQ(dict.FindShorthand("margin"), nullptr);
  EXPECT_FALSE(dict.HasDynamicProperties("margin"));
  EXPECT_EQ(dict.SpecialRuleFor("@page"), nullptr);
  EXPECT_EQ(dict.AboutText("color"), "");
  EXPECT_EQ(dict.GroupFilePath(), "");
}

TEST(Dictionary, ClearForgetsEverythingIndexed) {
  TAttributesList dict;
  dict.AddDefinition(Definition({"color"}));
  dict.AddAtKeyword({"@media", atkind::AllowSubset});
  EXPECT_EQ(dict.AtKeywordKind("media"), atkind::AllowSubset);
  // Clear empties the definitions and the at-keyword index alike.
  dict.Clear();
  EXPECT_EQ(dict.FindDefinition("color"), nullptr);
  EXPECT_EQ(dict.AtKeywordKind("media"), atkind::Unknown);
}

TEST(Attribut, NamesStaySortedAndUnique) {
  TAttribut def;
  // AddName keeps Names sorted and drops a name already present in another case, so "a" after "A"
  // is not added.
  for (const char* n : {"b", "A", "c", "a"}) def.AddName(n);
  EXPECT_EQ(def.Names, (std::vector<std::string>{"A", "b", "c"}));
  def.Enum = "none,auto,\"small caps\"";
  // EnumContains matches whole comma-separated items, ignoring case and quotes, so "small caps" is
  // found but "small" is not.
  EXPECT_TRUE(def.EnumContains("AUTO"));
  EXPECT_TRUE(def.EnumContains("small caps"));
  EXPECT_FALSE(def.EnumContains("small"));
  def.Enum = "left";  // a changed enum is seen at once
  EXPECT_FALSE(def.EnumContains("auto"));
}

}  // namespace
}  // namespace stylewick
