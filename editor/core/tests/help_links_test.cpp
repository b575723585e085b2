/*
 * Checks how context help is chosen for the word at the caret. HelpWordAt extracts the word.
 * HelpForWord or HelpForProperty then turn it, together with the local and online places known for
 * a property, into a step to take and the text that step needs.
 */
#include "editor/core/help_links.h"

#include <gtest/gtest.h>

namespace stylewick {
namespace {

struct WordCase {
  const char* name;
  const char* word;
  bool isProperty;
  HelpPlaces places;
  HelpStep step;
  const char* text;
};

// A local page wins over an online one. An online entry is offered only when it is a web address,
// otherwise a property falls back to the index search like any other word. Blanks around the word
// are trimmed, and an all-blank word opens the start page.
const WordCase kWords[] = {
    {"NoWordIsTheStartPage", "  ", false, {}, HelpStep::StartPage, ""},
    {"APropertyWithItsPage", "color", true, {"/h/css3/color.html#x", "https://w/color"}, HelpStep::ShowPage,
     "/h/css3/color.html#x"},
    {"APropertyOnlyOnline", "zoom", true, {"", "https://w/zoom"}, HelpStep::OfferOnline, "https://w/zoom"},
    {"AnOnlineEntryThatIsNoAddressIsNotOffered", "zoom", true, {"", "css3/zoom.html"}, HelpStep::SearchIndex, "zoom"},
    {"AnotherWordIsSearchedInTheIndex", "important", false, {}, HelpStep::SearchIndex, "important"},
    {"TheWordIsTrimmed", " inherit\n", false, {}, HelpStep::SearchIndex, "inherit"},
};

class HelpForWordTable : public ::testing::TestWithParam<WordCase> {};

TEST_P(HelpForWordTable, ChoosesWhatHelpShows) {
  const WordCase& c = GetParam();
  const HelpDecision decision = HelpForWord(c.word, c.isProperty, c.places);
  EXPECT_EQ(decision.Step, c.step);
  EXPECT_EQ(decision.Text, c.text);
}

INSTANTIATE_TEST_SUITE_P(Words, HelpForWordTable, ::testing::ValuesIn(kWords),
                         [](const auto& info) { return std::string(info.param.name); });

// Unlike HelpForWord, a property with no local page and no usable online address yields NoHelp,
// keeping its name as the text. A javascript: entry does not count as an address.
TEST(HelpForProperty, APropertyWithoutAnyPageHasNoHelp) {
  EXPECT_EQ(HelpForProperty("x-unknown", {}).Step, HelpStep::NoHelp);
  EXPECT_EQ(HelpForProperty("x-unknown", {}).Text, "x-unknown");
  EXPECT_EQ(HelpForProperty("zoom", {"", "javascript:alert(1)"}).Step, HelpStep::NoHelp);
}

// Positions are byte offsets, and the word is gathered from both sides of the caret, so a caret at
// either edge of border-collapse finds it. Out-of-range offsets are clamped, so -5 reads from the
// start and 1000 from the end.
TEST(HelpWordAt, TakesTheWordOnBothSidesOfTheCaret) {
  const std::string text = "a { border-collapse: collapse; }";
  EXPECT_EQ(HelpWordAt(text, 4), "border-collapse");   // at its start
  EXPECT_EQ(HelpWordAt(text, 10), "border-collapse");  // inside
  EXPECT_EQ(HelpWordAt(text, 19), "border-collapse");  // at its end
  EXPECT_EQ(HelpWordAt(text, 3), "");                  // after "{ ": no word
  EXPECT_EQ(HelpWordAt(text, -5), "a");
  EXPECT_EQ(HelpWordAt(text, 1000), "");
  // Caret 6 sits between a and f, and the word runs on through the two-byte character at its end,
  // so bytes above 127 count as word characters.
  EXPECT_EQ(HelpWordAt("p { caf\xC3\xA9: 1 }", 6), "caf\xC3\xA9");
}

}  // namespace
}  // namespace stylewick
