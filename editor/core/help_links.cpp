/*
 * Decides what help to show for a property or a word typed in the text, and finds the word under
 * the caret. HelpForWord trims its input and, for a property, asks HelpForProperty first, falling
 * back to an index search when no page or web address exists.
 */
#include "editor/core/help_links.h"

#include <algorithm>

#include "services/text_util.h"
#include "services/url.h"

namespace stylewick {

namespace {

bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '-' || b == '_' ||
         b >= 0x80;
}

}  // namespace

HelpDecision HelpForProperty(std::string_view name, const HelpPlaces& places) {
  // A local page wins over an online address, even when both are set.
  if (!places.LocalPage.empty()) return {HelpStep::ShowPage, places.LocalPage};
  // Only a web address goes to the browser; anything else in a level's help entry leads nowhere.
  if (IsOnlineAddress(places.OnlineAddress)) return {HelpStep::OfferOnline, places.OnlineAddress};
  // The name comes back so the caller can say which property has no help.
  return {HelpStep::NoHelp, std::string(name)};
}

HelpDecision HelpForWord(std::string_view word, bool isProperty, const HelpPlaces& places) {
  const std::string_view trimmed = TrimView(word);
  if (trimmed.empty()) return {HelpStep::StartPage, {}};
  if (isProperty) {
    HelpDecision decision = HelpForProperty(trimmed, places);
    if (decision.Step != HelpStep::NoHelp) return decision;
  }
  return {HelpStep::SearchIndex, std::string(trimmed)};
}

std::string HelpWordAt(std::string_view text, int32_t caret) {
  // Clamping puts a negative caret at 0 and a caret past the end at text.size(), so the word
  // touching that edge is still found.
  size_t at = static_cast<size_t>(std::clamp<int64_t>(caret, 0, static_cast<int64_t>(text.size())));
  size_t start = at, end = at;
  while (start > 0 && IsWordByte(text[start - 1])) --start;
  while (end < text.size() && IsWordByte(text[end])) ++end;
  return std::string(text.substr(start, end - start));
}

}  // namespace stylewick
