/*
 * Gives each of the validator's three options (warnings, profile, medium) a fixed list of entries,
 * and maps a stored value to an entry index. Shown runs every stored option through its index and
 * back, so a value not in a list is replaced by that list's default. The lists are function-local
 * statics, built on first use and shared by every caller.
 */
#include "editor/core/validator_options.h"

#include <algorithm>

namespace stylewick {

namespace {

// The index of "Normal report" in WarningChoices.
constexpr int kNormalReport = 1;

// The fallback must itself be in the list, or the index equals list.size(); "css2" and "all" both
// are.
int IndexIn(const std::vector<std::string>& list, std::string_view stored, std::string_view fallback) {
  auto it = std::find(list.begin(), list.end(), stored);
  if (it == list.end()) it = std::find(list.begin(), list.end(), fallback);
  return static_cast<int>(it - list.begin());
}

}  // namespace

const std::vector<ValidatorChoice>& ValidatorOptions::WarningChoices() {
  static const std::vector<ValidatorChoice> choices = {
      {"All", "2"}, {"Normal report", "1"}, {"Most important", "0"}, {"No warnings", "no"}};
  return choices;
}

const std::vector<std::string>& ValidatorOptions::ProfileChoices() {
  static const std::vector<std::string> choices = {"none", "css1",     "css2",    "css21",  "css3", "svg",
                                                   "svgbasic", "svgtiny", "mobile", "atsc-tv", "tv"};
  return choices;
}

const std::vector<std::string>& ValidatorOptions::MediumChoices() {
  static const std::vector<std::string> choices = {"all",      "aural",      "braille", "embossed",
                                                   "handheld", "print",      "projection", "screen",
                                                   "tty",      "tv",         "presentation"};
  return choices;
}

int ValidatorOptions::WarningIndex(std::string_view stored) {
  const auto& choices = WarningChoices();
  for (size_t i = 0; i < choices.size(); ++i)
    if (choices[i].Stored == stored) return static_cast<int>(i);
  // Only the stored values are compared, never the captions, so "Normal report" as a stored value
  // also falls back here.
  return kNormalReport;
}

int ValidatorOptions::ProfileIndex(std::string_view stored) { return IndexIn(ProfileChoices(), stored, "css2"); }

int ValidatorOptions::MediumIndex(std::string_view stored) { return IndexIn(MediumChoices(), stored, "all"); }

// A stored Profile of "css9" comes back as "css2". Every other field, the service address among
// them, is copied unchanged.
ValidatorSettings ValidatorOptions::Shown(const ValidatorSettings& stored) {
  ValidatorSettings shown = stored;
  shown.Warnings = WarningChoices()[WarningIndex(stored.Warnings)].Stored;
  shown.Profile = ProfileChoices()[ProfileIndex(stored.Profile)];
  shown.Media = MediumChoices()[MediumIndex(stored.Media)];
  return shown;
}

}  // namespace stylewick
