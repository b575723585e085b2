/*
 * Supplies the Properties dialog's fixed choice lists, its method explanation and its link-title
 * rule. It maps media choices to stored values and back, and gathers a document's statistics. The
 * lists are function-local statics, so their order and indices stay fixed for the whole run.
 * MediaOfChoice and MediaChoiceIndex both depend on entry 0 of the media list being the "N/A "
 * item.
 */
#include "editor/core/document_properties.h"

#include "engine/document.h"
#include "engine/rewrite.h"
#include "services/text_util.h"

namespace stylewick {

const std::vector<std::string>& HtmlMethodChoices() {
  static const std::vector<std::string> choices{"Not used or Unknown", "Embedded stylesheet", "Link"};
  return choices;
}

const std::vector<std::string>& MediaTypeChoices() {
  // Entry 0 ends in a space, and MediaOfChoice compares against that exact text, so both places
  // must change together.
  static const std::vector<std::string> choices{"N/A ",     "all",   "aural",      "braille", "embossed", "handheld",
                                                "print",    "projection", "screen",  "tty",      "tv"};
  return choices;
}

const std::vector<std::string>& LinkTypeChoices() {
  static const std::vector<std::string> choices{"Persistent", "Preferred", "Alternate"};
  return choices;
}

std::string MethodExplanation(HtmlMethod chosen, HtmlMethod current, bool methodsEnabled) {
  std::string text;
  switch (chosen) {
    case HtmlMethod::None:
      // With methods disabled, the None text says why instead of offering to detach.
      text = methodsEnabled ? "Detach stylesheet from HTML file to edit it as a separate document"
                            : "No HTML file specified. HTML options are not available for current stylesheet.";
      break;
    case HtmlMethod::Embedded:
      text = "Embed stylesheet into HTML file to edit it as a fragment of HTML document";
      break;
    case HtmlMethod::Link:
      text = "Link stylesheet to HTML file to edit and save it as a separate document";
      break;
  }
  // Appended to whichever text the switch chose: chosen and current both Link gives "...as a
  // separate document. This is current document status".
  if (chosen == current) text += ". This is current document status";
  return text;
}

bool LinkTitleEnabled(bool htmlFileExists, int linkType, HtmlMethod chosen) {
  // Link always enables the title. Otherwise a link type above 0, past "Persistent", needs an
  // existing HTML file.
  return (htmlFileExists && linkType > 0) || chosen == HtmlMethod::Link;
}

std::string MediaOfChoice(const std::string& choice) { return choice == "N/A " ? std::string() : choice; }

int MediaChoiceIndex(const std::string& media) {
  const std::vector<std::string>& choices = MediaTypeChoices();
  // Surrounding blanks are dropped and case is ignored, so " Print " finds index 6.
  const std::string wanted = Trim(media);
  if (wanted.empty()) return 0;
  // Starts at 1 so the N/A entry never matches stored text, and anything unlisted falls back to 0.
  for (size_t k = 1; k < choices.size(); ++k)
    if (EqualsNoCase(choices[k], wanted)) return static_cast<int>(k);
  return 0;
}

DocumentStatistics StatisticsOf(const TCssRoot& document) {
  DocumentStatistics statistics;
  // One scratch vector serves all four list calls, and only their returned values are kept.
  std::vector<std::string> scratch;
  statistics.Selectors = static_cast<int>(document.RuleList().size());
  statistics.Fonts = FontFamilyList(document, scratch);
  statistics.Colors = ColourList(document, scratch);
  statistics.Images = ImageUrlList(document, scratch);
  statistics.Links = UrlList(document, scratch);
  // Bytes is the length of the in-memory source text.
  statistics.Bytes = document.Source.size();
  return statistics;
}

std::vector<std::string> StatisticsLines(const DocumentStatistics& statistics) {
  return {"Selectors total: " + std::to_string(statistics.Selectors),
          "Font declarations: " + std::to_string(statistics.Fonts),
          "Color declarations: " + std::to_string(statistics.Colors),
          "Image links: " + std::to_string(statistics.Images),
          "Total links: " + std::to_string(statistics.Links),
          "File size: " + std::to_string(statistics.Bytes) + " bytes"};
}

}  // namespace stylewick
