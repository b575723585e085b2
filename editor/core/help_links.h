#pragma once
// What help shows for a word of the text (F1) or a property of the inspector
// ("More info", a double click on the property information): its local page
// in the help viewer, the viewer's start page, a search of the viewer's
// index, or the offer to go online.

#include <cstdint>
#include <string>
#include <string_view>

namespace stylewick {

enum class HelpStep : uint8_t {
  StartPage,    // the viewer's start page
  ShowPage,     // Text: the local page, "#anchor" kept
  OfferOnline,  // Text: the web address, shown once the user agrees
  SearchIndex,  // Text: the word, searched in the viewer's keyword index
  NoHelp,       // Text: the property that has no page anywhere
};

struct HelpDecision {
  HelpStep Step = HelpStep::StartPage;
  std::string Text;
};

// Where a property's help is: its local page (empty when it does not exist)
// and its online address (empty when the level names none).
struct HelpPlaces {
  std::string LocalPage;
  std::string OnlineAddress;
};

// F1: the selection, or the word at the caret. No word: the start page. A
// property the level knows: its page, else the offer to go online (only to
// an http or https address). Any other word is looked up in the index.
HelpDecision HelpForWord(std::string_view word, bool isProperty, const HelpPlaces& places);
// "More info" on a property: its page, the offer to go online, or no help.
HelpDecision HelpForProperty(std::string_view name, const HelpPlaces& places);

// The word around caret: letters, digits, "-", "_" and any byte of a
// multi-byte character, on both sides of it.
std::string HelpWordAt(std::string_view text, int32_t caret);

}  // namespace stylewick
