#include "editor/core/document_properties.h"

#include "engine/document.h"

namespace stylewick {

const std::vector<std::string>& HtmlMethodChoices() {
  static const std::vector<std::string> choices{"Not used or Unknown", "Embedded stylesheet", "Link"};
  return choices;
}

const std::vector<std::string>& MediaTypeChoices() {
  static const std::vector<std::string> choices{"N/A ",     "all",   "aural",      "braille", "embossed", "handheld",
                                                "print",    "projection", "screen",  "tty",      "tv"};
  return choices;
}

const std::vector<std::string>& LinkTypeChoices() {
  static const std::vector<std::string> choices{"Persistent", "Preferred", "Alternate"};
  return choices;
}

std::string MethodExplanation(HtmlMethod, HtmlMethod, bool) { return {}; }
bool LinkTitleEnabled(bool, int, HtmlMethod) { return true; }
std::string MediaOfChoice(const std::string& choice) { return choice == "N/A " ? std::string() : choice; }
int MediaChoiceIndex(const std::string&) { return 0; }
DocumentStatistics StatisticsOf(const TCssRoot&) { return {}; }
std::vector<std::string> StatisticsLines(const DocumentStatistics&) { return {}; }

}  // namespace stylewick
